<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Scacchiera</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Colonne da A a L, righe da 1 a 12. Le frecce spostano, Invio mette una pedina, Backspace annulla la mossa.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Riga di stato</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, vuota</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, la tua X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, la tua O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X del computer</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O del computer</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Elenco delle mosse giocate</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Testo dell'aiuto</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Immagine di TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, ultima mossa</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Numero di mosse insufficiente!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Errore di apertura!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Errore di stato!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Errore di modalità di gioco!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Errore di simbolo!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Errore di prima mossa!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Errore di livello!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Errore di ragionamento!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Errore dei suoni</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Errore dell'elenco delle mosse</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Errore di mosse duplicate</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Errore del numero di mosse</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Errore della direzione di vittoria</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Unità</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Cartella</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>File %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Collegamento</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>File speciale</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROGETTO:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>VERSIONE:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (non collaudata)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>DESCRIZIONE DEL GIOCO:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>In questo gioco giochi contro il computer, a turno.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Metti i tuoi simboli (X o O) sulla scacchiera di 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Vince chi per primo allinea 5 simboli consecutivi in qualsiasi direzione. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>MENU DEL GIOCO:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Partita</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Nuova partita!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>(Ri)avvia una nuova partita.</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Se deve iniziare il computer, questo comando avvia la sua mossa.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Apri...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Carica una posizione di gioco salvata in precedenza</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>e mostra lo stato attuale sulla scacchiera.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Salva...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Salva la posizione attuale della partita.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Esci!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Esce dal gioco.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Impostazioni</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Opzioni</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Scegli la modalità di gioco ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Punteggio</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Vince il primo</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Questa scelta non è implementata nella versione attuale del gioco.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>È attiva solo «Vince il primo».</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Scegli il tuo simbolo ...</translation>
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
            <translation>Stabilisce il simbolo preferito del giocatore.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Chi fa la prima mossa ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Computer</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Giocatore</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Stabilisce chi fa la prima mossa.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Livello di difficoltà ...</translation>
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
            <translation>Stabilisce la difficoltà del gioco.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Altre impostazioni ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Mostra il ragionamento del computer</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Stabilisce se mostrare o no il ragionamento del computer.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Riproduci i suoni</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Questo comando non è implementato nella versione attuale del gioco.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Ripristina!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Ripristina le impostazioni predefinite del gioco.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Aiuto</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Informazioni</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Note sul gioco e sull'autore.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Aiuto</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Questo aiuto.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>TRUCCHI E CONSIGLI:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Fai clic su una mossa dell'elenco delle mosse</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Fai clic con il tasto destro del mouse sulla scacchiera</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>SEGNALAZIONE DI ERRORI:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Segnala qualsiasi errore all'autore.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Lingua</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>Lingua di &amp;sistema</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 fa cinque in %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 gioca %2: un quattro; %3 deve bloccare in %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 gioca %2: un quattro e un tre aperto; %3 deve bloccare in %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 gioca %2: un quattro aperto; %3 risponde in %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 gioca %2: due tre aperti; %3 risponde in %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 gioca %2: un tre aperto; %3 risponde in %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 gioca %2; %3 risponde in %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Conferma</translation>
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
            <translation>Mossa casuale</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Evitare il matto in 1 mossa</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Matto in 2 mosse</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Evitare il matto in 2 mosse</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Matto in 3 mosse</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Evitare il matto in 3 mosse</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Preparare il matto in 3 mosse</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Sventare il matto in 3 mosse in preparazione</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Preparare il matto in 2 mosse</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Sventare il matto in 2 mosse in preparazione</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Preparare il matto in 1 mossa</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Sventare il matto in 1 mossa in preparazione</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Mossa semplice!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Nessun vincitore!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Vince il computer!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Vince il giocatore!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Suggerimento: nessuna mossa da suggerire</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Maestro: cinque</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Suggerimento: %1, cinque</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Maestro: bloccare il quattro</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Suggerimento: %1, bloccare il quattro</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Maestro: fermare il tre aperto</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Suggerimento: %1, fermare il tre aperto</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Maestro: fermare le minacce</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Suggerimento: %1, fermare le minacce</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Maestro: doppia minaccia</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Suggerimento: %1, doppia minaccia</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Maestro: fermare la doppia minaccia</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Suggerimento: %1, fermare la doppia minaccia</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Maestro: quattro</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Suggerimento: %1, quattro</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Maestro: tre aperto</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Suggerimento: %1, tre aperto</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Maestro: miglior difesa</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Suggerimento: %1, miglior difesa</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Suggerimento: %1, vittoria in %n mossa</numerusform>
                <numerusform>Suggerimento: %1, vittoria in %n mosse</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Maestro: vittoria in %n mossa</numerusform>
                <numerusform>Maestro: vittoria in %n mosse</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Il computer abbandona, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Maestro: sviluppo, parità</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Suggerimento: %1, sviluppo, parità</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Maestro: sviluppo, sei leggermente in vantaggio</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Suggerimento: %1, sviluppo, sei leggermente in vantaggio</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Maestro: sviluppo, sei leggermente in svantaggio</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Suggerimento: %1, sviluppo, sei leggermente in svantaggio</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Maestro: sviluppo, sei in vantaggio</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Suggerimento: %1, sviluppo, sei in vantaggio</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Maestro: sviluppo, sei in svantaggio</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Suggerimento: %1, sviluppo, sei in svantaggio</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Maestro: sviluppo, sei nettamente in vantaggio</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Suggerimento: %1, sviluppo, sei nettamente in vantaggio</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Maestro: sviluppo, sei nettamente in svantaggio</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Suggerimento: %1, sviluppo, sei nettamente in svantaggio</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Maestro: perso, in difesa</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>blocca il quattro</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>ferma il tre aperto</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>ferma le minacce</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>ferma la doppia minaccia</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Suggerimento: %1, quattro, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Suggerimento: %1, tre aperto, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Suggerimento: %1, doppia minaccia, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, che vince in %n mossa</numerusform>
                <numerusform>, che vince in %n mosse</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, che fa cinque</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, che blocca il quattro</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, che ferma il tre aperto</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, che ferma le minacce</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, che crea una doppia minaccia</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, che ferma la doppia minaccia</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, che fa un quattro</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, che fa un tre aperto</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, la miglior difesa</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 errore</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n errore</numerusform>
                <numerusform>%n errori</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 imprecisione</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n imprecisione</numerusform>
                <numerusform>%n imprecisioni</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 vittoria</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n vittoria</numerusform>
                <numerusform>%n vittorie</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Hai commesso %1 e %2, e mancato %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>il computer ha commesso %1 e %2, e mancato %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Hai commesso %1 e mancato %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>il computer ha commesso %1 e mancato %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Hai mancato %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>il computer ha mancato %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Hai commesso %1 e %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>il computer ha commesso %1 e %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Hai commesso %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>il computer ha commesso %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Non hai commesso errori</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>il computer non ha commesso errori</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Mossa %1, la tua %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Mossa %1, la %2 del computer</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 ha mancato il cinque in %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 ha mancato una vittoria in %n mossa con %2.</numerusform>
                <numerusform>%1 ha mancato una vittoria in %n mosse con %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: un errore; ora %2 vince per forza in 1 mossa.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: un errore; ora %2 vince per forza in %n mossa.</numerusform>
                <numerusform>%1: un errore; ora %2 vince per forza in %n mosse.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: un errore; ora %2 fa cinque alla prossima mossa. Era meglio %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: un errore; ora %2 vince per forza in %n mossa. Era meglio %3%4.</numerusform>
                <numerusform>%1: un errore; ora %2 vince per forza in %n mosse. Era meglio %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: un'imprecisione. Era meglio %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: una buona mossa.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: la mossa migliore.</translation>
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
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>presenta:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Versione 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programmato da: il gruppo TALVENO</translation>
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
            <translation>Qui avevi una vittoria.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Questa mossa lascia al computer una vittoria forzata.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Una mossa migliore: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>Annulla &amp;mossa</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;Continua a giocare</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Allenatore</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Aiuto</translation>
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
            <translation>MAESTRO:
Impostazioni &gt; Computer Maestro fa rispondere il Maestro, un giocatore che calcola in anticipo, al posto del computer a livelli; il titolo diventa allora «TALVENO - Maestro». «Maestro: perso, in difesa» significa che non può più fermarti ma continua a giocare.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>SUGGERIMENTO:
Partita &gt; Suggerimento, o H sulla scacchiera: un disco verde indica la mossa migliore del Maestro per te e la riga di stato dice perché. Non viene posato nulla.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TASTI:
Sulla scacchiera le frecce, Home, Fine, Pag Su e Pag Giù muovono il cursore; Invio o Spazio posa la tua pedina, Backspace annulla la mossa. Tab passa all'Elenco delle mosse giocate, dove gli stessi tasti ripercorrono una mossa, e ritorna.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZOOM:
Scacchiera, elenco e riga di stato crescono con la finestra, nitidi a ogni scala dello schermo.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>IMPOSTAZIONI RICORDATE:
Le opzioni, il Maestro, le dimensioni della finestra e il suo stato massimizzato vengono conservati per il prossimo avvio; Impostazioni &gt; Ripristina! riporta i valori predefiniti.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Tasti e Maestro</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Testo di Tasti e Maestro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>TEMPO DEL MAESTRO:
Impostazioni &gt; Tempo del Maestro dà al Maestro 0,1 s, 1 s o 5 s a mossa. La finestra resta attiva mentre pensa: la riga di stato dice «Il Maestro sta pensando ...», un clic sulla scacchiera attende, e Annulla mossa, Nuova partita!, Apri e Ripristina! interrompono il pensiero.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>REVISIONE:
Partita &gt; Rivedi partita, o Ctrl+R, fa giudicare al Maestro ogni mossa della partita; Esc annulla. La sua finestra traccia le tue probabilità di vittoria e indica i momenti decisivi; una mossa scelta viene mostrata sulla scacchiera, e «Riprova da qui» riporta la partita a subito prima di uno dei tuoi errori.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>ALTRE IMPOSTAZIONI:
Impostazioni &gt; Segna l'ultima mossa mette un piccolo angolo arancione sull'ultima pedina giocata; Impostazioni &gt; Lingua sceglie la lingua della finestra.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PUNTEGGIO E SUONI:
«Punteggio» e «Riproduci i suoni» nelle Opzioni restano come il gioco li ha sempre avuti: offerti, conservati con le impostazioni e salvati con ogni partita, ma non cambiano nulla nel gioco.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>SCORCIATOIE:
Ctrl+N Nuova partita!, Ctrl+O Apri, Ctrl+S Salva, Ctrl+Z Annulla mossa, Ctrl+Shift+Z o Ctrl+Y Ripristina mossa, Ctrl+R Rivedi partita, Ctrl+Q Esci!, F1 Aiuto. Alt con la lettera sottolineata di un menu lo apre.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Partita</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Nuova partita!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Apri ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Salva ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>Su&amp;ggerimento</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>Annulla &amp;mossa</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Esci!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Impostazioni</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opzioni</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>Computer &amp;Maestro</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Ripristina!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aiuto</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Informazioni</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Elenco delle mosse giocate</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Errore di salvataggio!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Tasti e Maestro</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Maestro</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Rivedi partita</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Non c'è nessuna mossa da rivedere.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Revisione: mossa %1 di %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Revisione: ricerca degli errori</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Revisione annullata.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Revisione completata.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Tempo del Maestro</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s per mossa</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s per mossa</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s per mossa</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Il Maestro sta pensando ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Gioc</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Comp</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Segna l'&amp;ultima mossa</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>La finestra dell'analisi mostrerà la nuova lingua dalla prossima analisi.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Ri&amp;pristina mossa</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Allenatore</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>A&amp;llenamento</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Il mazzo di esercizi era danneggiato. È stato conservato come %1 ed è stato creato un mazzo nuovo.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Scegli la modalità di gioco ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Punteggio</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Vince il primo</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Scegli il tuo simbolo ...</translation>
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
            <translation>Chi fa la prima mossa ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Computer</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Giocatore</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Altre impostazioni ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Mostra il ragionamento del computer</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Riproduci i suoni</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Livello di difficoltà ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Ricominciare la partita?</translation>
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
            <translation>%1, vuota</translation>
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
            <translation>Allenamento</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Domanda</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Verdetto del Maestro</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Sequenza vincente</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Il tuo bilancio</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Mostra la vittoria</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Indietro</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Avanti</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Prossima posizione</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Chiudi</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Non c'è ancora nessuna posizione da esercitare.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Muove %1: trova la vittoria</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Muove %1: trova una mossa migliore</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Scegli una casella: cliccala, oppure raggiungila con le frecce e premi Invio.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Il Maestro sta giudicando %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Giusto: %1 fa cinque.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Giusto: dopo %1, %2 vince alla mossa %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Giusto: %1 tiene; %2 non ha più una vittoria forzata.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Sbagliato: %1 tiene, ma non vince. Qui c'è una vittoria.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Sbagliato: %1 perde; %2 vince alla mossa %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Non è stato possibile salvare la risposta nel mazzo.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Il tuo bilancio su questa posizione: %1 giuste, %2 sbagliate.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Scacchiera di allenamento</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Gioca passo per passo sulla scacchiera la vittoria dell'avversario dopo la tua mossa, oppure la vittoria che la tua mossa ha lasciato sfuggire</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Probabilità di vittoria</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Vinci tu</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Vince il computer</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Sinistra e Destra scelgono una mossa, Invio la mostra sulla scacchiera</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Errore o vittoria mancata</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Imprecisione</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Revisione</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Probabilità di vittoria dopo ogni mossa:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Momenti decisivi:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Momenti decisivi</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Riepilogo</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Riprova da qui</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Riporta la partita alla posizione prima della mossa scelta</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Chiudi</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Nessun momento decisivo: nessuno dei due ha commesso errori.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Mostra la vittoria</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Gioca passo per passo sulla scacchiera la vittoria forzata della mossa scelta</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Avanti</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Indietro</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Torna alla &amp;partita</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Sequenza vincente</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Esercitati qui</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Apre la posizione prima della mossa scelta nella finestra Allenamento</translation>
        </message>
    </context>
</TS>
