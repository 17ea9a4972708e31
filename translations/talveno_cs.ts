<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Hrací plocha</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Sloupce A až L, řádky 1 až 12. Šipky posouvají, Enter položí kámen, Backspace vrátí tah.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Stavový řádek</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, prázdné</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, tvoje X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, tvoje O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X počítače</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O počítače</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Seznam odehraných tahů</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Text nápovědy</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Obrázek TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, poslední tah</translation>
        </message>
    </context>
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
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Jednotka</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Složka</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Soubor</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Soubor %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Zástupce</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Zvláštní soubor</translation>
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
            <translation>VERZE:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (nevyzkoušeno)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>POPIS HRY:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>V této hře hraješ střídavě proti počítači.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Pokládáš znaky (X nebo O) na hrací plochu 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Vyhrává ten, kdo první spojí 5 znaků za sebou v libovolném směru. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>HERNÍ NABÍDKA:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Hra</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Nová hra!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Spustí novou hru (znovu).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Pokud má začínat počítač, tento příkaz spustí jeho tah.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Otevřít...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Načte dříve uloženou pozici hry</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>a zobrazí její stav na hrací ploše.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Uložit...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Uloží aktuální pozici hry.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Konec!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Ukončí hru.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Nastavení</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Možnosti</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Zvol herní režim ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Body</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Vyhrává první</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Tento přepínač není v současné verzi hry funkční.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Aktivní je jen „Vyhrává první“.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Zvol svůj znak ...</translation>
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
            <translation>Určuje oblíbený znak hráče.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Kdo udělá první tah ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Počítač</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Hráč</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Určuje, kdo udělá první tah.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Úroveň obtížnosti ...</translation>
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
            <translation>Určuje obtížnost hry.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Další nastavení ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Ukazovat přemýšlení počítače</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Určuje, zda se bude zobrazovat přemýšlení počítače.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Přehrávat zvuky</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Tento příkaz není v současné verzi hry funkční.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Obnovit výchozí!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Obnoví výchozí nastavení hry.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Nápověda</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.O hře</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Poznámky o hře a autorovi.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Nápověda</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Tato nápověda.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>TIPY A TRIKY:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Zkus klepnout na libovolný tah v seznamu tahů</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Zkus klepnout pravým tlačítkem myši na hrací plochu</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>HLÁŠENÍ CHYB:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Jakékoli chyby prosím nahlas autorovi.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Jazyk</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>Jazyk &amp;systému</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 dělá pětku na %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 hraje %2: čtyřka; %3 musí zablokovat na %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 hraje %2: čtyřka a otevřená trojka; %3 musí zablokovat na %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 hraje %2: otevřená čtyřka; %3 odpovídá na %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 hraje %2: dvě otevřené trojky; %3 odpovídá na %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 hraje %2: otevřená trojka; %3 odpovídá na %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 hraje %2; %3 odpovídá na %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Potvrdit</translation>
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
            <source>Computer Resigns, %1</source>
            <translation>Počítač se vzdává, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Mistr: rozvoj, vyrovnáno</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Rada: %1, rozvoj, vyrovnáno</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Mistr: rozvoj, máš mírnou převahu</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Rada: %1, rozvoj, máš mírnou převahu</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Mistr: rozvoj, mírně ztrácíš</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Rada: %1, rozvoj, mírně ztrácíš</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Mistr: rozvoj, máš převahu</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Rada: %1, rozvoj, máš převahu</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Mistr: rozvoj, ztrácíš</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Rada: %1, rozvoj, ztrácíš</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Mistr: rozvoj, máš velkou převahu</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Rada: %1, rozvoj, máš velkou převahu</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Mistr: rozvoj, výrazně ztrácíš</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Rada: %1, rozvoj, výrazně ztrácíš</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Mistr: prohráno, brání se</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>zablokuje čtyřku</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>zastaví otevřenou trojku</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>zastaví hrozby</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>zastaví dvojitou hrozbu</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Rada: %1, čtyřka, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Rada: %1, otevřená trojka, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Rada: %1, dvojitá hrozba, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, který vyhraje za %n tah</numerusform>
                <numerusform>, který vyhraje za %n tahy</numerusform>
                <numerusform>, který vyhraje za %n tahů</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, který udělá pětku</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, který zablokuje čtyřku</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, který zastaví otevřenou trojku</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, který zastaví hrozby</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, který vytvoří dvojitou hrozbu</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, který zastaví dvojitou hrozbu</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, který udělá čtyřku</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, který udělá otevřenou trojku</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, nejlepší obrana</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 chybu</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n chybu</numerusform>
                <numerusform>%n chyby</numerusform>
                <numerusform>%n chyb</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 nepřesnost</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n nepřesnost</numerusform>
                <numerusform>%n nepřesnosti</numerusform>
                <numerusform>%n nepřesností</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 výhru</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n výhru</numerusform>
                <numerusform>%n výhry</numerusform>
                <numerusform>%n výher</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Udělal jsi %1 a %2 a promarnil jsi %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>počítač udělal %1 a %2 a promarnil %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Udělal jsi %1 a promarnil %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>počítač udělal %1 a promarnil %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Promarnil jsi %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>počítač promarnil %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Udělal jsi %1 a %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>počítač udělal %1 a %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Udělal jsi %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>počítač udělal %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Neudělal jsi žádnou chybu</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>počítač neudělal žádnou chybu</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Tah %1, tvůj %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Tah %1, %2 počítače</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 promarnil pětku na %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 promarnil výhru za %n tah tahem %2.</numerusform>
                <numerusform>%1 promarnil výhru za %n tahy tahem %2.</numerusform>
                <numerusform>%1 promarnil výhru za %n tahů tahem %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: chyba; teď %2 vynuceně vyhraje za 1 tah.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: chyba; teď %2 vynuceně vyhraje za %n tah.</numerusform>
                <numerusform>%1: chyba; teď %2 vynuceně vyhraje za %n tahy.</numerusform>
                <numerusform>%1: chyba; teď %2 vynuceně vyhraje za %n tahů.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: chyba; teď %2 udělá pětku příštím tahem. Lepší byl %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: chyba; teď %2 vynuceně vyhraje za %n tah. Lepší byl %3%4.</numerusform>
                <numerusform>%1: chyba; teď %2 vynuceně vyhraje za %n tahy. Lepší byl %3%4.</numerusform>
                <numerusform>%1: chyba; teď %2 vynuceně vyhraje za %n tahů. Lepší byl %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: nepřesnost. Lepší byl %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: dobrý tah.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: nejlepší tah.</translation>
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
            <translation>O hře</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>uvádí:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Verze 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Naprogramoval: tým TALVENO</translation>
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
            <translation>Tady jsi měl výhru.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Tento tah dává počítači vynucenou výhru.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Lepší tah: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Vrátit tah</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>Hrát &amp;dál</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Trenér</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Nápověda</translation>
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
            <translation>MISTR:
Nastavení &gt; Počítač Mistr nechá místo počítače s úrovněmi odpovídat Mistra, hráče, který počítá dopředu; titulek pak zní „TALVENO - Mistr“. „Mistr: prohráno, brání se“ znamená, že tě už nemůže zastavit, ale hraje dál.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>RADA:
Hra &gt; Rada nebo H na hrací ploše: zelený kotouč označí nejlepší tah Mistra pro tebe a stavový řádek řekne proč. Nic se nepoloží.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>KLÁVESY:
Na hrací ploše posouvají kurzor šipky, Home, End, Page Up a Page Down; Enter nebo mezerník položí tvůj kámen, Backspace vrátí tah. Tab přejde do Seznamu odehraných tahů, kde tytéž klávesy přehrají tah, a zpět.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZVĚTŠENÍ:
Hrací plocha, seznam a stavový řádek rostou s oknem, ostré při každém měřítku zobrazení.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>ZAPAMATOVANÁ NASTAVENÍ:
Možnosti, Mistr a velikost a maximalizace okna se uchovají pro příští spuštění; Nastavení &gt; Obnovit výchozí! vrátí výchozí hodnoty.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Klávesy a Mistr</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Text Klávesy a Mistr</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>ČAS MISTRA:
Nastavení &gt; Čas Mistra dává Mistrovi 0,1 s, 1 s nebo 5 s na tah. Okno zůstává ovladatelné, zatímco přemýšlí: stavový řádek říká „Mistr přemýšlí ...“, kliknutí na hrací plochu počká a Vrátit tah, Nová hra!, Otevřít a Obnovit výchozí! přemýšlení zastaví.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ANALÝZA HRY:
Hra &gt; Analýza hry nebo Ctrl+R nechá Mistra posoudit každý tah partie; Esc ji zruší. Její okno kreslí tvé šance na výhru a jmenuje zlomové okamžiky; vybraný tah se ukáže na hrací ploše a „Zkusit znovu odsud“ vrátí partii těsně před jednu z tvých chyb.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>DALŠÍ NASTAVENÍ:
Nastavení &gt; Označit poslední tah dá na naposledy zahraný kámen malý oranžový roh; Nastavení &gt; Jazyk volí jazyk okna.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>BODY A ZVUKY:
„Body“ a „Přehrávat zvuky“ v Možnostech zůstávají, jak je hra vždy měla: nabízené, uchovávané s nastavením a ukládané s každou partií, ale na hře nic nemění.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>KLÁVESOVÉ ZKRATKY:
Ctrl+N Nová hra!, Ctrl+O Otevřít, Ctrl+S Uložit, Ctrl+Z Vrátit tah, Ctrl+Shift+Z nebo Ctrl+Y Znovu provést, Ctrl+R Analýza hry, Ctrl+Q Konec!, F1 Nápověda. Alt s podtrženým písmenem nabídky ji otevře.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Hra</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Nová hra!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Otevřít ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Uložit ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Rada</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Vrátit tah</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Konec!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>Nas&amp;tavení</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Možnosti</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>Počítač Mis&amp;tr</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Obnovit výchozí!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Nápověda</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>O &amp;hře</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Seznam odehraných tahů</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Chyba při ukládání!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Klávesy a Mistr</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Mistr</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Analýza hry</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Není žádný tah k analýze.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Analýza: tah %1 z %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Analýza: hledání chyb</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Analýza zrušena.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Analýza dokončena.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Čas Mistra</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s na tah</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s na tah</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s na tah</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Mistr přemýšlí ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Hráč</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Poč.</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Označit &amp;poslední tah</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Okno Analýza hry zobrazí nový jazyk od příští analýzy.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>&amp;Znovu provést</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>T&amp;renér</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Procvičování</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Balíček cvičení byl poškozený. Byl uschován jako %1 a byl založen nový balíček.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Možnosti</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušit</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Zvol herní režim ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Body</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Vyhrává první</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Zvol svůj znak ...</translation>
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
            <translation>Kdo udělá první tah ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Počítač</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Hráč</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Další nastavení ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Ukazovat přemýšlení počítače</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Přehrávat zvuky</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Úroveň obtížnosti ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Začít hru znovu?</translation>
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
            <translation>%1, prázdné</translation>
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
            <translation>Procvičování</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Otázka</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Verdikt Mistra</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Vítězná řada tahů</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Tvoje bilance</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Ukázat výhru</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Zpět</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Vpřed</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Další pozice</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Zavřít</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Zatím tu není žádná pozice k procvičení.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Na tahu %1: najdi výhru</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Na tahu %1: najdi lepší tah</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Vyber pole: klikni na ně, nebo na ně přejdi šipkami a stiskni Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Mistr posuzuje %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Správně: %1 dělá pětku.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Správně: po %1 %2 vyhraje v %3. tahu.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Správně: %1 drží; %2 pak nemá vynucenou výhru.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Špatně: %1 drží, ale nevyhrává. Tady je výhra.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Špatně: %1 prohrává; %2 vyhraje v %3. tahu.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Odpověď se nepodařilo uložit do balíčku.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Tvoje bilance v této pozici: správně %1, špatně %2.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Cvičná deska</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Zahraje na desce krok za krokem výhru soupeře po tvém tahu, nebo výhru, kterou tvůj tah promarnil</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Šance na výhru</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Vyhráváš</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Vyhrává počítač</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Vlevo a Vpravo vybírají tah, Enter ho ukáže na desce</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Chyba nebo promarněná výhra</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Nepřesnost</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Analýza hry</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Šance na výhru po každém tahu:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>Zlo&amp;mové body:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Zlomové body</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Shrnutí</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>Zkusit znovu &amp;odsud</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Vrátí hru do pozice před vybraným tahem</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Zavřít</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Žádné zlomové body: ani jedna strana neudělala chybu.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Ukázat výhru</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Zahraje na desce krok za krokem vynucenou výhru zvoleného tahu</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Další</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Zpět</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Zpět ke &amp;hře</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Vítězná řada tahů</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Procvičit tuto pozici</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Otevře pozici před vybraným tahem v okně procvičování</translation>
        </message>
    </context>
</TS>
