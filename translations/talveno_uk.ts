<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Дошка</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Стовпці від A до L, рядки від 1 до 12. Стрілки переміщують, Enter ставить камінь, Backspace скасовує хід.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Рядок стану</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, порожньо</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, твій X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, твій O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X комп'ютера</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O комп'ютера</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Список зроблених ходів</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Текст довідки</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Зображення TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, останній хід</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Недостатньо ходів!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Помилка відкриття!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Помилка стану!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Помилка режиму гри!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Помилка знака!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Помилка першого ходу!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Помилка рівня!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Помилка показу міркувань!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Помилка звуків</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Помилка списку ходів</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Помилка: повторені ходи</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Помилка кількості ходів</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Помилка напрямку перемоги</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Диск</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Тека</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Файл %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Ярлик</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Особливий файл</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>ПРОЄКТ:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>ВЕРСІЯ:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (не перевірена)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>ОПИС ГРИ:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>У цій грі ти граєш проти комп'ютера, по черзі.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Ти ставиш знаки (X або O) на дошку 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Перемагає той, хто першим вишикує 5 знаків поспіль у будь-якому напрямку. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>МЕНЮ ГРИ:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Гра</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Нова гра!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>(Пере)запускає нову гру.</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Якщо першим ходить комп'ютер, ця команда запускає його хід.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Відкрити...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Завантажує раніше збережену позицію гри</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>і показує її стан на дошці.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Зберегти...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Зберігає поточну позицію гри.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Вихід!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Вихід із гри.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Налаштування</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Параметри</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Вибери режим гри ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Очки</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Перший перемагає</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Цей перемикач не працює в поточній версії гри.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Діє лише «Перший перемагає».</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Вибери свій знак ...</translation>
        </message>
        <message>
            <source>( ) X's</source>
            <translation>( ) X</translation>
        </message>
        <message>
            <source>(*) O's</source>
            <translation>(*) O</translation>
        </message>
        <message>
            <source>Determines the player's favour sign.</source>
            <translation>Визначає улюблений знак гравця.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Хто робить перший хід ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Комп'ютер</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Гравець</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Визначає, хто робить перший хід.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Рівень складності ...</translation>
        </message>
        <message>
            <source>( ) 50 %</source>
            <translation>( ) 50 %</translation>
        </message>
        <message>
            <source>( ) 60 %</source>
            <translation>( ) 60 %</translation>
        </message>
        <message>
            <source>( ) 70 %</source>
            <translation>( ) 70 %</translation>
        </message>
        <message>
            <source>( ) 80 %</source>
            <translation>( ) 80 %</translation>
        </message>
        <message>
            <source>( ) 90 %</source>
            <translation>( ) 90 %</translation>
        </message>
        <message>
            <source>(*) 100 %</source>
            <translation>(*) 100 %</translation>
        </message>
        <message>
            <source>Determines the game difficulty.</source>
            <translation>Визначає складність гри.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Додатково ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Показувати міркування комп'ютера</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Визначає, чи показувати міркування комп'ютера.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Відтворювати звуки</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Ця команда не працює в поточній версії гри.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Скинути!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Відновлює типові налаштування гри.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Довідка</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Про програму</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Відомості про гру та автора.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Довідка</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Ця довідка.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>ПОРАДИ Й ХИТРОЩІ:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Клацни будь-який хід у списку ходів</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Клацни правою кнопкою миші на дошці</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>ПОВІДОМЛЕННЯ ПРО ПОМИЛКИ:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Будь ласка, повідомляй автора про всі помилки.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Мова</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>&amp;Системна мова</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 ставить п'ятірку на %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 ходить %2: четвірка; %3 має закрити на %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 ходить %2: четвірка і відкрита трійка; %3 має закрити на %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 ходить %2: відкрита четвірка; %3 відповідає на %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 ходить %2: дві відкриті трійки; %3 відповідає на %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 ходить %2: відкрита трійка; %3 відповідає на %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 ходить %2; %3 відповідає на %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Підтвердження</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <translation>LTR</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>Випадковий хід</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Захист від мату за 1 хід</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Мат за 2 ходи</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Захист від мату за 2 ходи</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Мат за 3 ходи</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Захист від мату за 3 ходи</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Підготовка мату за 3 ходи</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Зрив підготовки мату за 3 ходи</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Підготовка мату за 2 ходи</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Зрив підготовки мату за 2 ходи</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Підготовка мату за 1 хід</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Зрив підготовки мату за 1 хід</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Простий хід!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Немає переможця!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Комп'ютер виграв!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Гравець виграв!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Підказка: немає ходу для підказки</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Майстер: п'ятірка</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Підказка: %1, п'ятірка</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Майстер: закрити четвірку</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Підказка: %1, закрити четвірку</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Майстер: зупинити відкриту трійку</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Підказка: %1, зупинити відкриту трійку</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Майстер: відбити загрози</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Підказка: %1, відбити загрози</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Майстер: подвійна загроза</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Підказка: %1, подвійна загроза</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Майстер: відбити подвійну загрозу</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Підказка: %1, відбити подвійну загрозу</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Майстер: четвірка</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Підказка: %1, четвірка</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Майстер: відкрита трійка</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Підказка: %1, відкрита трійка</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Майстер: найкращий захист</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Підказка: %1, найкращий захист</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Підказка: %1, виграш за %n хід</numerusform>
                <numerusform>Підказка: %1, виграш за %n ходи</numerusform>
                <numerusform>Підказка: %1, виграш за %n ходів</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Майстер: виграш за %n хід</numerusform>
                <numerusform>Майстер: виграш за %n ходи</numerusform>
                <numerusform>Майстер: виграш за %n ходів</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Комп'ютер здається, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Майстер: розвиток, рівна позиція</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Підказка: %1, розвиток, рівна позиція</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Майстер: розвиток, у тебе невелика перевага</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Підказка: %1, розвиток, у тебе невелика перевага</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Майстер: розвиток, ти трохи відстаєш</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Підказка: %1, розвиток, ти трохи відстаєш</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Майстер: розвиток, у тебе перевага</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Підказка: %1, розвиток, у тебе перевага</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Майстер: розвиток, ти відстаєш</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Підказка: %1, розвиток, ти відстаєш</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Майстер: розвиток, у тебе велика перевага</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Підказка: %1, розвиток, у тебе велика перевага</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Майстер: розвиток, ти сильно відстаєш</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Підказка: %1, розвиток, ти сильно відстаєш</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Майстер: програш, захищається</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>закриває четвірку</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>зупиняє відкриту трійку</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>відбиває загрози</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>відбиває подвійну загрозу</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Підказка: %1, четвірка, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Підказка: %1, відкрита трійка, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Підказка: %1, подвійна загроза, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, який виграє за %n хід</numerusform>
                <numerusform>, який виграє за %n ходи</numerusform>
                <numerusform>, який виграє за %n ходів</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, який робить п'ятірку</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, який закриває четвірку</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, який зупиняє відкриту трійку</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, який відбиває загрози</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, який створює подвійну загрозу</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, який відбиває подвійну загрозу</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, який робить четвірку</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, який робить відкриту трійку</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, найкращий захист</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 помилку</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n помилку</numerusform>
                <numerusform>%n помилки</numerusform>
                <numerusform>%n помилок</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 неточність</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n неточність</numerusform>
                <numerusform>%n неточності</numerusform>
                <numerusform>%n неточностей</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 виграш</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n виграш</numerusform>
                <numerusform>%n виграші</numerusform>
                <numerusform>%n виграшів</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Ти зробив %1 і %2 та проґавив %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>комп'ютер зробив %1 і %2 та проґавив %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Ти зробив %1 і проґавив %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>комп'ютер зробив %1 і проґавив %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Ти проґавив %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>комп'ютер проґавив %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Ти зробив %1 і %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>комп'ютер зробив %1 і %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Ти зробив %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>комп'ютер зробив %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Ти не помилився жодного разу</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>комп'ютер не помилився жодного разу</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Хід %1, твій %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Хід %1, %2 комп'ютера</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 проґавив п'ятірку на %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 проґавив виграш за %n хід ходом %2.</numerusform>
                <numerusform>%1 проґавив виграш за %n ходи ходом %2.</numerusform>
                <numerusform>%1 проґавив виграш за %n ходів ходом %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: помилка; тепер %2 вимушено виграє за 1 хід.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: помилка; тепер %2 вимушено виграє за %n хід.</numerusform>
                <numerusform>%1: помилка; тепер %2 вимушено виграє за %n ходи.</numerusform>
                <numerusform>%1: помилка; тепер %2 вимушено виграє за %n ходів.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: помилка; тепер %2 робить п'ятірку наступним ходом. Краще було %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: помилка; тепер %2 вимушено виграє за %n хід. Краще було %3%4.</numerusform>
                <numerusform>%1: помилка; тепер %2 вимушено виграє за %n ходи. Краще було %3%4.</numerusform>
                <numerusform>%1: помилка; тепер %2 вимушено виграє за %n ходів. Краще було %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: неточність. Краще було %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: добрий хід.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: найкращий хід.</translation>
        </message>
        <message>
            <source>%1; %2.</source>
            <translation>%1; %2.</translation>
        </message>
    </context>
    <context>
        <name>talveno::AboutBox</name>
        <message>
            <source>About</source>
            <translation>Про програму</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>представляє:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Версія 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Автори: команда TALVENO</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Гаразд</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>Тут у тебе був виграш.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Цей хід дає комп'ютеру форсовану перемогу.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Кращий хід: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Скасувати хід</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>Грати да&amp;лі</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Тренер</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Довідка</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Гаразд</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>МАЙСТЕР:
Налаштування &gt; Комп'ютер-майстер дає відповідати Майстру, гравцеві, що прораховує ходи наперед, замість комп'ютера з рівнями; заголовок тоді — «TALVENO - Майстер». «Майстер: програш, захищається» означає, що він уже не може тебе зупинити, але грає далі.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>ПІДКАЗКА:
Гра &gt; Підказка або H на дошці: зелений кружок позначає найкращий хід Майстра для тебе, а рядок стану пояснює чому. Нічого не ставиться.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>КЛАВІШІ:
На дошці стрілки, Home, End, Page Up і Page Down рухають курсор; Enter або Пробіл ставить твій камінь, Backspace скасовує хід. Tab переходить до списку зроблених ходів, де ті самі клавіші відтворюють хід, і назад.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>МАСШТАБ:
Дошка, список і рядок стану ростуть разом із вікном і лишаються чіткими за будь-якого масштабу екрана.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>ЗАПАМ'ЯТОВАНІ НАЛАШТУВАННЯ:
Параметри, Майстер, а також розмір і розгорнутість вікна зберігаються до наступного запуску; Налаштування &gt; Скинути! повертає типові значення.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Клавіші та Майстер</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Текст «Клавіші та Майстер»</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Гаразд</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>ЧАС МАЙСТРА:
Налаштування &gt; Час Майстра дає Майстрові 0,1 с, 1 с або 5 с на хід. Поки він думає, вікно не завмирає: рядок стану пише «Майстер думає ...», клацання по дошці чекає, а Скасувати хід, Нова гра!, Відкрити і Скинути! переривають роздуми.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>РОЗБІР ПАРТІЇ:
Гра &gt; Розбір партії або Ctrl+R дає Майстрові оцінити кожен хід партії; Esc скасовує. Його вікно малює твої шанси на перемогу й називає переломні моменти; вибраний хід показується на дошці, а «Спробувати знову звідси» повертає партію до позиції перед однією з твоїх помилок.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>ІНШІ НАЛАШТУВАННЯ:
Налаштування &gt; Позначати останній хід ставить маленький помаранчевий куточок на останній зіграний камінь; Налаштування &gt; Мова вибирає мову вікна.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>ОЧКИ ТА ЗВУКИ:
«Очки» і «Відтворювати звуки» в Параметрах лишаються такими, якими гра мала їх завжди: їх можна вибрати, вони зберігаються з налаштуваннями й з кожною партією, але нічого не змінюють у грі.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>СПОЛУЧЕННЯ КЛАВІШ:
Ctrl+N Нова гра!, Ctrl+O Відкрити, Ctrl+S Зберегти, Ctrl+Z Скасувати хід, Ctrl+Shift+Z або Ctrl+Y Повернути хід, Ctrl+R Розбір партії, Ctrl+Q Вихід!, F1 Довідка. Alt із підкресленою літерою меню відкриває його.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Гра</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Нова гра!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Відкрити ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Зберегти ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Підказка</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Скасувати хід</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>Ви&amp;хід!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Налаштування</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Параметри</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>&amp;Комп'ютер-майстер</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Скинути!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Довідка</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Про програму</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Список зроблених ходів</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Помилка збереження!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Клавіші та Майстер</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Майстер</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Розбір партії</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Немає ходів для розбору.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Розбір: хід %1 з %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Розбір: пошук помилок</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Розбір скасовано.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Розбір завершено.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Час Майстра</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 с на хід</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 с на хід</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 с на хід</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Майстер думає ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Гравець</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Комп</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Позначати &amp;останній хід</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Вікно розбору покаже нову мову з наступного розбору.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Пов&amp;ернути хід</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Тренер</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Тренування</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Колоду тренування було пошкоджено. Її збережено як %1, і розпочато нову колоду.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Параметри</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Гаразд</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Вибери режим гри ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Очки</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Перший перемагає</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Вибери свій знак ...</translation>
        </message>
        <message>
            <source>X's</source>
            <translation>X</translation>
        </message>
        <message>
            <source>O's</source>
            <translation>O</translation>
        </message>
        <message>
            <source>Who'll Take the First Move ...</source>
            <translation>Хто робить перший хід ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Комп'ютер</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Гравець</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Додатково ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Показувати міркування комп'ютера</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Відтворювати звуки</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Рівень складності ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Почати гру заново?</translation>
        </message>
        <message>
            <source>50 %</source>
            <translation>50 %</translation>
        </message>
        <message>
            <source>60 %</source>
            <translation>60 %</translation>
        </message>
        <message>
            <source>70 %</source>
            <translation>70 %</translation>
        </message>
        <message>
            <source>80 %</source>
            <translation>80 %</translation>
        </message>
        <message>
            <source>90 %</source>
            <translation>90 %</translation>
        </message>
        <message>
            <source>100 %</source>
            <translation>100 %</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, порожньо</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeWindow</name>
        <message>
            <source>Practice</source>
            <translation>Тренування</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Питання</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Вердикт Майстра</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Виграшна серія</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Ваш рахунок</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Показати виграш</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Назад</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Вперед</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>Нас&amp;тупна позиція</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Закрити</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Позицій для тренування поки немає.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Хід %1: знайдіть виграш</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Хід %1: знайдіть кращий хід</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Виберіть клітинку: клацніть по ній або дійдіть до неї стрілками й натисніть Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Майстер оцінює %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Правильно: %1 ставить п'ятірку.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Правильно: після %1 %2 виграє на %3-му ході.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Правильно: %1 тримає; у %2 після нього немає вимушеного виграшу.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Неправильно: %1 тримає, але не виграє. Тут є виграш.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Неправильно: %1 програє; %2 виграє на %3-му ході.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Відповідь не вдалося зберегти в колоді.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Ваш рахунок у цій позиції: правильно %1, неправильно %2.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Дошка тренування</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Розігрує на дошці крок за кроком виграш суперника після вашого ходу, або виграш, який ваш хід упустив</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Шанси на перемогу</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Ти виграєш</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Комп'ютер виграє</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Ліворуч і Праворуч вибирають хід, Enter показує його на дошці</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Помилка або проґавлена перемога</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Неточність</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Розбір партії</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Шанси на перемогу після кожного ходу:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>Переломні &amp;моменти:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Переломні моменти</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Підсумок</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Спробувати знову звідси</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Повертає партію до позиції перед вибраним ходом</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Закрити</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Немає переломних моментів: жодна сторона не помилилася.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Показати виграш</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Розігрує на дошці крок за кроком вимушений виграш вибраного ходу</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Далі</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Назад</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Повернутися до &amp;партії</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Виграшна серія</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Тренуватися тут</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Відкриває позицію перед вибраним ходом у вікні тренування</translation>
        </message>
    </context>
</TS>
