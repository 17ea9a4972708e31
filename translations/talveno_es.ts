<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Tablero</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Columnas A a L, filas 1 a 12. Las flechas mueven, Intro coloca una ficha, Retroceso deshace la jugada.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Línea de estado</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, vacía</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, tu X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, tu O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X del ordenador</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O del ordenador</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista de jugadas</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Texto de ayuda</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Imagen de TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, última jugada</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>¡Número de jugadas insuficiente!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>¡Error al abrir!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>¡Error de estado!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>¡Error de modo de juego!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>¡Error de signo!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>¡Error de primera jugada!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>¡Error de nivel!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>¡Error de mostrar el razonamiento!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Error de sonidos</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Error de lista de jugadas</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Error de jugadas repetidas</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Error de número de jugadas</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Error de dirección de victoria</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Archivo %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Acceso directo</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Archivo especial</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROYECTO:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>VERSIÓN:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (sin probar)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>DESCRIPCIÓN DEL JUEGO:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>En este juego juegas contra el ordenador, por turnos.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Colocas tus signos (X u O) en el tablero de 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Gana quien primero une 5 signos consecutivos en cualquier dirección. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>MENÚ DEL JUEGO:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Partida</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Nueva partida</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>(Re)inicia una partida nueva.</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Si el ordenador tiene que empezar, esta orden lanza su jugada.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Abrir...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Carga una posición de partida guardada antes</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>y muestra su estado en el tablero.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Guardar...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Guarda la posición actual de la partida.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Salir</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Sale del juego.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Configuración</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Opciones</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Elige el modo de juego ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Puntuación</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Gana el primero</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Esta opción no está implementada en la versión actual del juego.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Solo está activa «Gana el primero».</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Elige tu signo ...</translation>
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
            <translation>Determina el signo preferido del jugador.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Quién juega primero ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Ordenador</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Jugador</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Determina quién juega primero.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Nivel de dificultad ...</translation>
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
            <translation>Determina la dificultad del juego.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Otros ajustes ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Mostrar el razonamiento del ordenador</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Determina si se muestra o no el razonamiento del ordenador.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Reproducir sonidos</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Esta orden no está implementada en la versión actual del juego.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Restablecer</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Restablece los ajustes predeterminados del juego.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Ayuda</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Acerca de</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Notas sobre el juego y el autor.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Ayuda</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Esta ayuda.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>TRUCOS Y CONSEJOS:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Haz clic en cualquier jugada de la lista de jugadas</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Haz clic con el botón derecho del ratón en el tablero</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>INFORMAR DE ERRORES:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Informa al autor de cualquier error.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Idioma</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>Idioma del &amp;sistema</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 hace cinco en %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 juega %2: un cuatro; %3 debe bloquear en %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 juega %2: un cuatro y un tres abierto; %3 debe bloquear en %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 juega %2: un cuatro abierto; %3 responde en %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 juega %2: dos tres abiertos; %3 responde en %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 juega %2: un tres abierto; %3 responde en %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 juega %2; %3 responde en %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Confirmar</translation>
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
            <translation>Jugada al azar</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Evitar mate en 1 jugada</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Mate en 2 jugadas</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Evitar mate en 2 jugadas</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Mate en 3 jugadas</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Evitar mate en 3 jugadas</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Preparar mate en 3 jugadas</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Romper la preparación de mate en 3 jugadas</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Preparar mate en 2 jugadas</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Romper la preparación de mate en 2 jugadas</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Preparar mate en 1 jugada</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Romper la preparación de mate en 1 jugada</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>¡Jugada simple!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>¡Sin ganador!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>¡Gana el ordenador!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>¡Gana el jugador!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Pista: ninguna jugada que sugerir</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Maestro: cinco</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Pista: %1, cinco</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Maestro: bloquear el cuatro</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Pista: %1, bloquear el cuatro</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Maestro: detener el tres abierto</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Pista: %1, detener el tres abierto</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Maestro: detener las amenazas</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Pista: %1, detener las amenazas</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Maestro: doble amenaza</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Pista: %1, doble amenaza</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Maestro: detener la doble amenaza</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Pista: %1, detener la doble amenaza</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Maestro: cuatro</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Pista: %1, cuatro</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Maestro: tres abierto</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Pista: %1, tres abierto</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Maestro: mejor defensa</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Pista: %1, mejor defensa</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Pista: %1, victoria en %n jugada</numerusform>
                <numerusform>Pista: %1, victoria en %n jugadas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Maestro: victoria en %n jugada</numerusform>
                <numerusform>Maestro: victoria en %n jugadas</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>El ordenador se rinde, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Maestro: desarrollo, igualados</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Pista: %1, desarrollo, igualados</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Maestro: desarrollo, vas ligeramente por delante</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Pista: %1, desarrollo, vas ligeramente por delante</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Maestro: desarrollo, vas ligeramente por detrás</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Pista: %1, desarrollo, vas ligeramente por detrás</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Maestro: desarrollo, vas por delante</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Pista: %1, desarrollo, vas por delante</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Maestro: desarrollo, vas por detrás</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Pista: %1, desarrollo, vas por detrás</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Maestro: desarrollo, vas muy por delante</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Pista: %1, desarrollo, vas muy por delante</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Maestro: desarrollo, vas muy por detrás</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Pista: %1, desarrollo, vas muy por detrás</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Maestro: perdido, defendiéndose</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>bloquea el cuatro</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>detiene el tres abierto</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>detiene las amenazas</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>detiene la doble amenaza</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Pista: %1, cuatro, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Pista: %1, tres abierto, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Pista: %1, doble amenaza, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, que gana en %n jugada</numerusform>
                <numerusform>, que gana en %n jugadas</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, que hace cinco</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, que bloquea el cuatro</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, que detiene el tres abierto</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, que detiene las amenazas</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, que crea una doble amenaza</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, que detiene la doble amenaza</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, que hace un cuatro</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, que hace un tres abierto</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, la mejor defensa</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 error</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n error</numerusform>
                <numerusform>%n errores</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 imprecisión</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n imprecisión</numerusform>
                <numerusform>%n imprecisiones</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 victoria</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n victoria</numerusform>
                <numerusform>%n victorias</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Cometiste %1 y %2, y dejaste escapar %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>el ordenador cometió %1 y %2, y dejó escapar %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Cometiste %1 y dejaste escapar %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>el ordenador cometió %1 y dejó escapar %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Dejaste escapar %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>el ordenador dejó escapar %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Cometiste %1 y %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>el ordenador cometió %1 y %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Cometiste %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>el ordenador cometió %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>No cometiste ningún error</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>el ordenador no cometió ningún error</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Jugada %1, tu %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Jugada %1, el %2 del ordenador</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 dejó escapar el cinco en %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 dejó escapar una victoria en %n jugada con %2.</numerusform>
                <numerusform>%1 dejó escapar una victoria en %n jugadas con %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: un error; ahora %2 gana por fuerza en 1 jugada.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: un error; ahora %2 gana por fuerza en %n jugada.</numerusform>
                <numerusform>%1: un error; ahora %2 gana por fuerza en %n jugadas.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: un error; ahora %2 hace cinco en su próxima jugada. Era mejor %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: un error; ahora %2 gana por fuerza en %n jugada. Era mejor %3%4.</numerusform>
                <numerusform>%1: un error; ahora %2 gana por fuerza en %n jugadas. Era mejor %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: una imprecisión. Era mejor %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: una buena jugada.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: la mejor jugada.</translation>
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
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>presenta:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Versión 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programado por: el equipo de TALVENO</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>Aquí tenías una victoria.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Esta jugada deja al ordenador ganar a la fuerza.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Una jugada mejor: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Deshacer jugada</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;Seguir jugando</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Entrenador</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>MAESTRO:
Configuración &gt; Ordenador Maestro hace que responda el Maestro, un jugador que calcula por adelantado, en lugar del ordenador por niveles; el título pasa a ser «TALVENO - Maestro». «Maestro: perdido, defendiéndose» significa que ya no puede detenerte, pero sigue jugando.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>PISTA:
Partida &gt; Pista, o H en el tablero: un disco verde marca la mejor jugada del Maestro para ti y la línea de estado dice por qué. No se coloca nada.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TECLAS:
En el tablero, las flechas, Inicio, Fin, Re Pág y Av Pág mueven el cursor; Intro o Espacio coloca tu ficha, Retroceso deshace la jugada. Tab pasa a la Lista de jugadas, donde las mismas teclas reproducen una jugada, y vuelve.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZOOM:
El tablero, la lista y la línea de estado crecen con la ventana, nítidos con cualquier escala de pantalla.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>AJUSTES RECORDADOS:
Las opciones, el Maestro y el tamaño y el estado maximizado de la ventana se guardan para el próximo inicio; Configuración &gt; Restablecer devuelve los valores predeterminados.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Teclas y Maestro</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Texto de Teclas y Maestro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>TIEMPO DEL MAESTRO:
Configuración &gt; Tiempo del Maestro da al Maestro 0,1 s, 1 s o 5 s por jugada. La ventana sigue respondiendo mientras piensa: la línea de estado dice «El Maestro está pensando ...», un clic en el tablero espera, y Deshacer jugada, Nueva partida, Abrir y Restablecer detienen la reflexión.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>REVISIÓN:
Partida &gt; Revisar partida, o Ctrl+R, hace que el Maestro juzgue cada jugada de la partida; Esc cancela. Su ventana traza tus posibilidades de ganar y nombra los momentos decisivos; una jugada elegida se muestra en el tablero, y «Reintentar desde aquí» devuelve la partida a justo antes de uno de tus errores.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>MÁS AJUSTES:
Configuración &gt; Marcar la última jugada pone una pequeña esquina naranja en la última ficha jugada; Configuración &gt; Idioma elige el idioma de la ventana.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PUNTUACIÓN Y SONIDOS:
«Puntuación» y «Reproducir sonidos» en las Opciones se conservan como el juego los tuvo siempre: se ofrecen, se guardan con los ajustes y con cada partida, pero no cambian nada en el juego.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>ATAJOS:
Ctrl+N Nueva partida, Ctrl+O Abrir, Ctrl+S Guardar, Ctrl+Z Deshacer jugada, Ctrl+Shift+Z o Ctrl+Y Rehacer jugada, Ctrl+R Revisar partida, Ctrl+Q Salir, F1 Ayuda. Alt con la letra subrayada de un menú lo abre.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Partida</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Nueva partida</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Abrir ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Guardar ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Pista</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Deshacer jugada</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Configuración</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opciones</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>Ordenador &amp;Maestro</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Restablecer</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;yuda</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Acerca de</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista de jugadas</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>¡Error al guardar!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Teclas y Maestro</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Maestro</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Revisar partida</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>No hay ninguna jugada que revisar.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Revisión: jugada %1 de %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Revisión: buscando los errores</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Revisión cancelada.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Revisión terminada.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Tiempo del Maestro</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s por jugada</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s por jugada</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s por jugada</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>El Maestro está pensando ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jug.</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Ord.</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Mar&amp;car la última jugada</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>La ventana de revisión mostrará el nuevo idioma a partir de la próxima revisión.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Re&amp;hacer jugada</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Entrenador</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Entrenamiento</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>La baraja de práctica estaba dañada. Se ha guardado como %1 y se ha empezado una baraja nueva.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Elige el modo de juego ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Puntuación</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Gana el primero</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Elige tu signo ...</translation>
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
            <translation>Quién juega primero ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Ordenador</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Otros ajustes ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Mostrar el razonamiento del ordenador</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Reproducir sonidos</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Nivel de dificultad ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>¿Reiniciar la partida?</translation>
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
            <translation>%1, vacía</translation>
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
            <translation>Entrenamiento</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Pregunta</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Veredicto del Maestro</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Secuencia ganadora</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Tu historial</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>Mostrar la &amp;victoria</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Anterior</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>Ade&amp;lante</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Siguiente posición</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Todavía no hay ninguna posición para practicar.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Juega %1: encuentra la victoria</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Juega %1: encuentra una jugada mejor</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Elige una casilla: haz clic en ella, o llega con las flechas y pulsa Intro.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>El Maestro está juzgando %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Correcto: %1 hace cinco.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Correcto: tras %1, %2 gana en la jugada %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Correcto: %1 aguanta; %2 no tiene victoria forzada después.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Incorrecto: %1 aguanta, pero no gana. Aquí hay una victoria.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Incorrecto: %1 pierde; %2 gana en la jugada %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(No se pudo guardar la respuesta en la baraja.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Tu historial en esta posición: %1 bien, %2 mal.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Tablero de práctica</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Juega paso a paso en el tablero la victoria del rival tras tu jugada, o la victoria que tu jugada dejó escapar</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Probabilidades de victoria</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Ganas tú</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Gana el ordenador</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Izquierda y Derecha eligen una jugada, Intro la muestra en el tablero</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Error o victoria perdida</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Imprecisión</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Revisión</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Probabilidades de victoria tras cada jugada:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Momentos decisivos:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Momentos decisivos</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Resumen</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Reintentar desde aquí</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Devuelve la partida a la posición anterior a la jugada elegida</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Sin momentos decisivos: ningún bando cometió un error.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>Mostrar la &amp;victoria</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Juega paso a paso en el tablero la victoria forzada de la jugada elegida</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Siguiente</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Anterior</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Volver a la par&amp;tida</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Secuencia ganadora</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>Practicar &amp;esto</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Abre la posición anterior a la jugada elegida en la ventana de entrenamiento</translation>
        </message>
    </context>
</TS>
