<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Za mało ruchów!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Błąd otwierania!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Błąd stanu!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Błąd trybu gry!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Błąd znaku!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Błąd pierwszego ruchu!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Błąd poziomu!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Błąd pokazywania myślenia!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Błąd dźwięków</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Błąd listy ruchów</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Błąd: powtórzone ruchy</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Błąd liczby ruchów</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Błąd kierunku wygranej</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>Losowy ruch</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Obrona przed matem w 1 ruchu</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Mat w 2 ruchach</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Obrona przed matem w 2 ruchach</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Mat w 3 ruchach</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Obrona przed matem w 3 ruchach</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Przygotowanie mata w 3 ruchach</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Rozbicie przygotowanego mata w 3 ruchach</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Przygotowanie mata w 2 ruchach</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Rozbicie przygotowanego mata w 2 ruchach</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Przygotowanie mata w 1 ruchu</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Rozbicie przygotowanego mata w 1 ruchu</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Prosty ruch!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Brak zwycięzcy!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Wygrywa komputer!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Wygrywa gracz!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Podpowiedź: brak ruchu do zaproponowania</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Mistrz: piątka</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Podpowiedź: %1, piątka</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Mistrz: zablokować czwórkę</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Podpowiedź: %1, zablokować czwórkę</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Mistrz: zatrzymać otwartą trójkę</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Podpowiedź: %1, zatrzymać otwartą trójkę</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Mistrz: zatrzymać groźby</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Podpowiedź: %1, zatrzymać groźby</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Mistrz: podwójna groźba</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Podpowiedź: %1, podwójna groźba</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Mistrz: zatrzymać podwójną groźbę</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Podpowiedź: %1, zatrzymać podwójną groźbę</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Mistrz: czwórka</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Podpowiedź: %1, czwórka</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Mistrz: otwarta trójka</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Podpowiedź: %1, otwarta trójka</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Mistrz: najlepsza obrona</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Podpowiedź: %1, najlepsza obrona</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Podpowiedź: %1, wygrana w %n ruchu</numerusform>
                <numerusform>Podpowiedź: %1, wygrana w %n ruchach</numerusform>
                <numerusform>Podpowiedź: %1, wygrana w %n ruchach</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Mistrz: wygrana w %n ruchu</numerusform>
                <numerusform>Mistrz: wygrana w %n ruchach</numerusform>
                <numerusform>Mistrz: wygrana w %n ruchach</numerusform>
            </translation>
        </message>
        <message>
            <source>Hint: %1, build (%2)</source>
            <translation>Podpowiedź: %1, rozwój (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Mistrz: rozwój (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Komputer się poddaje, %1</translation>
        </message>
    </context>
</TS>
