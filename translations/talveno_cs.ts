<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Nedostatečný počet tahů!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Chyba při otevírání!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Chyba stavu!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Chyba herního režimu!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Chyba znaku!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Chyba prvního tahu!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Chyba úrovně!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Chyba zobrazení přemýšlení!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Chyba zvuků</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Chyba seznamu tahů</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Chyba: opakované tahy</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Chyba počtu tahů</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Chyba směru výhry</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>Náhodný tah</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Odvrátit mat v 1 tahu</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Mat ve 2 tazích</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Odvrátit mat ve 2 tazích</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Mat ve 3 tazích</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Odvrátit mat ve 3 tazích</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Připravit mat ve 3 tazích</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Rozbít připravovaný mat ve 3 tazích</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Připravit mat ve 2 tazích</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Rozbít připravovaný mat ve 2 tazích</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Připravit mat v 1 tahu</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Rozbít připravovaný mat v 1 tahu</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Prostý tah!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Bez vítěze!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Vyhrál počítač!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Vyhrál hráč!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Rada: žádný tah k navržení</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Mistr: pětka</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Rada: %1, pětka</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Mistr: zablokovat čtyřku</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Rada: %1, zablokovat čtyřku</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Mistr: zastavit otevřenou trojku</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Rada: %1, zastavit otevřenou trojku</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Mistr: zastavit hrozby</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Rada: %1, zastavit hrozby</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Mistr: dvojitá hrozba</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Rada: %1, dvojitá hrozba</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Mistr: zastavit dvojitou hrozbu</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Rada: %1, zastavit dvojitou hrozbu</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Mistr: čtyřka</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Rada: %1, čtyřka</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Mistr: otevřená trojka</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Rada: %1, otevřená trojka</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Mistr: nejlepší obrana</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Rada: %1, nejlepší obrana</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Rada: %1, výhra za %n tah</numerusform>
                <numerusform>Rada: %1, výhra za %n tahy</numerusform>
                <numerusform>Rada: %1, výhra za %n tahů</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Mistr: výhra za %n tah</numerusform>
                <numerusform>Mistr: výhra za %n tahy</numerusform>
                <numerusform>Mistr: výhra za %n tahů</numerusform>
            </translation>
        </message>
        <message>
            <source>Hint: %1, build (%2)</source>
            <translation>Rada: %1, rozvoj (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Mistr: rozvoj (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Počítač se vzdává, %1</translation>
        </message>
    </context>
</TS>
