<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Zu wenige Züge!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Fehler beim Öffnen!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Fehler im Status!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Fehler im Spielmodus!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Fehler im Zeichen!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Fehler beim ersten Zug!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Fehler in der Stufe!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Fehler bei der Denkanzeige!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Fehler bei den Tönen</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Fehler in der Zugliste</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Fehler: doppelte Züge</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Fehler in der Anzahl der Züge</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Fehler in der Siegrichtung</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>Zufälliger Zug</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Matt in 1 Zug abwehren</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Matt in 2 Zügen</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Matt in 2 Zügen abwehren</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Matt in 3 Zügen</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Matt in 3 Zügen abwehren</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Matt in 3 Zügen vorbereiten</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Vorbereitetes Matt in 3 Zügen verhindern</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Matt in 2 Zügen vorbereiten</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Vorbereitetes Matt in 2 Zügen verhindern</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Matt in 1 Zug vorbereiten</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Vorbereitetes Matt in 1 Zug verhindern</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Einfacher Zug!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Kein Sieger!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Computer gewinnt!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Spieler gewinnt!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Tipp: kein Zug vorzuschlagen</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Meister: Fünfer</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Tipp: %1, Fünfer</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Meister: Vierer blockieren</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Tipp: %1, Vierer blockieren</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Meister: offenen Dreier stoppen</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Tipp: %1, offenen Dreier stoppen</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Meister: Drohungen stoppen</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Tipp: %1, Drohungen stoppen</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Meister: Doppeldrohung</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Tipp: %1, Doppeldrohung</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Meister: Doppeldrohung stoppen</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Tipp: %1, Doppeldrohung stoppen</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Meister: Vierer</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Tipp: %1, Vierer</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Meister: offener Dreier</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Tipp: %1, offener Dreier</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Meister: beste Verteidigung</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Tipp: %1, beste Verteidigung</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Tipp: %1, Sieg in %n Zug</numerusform>
                <numerusform>Tipp: %1, Sieg in %n Zügen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Meister: Sieg in %n Zug</numerusform>
                <numerusform>Meister: Sieg in %n Zügen</numerusform>
            </translation>
        </message>
        <message>
            <source>Hint: %1, build (%2)</source>
            <translation>Tipp: %1, Aufbau (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Meister: Aufbau (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Computer gibt auf, %1</translation>
        </message>
    </context>
</TS>
