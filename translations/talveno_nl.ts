<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Speelbord</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Kolommen A tot L, rijen 1 tot 12. Pijltjestoetsen verplaatsen, Enter zet een steen, Backspace neemt terug.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Statusregel</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, leeg</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, jouw X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, jouw O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X van de computer</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O van de computer</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lijst van gespeelde zetten</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Helptekst</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO-afbeelding</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, laatste zet</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Te weinig zetten!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Fout bij openen!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Fout in de status!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Fout in de spelmodus!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Fout in het teken!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Fout in de eerste zet!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Fout in het niveau!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Fout in het denken!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Fout in de geluiden</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Fout in de zettenlijst</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Fout: dubbele zetten</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Fout in het aantal zetten</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Fout in de winrichting</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Station</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Bestand</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-bestand</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Snelkoppeling</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Speciaal bestand</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROJECT:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>VERSIE:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (niet getest)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>SPELBESCHRIJVING:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>In dit spel speel je om beurten tegen de computer.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Je zet de tekens (X of O) op het speelbord van 12 x 12 velden.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Wie als eerste 5 tekens op een rij heeft, in welke richting ook, wint. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>SPELMENU:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Spel</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Nieuw!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Begint een nieuw spel (of opnieuw).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Als de computer moet beginnen, laat deze opdracht de computer zijn zet doen.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Openen...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Laadt een eerder opgeslagen spelstand</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>en toont die op het speelbord.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Opslaan...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Slaat de huidige spelstand op.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Afsluiten!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Sluit het spel af.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Instellingen</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Opties</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Kies de spelmodus...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Punten</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Eerste wint</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Deze schakelaar is in de huidige versie van het spel niet uitgevoerd.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Alleen "Eerste wint" is actief.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Kies je teken ...</translation>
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
            <translation>Bepaalt het teken van de speler.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Wie doet de eerste zet ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Computer</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Speler</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Bepaalt wie de eerste zet doet.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Moeilijkheidsgraad ...</translation>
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
            <translation>Bepaalt hoe moeilijk het spel is.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Extra instellingen ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Denken van de computer tonen</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Bepaalt of het denken van de computer wordt getoond.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Geluiden afspelen</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Deze opdracht is in de huidige versie van het spel niet uitgevoerd.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Herstellen!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Zet de standaardinstellingen van het spel terug.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Help</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Over</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Informatie over het spel en de auteur.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Help</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Deze help.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>TIPS EN TRUCS:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Klik eens op een regel in de zettenlijst</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Klik eens met de rechtermuisknop op het speelbord</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>FOUTEN MELDEN:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Meld fouten aan de auteur.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>T&amp;aal</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>&amp;Systeemtaal</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 maakt vijf op %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 speelt %2: een vier; %3 moet blokkeren op %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 speelt %2: een vier en een open drie; %3 moet blokkeren op %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 speelt %2: een open vier; %3 antwoordt op %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 speelt %2: twee open drieën; %3 antwoordt op %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 speelt %2: een open drie; %3 antwoordt op %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 speelt %2; %3 antwoordt op %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Bevestigen</translation>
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
            <translation>Willekeurige zet</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Mat in 1 zet afwenden</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Mat in 2 zetten</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Mat in 2 zetten afwenden</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Mat in 3 zetten</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Mat in 3 zetten afwenden</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Mat in 3 zetten voorbereiden</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Voorbereid mat in 3 zetten verhinderen</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Mat in 2 zetten voorbereiden</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Voorbereid mat in 2 zetten verhinderen</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Mat in 1 zet voorbereiden</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Voorbereid mat in 1 zet verhinderen</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Gewone zet!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Geen winnaar!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Computer wint!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Speler wint!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Tip: geen zet om voor te stellen</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Meester: vijf</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Tip: %1, vijf</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Meester: vier blokkeren</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Tip: %1, vier blokkeren</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Meester: open drie stoppen</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Tip: %1, open drie stoppen</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Meester: dreigingen stoppen</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Tip: %1, dreigingen stoppen</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Meester: dubbele dreiging</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Tip: %1, dubbele dreiging</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Meester: dubbele dreiging stoppen</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Tip: %1, dubbele dreiging stoppen</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Meester: vier</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Tip: %1, vier</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Meester: open drie</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Tip: %1, open drie</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Meester: beste verdediging</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Tip: %1, beste verdediging</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Meester: opbouw, gelijk</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Tip: %1, opbouw, gelijk</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Meester: opbouw, je staat iets voor</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Tip: %1, opbouw, je staat iets voor</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Meester: opbouw, je staat iets achter</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Tip: %1, opbouw, je staat iets achter</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Meester: opbouw, je staat voor</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Tip: %1, opbouw, je staat voor</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Meester: opbouw, je staat achter</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Tip: %1, opbouw, je staat achter</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Meester: opbouw, je staat ruim voor</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Tip: %1, opbouw, je staat ruim voor</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Meester: opbouw, je staat ruim achter</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Tip: %1, opbouw, je staat ruim achter</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Meester: verloren, verdedigt</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Tip: %1, winst in %n zet</numerusform>
                <numerusform>Tip: %1, winst in %n zetten</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Meester: winst in %n zet</numerusform>
                <numerusform>Meester: winst in %n zetten</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Computer geeft op, %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>blokkeert de vier</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>stopt de open drie</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>stopt de dreigingen</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>stopt de dubbele dreiging</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Tip: %1, vier, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Tip: %1, open drie, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Tip: %1, dubbele dreiging, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, die wint in %n zet</numerusform>
                <numerusform>, die wint in %n zetten</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, die vijf maakt</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, die de vier blokkeert</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, die de open drie stopt</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, die de dreigingen stopt</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, die een dubbele dreiging maakt</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, die de dubbele dreiging stopt</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, die een vier maakt</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, die een open drie maakt</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, de beste verdediging</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 fout</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n fout</numerusform>
                <numerusform>%n fouten</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 onnauwkeurigheid</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n onnauwkeurigheid</numerusform>
                <numerusform>%n onnauwkeurigheden</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 winst</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n winst</numerusform>
                <numerusform>%n winsten</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Je maakte %1 en %2, en miste %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>de computer maakte %1 en %2, en miste %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Je maakte %1 en miste %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>de computer maakte %1 en miste %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Je miste %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>de computer miste %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Je maakte %1 en %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>de computer maakte %1 en %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Je maakte %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>de computer maakte %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Je maakte geen fouten</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>de computer maakte geen fouten</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Zet %1, jouw %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Zet %1, %2 van de computer</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 miste de vijf op %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 miste een winst in %n zet met %2.</numerusform>
                <numerusform>%1 miste een winst in %n zetten met %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: een fout; nu wint %2 gedwongen in 1 zet.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: een fout; nu wint %2 gedwongen in %n zet.</numerusform>
                <numerusform>%1: een fout; nu wint %2 gedwongen in %n zetten.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: een fout; nu maakt %2 met de volgende zet vijf. Beter was %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: een fout; nu wint %2 gedwongen in %n zet. Beter was %3%4.</numerusform>
                <numerusform>%1: een fout; nu wint %2 gedwongen in %n zetten. Beter was %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: een onnauwkeurigheid. Beter was %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: een goede zet.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: de beste zet.</translation>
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
            <translation>Over</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>presenteert:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Versie 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Geprogrammeerd door: het TALVENO-team</translation>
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
            <translation>Hier had je een winst.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Met deze zet wint de computer geforceerd.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Een betere zet: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Zet terugnemen</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;Verder spelen</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Coach</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Help</translation>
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
            <translation>MEESTER:
Instellingen &gt; Meestercomputer laat de Meester, een speler die vooruit rekent, antwoorden in plaats van de computer met niveau; de titel luidt dan "TALVENO - Meester". "Meester: verloren, verdedigt" betekent dat hij je niet meer kan tegenhouden maar doorspeelt.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>TIP:
Spel &gt; Tip, of H op het bord: een groene schijf toont de beste zet van de Meester voor jou en de statusregel zegt waarom. Er wordt niets gezet.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TOETSEN:
Op het bord verplaatsen de pijltjestoetsen, Home, End, Page Up en Page Down de cursor; Enter of spatie zet je steen, Backspace neemt terug. Tab gaat naar de lijst van gespeelde zetten, waar dezelfde toetsen een zet naspelen, en terug.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZOOM:
Bord, lijst en statusregel groeien mee met het venster, scherp bij elke schermschaal.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>ONTHOUDEN INSTELLINGEN:
De opties, de Meester en de grootte en maximalisatie van het venster blijven bewaard voor de volgende start; Instellingen &gt; Herstellen! zet de standaardwaarden terug.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Toetsen en meester</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Tekst over toetsen en meester</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>BEDENKTIJD VAN DE MEESTER:
Instellingen &gt; Bedenktijd van de Meester geeft de Meester 0,1 s, 1 s of 5 s per zet. Het venster blijft bruikbaar terwijl hij nadenkt: de statusregel zegt "De Meester denkt na ...", een klik op het bord wacht, en Zet terugnemen, Nieuw!, Openen en Herstellen! stoppen het nadenken.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ANALYSE:
Spel &gt; Analyse, of Ctrl+R, laat de Meester elke zet van de partij beoordelen; Esc breekt af. Het venster tekent je winkansen en noemt de keerpunten; een gekozen zet wordt op het bord getoond, en "Vanaf hier opnieuw proberen" zet de partij terug tot vlak voor een van je fouten.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>MEER INSTELLINGEN:
Instellingen &gt; Laatste zet markeren zet een klein oranje hoekje op de laatst gespeelde steen; Instellingen &gt; Taal kiest de taal van het venster.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PUNTEN EN GELUIDEN:
"Punten" en "Geluiden afspelen" in de Opties blijven zoals het spel ze altijd had: aangeboden, bewaard met de instellingen en opgeslagen met elke partij, maar ze veranderen niets aan het spel.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>SNELTOETSEN:
Ctrl+N Nieuw!, Ctrl+O Openen, Ctrl+S Opslaan, Ctrl+Z Zet terugnemen, Ctrl+Shift+Z of Ctrl+Y Zet herstellen, Ctrl+R Analyse, Ctrl+Q Afsluiten!, F1 Help. Alt met de onderstreepte letter van een menu opent het.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>Jij</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Comp</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Spel</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Nieuw!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Openen ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>Op&amp;slaan ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Tip</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>Ana&amp;lyse</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Zet terugnemen</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Afsluiten!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Instellingen</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opties</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>&amp;Meestercomputer</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Herstellen!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Over</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Toetsen en meester</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lijst van gespeelde zetten</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Fout bij opslaan!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Meester</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Er is geen zet om te analyseren.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Analyse: zet %1 van %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Analyse: fouten worden gezocht</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Analyse afgebroken.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Analyse klaar.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>Bedenk&amp;tijd van de Meester</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s per zet</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s per zet</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s per zet</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>De Meester denkt na ...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>&amp;Laatste zet markeren</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Het analysevenster toont de nieuwe taal vanaf de volgende analyse.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Zet &amp;herstellen</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Coach</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>Oe&amp;fenen</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Het oefenpakket was beschadigd. Het is bewaard als %1, en er is een nieuw pakket begonnen.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Opties</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Kies de spelmodus ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Punten</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Eerste wint</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Kies je teken ...</translation>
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
            <translation>Wie doet de eerste zet ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Computer</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Speler</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Extra instellingen ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Denken van de computer tonen</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Geluiden afspelen</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Moeilijkheidsgraad ...</translation>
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
        <message>
            <source>Restart the Game?</source>
            <translation>Het spel opnieuw beginnen?</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, leeg</translation>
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
            <translation>Oefenen</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Vraag</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Oordeel van de Meester</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Winnende reeks</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Jouw score</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>De &amp;winst tonen</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>Te&amp;rug</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>V&amp;ooruit</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Volgende stelling</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sluiten</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Er is nog geen stelling om te oefenen.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 aan zet: vind de winst</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 aan zet: vind een betere zet</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Kies een veld: klik erop, of ga erheen met de pijltjestoetsen en druk op Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>De Meester beoordeelt %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Goed: %1 maakt vijf.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Goed: na %1 wint %2 bij zet %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Goed: %1 houdt stand; %2 heeft daarna geen gedwongen winst.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Fout: %1 houdt stand, maar wint niet. Hier is een winst.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Fout: %1 verliest; %2 wint bij zet %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Het antwoord kon niet in het pakket worden bewaard.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Jouw score in deze stelling: %1 goed, %2 fout.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Oefenbord</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Speelt de winst van de tegenstander na jouw zet stap voor stap op het bord, of de winst die jouw zet liet lopen</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Winkansen</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Jij wint</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>De computer wint</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Links en Rechts kiezen een zet, Enter toont hem op het bord</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Fout of gemiste winst</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Onnauwkeurigheid</translation>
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
            <translation>&amp;Winkansen na elke zet:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Keerpunten:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Keerpunten</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Samenvatting</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Vanaf hier opnieuw proberen</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Neemt het spel terug tot de stelling vóór de gekozen zet</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sluiten</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Geen keerpunten: geen van beide kanten maakte een fout.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>De &amp;winst tonen</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Speelt de gedwongen winst van de gekozen zet stap voor stap op het bord</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Volgende</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>Te&amp;rug</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Terug naar de &amp;partij</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Winnende reeks</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Oefen dit</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Opent de stelling vóór de gekozen zet in het oefenvenster</translation>
        </message>
    </context>
</TS>
