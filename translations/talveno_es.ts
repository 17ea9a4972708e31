<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
            <source>Hint: %1, build (%2)</source>
            <translation>Pista: %1, desarrollo (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Maestro: desarrollo (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>El ordenador se rinde, %1</translation>
        </message>
    </context>
</TS>
