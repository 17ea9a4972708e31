<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Plateau</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Colonnes A à L, rangées 1 à 12. Les flèches déplacent, Entrée pose un pion, Retour arrière annule le coup.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Ligne d'état</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, vide</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, votre X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, votre O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X de l'ordinateur</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O de l'ordinateur</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Liste des coups joués</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Texte de l'aide</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Image de TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, dernier coup</translation>
        </message>
    </context>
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
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Lecteur</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Fichier %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Raccourci</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Fichier spécial</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROJET :</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>VERSION :</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (non testée)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>DESCRIPTION DU JEU :</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>Dans ce jeu, vous jouez contre l'ordinateur, chacun à son tour.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Vous placez vos signes (X ou O) sur le plateau de 12 x 12 cases.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Le gagnant est le premier qui aligne 5 signes consécutifs dans n'importe quelle direction. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>MENU DU JEU :</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Partie</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Nouvelle partie !</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>(Re)commence une nouvelle partie.</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Si l'ordinateur doit commencer, cette commande déclenche son coup.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Ouvrir...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Charge une position de jeu enregistrée auparavant</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>et affiche l'état actuel sur le plateau.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Enregistrer...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Enregistre la position actuelle de la partie.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Quitter !</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Quitte le jeu.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Réglages</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Options</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Choisissez le mode de jeu ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Score</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Le premier gagne</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Ce choix n'est pas mis en œuvre dans la version actuelle du jeu.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Seul « Le premier gagne » est actif.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Choisissez votre signe ...</translation>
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
            <translation>Détermine le signe préféré du joueur.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Qui joue le premier coup ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Ordinateur</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Joueur</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Détermine qui joue le premier coup.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Niveau de difficulté ...</translation>
        </message>
        <message>
            <source>( ) 50 %</source>
            <translation>( ) 50 %</translation>
        </message>
        <message>
            <source>( ) 60 %</source>
            <translation>( ) 60 %</translation>
        </message>
        <message>
            <source>( ) 70 %</source>
            <translation>( ) 70 %</translation>
        </message>
        <message>
            <source>( ) 80 %</source>
            <translation>( ) 80 %</translation>
        </message>
        <message>
            <source>( ) 90 %</source>
            <translation>( ) 90 %</translation>
        </message>
        <message>
            <source>(*) 100 %</source>
            <translation>(*) 100 %</translation>
        </message>
        <message>
            <source>Determines the game difficulty.</source>
            <translation>Détermine la difficulté du jeu.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Réglages supplémentaires ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Montrer la réflexion de l'ordinateur</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Détermine si la réflexion de l'ordinateur est affichée ou non.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Jouer les sons</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Cette commande n'est pas mise en œuvre dans la version actuelle du jeu.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Réinitialiser !</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Rétablit les réglages par défaut du jeu.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Aide</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.À propos</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Informations sur le jeu et son auteur.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Aide</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Cette aide.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>TRUCS ET ASTUCES :</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Cliquez sur un coup de la liste des coups</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Cliquez avec le bouton droit de la souris sur le plateau</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>SIGNALER UN BOGUE :</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Merci de signaler tout bogue à l'auteur.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>Langue du &amp;système</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 fait cinq en %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 joue %2 : un quatre ; %3 doit bloquer en %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 joue %2 : un quatre et un trois ouvert ; %3 doit bloquer en %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 joue %2 : un quatre ouvert ; %3 répond en %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 joue %2 : deux trois ouverts ; %3 répond en %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 joue %2 : un trois ouvert ; %3 répond en %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 joue %2 ; %3 répond en %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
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
            <source>Computer Resigns, %1</source>
            <translation>L'ordinateur abandonne, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Maître : construction, égalité</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Conseil : %1, construction, égalité</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Maître : construction, vous êtes légèrement devant</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Conseil : %1, construction, vous êtes légèrement devant</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Maître : construction, vous êtes légèrement derrière</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Conseil : %1, construction, vous êtes légèrement derrière</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Maître : construction, vous êtes devant</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Conseil : %1, construction, vous êtes devant</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Maître : construction, vous êtes derrière</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Conseil : %1, construction, vous êtes derrière</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Maître : construction, vous êtes nettement devant</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Conseil : %1, construction, vous êtes nettement devant</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Maître : construction, vous êtes nettement derrière</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Conseil : %1, construction, vous êtes nettement derrière</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Maître : perdu, se défend</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>bloque le quatre</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>arrête le trois ouvert</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>pare les menaces</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>pare la double menace</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Conseil : %1, quatre, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Conseil : %1, trois ouvert, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Conseil : %1, double menace, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, qui gagne en %n coup</numerusform>
                <numerusform>, qui gagne en %n coups</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, qui fait cinq</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, qui bloque le quatre</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, qui arrête le trois ouvert</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, qui pare les menaces</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, qui crée une double menace</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, qui pare la double menace</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, qui fait un quatre</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, qui fait un trois ouvert</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, la meilleure défense</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 erreur</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n erreur</numerusform>
                <numerusform>%n erreurs</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 imprécision</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n imprécision</numerusform>
                <numerusform>%n imprécisions</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 victoire</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n victoire</numerusform>
                <numerusform>%n victoires</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Vous avez commis %1 et %2, et manqué %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>l'ordinateur a commis %1 et %2, et manqué %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Vous avez commis %1 et manqué %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>l'ordinateur a commis %1 et manqué %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Vous avez manqué %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>l'ordinateur a manqué %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Vous avez commis %1 et %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>l'ordinateur a commis %1 et %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Vous avez commis %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>l'ordinateur a commis %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Vous n'avez commis aucune erreur</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>l'ordinateur n'a commis aucune erreur</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Coup %1, votre %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Coup %1, le %2 de l'ordinateur</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 a manqué le cinq en %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 a manqué un gain en %n coup par %2.</numerusform>
                <numerusform>%1 a manqué un gain en %n coups par %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1 : une erreur ; désormais %2 gagne de force en 1 coup.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1 : une erreur ; désormais %2 gagne de force en %n coup.</numerusform>
                <numerusform>%1 : une erreur ; désormais %2 gagne de force en %n coups.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1 : une erreur ; désormais %2 fait cinq au coup suivant. Mieux valait %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1 : une erreur ; désormais %2 gagne de force en %n coup. Mieux valait %3%4.</numerusform>
                <numerusform>%1 : une erreur ; désormais %2 gagne de force en %n coups. Mieux valait %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1 : une imprécision. Mieux valait %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1 : un bon coup.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1 : le meilleur coup.</translation>
        </message>
        <message>
            <source>%1; %2.</source>
            <translation>%1 ; %2.</translation>
        </message>
    </context>
    <context>
        <name>talveno::AboutBox</name>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>présente :</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Version 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programmé par : l'équipe TALVENO</translation>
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
            <translation>Vous aviez un gain ici.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Ce coup laisse l'ordinateur gagner à coup sûr.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Un meilleur coup : %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>Annuler le &amp;coup</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>Continuer à &amp;jouer</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Entraîneur</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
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
            <translation>MAÎTRE :
Réglages &gt; Ordinateur Maître fait répondre le Maître, un joueur qui calcule à l'avance, à la place de l'ordinateur à niveaux ; le titre devient alors « TALVENO - Maître ». « Maître : perdu, se défend » signifie qu'il ne peut plus vous arrêter mais continue de jouer.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>CONSEIL :
Partie &gt; Conseil, ou H sur le plateau : un disque vert marque le meilleur coup du Maître pour vous et la ligne d'état dit pourquoi. Rien n'est posé.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TOUCHES :
Sur le plateau, les flèches, Début, Fin, Page préc. et Page suiv. déplacent le curseur ; Entrée ou Espace pose votre pion, Retour arrière annule le coup. Tab passe à la Liste des coups joués, où les mêmes touches rejouent un coup, et en revient.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZOOM :
Le plateau, la liste et la ligne d'état grandissent avec la fenêtre, nets à toute échelle d'affichage.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>RÉGLAGES MÉMORISÉS :
Les options, le Maître, la taille de la fenêtre et son état agrandi sont conservés pour le prochain démarrage ; Réglages &gt; Réinitialiser ! rétablit les valeurs par défaut.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Touches et Maître</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Texte Touches et Maître</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>TEMPS DU MAÎTRE :
Réglages &gt; Temps du Maître donne au Maître 0,1 s, 1 s ou 5 s par coup. La fenêtre reste active pendant qu'il réfléchit : la ligne d'état indique « Le Maître réfléchit ... », un clic sur le plateau attend, et Annuler le coup, Nouvelle partie !, Ouvrir et Réinitialiser ! arrêtent la réflexion.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>REVOIR LA PARTIE :
Partie &gt; Revoir la partie, ou Ctrl+R, fait juger au Maître chaque coup de la partie ; Échap annule. Sa fenêtre trace vos chances de gain et nomme les tournants ; un coup choisi est montré sur le plateau, et « Réessayer à partir d'ici » ramène la partie juste avant l'une de vos erreurs.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>AUTRES RÉGLAGES :
Réglages &gt; Marquer le dernier coup place un petit coin orange sur le dernier pion joué ; Réglages &gt; Langue choisit la langue de la fenêtre.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>SCORE ET SONS :
« Score » et « Jouer les sons » dans les Options restent tels que le jeu les a toujours eus : proposés, gardés avec les réglages et enregistrés avec chaque partie, mais ils ne changent rien au jeu.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>RACCOURCIS :
Ctrl+N Nouvelle partie !, Ctrl+O Ouvrir, Ctrl+S Enregistrer, Ctrl+Z Annuler le coup, Ctrl+Shift+Z ou Ctrl+Y Rétablir le coup, Ctrl+R Revoir la partie, Ctrl+Q Quitter !, F1 Aide. Alt avec la lettre soulignée d'un menu l'ouvre.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Partie</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Nouvelle partie !</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Ouvrir ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Enregistrer ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Conseil</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Annuler le coup</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Quitter !</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Réglages</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>Ordinateur &amp;Maître</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Réinitialiser !</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Liste des coups joués</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Erreur d'enregistrement !</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Touches et Maître</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Maître</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Revoir la partie</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Il n'y a aucun coup à revoir.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Revue : coup %1 sur %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Revue : recherche des erreurs</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Revue annulée.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Revue terminée.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Temps du Maître</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s par coup</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s par coup</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s par coup</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Le Maître réfléchit ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Vous</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Ordi</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Marquer le &amp;dernier coup</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>La fenêtre d'analyse affichera la nouvelle langue à partir de la prochaine analyse.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Ré&amp;tablir le coup</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Entraîneur</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Pratique</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Le paquet d'exercices était endommagé. Il a été conservé sous %1, et un nouveau paquet a été créé.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Choisissez le mode de jeu ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Score</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Le premier gagne</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Choisissez votre signe ...</translation>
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
            <translation>Qui joue le premier coup ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Ordinateur</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Réglages supplémentaires ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Montrer la réflexion de l'ordinateur</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Jouer les sons</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Niveau de difficulté ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Recommencer la partie ?</translation>
        </message>
        <message>
            <source>50 %</source>
            <translation>50 %</translation>
        </message>
        <message>
            <source>60 %</source>
            <translation>60 %</translation>
        </message>
        <message>
            <source>70 %</source>
            <translation>70 %</translation>
        </message>
        <message>
            <source>80 %</source>
            <translation>80 %</translation>
        </message>
        <message>
            <source>90 %</source>
            <translation>90 %</translation>
        </message>
        <message>
            <source>100 %</source>
            <translation>100 %</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, vide</translation>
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
            <translation>Pratique</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Question</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Verdict du Maître</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Suite gagnante</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Votre bilan</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Montrer le gain</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>Précé&amp;dent</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Avant</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>Position &amp;suivante</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Il n'y a pas encore de position à travailler.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 joue : trouvez le gain</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 joue : trouvez un meilleur coup</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Choisissez une case : cliquez-la, ou allez-y avec les flèches et appuyez sur Entrée.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Le Maître juge %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Juste : %1 fait cinq.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Juste : après %1, %2 gagne au coup %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Juste : %1 tient ; %2 n'a plus de gain forcé.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Faux : %1 tient, mais ne gagne pas. Il y a un gain ici.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Faux : %1 perd ; %2 gagne au coup %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(La réponse n'a pas pu être enregistrée dans le paquet.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Votre bilan sur cette position : %1 juste, %2 faux.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Plateau d'exercice</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Joue pas à pas sur le plateau le gain de l'adversaire après votre coup, ou le gain que votre coup a laissé passer</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Chances de victoire</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Vous gagnez</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>L'ordinateur gagne</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Gauche et Droite choisissent un coup, Entrée l'affiche sur le plateau</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Erreur ou gain manqué</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Imprécision</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Revue de la partie</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Chances de victoire après chaque coup :</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Points tournants :</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Points tournants</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Résumé</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Réessayer à partir d'ici</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Ramène la partie à la position avant le coup choisi</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Aucun point tournant : aucun camp n'a commis d'erreur.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Montrer le gain</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Joue pas à pas sur le plateau le gain forcé du coup choisi</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Suivant</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>Précé&amp;dent</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Retour à la parti&amp;e</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Suite gagnante</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>S'e&amp;xercer sur ce coup</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Ouvre la position avant le coup choisi dans la fenêtre Pratique</translation>
        </message>
    </context>
</TS>
