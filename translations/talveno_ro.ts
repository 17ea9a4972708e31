<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Tabla de joc</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Coloanele de la A la L, rândurile de la 1 la 12. Săgețile mută, Enter pune o piesă, Backspace retrage.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Linia de stare</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, liber</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, X-ul tău</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, O-ul tău</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X-ul calculatorului</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O-ul calculatorului</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista mutărilor jucate</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Textul de ajutor</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Imaginea TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, ultima mutare</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Număr insuficient de mutări!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Eroare la deschidere!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Eroare de stare!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Eroare la modul de joc!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Eroare la semn!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Eroare la prima mutare!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Eroare la nivel!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Eroare la afișarea gândirii!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Eroare la sunete</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Eroare în lista de mutări</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Eroare: mutări duplicate</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Eroare la numărul de mutări</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Eroare la direcția victoriei</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Unitate</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Dosar</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fișier</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Fișier %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Scurtătură</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Fișier special</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROIECT:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>VERSIUNE:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (netestat)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>DESCRIEREA JOCULUI:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>În acest joc joci pe rând împotriva calculatorului.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Pui semnele (X sau O) pe tabla de joc de 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Câștigă cel care aliniază primul 5 semne consecutive, în orice direcție. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>MENIUL JOC:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Joc</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Nou!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Începe un joc nou (sau îl reîncepe).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Dacă începe calculatorul, această comandă îi declanșează mutarea.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Deschide...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Încarcă o poziție de joc salvată anterior</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>și o arată pe tabla de joc.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Salvează...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Salvează poziția curentă a jocului.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Ieșire!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Închide jocul.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Setări</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Opțiuni</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Alege modul de joc...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Scor</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Primul câștigă</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Această opțiune nu este implementată în versiunea curentă a jocului.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Doar "Primul câștigă" este activ.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Alege-ți semnul ...</translation>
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
            <translation>Stabilește semnul jucătorului.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Cine face prima mutare ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Calculator</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Jucător</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Stabilește cine face prima mutare.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Nivel de dificultate ...</translation>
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
            <translation>Stabilește dificultatea jocului.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Setări suplimentare ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Arată gândirea calculatorului</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Stabilește dacă gândirea calculatorului este afișată sau nu.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Redă sunete</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Această comandă nu este implementată în versiunea curentă a jocului.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Resetează!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Readuce setările implicite ale jocului.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Ajutor</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Despre</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Informații despre joc și autor.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Ajutor</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Acest ajutor.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>SFATURI ȘI TRUCURI:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Încearcă să dai clic pe un rând din lista mutărilor</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Încearcă să dai clic dreapta pe tabla de joc</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>RAPORTAREA ERORILOR:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Te rugăm să raportezi erorile autorului.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Limbă</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>Limba &amp;sistemului</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 face cinci la %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 joacă %2: un patru; %3 trebuie să blocheze la %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 joacă %2: un patru și un trei deschis; %3 trebuie să blocheze la %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 joacă %2: un patru deschis; %3 răspunde la %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 joacă %2: doi trei deschiși; %3 răspunde la %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 joacă %2: un trei deschis; %3 răspunde la %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 joacă %2; %3 răspunde la %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Confirmare</translation>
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
            <translation>Mutare la întâmplare</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Evită matul în 1 mutare</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Mat în 2 mutări</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Evită matul în 2 mutări</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Mat în 3 mutări</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Evită matul în 3 mutări</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Pregătește mat în 3 mutări</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Strică matul pregătit în 3 mutări</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Pregătește mat în 2 mutări</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Strică matul pregătit în 2 mutări</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Pregătește mat în 1 mutare</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Strică matul pregătit în 1 mutare</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Mutare simplă!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Niciun câștigător!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Calculatorul câștigă!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Jucătorul câștigă!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Indiciu: nicio mutare de sugerat</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Maestru: cinci</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Indiciu: %1, cinci</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Maestru: blochează patru</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Indiciu: %1, blochează patru</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Maestru: oprește trei deschis</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Indiciu: %1, oprește trei deschis</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Maestru: oprește amenințările</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Indiciu: %1, oprește amenințările</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Maestru: amenințare dublă</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Indiciu: %1, amenințare dublă</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Maestru: oprește amenințarea dublă</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Indiciu: %1, oprește amenințarea dublă</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Maestru: patru</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Indiciu: %1, patru</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Maestru: trei deschis</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Indiciu: %1, trei deschis</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Maestru: cea mai bună apărare</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Indiciu: %1, cea mai bună apărare</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Maestru: dezvoltare, egal</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Indiciu: %1, dezvoltare, egal</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Maestru: dezvoltare, ești puțin în avantaj</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Indiciu: %1, dezvoltare, ești puțin în avantaj</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Maestru: dezvoltare, ești puțin în dezavantaj</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Indiciu: %1, dezvoltare, ești puțin în dezavantaj</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Maestru: dezvoltare, ești în avantaj</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Indiciu: %1, dezvoltare, ești în avantaj</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Maestru: dezvoltare, ești în dezavantaj</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Indiciu: %1, dezvoltare, ești în dezavantaj</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Maestru: dezvoltare, ești clar în avantaj</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Indiciu: %1, dezvoltare, ești clar în avantaj</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Maestru: dezvoltare, ești clar în dezavantaj</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Indiciu: %1, dezvoltare, ești clar în dezavantaj</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Maestru: pierdut, se apără</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Indiciu: %1, câștig în %n mutare</numerusform>
                <numerusform>Indiciu: %1, câștig în %n mutări</numerusform>
                <numerusform>Indiciu: %1, câștig în %n de mutări</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Maestru: câștig în %n mutare</numerusform>
                <numerusform>Maestru: câștig în %n mutări</numerusform>
                <numerusform>Maestru: câștig în %n de mutări</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Calculatorul abandonează, %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>blochează patrul</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>oprește trei deschis</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>oprește amenințările</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>oprește amenințarea dublă</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Indiciu: %1, patru, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Indiciu: %1, trei deschis, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Indiciu: %1, amenințare dublă, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, care câștigă în %n mutare</numerusform>
                <numerusform>, care câștigă în %n mutări</numerusform>
                <numerusform>, care câștigă în %n de mutări</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, care face cinci</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, care blochează patrul</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, care oprește trei deschis</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, care oprește amenințările</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, care face o amenințare dublă</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, care oprește amenințarea dublă</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, care face un patru</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, care face un trei deschis</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, cea mai bună apărare</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 greșeală</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n greșeală</numerusform>
                <numerusform>%n greșeli</numerusform>
                <numerusform>%n de greșeli</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 imprecizie</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n imprecizie</numerusform>
                <numerusform>%n imprecizii</numerusform>
                <numerusform>%n de imprecizii</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 câștig</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n câștig</numerusform>
                <numerusform>%n câștiguri</numerusform>
                <numerusform>%n de câștiguri</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Tu ai făcut %1 și %2 și ai ratat %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>calculatorul a făcut %1 și %2 și a ratat %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Tu ai făcut %1 și ai ratat %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>calculatorul a făcut %1 și a ratat %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Tu ai ratat %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>calculatorul a ratat %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Tu ai făcut %1 și %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>calculatorul a făcut %1 și %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Tu ai făcut %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>calculatorul a făcut %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Tu nu ai greșit</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>calculatorul nu a greșit</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Mutarea %1 (tu, %2)</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Mutarea %1 (calculatorul, %2)</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 a ratat cinciul din %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 a ratat un câștig în %n mutare cu %2.</numerusform>
                <numerusform>%1 a ratat un câștig în %n mutări cu %2.</numerusform>
                <numerusform>%1 a ratat un câștig în %n de mutări cu %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: o greșeală; acum %2 câștigă forțat în 1 mutare.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: o greșeală; acum %2 câștigă forțat în %n mutare.</numerusform>
                <numerusform>%1: o greșeală; acum %2 câștigă forțat în %n mutări.</numerusform>
                <numerusform>%1: o greșeală; acum %2 câștigă forțat în %n de mutări.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: o greșeală; acum %2 face cinci la următoarea mutare. Mai bună era %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: o greșeală; acum %2 câștigă forțat în %n mutare. Mai bună era %3%4.</numerusform>
                <numerusform>%1: o greșeală; acum %2 câștigă forțat în %n mutări. Mai bună era %3%4.</numerusform>
                <numerusform>%1: o greșeală; acum %2 câștigă forțat în %n de mutări. Mai bună era %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: o imprecizie. Mai bună era %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: o mutare bună.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: cea mai bună mutare.</translation>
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
            <translation>Despre</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>prezintă:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Versiunea 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programat de: echipa TALVENO</translation>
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
            <translation>Aici aveai un câștig.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Această mutare îi lasă calculatorului un câștig forțat.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>O mutare mai bună: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Retrage mutarea</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;Continuă</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Antrenor</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Ajutor</translation>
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
            <translation>MAESTRU:
Setări &gt; Calculator Maestru îl lasă pe Maestru, un jucător care calculează înainte, să răspundă în locul calculatorului cu nivel; titlul devine atunci "TALVENO - Maestru". "Maestru: pierdut, se apără" înseamnă că nu te mai poate opri, dar joacă mai departe.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>INDICIU:
Joc &gt; Indiciu sau H pe tablă: un disc verde arată cea mai bună mutare a Maestrului pentru tine, iar linia de stare spune de ce. Nu se pune nimic.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TASTE:
Pe tablă, săgețile, Home, End, Page Up și Page Down mută cursorul; Enter sau Spațiu pune piesa ta, Backspace retrage. Tab trece la lista mutărilor jucate, unde aceleași taste rejoacă o mutare, și înapoi.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZOOM:
Tabla, lista și linia de stare cresc odată cu fereastra, clare la orice scalare a ecranului.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>SETĂRI REȚINUTE:
Opțiunile, Maestrul, mărimea ferestrei și starea ei maximizată se păstrează pentru următoarea pornire; Setări &gt; Resetează! readuce valorile implicite.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Taste și Maestru</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Text despre taste și Maestru</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>TIMPUL MAESTRULUI:
Setări &gt; Timpul Maestrului îi dă Maestrului 0,1 s, 1 s sau 5 s pe mutare. Fereastra rămâne activă cât timp se gândește: linia de stare spune "Maestrul se gândește ...", un clic pe tablă așteaptă, iar Retrage mutarea, Nou!, Deschide și Resetează! opresc gândirea.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ANALIZĂ:
Joc &gt; Analiză sau Ctrl+R îl lasă pe Maestru să judece fiecare mutare a partidei; Esc anulează. Fereastra ei desenează șansele tale de câștig și numește momentele decisive; o mutare aleasă e arătată pe tablă, iar "Încearcă din nou de aici" duce partida înapoi chiar înaintea uneia dintre greșelile tale.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>ALTE SETĂRI:
Setări &gt; Marchează ultima mutare pune un mic colț portocaliu pe piesa jucată ultima; Setări &gt; Limbă alege limba ferestrei.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>SCOR ȘI SUNETE:
"Scor" și "Redă sunete" din Opțiuni rămân cum le-a avut jocul dintotdeauna: oferite, păstrate cu setările și salvate cu fiecare partidă, dar nu schimbă nimic în joc.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>SCURTĂTURI:
Ctrl+N Nou!, Ctrl+O Deschide, Ctrl+S Salvează, Ctrl+Z Retrage mutarea, Ctrl+Shift+Z sau Ctrl+Y Refă mutarea, Ctrl+R Analiză, Ctrl+Q Ieșire!, F1 Ajutor. Alt cu litera subliniată a unui meniu îl deschide.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>Tu</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Calc</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Joc</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Nou!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Deschide ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Salvează ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Indiciu</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Analiză</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Retrage mutarea</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>I&amp;eșire!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Setări</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opțiuni</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>Calculator &amp;Maestru</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Resetează!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Ajutor</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Despre</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Taste și Maestru</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista mutărilor jucate</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Eroare la salvare!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Maestru</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Nu există nicio mutare de analizat.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Analiză: mutarea %1 din %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Analiză: se caută greșelile</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Analiză anulată.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Analiză terminată.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Timpul Maestrului</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s pe mutare</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s pe mutare</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s pe mutare</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Maestrul se gândește ...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Marchează &amp;ultima mutare</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Fereastra de analiză va afișa noua limbă de la următoarea analiză.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Re&amp;fă mutarea</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Antrenor</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>An&amp;trenament</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Pachetul de exerciții era deteriorat. A fost păstrat ca %1 și s-a început un pachet nou.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Opțiuni</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulează</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Alege modul de joc ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Scor</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Primul câștigă</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Alege-ți semnul ...</translation>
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
            <translation>Cine face prima mutare ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Calculator</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jucător</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Setări suplimentare ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Arată gândirea calculatorului</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Redă sunete</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Nivel de dificultate ...</translation>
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
            <translation>Reîncepi jocul?</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, liber</translation>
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
            <translation>Antrenament</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Întrebare</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Verdictul Maestrului</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Secvență câștigătoare</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Bilanțul tău</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Arată câștigul</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>Înap&amp;oi</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>Î&amp;nainte</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>Poziția &amp;următoare</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Înc&amp;hide</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Încă nu există nicio poziție de exersat.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Mută %1: găsește câștigul</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Mută %1: găsește o mutare mai bună</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Alege o căsuță: dă clic pe ea sau mergi acolo cu săgețile și apasă Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Maestrul judecă %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Corect: %1 face cinci.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Corect: după %1, %2 câștigă la mutarea %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Corect: %1 rezistă; %2 nu mai are câștig forțat.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Greșit: %1 rezistă, dar nu câștigă. Aici există un câștig.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Greșit: %1 pierde; %2 câștigă la mutarea %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Răspunsul nu a putut fi păstrat în pachet.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Bilanțul tău în această poziție: %1 corecte, %2 greșite.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Tabla de antrenament</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Joacă pas cu pas pe tablă câștigul adversarului după mutarea ta, sau câștigul pe care mutarea ta l-a ratat</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Șanse de câștig</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Tu câștigi</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Calculatorul câștigă</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Stânga și Dreapta aleg o mutare, Enter o arată pe tablă</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Greșeală sau victorie ratată</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Imprecizie</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Analiză</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>Ș&amp;anse de câștig după fiecare mutare:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Momente decisive:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Momente decisive</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Rezumat</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>Încearcă &amp;din nou de aici</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Readuce partida la poziția dinaintea mutării alese</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Înc&amp;hide</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Niciun moment decisiv: nicio parte nu a greșit.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Arată câștigul</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Joacă pas cu pas pe tablă câștigul forțat al mutării alese</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>Î&amp;nainte</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>Înap&amp;oi</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Înapoi la &amp;partidă</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Secvență câștigătoare</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Exersează asta</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Deschide poziția dinaintea mutării alese în fereastra de antrenament</translation>
        </message>
    </context>
</TS>
