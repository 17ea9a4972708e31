<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
            <source>Hint: %1, build (%2)</source>
            <translation>Suggerimento: %1, sviluppo (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Maestro: sviluppo (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Il computer abbandona, %1</translation>
        </message>
    </context>
</TS>
