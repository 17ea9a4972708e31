<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>手数が足りません！</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>開くときのエラー！</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>状態のエラー！</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>ゲームモードのエラー！</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>記号のエラー！</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>先手のエラー！</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>難易度のエラー！</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>思考表示のエラー！</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>サウンドのエラー</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>手の一覧のエラー</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>重複した手のエラー</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>手数のエラー</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>勝ちの方向のエラー</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>ランダムな手</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>1 手詰めを防ぐ</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>2 手詰め</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>2 手詰めを防ぐ</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>3 手詰め</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>3 手詰めを防ぐ</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>3 手詰めを仕掛ける</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>相手の 3 手詰めの仕掛けを崩す</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>2 手詰めを仕掛ける</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>相手の 2 手詰めの仕掛けを崩す</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>1 手詰めを仕掛ける</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>相手の 1 手詰めの仕掛けを崩す</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>単純な手！</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>勝者なし！</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>コンピューターの勝ち！</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>プレイヤーの勝ち！</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>ヒント：勧める手がありません</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>マスター：五</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>ヒント：%1、五</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>マスター：四を止める</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>ヒント：%1、四を止める</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>マスター：活三を止める</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>ヒント：%1、活三を止める</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>マスター：脅威を防ぐ</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>ヒント：%1、脅威を防ぐ</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>マスター：両狙い</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>ヒント：%1、両狙い</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>マスター：両狙いを防ぐ</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>ヒント：%1、両狙いを防ぐ</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>マスター：四</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>ヒント：%1、四</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>マスター：活三</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>ヒント：%1、活三</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>マスター：最善の守り</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>ヒント：%1、最善の守り</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>ヒント：%1、%n 手で勝ち</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>マスター：%n 手で勝ち</numerusform>
            </translation>
        </message>
        <message>
            <source>Hint: %1, build (%2)</source>
            <translation>ヒント：%1、構築（%2）</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>マスター：構築（%1）</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>コンピューターの投了、%1</translation>
        </message>
    </context>
</TS>
