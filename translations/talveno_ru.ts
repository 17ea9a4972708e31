<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Доска</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Столбцы от A до L, строки от 1 до 12. Стрелки перемещают, Enter ставит камень, Backspace отменяет ход.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Строка состояния</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, пусто</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, твой X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, твой O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X компьютера</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O компьютера</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Список сделанных ходов</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Текст справки</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Картинка TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, последний ход</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Недостаточно ходов!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Ошибка открытия!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Ошибка состояния!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Ошибка режима игры!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Ошибка знака!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Ошибка первого хода!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Ошибка уровня!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Ошибка показа размышлений!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Ошибка звуков</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Ошибка списка ходов</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Ошибка: повторяющиеся ходы</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Ошибка числа ходов</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Ошибка направления победы</translation>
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
            <translation>Папка</translation>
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
            <translation>Ярлык</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Особый файл</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>ПРОЕКТ:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>ВЕРСИЯ:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (не проверена)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>ОПИСАНИЕ ИГРЫ:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>В этой игре ты играешь против компьютера, по очереди.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Ты ставишь знаки (X или O) на доску 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Побеждает тот, кто первым выстроит 5 знаков подряд в любом направлении. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>МЕНЮ ИГРЫ:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Игра</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Новая игра!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>(Пере)запускает новую игру.</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Если первым ходит компьютер, эта команда запускает его ход.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Открыть...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Загружает ранее сохранённую позицию партии</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>и показывает её состояние на доске.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Сохранить...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Сохраняет текущую позицию партии.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Выход!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Выход из игры.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Настройки</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Параметры</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Выбери режим игры ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Очки</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Первый побеждает</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Этот переключатель не работает в текущей версии игры.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Действует только «Первый побеждает».</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Выбери свой знак ...</translation>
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
            <translation>Определяет любимый знак игрока.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Кто делает первый ход ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Компьютер</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Игрок</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Определяет, кто делает первый ход.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Уровень сложности ...</translation>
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
            <translation>Определяет сложность игры.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Дополнительно ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Показывать размышления компьютера</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Определяет, показывать ли размышления компьютера.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Воспроизводить звуки</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Эта команда не работает в текущей версии игры.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Сбросить!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Восстанавливает настройки игры по умолчанию.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Справка</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.О программе</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Сведения об игре и авторе.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Справка</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Эта справка.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>СОВЕТЫ И ХИТРОСТИ:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Щёлкни по любому ходу в списке ходов</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Щёлкни правой кнопкой мыши по доске</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>СООБЩЕНИЯ ОБ ОШИБКАХ:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Пожалуйста, сообщай автору обо всех ошибках.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Язык</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>&amp;Системный язык</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 ставит пятёрку на %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 ходит %2: четвёрка; %3 должен закрыть на %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 ходит %2: четвёрка и открытая тройка; %3 должен закрыть на %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 ходит %2: открытая четвёрка; %3 отвечает на %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 ходит %2: две открытые тройки; %3 отвечает на %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 ходит %2: открытая тройка; %3 отвечает на %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 ходит %2; %3 отвечает на %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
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
            <translation>Случайный ход</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Защита от мата в 1 ход</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Мат в 2 хода</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Защита от мата в 2 хода</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Мат в 3 хода</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Защита от мата в 3 хода</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Подготовка мата в 3 хода</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Срыв подготовки мата в 3 хода</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Подготовка мата в 2 хода</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Срыв подготовки мата в 2 хода</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Подготовка мата в 1 ход</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Срыв подготовки мата в 1 ход</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Простой ход!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Нет победителя!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Компьютер выиграл!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Игрок выиграл!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Подсказка: нет хода для подсказки</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Мастер: пятёрка</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Подсказка: %1, пятёрка</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Мастер: закрыть четвёрку</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Подсказка: %1, закрыть четвёрку</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Мастер: остановить открытую тройку</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Подсказка: %1, остановить открытую тройку</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Мастер: отразить угрозы</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Подсказка: %1, отразить угрозы</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Мастер: двойная угроза</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Подсказка: %1, двойная угроза</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Мастер: отразить двойную угрозу</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Подсказка: %1, отразить двойную угрозу</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Мастер: четвёрка</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Подсказка: %1, четвёрка</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Мастер: открытая тройка</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Подсказка: %1, открытая тройка</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Мастер: лучшая защита</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Подсказка: %1, лучшая защита</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Подсказка: %1, выигрыш за %n ход</numerusform>
                <numerusform>Подсказка: %1, выигрыш за %n хода</numerusform>
                <numerusform>Подсказка: %1, выигрыш за %n ходов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Мастер: выигрыш за %n ход</numerusform>
                <numerusform>Мастер: выигрыш за %n хода</numerusform>
                <numerusform>Мастер: выигрыш за %n ходов</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Компьютер сдаётся, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Мастер: развитие, равная позиция</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Подсказка: %1, развитие, равная позиция</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Мастер: развитие, у тебя небольшой перевес</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Подсказка: %1, развитие, у тебя небольшой перевес</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Мастер: развитие, ты немного отстаёшь</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Подсказка: %1, развитие, ты немного отстаёшь</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Мастер: развитие, у тебя перевес</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Подсказка: %1, развитие, у тебя перевес</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Мастер: развитие, ты отстаёшь</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Подсказка: %1, развитие, ты отстаёшь</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Мастер: развитие, у тебя большой перевес</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Подсказка: %1, развитие, у тебя большой перевес</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Мастер: развитие, ты сильно отстаёшь</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Подсказка: %1, развитие, ты сильно отстаёшь</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Мастер: проигрыш, защищается</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>закрывает четвёрку</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>останавливает открытую тройку</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>отражает угрозы</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>отражает двойную угрозу</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Подсказка: %1, четвёрка, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Подсказка: %1, открытая тройка, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Подсказка: %1, двойная угроза, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, который выигрывает за %n ход</numerusform>
                <numerusform>, который выигрывает за %n хода</numerusform>
                <numerusform>, который выигрывает за %n ходов</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, который делает пятёрку</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, который закрывает четвёрку</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, который останавливает открытую тройку</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, который отражает угрозы</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, который создаёт двойную угрозу</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, который отражает двойную угрозу</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, который делает четвёрку</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, который делает открытую тройку</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, лучшая защита</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 ошибку</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n ошибку</numerusform>
                <numerusform>%n ошибки</numerusform>
                <numerusform>%n ошибок</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 неточность</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n неточность</numerusform>
                <numerusform>%n неточности</numerusform>
                <numerusform>%n неточностей</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 выигрыш</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n выигрыш</numerusform>
                <numerusform>%n выигрыша</numerusform>
                <numerusform>%n выигрышей</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Ты сделал %1 и %2 и упустил %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>компьютер сделал %1 и %2 и упустил %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Ты сделал %1 и упустил %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>компьютер сделал %1 и упустил %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Ты упустил %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>компьютер упустил %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Ты сделал %1 и %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>компьютер сделал %1 и %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Ты сделал %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>компьютер сделал %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Ты не ошибся ни разу</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>компьютер не ошибся ни разу</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Ход %1, твой %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Ход %1, %2 компьютера</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 упустил пятёрку на %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 упустил выигрыш за %n ход ходом %2.</numerusform>
                <numerusform>%1 упустил выигрыш за %n хода ходом %2.</numerusform>
                <numerusform>%1 упустил выигрыш за %n ходов ходом %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: ошибка; теперь %2 вынужденно выигрывает за 1 ход.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: ошибка; теперь %2 вынужденно выигрывает за %n ход.</numerusform>
                <numerusform>%1: ошибка; теперь %2 вынужденно выигрывает за %n хода.</numerusform>
                <numerusform>%1: ошибка; теперь %2 вынужденно выигрывает за %n ходов.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: ошибка; теперь %2 делает пятёрку следующим ходом. Лучше было %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: ошибка; теперь %2 вынужденно выигрывает за %n ход. Лучше было %3%4.</numerusform>
                <numerusform>%1: ошибка; теперь %2 вынужденно выигрывает за %n хода. Лучше было %3%4.</numerusform>
                <numerusform>%1: ошибка; теперь %2 вынужденно выигрывает за %n ходов. Лучше было %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: неточность. Лучше было %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: хороший ход.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: лучший ход.</translation>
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
            <translation>О программе</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>представляет:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Версия 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Авторы: команда TALVENO</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>Здесь у тебя был выигрыш.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Этот ход даёт компьютеру форсированную победу.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Ход лучше: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>Отменить &amp;ход</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>Играть &amp;дальше</translation>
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
            <translation>Справка</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>МАСТЕР:
Настройки &gt; Компьютер-мастер даёт отвечать Мастеру, игроку, который просчитывает ходы вперёд, вместо компьютера с уровнями; заголовок тогда гласит «TALVENO - Мастер». «Мастер: проигрыш, защищается» значит, что он уже не может тебя остановить, но играет дальше.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>ПОДСКАЗКА:
Игра &gt; Подсказка или H на доске: зелёный кружок отмечает лучший ход Мастера для тебя, а строка состояния объясняет почему. Ничего не ставится.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>КЛАВИШИ:
На доске стрелки, Home, End, Page Up и Page Down двигают курсор; Enter или Пробел ставит твой камень, Backspace отменяет ход. Tab переходит к списку сделанных ходов, где те же клавиши воспроизводят ход, и обратно.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>МАСШТАБ:
Доска, список и строка состояния растут вместе с окном и остаются чёткими при любом масштабе экрана.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>ЗАПОМИНАЕМЫЕ НАСТРОЙКИ:
Параметры, Мастер, а также размер и развёрнутость окна сохраняются до следующего запуска; Настройки &gt; Сбросить! возвращает значения по умолчанию.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Клавиши и Мастер</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Текст «Клавиши и Мастер»</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>ВРЕМЯ МАСТЕРА:
Настройки &gt; Время Мастера даёт Мастеру 0,1 с, 1 с или 5 с на ход. Пока он думает, окно не замирает: строка состояния пишет «Мастер думает ...», щелчок по доске ждёт, а Отменить ход, Новая игра!, Открыть и Сбросить! прерывают раздумье.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>РАЗБОР ПАРТИИ:
Игра &gt; Разбор партии или Ctrl+R даёт Мастеру оценить каждый ход партии; Esc отменяет. Его окно рисует твои шансы на победу и называет переломные моменты; выбранный ход показывается на доске, а «Попробовать снова отсюда» возвращает партию к позиции перед одной из твоих ошибок.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>ДРУГИЕ НАСТРОЙКИ:
Настройки &gt; Отмечать последний ход ставит маленький оранжевый уголок на последний сыгранный камень; Настройки &gt; Язык выбирает язык окна.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>ОЧКИ И ЗВУКИ:
«Очки» и «Воспроизводить звуки» в Параметрах остаются такими, какими были в игре всегда: их можно выбрать, они хранятся с настройками и сохраняются с каждой партией, но ничего не меняют в игре.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>СОЧЕТАНИЯ КЛАВИШ:
Ctrl+N Новая игра!, Ctrl+O Открыть, Ctrl+S Сохранить, Ctrl+Z Отменить ход, Ctrl+Shift+Z или Ctrl+Y Вернуть ход, Ctrl+R Разбор партии, Ctrl+Q Выход!, F1 Справка. Alt с подчёркнутой буквой меню открывает его.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Игра</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Новая игра!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Открыть ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Сохранить ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Подсказка</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>Отменить &amp;ход</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Выход!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Настройки</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Параметры</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>&amp;Компьютер-мастер</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Сбросить!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;О программе</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Список сделанных ходов</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Ошибка сохранения!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Клавиши и Мастер</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Мастер</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Разбор партии</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Нет ходов для разбора.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Разбор: ход %1 из %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Разбор: поиск ошибок</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Разбор отменён.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Разбор завершён.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Время Мастера</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 с на ход</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 с на ход</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 с на ход</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Мастер думает ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Игрок</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Комп</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>&amp;Отмечать последний ход</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Окно разбора покажет новый язык со следующего разбора.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>В&amp;ернуть ход</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Тренер</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Тренировка</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Колода тренировки была повреждена. Она сохранена как %1, и начата новая колода.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Выбери режим игры ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Очки</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Первый побеждает</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Выбери свой знак ...</translation>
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
            <translation>Кто делает первый ход ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Компьютер</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Игрок</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Дополнительно ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Показывать размышления компьютера</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Воспроизводить звуки</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Уровень сложности ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Начать игру заново?</translation>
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
            <translation>%1, пусто</translation>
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
            <translation>Тренировка</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Вопрос</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Вердикт Мастера</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Выигрывающая серия</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Ваш счёт</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Показать выигрыш</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Назад</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Вперёд</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Следующая позиция</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Закрыть</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Позиций для тренировки пока нет.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Ход %1: найдите выигрыш</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Ход %1: найдите ход получше</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Выберите клетку: щёлкните по ней или дойдите до неё стрелками и нажмите Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Мастер оценивает %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Верно: %1 ставит пятёрку.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Верно: после %1 %2 выигрывает на %3-м ходу.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Верно: %1 держит; у %2 после него нет вынужденного выигрыша.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Неверно: %1 держит, но не выигрывает. Здесь есть выигрыш.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Неверно: %1 проигрывает; %2 выигрывает на %3-м ходу.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Ответ не удалось сохранить в колоде.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Ваш счёт в этой позиции: верно %1, неверно %2.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Доска тренировки</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Разыгрывает на доске шаг за шагом выигрыш соперника после вашего хода, или выигрыш, упущенный вашим ходом</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Шансы на победу</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Ты выигрываешь</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Компьютер выигрывает</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Влево и Вправо выбирают ход, Enter показывает его на доске</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Ошибка или упущенная победа</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Неточность</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Разбор партии</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Шансы на победу после каждого хода:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>Переломные &amp;моменты:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Переломные моменты</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Итог</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Попробовать снова отсюда</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Возвращает партию к позиции перед выбранным ходом</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Закрыть</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Нет переломных моментов: ни одна сторона не ошиблась.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Показать выигрыш</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Разыгрывает на доске шаг за шагом вынужденный выигрыш выбранного хода</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Далее</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Назад</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Вернуться к &amp;партии</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Выигрывающая серия</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Тренироваться здесь</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Открывает позицию перед выбранным ходом в окне тренировки</translation>
        </message>
    </context>
</TS>
