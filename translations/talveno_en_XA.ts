<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>[Böård ~]</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>[Çölümñš Å tö L, röwš 1 tö 12. Årröw kéýš mövé, Éñtér plåçéš å štöñé, Båçkšpåçé tåkéš båçk. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>[Štåtüš lîñé ~~~]</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>[%1, émptý ~~]</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>[%1, ýöür X ~~]</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>[%1, ýöür Ö ~~]</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>[%1, çömpütér'š X ~~~~~]</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>[%1, çömpütér'š Ö ~~~~~]</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>[Lîšt öf Plåýéd Mövéš ~~~~~~]</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>[Hélp téxt ~~]</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>[TÅLVÉÑÖ pîçtüré ~~~~]</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>[%1, låšt mövé ~~~~]</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>[Îñšüffîçîéñt Ñümbér öf Mövéš ! ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>[Öpéñ Érrör! ~~~]</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>[Štåtüš Érrör! ~~~~]</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>[Ĝåmé Mödé Érrör! ~~~~~]</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>[Šîĝñ Érrör! ~~~]</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>[Fîršt Mövé Érrör! ~~~~~]</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>[Lévél Érrör! ~~~]</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>[Thîñkîñĝ Érrör! ~~~~]</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>[Šöüñdš Érrör ~~~]</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>[Plåý Lîšt Érrör ~~~~]</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>[Düplîçåtéd Mövéš Érrör ~~~~~~~]</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>[Ñümbér öf Mövéš Érrör ~~~~~~~]</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>[Vîçtörý Dîréçtîöñ Érrör ~~~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>[Drîvé ~]</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>[Földér ~]</translation>
        </message>
        <message>
            <source>File</source>
            <translation>[Fîlé ~]</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>[%1 Fîlé ~]</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>[Šhörtçüt ~~]</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>[Špéçîål Fîlé ~~~]</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>[PRÖJÉÇT: ~~]</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>[Tålvéñö ~]</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>[VÉRŠÎÖÑ: ~~]</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>[0.3 (Üñtéštéd) ~~~~]</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>[ĜÅMÉ DÉŠÇRÎPTÎÖÑ: ~~~~~]</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>[Îñ thîš ĝåmé ýöü plåý åĝåîñšt thé çömpütér, åltérñåtélý. ~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>[Ýöü åré šéttîñĝ thé éléméñtš (X'š ör Ö'š) öñ thé 12 x 12 plåý böård. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>[Thé wîññér îš thé öñé whö fîršt jöîñš 5 çöñšéçütîvé éléméñtš îñ åñý dîréçtîöñ.  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>[ĜÅMÉ MÉÑÜ: ~~]</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>[1.Ĝåmé ~]</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>[1.1.Ñéw! ~~]</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>[(Ré)štårtš å ñéw ĝåmé. ~~~~~~~]</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>[Îf thé çömpütér håš tö štårt fîršt, thîš çömmåñd trîĝĝérš thé çömpütér'š mövé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>[1.2.Öpéñ... ~~~]</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>[Löådš å prévîöüšlý šåvéd ĝåmé pöšîtîöñ ~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>[åñd šhöwš thé çürréñt štåté öñtö thé plåý böård. ~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>[1.3.Šåvé... ~~~]</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>[Šåvéš thé çürréñt pöšîtîöñ öf thé ĝåmé. ~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>[1.4.Éxît! ~~]</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>[Éxîtš thé ĝåmé. ~~~~]</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>[2.Šéttîñĝš ~~]</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>[2.1.Öptîöñš ~~~]</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>[- Çhöšé Thé Ĝåmé Mödé... ~~~~~~~~]</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>[( ) Šçöré ~~]</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>[(*) Fîršt Tö Wîñ ~~~~~]</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>[Thîš šwîtçh îš ñöt împléméñtéd îñ thé çürréñt véršîöñ öf thé ĝåmé. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>[Öñlý thé "Fîršt Tö Wîñ"  îš åçtîvé. ~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>[- Çhöšé Ýöür Šîĝñ ... ~~~~~~~]</translation>
        </message>
        <message>
            <source>( ) X's</source>
            <translation>[( ) X'š ~]</translation>
        </message>
        <message>
            <source>(*) O's</source>
            <translation>[(*) Ö'š ~]</translation>
        </message>
        <message>
            <source>Determines the player's favour sign.</source>
            <translation>[Détérmîñéš thé plåýér'š fåvöür šîĝñ. ~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>[- Whö'll Tåké thé Fîršt Mövé ... ~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>[( ) Çömpütér ~~~]</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>[(*) Plåýér ~~]</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>[Détérmîñéš whö'll tåké thé fîršt mövé. ~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>[- Lévél öf Dîffîçültý ... ~~~~~~~~]</translation>
        </message>
        <message>
            <source>( ) 50 %</source>
            <translation>[( ) 50 % ~~]</translation>
        </message>
        <message>
            <source>( ) 60 %</source>
            <translation>[( ) 60 % ~~]</translation>
        </message>
        <message>
            <source>( ) 70 %</source>
            <translation>[( ) 70 % ~~]</translation>
        </message>
        <message>
            <source>( ) 80 %</source>
            <translation>[( ) 80 % ~~]</translation>
        </message>
        <message>
            <source>( ) 90 %</source>
            <translation>[( ) 90 % ~~]</translation>
        </message>
        <message>
            <source>(*) 100 %</source>
            <translation>[(*) 100 % ~~]</translation>
        </message>
        <message>
            <source>Determines the game difficulty.</source>
            <translation>[Détérmîñéš thé ĝåmé dîffîçültý. ~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>[- Éxtrå Šéttîñĝš ... ~~~~~~]</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[[x] Šhöw Çömpütér Thîñk ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>[Détérmîñéš whéthér ör ñöt thé çömpütér'š thîñkîñĝ wîll bé dîšplåýéd. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[[x] Plåý Šöüñdš ~~~~]</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>[Thîš çömmåñd îš ñöt împléméñtéd îñ thé çürréñt véršîöñ öf thé ĝåmé. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>[2.2.Réšét! ~~]</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>[Réšétš thé défåült šéttîñĝš öf thîš ĝåmé. ~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>[3.Hélp ~]</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>[3.1.Åböüt ~~]</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>[Ñötéš åböüt thé ĝåmé åñd thé åüthör. ~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>[3.2.Hélp ~~]</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>[Thîš hélp. ~~]</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>[TÎPŠ ÅÑD TRÎÇKŠ: ~~~~~]</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>[Trý tö çlîçk öñ åñý îtém fröm thé mövéš lîšt ~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>[&amp; ~]</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>[Trý tö çlîçk thé rîĝht möüšé büttöñ öñ thé plåýböård ~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>[BÜĜ RÉPÖRT: ~~~]</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>[Pléåšé répört åñý büĝš tö thé åüthör. ~~~~~~~~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>[&amp;Låñĝüåĝé ~~]</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>[&amp;Sýštém Låñĝüåĝé ~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>[%1 måkéš fîvé åt %2 ~~~~~~]</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>[%1 plåýš %2: å föür; %3 müšt blöçk åt %4 ~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>[%1 plåýš %2: å föür åñd åñ öpéñ thréé; %3 müšt blöçk åt %4 ~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>[%1 plåýš %2: åñ öpéñ föür; %3 åñšwérš åt %4 ~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>[%1 plåýš %2: twö öpéñ thrééš; %3 åñšwérš åt %4 ~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>[%1 plåýš %2: åñ öpéñ thréé; %3 åñšwérš åt %4 ~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>[%1 plåýš %2; %3 åñšwérš åt %4 ~~~~~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>[Çöñfîrm ~]</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <translation>[QT_LÅÝÖÜT_DÎRÉÇTÎÖÑ ~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>[Råñdöm mövé ~~~]</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>[Åvöîd måté îñ 1 mövé ~~~~~~]</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>[Måté îñ 2 mövéš ~~~~]</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>[Åvöîd måté îñ 2 mövéš ~~~~~~~]</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>[Måté îñ 3 mövéš ~~~~]</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>[Åvöîd måté îñ 3 mövéš ~~~~~~~]</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>[Šét Måté îñ 3 Mövéš ~~~~~~]</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>[Bréåk Šét Måté îñ 3 Mövéš ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>[Šét Måté îñ 2 Mövéš ~~~~~~]</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>[Bréåk Šét Måté îñ 2 Mövéš ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>[Šét Måté îñ 1 Mövé ~~~~~~]</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>[Bréåk Šét Måté îñ 1 Mövé ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>[Šîmplé Mövé ! ~~~~]</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>[Ñö Wîññér ! ~~~]</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>[Çömpütér Wîñ ! ~~~~]</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>[Plåýér Wîñ ! ~~~]</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>[Hîñt: ñö mövé tö šüĝĝéšt ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>[Måštér: fîvé ~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>[Hîñt: %1, fîvé ~~~~]</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>[Måštér: blöçk föür ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>[Hîñt: %1, blöçk föür ~~~~~~]</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>[Måštér: štöp öpéñ thréé ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>[Hîñt: %1, štöp öpéñ thréé ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>[Måštér: štöp thréåtš ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>[Hîñt: %1, štöp thréåtš ~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>[Måštér: döüblé thréåt ~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>[Hîñt: %1, döüblé thréåt ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>[Måštér: štöp döüblé thréåt ~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>[Hîñt: %1, štöp döüblé thréåt ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>[Måštér: föür ~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>[Hîñt: %1, föür ~~~~]</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>[Måštér: öpéñ thréé ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>[Hîñt: %1, öpéñ thréé ~~~~~~]</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>[Måštér: béšt déféñçé ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>[Hîñt: %1, béšt déféñçé ~~~~~~~]</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>[Hîñt: %1, wîñ îñ %n mövéš ~~~~~~~~]</numerusform>
                <numerusform>[Hîñt: %1, wîñ îñ %n mövéš ~~~~~~~~]</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>[Måštér: wîñ îñ %n mövéš ~~~~~~~~]</numerusform>
                <numerusform>[Måštér: wîñ îñ %n mövéš ~~~~~~~~]</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>[Çömpütér Réšîĝñš, %1 ~~~~~~]</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>[Måštér: büîld, évéñ ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>[Hîñt: %1, büîld, évéñ ~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>[Måštér: büîld, ýöü åré šlîĝhtlý åhéåd ~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>[Hîñt: %1, büîld, ýöü åré šlîĝhtlý åhéåd ~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>[Måštér: büîld, ýöü åré šlîĝhtlý béhîñd ~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>[Hîñt: %1, büîld, ýöü åré šlîĝhtlý béhîñd ~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>[Måštér: büîld, ýöü åré åhéåd ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>[Hîñt: %1, büîld, ýöü åré åhéåd ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>[Måštér: büîld, ýöü åré béhîñd ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>[Hîñt: %1, büîld, ýöü åré béhîñd ~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>[Måštér: büîld, ýöü åré wéll åhéåd ~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>[Hîñt: %1, büîld, ýöü åré wéll åhéåd ~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>[Måštér: büîld, ýöü åré wéll béhîñd ~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>[Hîñt: %1, büîld, ýöü åré wéll béhîñd ~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>[Måštér: löšt, déféñdîñĝ ~~~~~~~~]</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>[blöçkš thé föür ~~~~]</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>[štöpš thé öpéñ thréé ~~~~~~]</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>[štöpš thé thréåtš ~~~~~]</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>[štöpš thé döüblé thréåt ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>[Hîñt: %1, föür, %2 ~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>[Hîñt: %1, öpéñ thréé, %2 ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>[Hîñt: %1, döüblé thréåt, %2 ~~~~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>[, whîçh wîñš îñ %n mövéš ~~~~~~~~]</numerusform>
                <numerusform>[, whîçh wîñš îñ %n mövéš ~~~~~~~~]</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>[, whîçh måkéš fîvé ~~~~~~]</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>[, whîçh blöçkš thé föür ~~~~~~~~]</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>[, whîçh štöpš thé öpéñ thréé ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>[, whîçh štöpš thé thréåtš ~~~~~~~~]</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>[, whîçh måkéš å döüblé thréåt ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>[, whîçh štöpš thé döüblé thréåt ~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>[, whîçh måkéš å föür ~~~~~~]</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>[, whîçh måkéš åñ öpéñ thréé ~~~~~~~~~]</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>[, thé béšt déféñçé ~~~~~~]</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>[1 mîštåké ~~]</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>[%n mîštåkéš ~~~]</numerusform>
                <numerusform>[%n mîštåkéš ~~~]</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>[1 îñåççüråçý ~~~]</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>[%n îñåççüråçîéš ~~~~]</numerusform>
                <numerusform>[%n îñåççüråçîéš ~~~~]</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>[1 wîñ ~]</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>[%n wîñš ~]</numerusform>
                <numerusform>[%n wîñš ~]</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>[Ýöü mådé %1 åñd %2, åñd mîššéd %3 ~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>[thé çömpütér mådé %1 åñd %2, åñd mîššéd %3 ~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>[Ýöü mådé %1 åñd mîššéd %2 ~~~~~~~~]</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>[thé çömpütér mådé %1 åñd mîššéd %2 ~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>[Ýöü mîššéd %1 ~~~~]</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>[thé çömpütér mîššéd %1 ~~~~~~~]</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>[Ýöü mådé %1 åñd %2 ~~~~~~]</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>[thé çömpütér mådé %1 åñd %2 ~~~~~~~~~]</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>[Ýöü mådé %1 ~~~]</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>[thé çömpütér mådé %1 ~~~~~~]</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>[Ýöü mådé ñöñé ~~~~]</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>[thé çömpütér mådé ñöñé ~~~~~~~]</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>[Mövé %1, ýöür %2 ~~~~~]</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>[Mövé %1, thé çömpütér'š %2 ~~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>[%1 mîššéd thé fîvé åt %2. ~~~~~~~~]</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>[%1 mîššéd å wîñ îñ %n mövéš bý %2. ~~~~~~~~~~~~]</numerusform>
                <numerusform>[%1 mîššéd å wîñ îñ %n mövéš bý %2. ~~~~~~~~~~~~]</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>[%1: å mîštåké; ñöw %2 wîñš bý förçé îñ 1 mövé. ~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>[%1: å mîštåké; ñöw %2 wîñš bý förçé îñ %n mövéš. ~~~~~~~~~~~~~~~~~~]</numerusform>
                <numerusform>[%1: å mîštåké; ñöw %2 wîñš bý förçé îñ %n mövéš. ~~~~~~~~~~~~~~~~~~]</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>[%1: å mîštåké; ñöw %2 måkéš fîvé wîth îtš ñéxt mövé. Béttér wåš %3%4. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>[%1: å mîštåké; ñöw %2 wîñš bý förçé îñ %n mövéš. Béttér wåš %3%4. ~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
                <numerusform>[%1: å mîštåké; ñöw %2 wîñš bý förçé îñ %n mövéš. Béttér wåš %3%4. ~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>[%1: åñ îñåççüråçý. Béttér wåš %2%3. ~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>[%1: å ĝööd mövé. ~~~~~]</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>[%1: thé béšt mövé. ~~~~~~]</translation>
        </message>
        <message>
            <source>%1; %2.</source>
            <translation>[%1; %2. ~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::AboutBox</name>
        <message>
            <source>About</source>
            <translation>[Åböüt ~]</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>[Préšéñtš: ~~]</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>[Véršîöñ 0.4 ~~~]</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>[Çödéd bý: Thé TÅLVÉÑÖ Téåm ~~~~~~~~~]</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>[ÖK ~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>[Ýöü håd å wîñ héré. ~~~~~~]</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>[Thîš mövé létš thé çömpütér wîñ bý förçé. ~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>[Å béttér mövé: %1. ~~~~~~]</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>[&amp;Tåké båçk ~~]</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>[&amp;Plåý öñ ~~]</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>[Çöåçh ~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>[Hélp ~]</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>[ÖK ~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>[MÅŠTÉR:
Šéttîñĝš &gt; Måštér Çömpütér létš Måštér, å plåýér thåt šéårçhéš åhéåd, åñšwér îñštéåd öf thé lévélléd çömpütér; thé tîtlé théñ réådš "TÅLVÉÑÖ - Måštér". "Måštér: löšt, déféñdîñĝ" méåñš ît çåññöt štöp ýöü büt plåýš öñ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>[HÎÑT:
Ĝåmé &gt; Hîñt, ör H öñ thé böård: å ĝrééñ dîšç mårkš Måštér'š béšt mövé för ýöü åñd thé štåtüš lîñé šåýš whý. Ñöthîñĝ îš plåçéd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>[KÉÝŠ:
Öñ thé böård thé årröw kéýš, Hömé, Éñd, Påĝé Üp åñd Påĝé Döwñ mövé thé çüršör; Éñtér ör Špåçé plåçéš ýöür štöñé, Båçkšpåçé tåkéš båçk. Tåb ĝöéš tö thé Lîšt öf Plåýéd Mövéš, whéré thé šåmé mövîñĝ kéýš réplåý å mövé, åñd båçk. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>[ŽÖÖM:
Böård, lîšt åñd štåtüš lîñé ĝröw wîth thé wîñdöw, šhårp åt évérý dîšplåý šçålé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>[RÉMÉMBÉRÉD ŠÉTTÎÑĜŠ:
Thé öptîöñš, Måštér, åñd thé wîñdöw'š šîžé åñd måxîmîšéd štåté åré képt för thé ñéxt štårt; Šéttîñĝš &gt; Réšét! brîñĝš båçk thé défåültš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>[Kéýš åñd Måštér ~~~~]</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>[Kéýš åñd Måštér téxt ~~~~~~]</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>[ÖK ~]</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>[MÅŠTÉR'Š TÎMÉ:
Šéttîñĝš &gt; Måštér'š Tîmé ĝîvéš Måštér 0.1 š, 1 š ör 5 š å mövé. Thé wîñdöw štåýš lîvé whîlé ît thîñkš: thé štåtüš lîñé šåýš "Måštér îš thîñkîñĝ ...", å çlîçk öñ thé böård wåîtš, åñd Tåké Båçk, Ñéw!, Öpéñ åñd Réšét! štöp thé thîñkîñĝ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>[RÉVÎÉW:
Ĝåmé &gt; Révîéw, ör Çtrl+R, létš Måštér jüdĝé évérý mövé öf thé ĝåmé; Éšçåpé çåñçélš. Îtš wîñdöw çhårtš ýöür wîññîñĝ çhåñçéš åñd ñåméš thé türñîñĝ pöîñtš; å çhöšéñ mövé îš šhöwñ öñ thé böård, åñd "Trý åĝåîñ fröm héré" tåkéš thé ĝåmé båçk tö jüšt béföré öñé öf ýöür mîštåkéš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>[MÖRÉ ŠÉTTÎÑĜŠ:
Šéttîñĝš &gt; Mårk thé Låšt Mövé pütš å šmåll öråñĝé çörñér öñ thé štöñé plåýéd låšt; Šéttîñĝš &gt; Låñĝüåĝé çhööšéš thé wîñdöw'š låñĝüåĝé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>[ŠÇÖRÉ ÅÑD ŠÖÜÑDŠ:
"Šçöré" åñd "Plåý Šöüñdš" îñ thé Öptîöñš åré képt åš thé ĝåmé håš ålwåýš håd thém: öfféréd, képt wîth thé šéttîñĝš åñd šåvéd wîth éåçh ĝåmé, büt théý çhåñĝé ñöthîñĝ îñ plåý. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>[ŠHÖRTÇÜTŠ:
Çtrl+Ñ Ñéw!, Çtrl+Ö Öpéñ, Çtrl+Š Šåvé, Çtrl+Ž Tåké Båçk, Çtrl+Šhîft+Ž ör Çtrl+Ý Rédö, Çtrl+R Révîéw, Çtrl+Q Éxît!, F1 Hélp. Ålt wîth å méñü'š üñdérlîñéd léttér öpéñš ît. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>[&amp;Gåmé ~]</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>[&amp;Néw! ~]</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>[&amp;Opéñ ... ~~]</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>[&amp;Såvé ... ~~]</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>[&amp;Hîñt ~]</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>[&amp;Tåké Båçk ~~]</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>[É&amp;xît! ~]</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>[&amp;Séttîñĝš ~~]</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>[&amp;Optîöñš ~~]</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>[&amp;Måštér Çömpütér ~~~~~]</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>[&amp;Réšét! ~]</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>[&amp;Hélp ~]</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>[&amp;Aböüt ~]</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>[Lîšt öf Plåýéd Mövéš ~~~~~~]</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>[Šåvé Érrör! ~~~]</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>[&amp;Kéýš åñd Måštér ~~~~~]</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>[TÅLVÉÑÖ - Måštér ~~~~~]</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>[&amp;Révîéw ~]</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>[Théré îš ñö mövé tö révîéw. ~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>[Révîéwîñĝ: mövé %1 öf %2 ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>[Révîéwîñĝ: çhéçkîñĝ thé mîštåkéš ~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>[Révîéw çåñçélléd. ~~~~~]</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>[Révîéw döñé. ~~~]</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>[Måštér'š &amp;Tîmé ~~~~]</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>[&amp;0.1 š pér mövé ~~~~]</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>[&amp;1 š pér mövé ~~~~]</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>[&amp;5 š pér mövé ~~~~]</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>[Måštér îš thîñkîñĝ ... ~~~~~~~]</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>[Plåý ~]</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>[Çömp ~]</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>[Mår&amp;k thé Låšt Mövé ~~~~~~]</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>[Thé Révîéw wîñdöw šhöwš thé ñéw låñĝüåĝé fröm thé ñéxt révîéw. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>[R&amp;edö ~]</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>[&amp;Cöåçh ~]</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>[&amp;Pråçtîçé ~~]</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>[Thé pråçtîçé déçk wåš dåmåĝéd. Ît håš bééñ képt åš %1, åñd å ñéw déçk håš bééñ štårtéd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>[Öptîöñš ~]</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>[ÖK ~]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>[Çåñçél ~]</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>[Çhöšé thé Ĝåmé Mödé ... ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>[Šçöré ~]</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>[Fîršt Tö Wîñ ~~~]</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>[Çhöšé Ýöür Šîĝñ ... ~~~~~~]</translation>
        </message>
        <message>
            <source>X's</source>
            <translation>[X'š ~]</translation>
        </message>
        <message>
            <source>O's</source>
            <translation>[Ö'š ~]</translation>
        </message>
        <message>
            <source>Who'll Take the First Move ...</source>
            <translation>[Whö'll Tåké thé Fîršt Mövé ... ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>[Çömpütér ~~]</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>[Plåýér ~]</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>[Éxtrå Šéttîñĝš ... ~~~~~~]</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>[Šhöw Çömpütér Thîñkîñĝ ~~~~~~~]</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>[Plåý Šöüñdš ~~~]</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>[Lévél öf Dîffîçültý ... ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>[Réštårt thé Ĝåmé? ~~~~~]</translation>
        </message>
        <message>
            <source>50 %</source>
            <translation>[50 % ~]</translation>
        </message>
        <message>
            <source>60 %</source>
            <translation>[60 % ~]</translation>
        </message>
        <message>
            <source>70 %</source>
            <translation>[70 % ~]</translation>
        </message>
        <message>
            <source>80 %</source>
            <translation>[80 % ~]</translation>
        </message>
        <message>
            <source>90 %</source>
            <translation>[90 % ~]</translation>
        </message>
        <message>
            <source>100 %</source>
            <translation>[100 % ~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>[%1, émptý ~~]</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>[%1, %2 ~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeWindow</name>
        <message>
            <source>Practice</source>
            <translation>[Pråçtîçé ~~]</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>[Qüéštîöñ ~~]</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>[Måštér'š vérdîçt ~~~~~]</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>[Wîññîñĝ lîñé ~~~]</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>[Ýöür réçörd ~~~]</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>[&amp;Shöw thé wîñ ~~~~]</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>[&amp;Båçk ~]</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>[&amp;Förwård ~~]</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>[&amp;Néxt pöšîtîöñ ~~~~]</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>[&amp;Clöšé ~]</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>[Théré îš ñö pöšîtîöñ tö pråçtîšé ýét. ~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>[%1 tö mövé: fîñd thé wîñ ~~~~~~~~]</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>[%1 tö mövé: fîñd å béttér mövé ~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>[Çhööšé å çéll: çlîçk ît, ör mövé wîth thé årröw kéýš åñd préšš Éñtér. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>[Måštér îš jüdĝîñĝ %1 ... ~~~~~~~~]</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>[Rîĝht: %1 måkéš fîvé. ~~~~~~~]</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>[Rîĝht: åftér %1, %2 wîñš îñ %3. ~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>[Rîĝht: %1 höldš; %2 håš ñö förçéd wîñ åftér ît. ~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>[Wröñĝ: %1 höldš, büt ît döéš ñöt wîñ. Théré îš å wîñ héré. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>[Wröñĝ: %1 löšéš; %2 wîñš îñ %3. ~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>[(Thé åñšwér çöüld ñöt bé képt îñ thé déçk.) ~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>[Ýöür réçörd öñ thîš pöšîtîöñ: %1 rîĝht, %2 wröñĝ. ~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>[Pråçtîçé böård ~~~~]</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>[Plåýš thé öthér šîdé'š wîñ åftér ýöür mövé öñ thé böård, štép bý štép, ör thé wîñ ýöür mövé lét ĝö ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>[Wîññîñĝ çhåñçéš ~~~~]</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>[Ýöü wîñ ~]</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>[Thé çömpütér wîñš ~~~~~]</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>[Léft åñd Rîĝht çhööšé å mövé, Rétürñ šhöwš ît öñ thé böård ~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>[Mîštåké ör mîššéd wîñ ~~~~~~~]</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>[Îñåççüråçý ~~]</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>[Révîéw ~]</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>[&amp;Wîññîñĝ çhåñçéš åftér éåçh mövé: ~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>[T&amp;urñîñĝ pöîñtš: ~~~~~]</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>[Türñîñĝ pöîñtš ~~~~]</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>[Šümmårý ~]</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>[&amp;Trý åĝåîñ fröm héré ~~~~~~]</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>[Tåkéš thé ĝåmé båçk tö thé pöšîtîöñ béföré thé çhöšéñ mövé ~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>[&amp;Clöšé ~]</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>[Ñö türñîñĝ pöîñtš: ñéîthér šîdé mådé å mîštåké. ~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>[&amp;Shöw thé wîñ ~~~~]</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>[Plåýš thé förçéd wîñ öf thé çhöšéñ mövé öñ thé böård, štép bý štép ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>[&amp;Néxt ~]</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>[&amp;Båçk ~]</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>[Båçk tö thé &amp;gåmé ~~~~~]</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>[Wîññîñĝ lîñé ~~~]</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>[&amp;Pråçtîšé thîš ~~~~]</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>[Öpéñš thé pöšîtîöñ béföré thé çhöšéñ mövé îñ thé Pråçtîçé wîñdöw ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
        </message>
    </context>
</TS>
