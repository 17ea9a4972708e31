<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Spelplan</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Kolumner A till L, rader 1 till 12. Piltangenterna flyttar, Enter sätter en sten, Backsteg ångrar.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Statusrad</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, tom</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, ditt X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, ditt O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, datorns X</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, datorns O</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista över spelade drag</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Hjälptext</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO-bild</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, senaste draget</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>För få drag!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Fel vid öppning!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Fel i status!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Fel i spelläget!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Fel i tecknet!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Fel i första draget!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Fel i nivån!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Fel i tankevisningen!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Fel i ljuden</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Fel i draglistan</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Fel: dubblerade drag</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Fel i antalet drag</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Fel i vinstriktningen</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Enhet</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Mapp</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fil</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-fil</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Genväg</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Specialfil</translation>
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
            <translation>0.3 (otestad)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>SPELBESKRIVNING:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>I det här spelet spelar du växelvis mot datorn.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Du sätter ut tecknen (X eller O) på spelplanen med 12 x 12 rutor.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Den som först får 5 tecken i rad, åt vilket håll som helst, vinner. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>SPELMENY:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Spel</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Nytt!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Startar ett nytt spel (eller börjar om).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Om datorn ska börja får det här kommandot datorn att göra sitt drag.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Öppna...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Läser in en tidigare sparad spelställning</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>och visar den på spelplanen.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Spara...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Sparar spelets aktuella ställning.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Avsluta!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Avslutar spelet.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Inställningar</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Alternativ</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Välj spelläge...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Poäng</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Först vinner</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Den här växeln är inte införd i den här versionen av spelet.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Endast "Först vinner" är aktivt.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Välj ditt tecken ...</translation>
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
            <translation>Bestämmer spelarens tecken.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Vem gör första draget ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Dator</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Spelare</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Bestämmer vem som gör första draget.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Svårighetsgrad ...</translation>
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
            <translation>Bestämmer spelets svårighetsgrad.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Fler inställningar ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Visa datorns tänkande</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Bestämmer om datorns tänkande ska visas eller inte.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Spela ljud</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Det här kommandot är inte infört i den här versionen av spelet.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Återställ!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Återställer spelets standardinställningar.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Hjälp</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Om</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Information om spelet och upphovsmannen.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Hjälp</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Den här hjälpen.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>TIPS OCH KNEP:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Prova att klicka på en rad i draglistan</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Prova att klicka med höger musknapp på spelplanen</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>FELRAPPORTER:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Rapportera fel till upphovsmannen.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>S&amp;pråk</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>&amp;Systemets språk</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 gör en femma på %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 spelar %2: en fyra; %3 måste blockera på %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 spelar %2: en fyra och en öppen trea; %3 måste blockera på %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 spelar %2: en öppen fyra; %3 svarar på %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 spelar %2: två öppna treor; %3 svarar på %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 spelar %2: en öppen trea; %3 svarar på %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 spelar %2; %3 svarar på %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Bekräfta</translation>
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
            <translation>Slumpdrag</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Avvärj matt i 1 drag</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Matt i 2 drag</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Avvärj matt i 2 drag</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Matt i 3 drag</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Avvärj matt i 3 drag</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Förbered matt i 3 drag</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Stoppa förberedd matt i 3 drag</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Förbered matt i 2 drag</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Stoppa förberedd matt i 2 drag</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Förbered matt i 1 drag</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Stoppa förberedd matt i 1 drag</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Enkelt drag!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Ingen vinnare!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Datorn vinner!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Spelaren vinner!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Tips: inget drag att föreslå</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Mästaren: femma</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Tips: %1, femma</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Mästaren: blockera fyran</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Tips: %1, blockera fyran</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Mästaren: stoppa öppen trea</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Tips: %1, stoppa öppen trea</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Mästaren: stoppa hoten</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Tips: %1, stoppa hoten</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Mästaren: dubbelhot</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Tips: %1, dubbelhot</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Mästaren: stoppa dubbelhotet</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Tips: %1, stoppa dubbelhotet</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Mästaren: fyra</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Tips: %1, fyra</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Mästaren: öppen trea</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Tips: %1, öppen trea</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Mästaren: bästa försvar</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Tips: %1, bästa försvar</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Mästaren: uppbyggnad, jämnt</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Tips: %1, uppbyggnad, jämnt</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Mästaren: uppbyggnad, du leder lite</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Tips: %1, uppbyggnad, du leder lite</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Mästaren: uppbyggnad, du ligger lite efter</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Tips: %1, uppbyggnad, du ligger lite efter</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Mästaren: uppbyggnad, du leder</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Tips: %1, uppbyggnad, du leder</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Mästaren: uppbyggnad, du ligger efter</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Tips: %1, uppbyggnad, du ligger efter</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Mästaren: uppbyggnad, du leder klart</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Tips: %1, uppbyggnad, du leder klart</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Mästaren: uppbyggnad, du ligger klart efter</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Tips: %1, uppbyggnad, du ligger klart efter</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Mästaren: förlorat, försvarar sig</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Tips: %1, vinst på %n drag</numerusform>
                <numerusform>Tips: %1, vinst på %n drag</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Mästaren: vinst på %n drag</numerusform>
                <numerusform>Mästaren: vinst på %n drag</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Datorn ger upp, %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>blockerar fyran</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>stoppar den öppna trean</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>stoppar hoten</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>stoppar dubbelhotet</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Tips: %1, fyra, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Tips: %1, öppen trea, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Tips: %1, dubbelhot, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, som vinner på %n drag</numerusform>
                <numerusform>, som vinner på %n drag</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, som ger femma</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, som blockerar fyran</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, som stoppar den öppna trean</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, som stoppar hoten</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, som ger dubbelhot</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, som stoppar dubbelhotet</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, som ger en fyra</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, som ger en öppen trea</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, det bästa försvaret</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 misstag</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n misstag</numerusform>
                <numerusform>%n misstag</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 onoggrannhet</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n onoggrannhet</numerusform>
                <numerusform>%n onoggrannheter</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 vinst</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n vinst</numerusform>
                <numerusform>%n vinster</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Du gjorde %1 och %2 och missade %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>datorn gjorde %1 och %2 och missade %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Du gjorde %1 och missade %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>datorn gjorde %1 och missade %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Du missade %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>datorn missade %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Du gjorde %1 och %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>datorn gjorde %1 och %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Du gjorde %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>datorn gjorde %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Du gjorde inga misstag</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>datorn gjorde inga misstag</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Drag %1, ditt %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Drag %1, datorns %2</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 missade femman på %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 missade en vinst på %n drag med %2.</numerusform>
                <numerusform>%1 missade en vinst på %n drag med %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: ett misstag; nu vinner %2 tvingande på 1 drag.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: ett misstag; nu vinner %2 tvingande på %n drag.</numerusform>
                <numerusform>%1: ett misstag; nu vinner %2 tvingande på %n drag.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: ett misstag; nu får %2 femma med nästa drag. Bättre var %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: ett misstag; nu vinner %2 tvingande på %n drag. Bättre var %3%4.</numerusform>
                <numerusform>%1: ett misstag; nu vinner %2 tvingande på %n drag. Bättre var %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: en onoggrannhet. Bättre var %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: ett bra drag.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: det bästa draget.</translation>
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
            <translation>Om</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>presenterar:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Version 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programmerat av: TALVENO-teamet</translation>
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
            <translation>Här hade du en vinst.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Det här draget låter datorn vinna tvingande.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Ett bättre drag: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Ångra drag</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>Spela &amp;vidare</translation>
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
            <translation>Hjälp</translation>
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
            <translation>MÄSTAREN:
Inställningar &gt; Mästardator låter Mästaren, en spelare som räknar framåt, svara i stället för datorn med svårighetsgrad; titeln lyder då "TALVENO - Mästaren". "Mästaren: förlorat, försvarar sig" betyder att den inte kan stoppa dig men spelar vidare.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>TIPS:
Spel &gt; Tips, eller H på spelplanen: en grön skiva visar Mästarens bästa drag för dig och statusraden säger varför. Inget sätts ut.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TANGENTER:
På spelplanen flyttar piltangenterna, Home, End, Page Up och Page Down markören; Enter eller blanksteg sätter ut din sten, Backsteg ångrar. Tab går till listan över spelade drag, där samma tangenter spelar upp ett drag igen, och tillbaka.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZOOM:
Spelplan, lista och statusrad växer med fönstret, skarpa vid varje skärmskala.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>SPARADE INSTÄLLNINGAR:
Alternativen, Mästaren samt fönstrets storlek och maximering sparas till nästa start; Inställningar &gt; Återställ! tar tillbaka standardvärdena.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Tangenter och Mästaren</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Text om tangenter och Mästaren</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>MÄSTARENS TID:
Inställningar &gt; Mästarens tid ger Mästaren 0,1 s, 1 s eller 5 s per drag. Fönstret går att använda medan den tänker: statusraden säger "Mästaren tänker ...", ett klick på spelplanen väntar, och Ångra drag, Nytt!, Öppna och Återställ! avbryter tänkandet.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ANALYS:
Spel &gt; Analys, eller Ctrl+R, låter Mästaren bedöma varje drag i partiet; Esc avbryter. Dess fönster ritar dina vinstchanser och pekar ut vändpunkterna; ett valt drag visas på spelplanen, och "Försök igen härifrån" tar partiet tillbaka till strax före ett av dina misstag.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>FLER INSTÄLLNINGAR:
Inställningar &gt; Markera senaste draget sätter ett litet orange hörn på stenen som spelades sist; Inställningar &gt; Språk väljer fönstrets språk.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>POÄNG OCH LJUD:
"Poäng" och "Spela ljud" i Alternativ finns kvar som spelet alltid har haft dem: erbjudna, sparade med inställningarna och med varje parti, men de ändrar ingenting i spelet.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>KORTKOMMANDON:
Ctrl+N Nytt!, Ctrl+O Öppna, Ctrl+S Spara, Ctrl+Z Ångra drag, Ctrl+Shift+Z eller Ctrl+Y Gör om drag, Ctrl+R Analys, Ctrl+Q Avsluta!, F1 Hjälp. Alt med en menys understrukna bokstav öppnar den.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Dator</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Spel</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Nytt!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Öppna ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Spara ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Tips</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Analys</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Ångra drag</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>A&amp;vsluta!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Inställningar</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Alternativ</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>&amp;Mästardator</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>Åte&amp;rställ!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hjälp</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Om</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Tangenter och Mästaren</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista över spelade drag</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Fel vid sparande!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Mästaren</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Det finns inget drag att analysera.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Analys: drag %1 av %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Analys: letar efter misstagen</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Analysen avbröts.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Analysen är klar.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>Mästarens &amp;tid</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s per drag</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s per drag</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s per drag</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Mästaren tänker ...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Markera &amp;senaste draget</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Analysfönstret visar det nya språket från nästa analys.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>&amp;Gör om drag</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Coach</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>T&amp;räning</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Övningsleken var skadad. Den har sparats som %1, och en ny lek har påbörjats.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Alternativ</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Välj spelläge ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Poäng</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Först vinner</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Välj ditt tecken ...</translation>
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
            <translation>Vem gör första draget ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Dator</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Spelare</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Fler inställningar ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Visa datorns tänkande</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Spela ljud</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Svårighetsgrad ...</translation>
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
            <translation>Starta om spelet?</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, tom</translation>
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
            <translation>Träning</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Fråga</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Mästarens dom</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Vinnande följd</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Ditt resultat</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Visa vinsten</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Bakåt</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Framåt</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Nästa ställning</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Stäng</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Det finns ingen ställning att öva på ännu.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 drar: hitta vinsten</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 drar: hitta ett bättre drag</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Välj en ruta: klicka på den, eller gå dit med piltangenterna och tryck Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Mästaren bedömer %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Rätt: %1 gör en femma.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Rätt: efter %1 vinner %2 i drag %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Rätt: %1 håller; %2 har ingen tvingad vinst efter det.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Fel: %1 håller, men vinner inte. Här finns en vinst.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Fel: %1 förlorar; %2 vinner i drag %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Svaret kunde inte sparas i leken.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Ditt resultat i den här ställningen: %1 rätt, %2 fel.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Övningsbräde</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Spelar motståndarens vinst efter ditt drag på brädet steg för steg, eller vinsten som ditt drag släppte</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Vinstchanser</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Du vinner</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Datorn vinner</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Vänster och höger väljer ett drag, Retur visar det på spelplanen</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Misstag eller missad vinst</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Onoggrannhet</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Analys</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Vinstchanser efter varje drag:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>Vänd&amp;punkter:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Vändpunkter</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Sammanfattning</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Försök igen härifrån</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Tar tillbaka partiet till ställningen före det valda draget</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Stäng</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Inga vändpunkter: ingen av sidorna gjorde något misstag.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Visa vinsten</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Spelar det valda dragets tvingade vinst på brädet steg för steg</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Nästa</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Bakåt</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Tillbaka till &amp;partiet</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Vinnande följd</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Öva på detta</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Öppnar ställningen före det valda draget i träningsfönstret</translation>
        </message>
    </context>
</TS>
