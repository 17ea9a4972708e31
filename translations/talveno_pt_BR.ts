<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Tabuleiro</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Colunas A a L, linhas 1 a 12. As setas movem, Enter coloca uma peça, Backspace desfaz a jogada.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Linha de status</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, vazia</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, seu X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, seu O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X do computador</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O do computador</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista de jogadas</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Texto da ajuda</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Imagem do TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, última jogada</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Número de jogadas insuficiente!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Erro ao abrir!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Erro de status!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Erro de modo de jogo!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Erro de símbolo!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Erro de primeira jogada!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Erro de nível!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Erro de raciocínio!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Erro de sons</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Erro na lista de jogadas</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Erro de jogadas repetidas</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Erro no número de jogadas</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Erro na direção da vitória</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Unidade</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Pasta</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Arquivo</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Arquivo %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Atalho</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Arquivo especial</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROJETO:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>VERSÃO:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (não testada)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>DESCRIÇÃO DO JOGO:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>Neste jogo você joga contra o computador, alternadamente.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Você coloca os símbolos (X ou O) no tabuleiro de 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Vence quem primeiro juntar 5 símbolos seguidos em qualquer direção. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>MENU DO JOGO:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Jogo</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Novo jogo!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>(Re)inicia um novo jogo.</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Se o computador tiver de começar, este comando dispara a jogada dele.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Abrir...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Carrega uma posição de jogo salva antes</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>e mostra o estado atual no tabuleiro.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Salvar...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Salva a posição atual do jogo.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Sair!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Sai do jogo.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Configurações</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Opções</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Escolha o modo de jogo ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Pontuação</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Vence o primeiro</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Esta opção não está implementada na versão atual do jogo.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Só "Vence o primeiro" está ativo.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Escolha o seu símbolo ...</translation>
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
            <translation>Define o símbolo preferido do jogador.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Quem faz a primeira jogada ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Computador</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Jogador</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Define quem faz a primeira jogada.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Nível de dificuldade ...</translation>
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
            <translation>Define a dificuldade do jogo.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Outras configurações ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Mostrar o raciocínio do computador</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Define se o raciocínio do computador será mostrado ou não.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Tocar sons</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Este comando não está implementado na versão atual do jogo.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Redefinir!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Restaura as configurações padrão do jogo.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Ajuda</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Sobre</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Informações sobre o jogo e o autor.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Ajuda</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Esta ajuda.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>DICAS E TRUQUES:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Clique em qualquer jogada da lista de jogadas</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Clique com o botão direito do mouse no tabuleiro</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>RELATAR ERROS:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Por favor, relate qualquer erro ao autor.</translation>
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
            <translation>Idioma do &amp;sistema</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 faz cinco em %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 joga %2: um quatro; %3 precisa bloquear em %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 joga %2: um quatro e um três aberto; %3 precisa bloquear em %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 joga %2: um quatro aberto; %3 responde em %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 joga %2: dois três abertos; %3 responde em %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 joga %2: um três aberto; %3 responde em %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 joga %2; %3 responde em %4</translation>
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
            <translation>Jogada aleatória</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Evitar mate em 1 lance</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Mate em 2 lances</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Evitar mate em 2 lances</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Mate em 3 lances</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Evitar mate em 3 lances</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Preparar mate em 3 lances</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Desfazer mate em 3 lances em preparação</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Preparar mate em 2 lances</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Desfazer mate em 2 lances em preparação</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Preparar mate em 1 lance</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Desfazer mate em 1 lance em preparação</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Jogada simples!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Sem vencedor!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>O computador venceu!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>O jogador venceu!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Dica: nenhuma jogada a sugerir</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Mestre: cinco</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Dica: %1, cinco</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Mestre: bloquear o quatro</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Dica: %1, bloquear o quatro</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Mestre: parar o três aberto</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Dica: %1, parar o três aberto</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Mestre: parar as ameaças</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Dica: %1, parar as ameaças</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Mestre: ameaça dupla</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Dica: %1, ameaça dupla</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Mestre: parar a ameaça dupla</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Dica: %1, parar a ameaça dupla</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Mestre: quatro</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Dica: %1, quatro</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Mestre: três aberto</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Dica: %1, três aberto</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Mestre: melhor defesa</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Dica: %1, melhor defesa</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Dica: %1, vitória em %n lance</numerusform>
                <numerusform>Dica: %1, vitória em %n lances</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Mestre: vitória em %n lance</numerusform>
                <numerusform>Mestre: vitória em %n lances</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>O computador desiste, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Mestre: desenvolvimento, equilibrado</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Dica: %1, desenvolvimento, equilibrado</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Mestre: desenvolvimento, você está ligeiramente à frente</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Dica: %1, desenvolvimento, você está ligeiramente à frente</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Mestre: desenvolvimento, você está ligeiramente atrás</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Dica: %1, desenvolvimento, você está ligeiramente atrás</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Mestre: desenvolvimento, você está à frente</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Dica: %1, desenvolvimento, você está à frente</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Mestre: desenvolvimento, você está atrás</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Dica: %1, desenvolvimento, você está atrás</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Mestre: desenvolvimento, você está bem à frente</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Dica: %1, desenvolvimento, você está bem à frente</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Mestre: desenvolvimento, você está bem atrás</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Dica: %1, desenvolvimento, você está bem atrás</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Mestre: perdido, defendendo</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>bloqueia o quatro</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>para o três aberto</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>para as ameaças</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>para a ameaça dupla</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Dica: %1, quatro, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Dica: %1, três aberto, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Dica: %1, ameaça dupla, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, que vence em %n lance</numerusform>
                <numerusform>, que vence em %n lances</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, que faz cinco</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, que bloqueia o quatro</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, que para o três aberto</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, que para as ameaças</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, que cria uma ameaça dupla</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, que para a ameaça dupla</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, que faz um quatro</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, que faz um três aberto</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, a melhor defesa</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 erro</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n erro</numerusform>
                <numerusform>%n erros</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 imprecisão</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n imprecisão</numerusform>
                <numerusform>%n imprecisões</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 vitória</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n vitória</numerusform>
                <numerusform>%n vitórias</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Você cometeu %1 e %2, e perdeu %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>o computador cometeu %1 e %2, e perdeu %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Você cometeu %1 e perdeu %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>o computador cometeu %1 e perdeu %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Você perdeu %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>o computador perdeu %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Você cometeu %1 e %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>o computador cometeu %1 e %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Você cometeu %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>o computador cometeu %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Você não cometeu nenhum erro</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>o computador não cometeu nenhum erro</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Lance %1, seu %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Lance %1, o %2 do computador</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 perdeu o cinco em %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 perdeu uma vitória em %n lance com %2.</numerusform>
                <numerusform>%1 perdeu uma vitória em %n lances com %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: um erro; agora %2 vence à força em 1 lance.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: um erro; agora %2 vence à força em %n lance.</numerusform>
                <numerusform>%1: um erro; agora %2 vence à força em %n lances.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: um erro; agora %2 faz cinco no próximo lance. Era melhor %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: um erro; agora %2 vence à força em %n lance. Era melhor %3%4.</numerusform>
                <numerusform>%1: um erro; agora %2 vence à força em %n lances. Era melhor %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: uma imprecisão. Era melhor %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: um bom lance.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: o melhor lance.</translation>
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
            <translation>Sobre</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>apresenta:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Versão 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Programado por: a equipe TALVENO</translation>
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
            <translation>Aqui você tinha uma vitória.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Esta jogada deixa o computador vencer à força.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Uma jogada melhor: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>Des&amp;fazer jogada</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;Seguir jogando</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Treinador</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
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
            <translation>MESTRE:
Configurações &gt; Computador Mestre faz o Mestre, um jogador que calcula adiante, responder no lugar do computador por níveis; o título passa a ser "TALVENO - Mestre". "Mestre: perdido, defendendo" significa que ele não consegue mais detê-lo, mas continua jogando.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>DICA:
Jogo &gt; Dica, ou H no tabuleiro: um disco verde marca a melhor jogada do Mestre para você e a linha de status diz por quê. Nada é colocado.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TECLAS:
No tabuleiro, as setas, Home, End, Page Up e Page Down movem o cursor; Enter ou Espaço coloca sua peça, Backspace desfaz a jogada. Tab vai para a Lista de jogadas, onde as mesmas teclas reproduzem uma jogada, e volta.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ZOOM:
Tabuleiro, lista e linha de status crescem com a janela, nítidos em qualquer escala de exibição.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>CONFIGURAÇÕES LEMBRADAS:
As opções, o Mestre e o tamanho e o estado maximizado da janela são mantidos para a próxima vez; Configurações &gt; Redefinir! traz de volta os padrões.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Teclas e Mestre</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Texto de Teclas e Mestre</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>TEMPO DO MESTRE:
Configurações &gt; Tempo do Mestre dá ao Mestre 0,1 s, 1 s ou 5 s por jogada. A janela continua respondendo enquanto ele pensa: a linha de status diz "O Mestre está pensando ...", um clique no tabuleiro espera, e Desfazer jogada, Novo jogo!, Abrir e Redefinir! interrompem o pensamento.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>REVISÃO:
Jogo &gt; Revisar partida, ou Ctrl+R, faz o Mestre julgar cada jogada da partida; Esc cancela. A janela traça suas chances de vitória e aponta as viradas; uma jogada escolhida é mostrada no tabuleiro, e "Tentar de novo a partir daqui" volta a partida para logo antes de um dos seus erros.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>MAIS CONFIGURAÇÕES:
Configurações &gt; Marcar a última jogada põe um pequeno canto laranja na última peça jogada; Configurações &gt; Idioma escolhe o idioma da janela.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PONTUAÇÃO E SONS:
"Pontuação" e "Tocar sons" nas Opções continuam como o jogo sempre os teve: oferecidos, guardados com as configurações e salvos com cada partida, mas não mudam nada no jogo.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>ATALHOS:
Ctrl+N Novo jogo!, Ctrl+O Abrir, Ctrl+S Salvar, Ctrl+Z Desfazer jogada, Ctrl+Shift+Z ou Ctrl+Y Refazer jogada, Ctrl+R Revisar partida, Ctrl+Q Sair!, F1 Ajuda. Alt com a letra sublinhada de um menu o abre.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Jogo</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Novo jogo!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Abrir ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Salvar ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Dica</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>Des&amp;fazer jogada</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>Sa&amp;ir!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Configurações</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opções</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>Computador &amp;Mestre</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Redefinir!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Aj&amp;uda</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Sobre</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista de jogadas</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Erro ao salvar!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Teclas e Mestre</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Mestre</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Revisar partida</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Não há nenhuma jogada para revisar.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Revisão: jogada %1 de %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Revisão: procurando os erros</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Revisão cancelada.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Revisão concluída.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Tempo do Mestre</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s por jogada</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s por jogada</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s por jogada</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>O Mestre está pensando ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jog.</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Comp</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Marcar a última &amp;jogada</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>A janela de análise mostrará o novo idioma a partir da próxima análise.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>R&amp;efazer jogada</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>Tr&amp;einador</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;Treino</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>O baralho de treino estava danificado. Ele foi guardado como %1 e um baralho novo foi criado.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Opções</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Escolha o modo de jogo ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Pontuação</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Vence o primeiro</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Escolha o seu símbolo ...</translation>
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
            <translation>Quem faz a primeira jogada ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Computador</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jogador</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Outras configurações ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Mostrar o raciocínio do computador</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Tocar sons</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Nível de dificuldade ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Reiniciar o jogo?</translation>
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
            <translation>%1, vazia</translation>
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
            <translation>Treino</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Pergunta</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Veredito do Mestre</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Sequência vencedora</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Seu histórico</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Mostrar a vitória</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Anterior</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>A&amp;vançar</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>Próxima &amp;posição</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fechar</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Ainda não há nenhuma posição para treinar.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 joga: encontre a vitória</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 joga: encontre um lance melhor</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Escolha uma casa: clique nela, ou chegue com as setas e tecle Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>O Mestre está julgando %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Certo: %1 faz cinco.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Certo: depois de %1, %2 vence no lance %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Certo: %1 segura; %2 não tem vitória forçada depois.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Errado: %1 segura, mas não vence. Aqui existe uma vitória.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Errado: %1 perde; %2 vence no lance %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Não foi possível guardar a resposta no baralho.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Seu histórico nesta posição: %1 certas, %2 erradas.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Tabuleiro de treino</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Joga passo a passo no tabuleiro a vitória do adversário após o seu lance, ou a vitória que o seu lance deixou escapar</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Chances de vitória</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Você vence</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>O computador vence</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Esquerda e Direita escolhem uma jogada, Enter a mostra no tabuleiro</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Erro ou vitória perdida</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Imprecisão</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Revisão</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Chances de vitória após cada jogada:</translation>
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
            <translation>Resumo</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Tentar de novo a partir daqui</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Volta a partida à posição antes da jogada escolhida</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fechar</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Nenhum momento decisivo: nenhum lado cometeu um erro.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Mostrar a vitória</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Joga passo a passo no tabuleiro a vitória forçada do lance escolhido</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Seguinte</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Anterior</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Voltar à &amp;partida</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Sequência vencedora</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>Praticar &amp;isto</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Abre a posição antes da jogada escolhida na janela de treino</translation>
        </message>
    </context>
</TS>
