<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Nombre de coups insuffisant !</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Erreur d'ouverture !</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Erreur d'état !</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Erreur de mode de jeu !</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Erreur de signe !</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Erreur de premier coup !</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Erreur de niveau !</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Erreur d'affichage de la réflexion !</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Erreur de sons</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Erreur de liste des coups</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Erreur de coups en double</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Erreur de nombre de coups</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Erreur de direction de victoire</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>Coup au hasard</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Éviter le mat en 1 coup</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Mat en 2 coups</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Éviter le mat en 2 coups</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Mat en 3 coups</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Éviter le mat en 3 coups</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Préparer un mat en 3 coups</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Casser un mat en 3 coups en préparation</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Préparer un mat en 2 coups</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Casser un mat en 2 coups en préparation</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Préparer un mat en 1 coup</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Casser un mat en 1 coup en préparation</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Coup simple !</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Pas de gagnant !</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>L'ordinateur gagne !</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Le joueur gagne !</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Conseil : aucun coup à proposer</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Maître : cinq</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Conseil : %1, cinq</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Maître : bloquer le quatre</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Conseil : %1, bloquer le quatre</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Maître : arrêter le trois ouvert</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Conseil : %1, arrêter le trois ouvert</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Maître : parer les menaces</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Conseil : %1, parer les menaces</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Maître : double menace</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Conseil : %1, double menace</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Maître : parer la double menace</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Conseil : %1, parer la double menace</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Maître : quatre</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Conseil : %1, quatre</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Maître : trois ouvert</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Conseil : %1, trois ouvert</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Maître : meilleure défense</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Conseil : %1, meilleure défense</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Conseil : %1, gain en %n coup</numerusform>
                <numerusform>Conseil : %1, gain en %n coups</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Maître : gain en %n coup</numerusform>
                <numerusform>Maître : gain en %n coups</numerusform>
            </translation>
        </message>
        <message>
            <source>Hint: %1, build (%2)</source>
            <translation>Conseil : %1, construction (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Maître : construction (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>L'ordinateur abandonne, %1</translation>
        </message>
    </context>
</TS>
