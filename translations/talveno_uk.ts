<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
            <source>Hint: %1, build (%2)</source>
            <translation>Підказка: %1, розвиток (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Майстер: розвиток (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Комп'ютер здається, %1</translation>
        </message>
    </context>
</TS>
