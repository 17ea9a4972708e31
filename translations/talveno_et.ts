<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Mängulaud</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Veerud A kuni L, read 1 kuni 12. Nooleklahvid liigutavad, Enter paneb kivi, tagasilüke võtab tagasi.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Olekurida</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, tühi</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, sinu X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, sinu O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, arvuti X</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, arvuti O</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Tehtud käikude loend</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Abitekst</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO pilt</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, viimane käik</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Liiga vähe käike!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Viga avamisel!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Olekuviga!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Viga mänguviisis!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Viga märgis!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Viga esimeses käigus!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Viga tasemes!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Viga mõtlemise näitamises!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Viga helides</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Viga käikude loendis</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Viga: korduvad käigud</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Viga käikude arvus</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Viga võidu suunas</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Ketas</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Kaust</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fail</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-fail</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Otsetee</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Erifail</translation>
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
            <translation>VERSIOON:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (testimata)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>MÄNGU KIRJELDUS:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>Selles mängus mängid vaheldumisi arvuti vastu.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Paned märke (X või O) 12 x 12 mängulauale.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Võidab see, kes saab esimesena 5 märki järjest ritta, ükskõik mis suunas. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>MÄNGU MENÜÜ:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Mäng</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Uus!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Alustab uue mängu (või alustab uuesti).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Kui arvuti peab alustama, paneb see käsk arvuti oma käiku tegema.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Ava...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Laadib varem salvestatud mänguseisu</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>ja näitab seda mängulaual.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Salvesta...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Salvestab mängu praeguse seisu.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Lõpeta!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Lõpetab mängu.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Seaded</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Valikud</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Vali mänguviis...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Punktid</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Esimene võidab</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>See lüliti pole mängu praeguses versioonis kasutusel.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Aktiivne on ainult "Esimene võidab".</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Vali oma märk ...</translation>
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
            <translation>Määrab mängija märgi.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Kes teeb esimese käigu ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Arvuti</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Mängija</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Määrab, kes teeb esimese käigu.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Raskusaste ...</translation>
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
            <translation>Määrab mängu raskuse.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Lisaseaded ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Näita arvuti mõtlemist</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Määrab, kas arvuti mõtlemist näidatakse või mitte.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Mängi helisid</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>See käsk pole mängu praeguses versioonis kasutusel.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Lähtesta!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Taastab mängu vaikeseaded.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Abi</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Teave</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Teave mängu ja autori kohta.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Abi</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>See abi.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>NÕUANDED JA NIPID:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Proovi klõpsata käikude loendi mõnel real</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Proovi klõpsata mängulaual hiire parema nupuga</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>VEAST TEATAMINE:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Palun teata vigadest autorile.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Keel</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>&amp;Süsteemi keel</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 teeb viisiku ruudul %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 käib %2: nelik; %3 peab blokeerima ruudul %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 käib %2: nelik ja avatud kolmik; %3 peab blokeerima ruudul %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 käib %2: avatud nelik; %3 vastab ruudul %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 käib %2: kaks avatud kolmikut; %3 vastab ruudul %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 käib %2: avatud kolmik; %3 vastab ruudul %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 käib %2; %3 vastab ruudul %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Kinnita</translation>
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
            <translation>Juhuslik käik</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Mati vältimine 1 käiguga</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Matt 2 käiguga</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Mati vältimine 2 käiguga</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Matt 3 käiguga</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Mati vältimine 3 käiguga</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Mati ettevalmistus 3 käiguga</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Ettevalmistatud mati nurjamine 3 käiguga</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Mati ettevalmistus 2 käiguga</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Ettevalmistatud mati nurjamine 2 käiguga</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Mati ettevalmistus 1 käiguga</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Ettevalmistatud mati nurjamine 1 käiguga</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Lihtne käik!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Võitjat pole!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Arvuti võitis!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Mängija võitis!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Vihje: pole käiku, mida soovitada</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Meister: viisik</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Vihje: %1, viisik</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Meister: neliku blokeerimine</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Vihje: %1, neliku blokeerimine</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Meister: avatud kolmiku peatamine</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Vihje: %1, avatud kolmiku peatamine</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Meister: ohtude peatamine</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Vihje: %1, ohtude peatamine</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Meister: kahekordne oht</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Vihje: %1, kahekordne oht</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Meister: kahekordse ohu peatamine</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Vihje: %1, kahekordse ohu peatamine</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Meister: nelik</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Vihje: %1, nelik</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Meister: avatud kolmik</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Vihje: %1, avatud kolmik</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Meister: parim kaitse</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Vihje: %1, parim kaitse</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Meister: ülesehitus, võrdne</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Vihje: %1, ülesehitus, võrdne</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Meister: ülesehitus, oled veidi ees</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Vihje: %1, ülesehitus, oled veidi ees</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Meister: ülesehitus, oled veidi taga</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Vihje: %1, ülesehitus, oled veidi taga</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Meister: ülesehitus, oled ees</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Vihje: %1, ülesehitus, oled ees</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Meister: ülesehitus, oled taga</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Vihje: %1, ülesehitus, oled taga</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Meister: ülesehitus, oled selgelt ees</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Vihje: %1, ülesehitus, oled selgelt ees</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Meister: ülesehitus, oled selgelt taga</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Vihje: %1, ülesehitus, oled selgelt taga</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Meister: kaotatud, kaitseb</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Vihje: %1, võit %n käiguga</numerusform>
                <numerusform>Vihje: %1, võit %n käiguga</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Meister: võit %n käiguga</numerusform>
                <numerusform>Meister: võit %n käiguga</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Arvuti annab alla, %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>blokeerib neliku</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>peatab avatud kolmiku</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>peatab ohud</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>peatab kahekordse ohu</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Vihje: %1, nelik, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Vihje: %1, avatud kolmik, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Vihje: %1, kahekordne oht, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, mis võidab %n käiguga</numerusform>
                <numerusform>, mis võidab %n käiguga</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, mis teeb viisiku</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, mis blokeerib neliku</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, mis peatab avatud kolmiku</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, mis peatab ohud</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, mis loob kahekordse ohu</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, mis peatab kahekordse ohu</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, mis teeb neliku</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, mis teeb avatud kolmiku</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, parim kaitse</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 vea</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n vea</numerusform>
                <numerusform>%n viga</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 ebatäpsuse</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n ebatäpsuse</numerusform>
                <numerusform>%n ebatäpsust</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 võidu</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n võidu</numerusform>
                <numerusform>%n võitu</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Sina tegid %1 ja %2 ning jätsid kasutamata %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>arvuti tegi %1 ja %2 ning jättis kasutamata %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Sina tegid %1 ja jätsid kasutamata %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>arvuti tegi %1 ja jättis kasutamata %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Sina jätsid kasutamata %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>arvuti jättis kasutamata %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Sina tegid %1 ja %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>arvuti tegi %1 ja %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Sina tegid %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>arvuti tegi %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Sina ei teinud vigu</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>arvuti ei teinud vigu</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Käik %1, sinu %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Käik %1, arvuti %2</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 jättis kasutamata viisiku väljal %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 jättis kasutamata %n käiguga võidu: %2.</numerusform>
                <numerusform>%1 jättis kasutamata %n käiguga võidu: %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: viga; nüüd võidab %2 sunnitult 1 käiguga.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: viga; nüüd võidab %2 sunnitult %n käiguga.</numerusform>
                <numerusform>%1: viga; nüüd võidab %2 sunnitult %n käiguga.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: viga; nüüd teeb %2 järgmise käiguga viisiku. Parem oli %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: viga; nüüd võidab %2 sunnitult %n käiguga. Parem oli %3%4.</numerusform>
                <numerusform>%1: viga; nüüd võidab %2 sunnitult %n käiguga. Parem oli %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: ebatäpsus. Parem oli %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: hea käik.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: parim käik.</translation>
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
            <translation>Teave</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>esitleb:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Versioon 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programmeeris: TALVENO meeskond</translation>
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
            <translation>Sul oli siin võit.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>See käik laseb arvutil sundkorras võita.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Parem käik: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>Võta &amp;tagasi</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>Mängi &amp;edasi</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Treener</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Abi</translation>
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
Seaded &gt; Meisterarvuti laseb raskusastmega arvuti asemel vastata Meistril, mängijal, kes arvutab ette; pealkiri on siis "TALVENO - Meister". "Meister: kaotatud, kaitseb" tähendab, et ta ei suuda sind enam peatada, kuid mängib edasi.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>VIHJE:
Mäng &gt; Vihje või H laual: roheline ketas näitab Meistri parimat käiku sinu jaoks ja olekurida ütleb, miks. Midagi ei panda.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>KLAHVID:
Laual liigutavad kursorit nooleklahvid, Home, End, Page Up ja Page Down; Enter või tühik paneb sinu kivi, tagasilüke võtab tagasi. Tab viib tehtud käikude loendisse, kus samad klahvid mängivad käigu uuesti, ja tagasi.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>SUUMIMINE:
Laud, loend ja olekurida kasvavad koos aknaga, teravad igal ekraani skaalal.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>MEELDE JÄETUD SEADED:
Valikud, Meister ning akna suurus ja maksimeeritus jäävad järgmiseks käivituseks alles; Seaded &gt; Lähtesta! toob tagasi vaikeväärtused.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Klahvid ja Meister</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Klahvide ja Meistri tekst</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>MEISTRI AEG:
Seaded &gt; Meistri aeg annab Meistrile 0,1 s, 1 s või 5 s käigu kohta. Aken jääb tema mõtlemise ajal kasutatavaks: olekurida ütleb "Meister mõtleb ...", klõps laual ootab ning Võta tagasi, Uus!, Ava ja Lähtesta! peatavad mõtlemise.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ANALÜÜS:
Mäng &gt; Analüüs või Ctrl+R laseb Meistril hinnata partii iga käiku; Esc katkestab. Selle aken joonistab sinu võiduvõimalused ja nimetab pöördepunktid; valitud käik näidatakse laual ning "Proovi siit uuesti" viib partii tagasi vahetult enne üht sinu viga.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>VEEL SEADEID:
Seaded &gt; Märgi viimane käik paneb viimati käidud kivile väikese oranži nurga; Seaded &gt; Keel valib akna keele.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PUNKTID JA HELID:
"Punktid" ja "Mängi helisid" valikutes jäävad selliseks, nagu mängul need alati on olnud: pakutud, seadetega hoitud ja iga partiiga salvestatud, kuid mängus ei muuda need midagi.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>KIIRKLAHVID:
Ctrl+N Uus!, Ctrl+O Ava, Ctrl+S Salvesta, Ctrl+Z Võta tagasi, Ctrl+Shift+Z või Ctrl+Y Tee uuesti, Ctrl+R Analüüs, Ctrl+Q Lõpeta!, F1 Abi. Alt koos menüü allakriipsutatud tähega avab selle.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>Sina</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Arv.</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Mäng</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Uus!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Ava ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Salvesta ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Vihje</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>A&amp;nalüüs</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>Võta &amp;tagasi</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Lõpeta!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Seaded</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Valikud</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>&amp;Meisterarvuti</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Lähtesta!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Abi</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Teave</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Klahvid ja Meister</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Tehtud käikude loend</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Viga salvestamisel!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Meister</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Pole käiku, mida analüüsida.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Analüüs: käik %1/%2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Analüüs: vigade otsimine</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Analüüs katkestati.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Analüüs on valmis.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>Meistri &amp;aeg</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s käigu kohta</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s käigu kohta</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s käigu kohta</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Meister mõtleb ...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Mä&amp;rgi viimane käik</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Analüüsi aken näitab uut keelt alates järgmisest analüüsist.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>T&amp;ee uuesti</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Treener</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Harjutamine</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Harjutuspakk oli rikutud. See on hoiul nimega %1 ja alustati uut pakki.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Valikud</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Loobu</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Vali mänguviis ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Punktid</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Esimene võidab</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Vali oma märk ...</translation>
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
            <translation>Kes teeb esimese käigu ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Arvuti</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Mängija</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Lisaseaded ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Näita arvuti mõtlemist</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Mängi helisid</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Raskusaste ...</translation>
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
            <translation>Kas alustada mängu uuesti?</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, tühi</translation>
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
            <translation>Harjutamine</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Küsimus</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Meistri otsus</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Võidujada</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Sinu tulemus</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Näita võitu</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Tagasi</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Edasi</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Järgmine seis</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sulge</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Harjutamiseks pole veel ühtegi seisu.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Käik %1: leia võit</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Käik %1: leia parem käik</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Vali ruut: klõpsa sellel või mine sinna nooleklahvidega ja vajuta Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Meister hindab käiku %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Õige: %1 teeb viisiku.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Õige: pärast %1 võidab %2 %3. käigul.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Õige: %1 peab vastu; %2 ei saa pärast seda sunnitud võitu.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Vale: %1 peab vastu, kuid ei võida. Siin on võit.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Vale: %1 kaotab; %2 võidab %3. käigul.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Vastust ei õnnestunud pakki salvestada.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Sinu tulemus selles seisus: %1 õige, %2 vale.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Harjutuslaud</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Mängib vastase võidu pärast sinu käiku laual samm-sammult läbi või võidu, mille sinu käik käest lasi</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Võiduvõimalused</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Sina võidad</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Arvuti võidab</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Vasak ja parem valivad käigu, Enter näitab seda laual</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Viga või kasutamata võit</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Ebatäpsus</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Analüüs</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Võiduvõimalused pärast iga käiku:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Pöördepunktid:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Pöördepunktid</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Kokkuvõte</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>Proovi siit &amp;uuesti</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Viib mängu tagasi valitud käigule eelnenud seisu</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sulge</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Pöördepunkte pole: kumbki pool ei teinud viga.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Näita võitu</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Mängib valitud käigu sunnitud võidu laual samm-sammult läbi</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Edasi</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Tagasi</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Tagasi &amp;partii juurde</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Võidujada</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Harjuta seda</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Avab valitud käigule eelnenud seisu harjutusaknas</translation>
        </message>
    </context>
</TS>
