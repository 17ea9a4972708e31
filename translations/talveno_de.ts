<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Spielbrett</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Spalten A bis L, Zeilen 1 bis 12. Pfeiltasten bewegen, Eingabe setzt einen Stein, Rücktaste nimmt zurück.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Statuszeile</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, leer</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, dein X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, dein O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X des Computers</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O des Computers</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Liste der gespielten Züge</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Hilfetext</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO-Bild</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, letzter Zug</translation>
        </message>
    </context>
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
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-Datei</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Verknüpfung</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Spezialdatei</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROJEKT:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>VERSION:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (ungetestet)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>SPIELBESCHREIBUNG:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>In diesem Spiel spielst du abwechselnd gegen den Computer.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Du setzt die Zeichen (X oder O) auf das Spielbrett mit 12 x 12 Feldern.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Es gewinnt, wer zuerst 5 Zeichen in einer Reihe verbindet, in jeder Richtung. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>SPIELMENÜ:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Spiel</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Neu!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Startet ein neues Spiel (oder von vorn).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Wenn der Computer beginnt, löst dieser Befehl seinen Zug aus.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Öffnen...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Lädt einen früher gespeicherten Spielstand</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>und zeigt ihn auf dem Spielbrett an.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Speichern...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Speichert den aktuellen Spielstand.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Beenden!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Beendet das Spiel.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Einstellungen</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Optionen</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Spielmodus wählen ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Punkte</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Erster gewinnt</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Dieser Schalter ist in der aktuellen Version des Spiels nicht umgesetzt.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Nur „Erster gewinnt“ ist aktiv.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Dein Zeichen wählen ...</translation>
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
            <translation>Legt das Zeichen des Spielers fest.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Wer macht den ersten Zug ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Computer</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Spieler</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Legt fest, wer den ersten Zug macht.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Schwierigkeitsstufe ...</translation>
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
            <translation>Legt die Schwierigkeit des Spiels fest.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Weitere Einstellungen ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Denken des Computers zeigen</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Legt fest, ob das Denken des Computers angezeigt wird.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Töne abspielen</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Dieser Befehl ist in der aktuellen Version des Spiels nicht umgesetzt.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Zurücksetzen!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Stellt die Standardeinstellungen des Spiels wieder her.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Hilfe</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Über</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Hinweise zum Spiel und zum Autor.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Hilfe</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Diese Hilfe.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>TIPPS UND TRICKS:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Klicke auf einen Eintrag in der Zugliste</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Klicke mit der rechten Maustaste auf das Spielbrett</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>FEHLER MELDEN:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Bitte melde Fehler dem Autor.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>S&amp;prache</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>&amp;Systemsprache</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 macht einen Fünfer auf %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 spielt %2: ein Vierer; %3 muss auf %4 blockieren</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 spielt %2: ein Vierer und ein offener Dreier; %3 muss auf %4 blockieren</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 spielt %2: ein offener Vierer; %3 antwortet auf %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 spielt %2: zwei offene Dreier; %3 antwortet auf %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 spielt %2: ein offener Dreier; %3 antwortet auf %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 spielt %2; %3 antwortet auf %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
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
            <source>Computer Resigns, %1</source>
            <translation>Computer gibt auf, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Meister: Aufbau, ausgeglichen</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Tipp: %1, Aufbau, ausgeglichen</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Meister: Aufbau, du liegst leicht vorn</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Tipp: %1, Aufbau, du liegst leicht vorn</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Meister: Aufbau, du liegst leicht zurück</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Tipp: %1, Aufbau, du liegst leicht zurück</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Meister: Aufbau, du liegst vorn</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Tipp: %1, Aufbau, du liegst vorn</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Meister: Aufbau, du liegst zurück</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Tipp: %1, Aufbau, du liegst zurück</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Meister: Aufbau, du liegst klar vorn</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Tipp: %1, Aufbau, du liegst klar vorn</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Meister: Aufbau, du liegst klar zurück</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Tipp: %1, Aufbau, du liegst klar zurück</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Meister: verloren, verteidigt sich</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>blockiert den Vierer</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>stoppt den offenen Dreier</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>stoppt die Drohungen</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>stoppt die Doppeldrohung</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Tipp: %1, Vierer, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Tipp: %1, offener Dreier, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Tipp: %1, Doppeldrohung, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, der in %n Zug gewinnt</numerusform>
                <numerusform>, der in %n Zügen gewinnt</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, der einen Fünfer bildet</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, der den Vierer blockiert</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, der den offenen Dreier stoppt</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, der die Drohungen stoppt</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, der eine Doppeldrohung aufbaut</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, der die Doppeldrohung stoppt</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, der einen Vierer bildet</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, der einen offenen Dreier bildet</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, die beste Verteidigung</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 Fehler</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n Fehler</numerusform>
                <numerusform>%n Fehler</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 Ungenauigkeit</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n Ungenauigkeit</numerusform>
                <numerusform>%n Ungenauigkeiten</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 Sieg</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n Sieg</numerusform>
                <numerusform>%n Siege</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Du hast %1 und %2 gemacht und %3 verpasst</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>der Computer hat %1 und %2 gemacht und %3 verpasst</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Du hast %1 gemacht und %2 verpasst</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>der Computer hat %1 gemacht und %2 verpasst</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Du hast %1 verpasst</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>der Computer hat %1 verpasst</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Du hast %1 und %2 gemacht</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>der Computer hat %1 und %2 gemacht</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Du hast %1 gemacht</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>der Computer hat %1 gemacht</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Du hast keine Fehler gemacht</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>der Computer hat keine Fehler gemacht</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Dein Zug %1 (%2)</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Zug %1 des Computers (%2)</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 verpasst den Fünfer auf %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 verpasst den Sieg in %n Zug, der mit %2 beginnt.</numerusform>
                <numerusform>%1 verpasst den Sieg in %n Zügen, der mit %2 beginnt.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: ein Fehler; jetzt gewinnt %2 mit dem nächsten Zug.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: ein Fehler; jetzt erzwingt %2 den Sieg in %n Zug.</numerusform>
                <numerusform>%1: ein Fehler; jetzt erzwingt %2 den Sieg in %n Zügen.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: ein Fehler; jetzt bildet %2 im nächsten Zug einen Fünfer. Besser wäre der Zug %3 gewesen%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: ein Fehler; jetzt erzwingt %2 den Sieg in %n Zug. Besser wäre der Zug %3 gewesen%4.</numerusform>
                <numerusform>%1: ein Fehler; jetzt erzwingt %2 den Sieg in %n Zügen. Besser wäre der Zug %3 gewesen%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: eine Ungenauigkeit. Besser wäre der Zug %2 gewesen%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: ein guter Zug.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: der beste Zug.</translation>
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
            <translation>Über</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>präsentiert:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Version 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programmiert von: dem TALVENO-Team</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>Hier hattest du einen Gewinn.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Mit diesem Zug gewinnt der Computer zwingend.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Ein besserer Zug: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Zurücknehmen</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;Weiterspielen</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Trainer</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>MEISTER:
Einstellungen &gt; Meister-Computer lässt den Meister, einen vorausrechnenden Spieler, statt des Computers mit Schwierigkeitsstufe antworten; der Titel lautet dann „TALVENO - Meister“. „Meister: verloren, verteidigt sich“ heißt, dass er dich nicht mehr aufhalten kann, aber weiterspielt.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>TIPP:
Spiel &gt; Tipp oder H auf dem Brett: Eine grüne Scheibe zeigt den besten Zug des Meisters für dich, und die Statuszeile sagt, warum. Es wird nichts gesetzt.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TASTEN:
Auf dem Brett bewegen die Pfeiltasten, Pos1, Ende, Bild auf und Bild ab den Cursor; Eingabe oder Leertaste setzt deinen Stein, Rücktaste nimmt zurück. Tab wechselt zur Liste der gespielten Züge, wo dieselben Tasten einen Zug nachspielen, und wieder zurück.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZOOM:
Brett, Liste und Statuszeile wachsen mit dem Fenster, scharf bei jeder Anzeigeskalierung.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>GESPEICHERTE EINSTELLUNGEN:
Die Optionen, der Meister sowie Größe und Maximierung des Fensters bleiben für den nächsten Start erhalten; Einstellungen &gt; Zurücksetzen! stellt die Standardwerte wieder her.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Tasten und Meister</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Text zu Tasten und Meister</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>BEDENKZEIT DES MEISTERS:
Einstellungen &gt; Bedenkzeit des Meisters gibt dem Meister 0,1 s, 1 s oder 5 s pro Zug. Das Fenster bleibt bedienbar, während er nachdenkt: Die Statuszeile zeigt „Der Meister denkt nach ...“, ein Klick aufs Brett wartet, und Zurücknehmen, Neu!, Öffnen und Zurücksetzen! beenden das Nachdenken.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ANALYSE:
Spiel &gt; Analyse oder Strg+R lässt den Meister jeden Zug der Partie beurteilen; Esc bricht ab. Sein Fenster zeichnet deine Gewinnchancen auf und nennt die Wendepunkte; ein gewählter Zug wird auf dem Brett gezeigt, und „Von hier neu versuchen“ nimmt die Partie bis kurz vor einen deiner Fehler zurück.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>WEITERE EINSTELLUNGEN:
Einstellungen &gt; Letzten Zug markieren setzt eine kleine orange Ecke an den zuletzt gesetzten Stein; Einstellungen &gt; Sprache wählt die Sprache des Fensters.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PUNKTE UND TÖNE:
„Punkte“ und „Töne abspielen“ in den Optionen bleiben, wie das Spiel sie immer hatte: angeboten, mit den Einstellungen behalten und mit jeder Partie gespeichert, aber sie ändern nichts am Spiel.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>TASTENKÜRZEL:
Strg+N Neu!, Strg+O Öffnen, Strg+S Speichern, Strg+Z Zurücknehmen, Strg+Umschalt+Z oder Strg+Y Wiederholen, Strg+R Analyse, Strg+Q Beenden!, F1 Hilfe. Alt mit dem unterstrichenen Buchstaben eines Menüs öffnet es.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Spiel</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Neu!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>Ö&amp;ffnen ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Speichern ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Tipp</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Zurücknehmen</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Beenden!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Einstellungen</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>&amp;Meister-Computer</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Zurücksetzen!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>Ü&amp;ber</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Liste der gespielten Züge</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Fehler beim Speichern!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Tasten und Meister</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Meister</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Analyse</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Es gibt keinen Zug zu analysieren.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Analyse: Zug %1 von %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Analyse: Fehler werden gesucht</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Analyse abgebrochen.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Analyse fertig.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Bedenkzeit des Meisters</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s pro Zug</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s pro Zug</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s pro Zug</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Der Meister denkt nach ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Spl.</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Comp</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>&amp;Letzten Zug markieren</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Das Fenster der Analyse zeigt die neue Sprache ab der nächsten Analyse.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>&amp;Wiederholen</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Trainer</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Üben</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Das Übungsdeck war beschädigt. Es wurde als %1 aufbewahrt, und ein neues Deck wurde angelegt.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Spielmodus wählen ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Erster gewinnt</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Dein Zeichen wählen ...</translation>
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
            <translation>Wer macht den ersten Zug ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Computer</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Spieler</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Weitere Einstellungen ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Denken des Computers zeigen</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Töne abspielen</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Schwierigkeitsstufe ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Spiel neu starten?</translation>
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
            <translation>%1, leer</translation>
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
            <translation>Üben</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Frage</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Urteil des Meisters</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Gewinnfolge</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Deine Bilanz</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>Den Gewinn z&amp;eigen</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Zurück</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Vor</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Nächste Stellung</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Es gibt noch keine Stellung zum Üben.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 am Zug: Finde den Gewinn</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 am Zug: Finde einen besseren Zug</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Wähle ein Feld: Klicke es an, oder gehe mit den Pfeiltasten hin und drücke Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Der Meister beurteilt %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Richtig: %1 macht einen Fünfer.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Richtig: Nach %1 gewinnt %2 im %3. Zug.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Richtig: %1 hält; %2 hat danach keinen erzwungenen Gewinn.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Falsch: %1 hält, gewinnt aber nicht. Hier gibt es einen Gewinn.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Falsch: %1 verliert; %2 gewinnt im %3. Zug.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Die Antwort konnte nicht im Deck gespeichert werden.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Deine Bilanz in dieser Stellung: %1 richtig, %2 falsch.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Übungsbrett</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Spielt den Gewinn der Gegenseite nach deinem Zug Schritt für Schritt auf dem Brett, oder den Gewinn, den dein Zug ausgelassen hat</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Gewinnchancen</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Du gewinnst</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Der Computer gewinnt</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Links und Rechts wählen einen Zug, Eingabe zeigt ihn auf dem Brett</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Fehler oder verpasster Gewinn</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Ungenauigkeit</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Analyse</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Gewinnchancen nach jedem Zug:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Wendepunkte:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Wendepunkte</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Zusammenfassung</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>Von hier &amp;neu versuchen</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Nimmt die Partie bis zur Stellung vor dem gewählten Zug zurück</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Keine Wendepunkte: Keine Seite hat einen Fehler gemacht.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>Den Gewinn z&amp;eigen</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Spielt den erzwungenen Gewinn des gewählten Zuges Schritt für Schritt auf dem Brett</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Weiter</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Zurück</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Zurück zur &amp;Partie</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Gewinnfolge</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>Diese Stellung &amp;üben</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Öffnet die Stellung vor dem gewählten Zug im Übungsfenster</translation>
        </message>
    </context>
</TS>
