<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Játéktábla</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Oszlopok A-tól L-ig, sorok 1-től 12-ig. A nyílbillentyűk mozgatnak, az Enter követ rak le, a Backspace visszalép.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Állapotsor</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, üres</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, a te X-ed</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, a te O-d</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, a gép X-e</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, a gép O-ja</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>A megtett lépések listája</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Súgószöveg</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO-kép</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, utolsó lépés</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Túl kevés lépés!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Hiba a megnyitáskor!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Állapothiba!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Hiba a játékmódban!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Hiba a jelben!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Hiba az első lépésben!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Hiba a szintben!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Hiba a gondolkodás kijelzésében!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Hiba a hangokban</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Hiba a lépéslistában</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Hiba: ismétlődő lépések</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Hiba a lépések számában</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Hiba a győzelem irányában</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Meghajtó</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Mappa</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fájl</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-fájl</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Parancsikon</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Különleges fájl</translation>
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
            <translation>VERZIÓ:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (teszteletlen)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>A JÁTÉK LEÍRÁSA:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>Ebben a játékban felváltva játszol a számítógép ellen.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>A jeleket (X vagy O) a 12 x 12-es játéktáblára rakod.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Az nyer, aki előbb rak ki 5 jelet egymás után, bármely irányban. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>JÁTÉK MENÜ:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Játék</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Új!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Új játékot kezd (vagy újrakezdi).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Ha a számítógép kezd, ez a parancs indítja el a lépését.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Megnyitás...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Betölt egy korábban mentett állást,</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>és megmutatja a játéktáblán.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Mentés...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Elmenti a játék jelenlegi állását.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Kilépés!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Kilép a játékból.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Beállítások</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Opciók</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Válaszd ki a játékmódot...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Pontszám</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Aki előbb kirakja</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Ez a kapcsoló a játék jelenlegi verziójában nem működik.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Csak az "Aki előbb kirakja" aktív.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Válaszd ki a jeledet ...</translation>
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
            <translation>Meghatározza a játékos jelét.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Ki lép először ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Számítógép</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Játékos</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Meghatározza, ki lép először.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Nehézségi szint ...</translation>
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
            <translation>Meghatározza a játék nehézségét.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- További beállítások ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] A gép gondolkodásának mutatása</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Meghatározza, hogy látszik-e a számítógép gondolkodása.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Hangok lejátszása</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Ez a parancs a játék jelenlegi verziójában nem működik.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Alaphelyzet!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Visszaállítja a játék alapbeállításait.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Súgó</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Névjegy</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Tudnivalók a játékról és a szerzőről.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Súgó</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Ez a súgó.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>TIPPEK ÉS TRÜKKÖK:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Kattints a lépéslista egy sorára</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Kattints a jobb egérgombbal a játéktáblára</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>HIBABEJELENTÉS:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>A hibákat jelezd a szerzőnek.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Nyelv</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>&amp;Rendszer nyelve</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 ötöst rak ki: %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 lépése %2: négyes; %3 köteles blokkolni: %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 lépése %2: négyes és nyitott hármas; %3 köteles blokkolni: %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 lépése %2: nyitott négyes; %3 válasza: %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 lépése %2: két nyitott hármas; %3 válasza: %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 lépése %2: nyitott hármas; %3 válasza: %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 lépése %2; %3 válasza: %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Megerősítés</translation>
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
            <translation>Véletlen lépés</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Matt elhárítása 1 lépésben</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Matt 2 lépésben</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Matt elhárítása 2 lépésben</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Matt 3 lépésben</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Matt elhárítása 3 lépésben</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Matt előkészítése 3 lépésben</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Előkészített matt megtörése 3 lépésben</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Matt előkészítése 2 lépésben</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Előkészített matt megtörése 2 lépésben</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Matt előkészítése 1 lépésben</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Előkészített matt megtörése 1 lépésben</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Egyszerű lépés!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Nincs győztes!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>A számítógép nyert!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>A játékos nyert!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Tipp: nincs javasolható lépés</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Mester: ötös</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Tipp: %1, ötös</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Mester: négyes blokkolása</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Tipp: %1, négyes blokkolása</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Mester: nyitott hármas megállítása</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Tipp: %1, nyitott hármas megállítása</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Mester: fenyegetések megállítása</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Tipp: %1, fenyegetések megállítása</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Mester: kettős fenyegetés</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Tipp: %1, kettős fenyegetés</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Mester: kettős fenyegetés megállítása</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Tipp: %1, kettős fenyegetés megállítása</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Mester: négyes</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Tipp: %1, négyes</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Mester: nyitott hármas</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Tipp: %1, nyitott hármas</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Mester: legjobb védekezés</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Tipp: %1, legjobb védekezés</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Mester: építkezés, kiegyenlített</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Tipp: %1, építkezés, kiegyenlített</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Mester: építkezés, kicsit előnyben vagy</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Tipp: %1, építkezés, kicsit előnyben vagy</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Mester: építkezés, kicsit hátrányban vagy</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Tipp: %1, építkezés, kicsit hátrányban vagy</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Mester: építkezés, előnyben vagy</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Tipp: %1, építkezés, előnyben vagy</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Mester: építkezés, hátrányban vagy</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Tipp: %1, építkezés, hátrányban vagy</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Mester: építkezés, nagy előnyben vagy</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Tipp: %1, építkezés, nagy előnyben vagy</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Mester: építkezés, nagy hátrányban vagy</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Tipp: %1, építkezés, nagy hátrányban vagy</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Mester: vesztett, védekezik</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Tipp: %1, nyerés %n lépésben</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Mester: nyerés %n lépésben</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>A számítógép felad, %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>blokkolja a négyest</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>megállítja a nyitott hármast</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>megállítja a fenyegetéseket</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>megállítja a kettős fenyegetést</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Tipp: %1, négyes, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Tipp: %1, nyitott hármas, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Tipp: %1, kettős fenyegetés, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, amely %n lépésben nyer</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, amely ötöst rak ki</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, amely blokkolja a négyest</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, amely megállítja a nyitott hármast</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, amely megállítja a fenyegetéseket</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, amely kettős fenyegetést teremt</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, amely megállítja a kettős fenyegetést</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, amely négyest rak ki</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, amely nyitott hármast rak ki</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, a legjobb védekezés</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 hibát</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n hibát</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 pontatlanságot</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n pontatlanságot</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 nyerést</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n nyerést</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Te %1 és %2 követtél el, és elszalasztottál %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>a számítógép %1 és %2 követett el, és elszalasztott %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Te %1 követtél el, és elszalasztottál %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>a számítógép %1 követett el, és elszalasztott %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Te elszalasztottál %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>a számítógép elszalasztott %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Te %1 és %2 követtél el</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>a számítógép %1 és %2 követett el</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Te %1 követtél el</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>a számítógép %1 követett el</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Te nem hibáztál</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>a számítógép nem hibázott</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>%1. lépés (te, %2)</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>%1. lépés (számítógép, %2)</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1: kihagyott ötös itt: %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1: kihagyott nyerés %n lépésben ezzel: %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: hiba; most %2 kikényszerítve nyer 1 lépésben.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: hiba; most %2 kikényszerítve nyer %n lépésben.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: hiba; most %2 a következő lépésével ötöst rak ki. Jobb lett volna: %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: hiba; most %2 kikényszerítve nyer %n lépésben. Jobb lett volna: %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: pontatlanság. Jobb lett volna: %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: jó lépés.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: a legjobb lépés.</translation>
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
            <translation>Névjegy</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>bemutatja:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>0.4-es verzió</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programozta: a TALVENO csapat</translation>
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
            <translation>Itt nyerő lépésed volt.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Ezzel a lépéssel a számítógép kényszerítő nyerést kap.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Jobb lépés: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Visszalépés</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;Tovább</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Edző</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Súgó</translation>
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
            <translation>MESTER:
A Beállítások &gt; Mester számítógép esetén a Mester, egy előre számoló játékos válaszol a szintre állított számítógép helyett; a cím ekkor "TALVENO - Mester". A "Mester: vesztett, védekezik" azt jelenti, hogy már nem tud megállítani, de játszik tovább.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>TIPP:
Játék &gt; Tipp, vagy H a táblán: egy zöld korong jelöli a Mester legjobb lépését számodra, és az állapotsor megmondja, miért. Semmi nem kerül le.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>BILLENTYŰK:
A táblán a nyílbillentyűk, a Home, az End, a Page Up és a Page Down mozgatják a kurzort; az Enter vagy a Szóköz lerakja a köved, a Backspace visszalép. A Tab a megtett lépések listájára visz, ahol ugyanezek a billentyűk visszajátszanak egy lépést, majd vissza.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>NAGYÍTÁS:
A tábla, a lista és az állapotsor az ablakkal együtt nő, minden kijelzőméretezésnél élesen.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>MEGJEGYZETT BEÁLLÍTÁSOK:
Az opciók, a Mester, valamint az ablak mérete és teljes méretű állapota megmarad a következő indításig; a Beállítások &gt; Alaphelyzet! visszahozza az alapértékeket.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Billentyűk és Mester</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Billentyűk és Mester szövege</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>A MESTER IDEJE:
A Beállítások &gt; A Mester ideje lépésenként 0,1 s, 1 s vagy 5 s időt ad a Mesternek. Amíg gondolkodik, az ablak használható marad: az állapotsor azt írja, "A Mester gondolkodik ...", a táblára kattintás vár, a Visszalépés, az Új!, a Megnyitás és az Alaphelyzet! pedig leállítja a gondolkodást.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ELEMZÉS:
A Játék &gt; Elemzés vagy a Ctrl+R a Mesterrel értékelteti a játszma minden lépését; az Esc megszakítja. Az ablaka felrajzolja a nyerési esélyeidet és megnevezi a fordulópontokat; a kiválasztott lépés megjelenik a táblán, a "Próbáld újra innen" pedig visszaviszi a játszmát közvetlenül az egyik hibád elé.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>TOVÁBBI BEÁLLÍTÁSOK:
A Beállítások &gt; Az utolsó lépés jelölése egy kis narancssárga sarkot tesz az utoljára lerakott kőre; a Beállítások &gt; Nyelv az ablak nyelvét választja ki.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PONTSZÁM ÉS HANGOK:
Az Opciók "Pontszám" és "Hangok lejátszása" beállítása úgy marad, ahogy a játékban mindig is volt: választható, a beállításokkal együtt megmarad és minden játszmával mentődik, de a játékon semmit sem változtat.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>BILLENTYŰPARANCSOK:
Ctrl+N Új!, Ctrl+O Megnyitás, Ctrl+S Mentés, Ctrl+Z Visszalépés, Ctrl+Shift+Z vagy Ctrl+Y Újra, Ctrl+R Elemzés, Ctrl+Q Kilépés!, F1 Súgó. Az Alt és egy menü aláhúzott betűje megnyitja a menüt.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>Te</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Gép</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Játék</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Új!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>Meg&amp;nyitás ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Mentés ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Tipp</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Elemzés</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Visszalépés</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Kilépés!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Beállítások</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opciók</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>&amp;Mester számítógép</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Alaphelyzet!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Súgó</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Névjegy</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Billentyűk és Mester</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>A megtett lépések listája</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Hiba a mentéskor!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Mester</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Nincs elemezhető lépés.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Elemzés: %1. lépés / %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Elemzés: a hibák keresése</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Az elemzés megszakítva.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Az elemzés kész.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>A Mester &amp;ideje</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 mp lépésenként</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 mp lépésenként</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 mp lépésenként</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>A Mester gondolkodik ...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Az utolsó &amp;lépés jelölése</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Az elemzés ablaka a következő elemzéstől mutatja az új nyelvet.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Új&amp;ra</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Edző</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Gyakorlás</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>A gyakorlópakli megsérült. Megőriztük %1 néven, és új paklit kezdtünk.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Opciók</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Válaszd ki a játékmódot ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Pontszám</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Aki előbb kirakja</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Válaszd ki a jeledet ...</translation>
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
            <translation>Ki lép először ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Számítógép</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Játékos</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>További beállítások ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>A gép gondolkodásának mutatása</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Hangok lejátszása</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Nehézségi szint ...</translation>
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
            <translation>Újraindítod a játékot?</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, üres</translation>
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
            <translation>Gyakorlás</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Kérdés</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>A Mester ítélete</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Nyerő sorozat</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Eredményed</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>A &amp;nyerés megmutatása</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Vissza</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Előre</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Következő állás</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Bezárás</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Még nincs gyakorolható állás.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 lép: találd meg a nyerést</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 lép: találj jobb lépést</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Válassz mezőt: kattints rá, vagy menj oda a nyilakkal, és nyomd meg az Entert.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>A Mester értékeli: %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Helyes: %1 ötöst rak ki.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Helyes: %1 után %2 a(z) %3. lépésben nyer.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Helyes: %1 tart; %2 utána nem nyer kényszerítve.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Hibás: %1 tart, de nem nyer. Itt van nyerés.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Hibás: %1 veszít; %2 a(z) %3. lépésben nyer.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(A választ nem sikerült a pakliba menteni.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Eredményed ebben az állásban: %1 helyes, %2 hibás.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Gyakorlótábla</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Lépésről lépésre lejátssza a táblán az ellenfél nyerését a lépésed után, vagy azt a nyerést, amelyet a lépésed kihagyott</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Nyerési esélyek</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Te nyersz</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>A számítógép nyer</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>A Bal és a Jobb lépést választ, az Enter megmutatja a táblán</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Hiba vagy elszalasztott győzelem</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Pontatlanság</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Elemzés</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Nyerési esélyek minden lépés után:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Fordulópontok:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Fordulópontok</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Összegzés</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Próbáld újra innen</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>A játszmát a választott lépés előtti állásig veszi vissza</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Bezárás</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Nincs fordulópont: egyik fél sem hibázott.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>A &amp;nyerés megmutatása</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Lépésről lépésre lejátssza a táblán a választott lépés kényszerített nyerését</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Tovább</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Vissza</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Vissza a &amp;játszmához</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Nyerő sorozat</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Gyakorold ezt</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Megnyitja a választott lépés előtti állást a gyakorlóablakban</translation>
        </message>
    </context>
</TS>
