<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
            <source>Hint: %1, build (%2)</source>
            <translation>Подсказка: %1, развитие (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Мастер: развитие (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Компьютер сдаётся, %1</translation>
        </message>
    </context>
</TS>
