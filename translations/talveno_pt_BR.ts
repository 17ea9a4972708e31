<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
            <source>Hint: %1, build (%2)</source>
            <translation>Dica: %1, desenvolvimento (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Mestre: desenvolvimento (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>O computador desiste, %1</translation>
        </message>
    </context>
</TS>
