<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>盤</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>列 A～L、行 1～12。矢印キーで移動、Enter で石を置き、Backspace で一手戻します。</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>ステータス行</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1、空き</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1、あなたの X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1、あなたの O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1、コンピューターの X</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1、コンピューターの O</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>打った手の一覧</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>ヘルプのテキスト</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO の絵</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1、最後の手</translation>
        </message>
    </context>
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
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>ドライブ</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>フォルダー</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 ファイル</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>ショートカット</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>特殊ファイル</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>プロジェクト：</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>バージョン：</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3（未テスト）</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>ゲームの説明：</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>このゲームでは、コンピューターと交互に打ちます。</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>12 x 12 の盤に記号（X または O）を置いていきます。</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>どの方向でも、先に 5 つ連続して並べた方が勝ちです。 </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>ゲームメニュー：</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.ゲーム</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.新規ゲーム</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>新しいゲームを（再）開始します。</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>コンピューターが先手の場合、このコマンドでコンピューターが打ちます。</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.開く...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>以前に保存した局面を読み込み、</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>現在の状態を盤に表示します。</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.保存...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>ゲームの現在の局面を保存します。</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.終了</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>ゲームを終了します。</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.設定</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.オプション</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- ゲームモードを選ぶ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) スコア</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) 先に並べた方の勝ち</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>このスイッチは現在のバージョンでは実装されていません。</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>「先に並べた方の勝ち」だけが有効です。</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- 自分の記号を選ぶ...</translation>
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
            <translation>プレイヤーの好きな記号を決めます。</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- 先手は誰...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) コンピューター</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) プレイヤー</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>誰が先手かを決めます。</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- 難易度...</translation>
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
            <translation>ゲームの難易度を決めます。</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- その他の設定...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] コンピューターの思考を表示</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>コンピューターの思考を表示するかどうかを決めます。</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] サウンドを鳴らす</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>このコマンドは現在のバージョンでは実装されていません。</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.リセット</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>ゲームの設定を既定値に戻します。</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.ヘルプ</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.バージョン情報</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>ゲームと作者についての情報です。</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.ヘルプ</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>このヘルプです。</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>ヒントとコツ：</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>打った手の一覧の項目をクリックしてみてください</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>盤の上でマウスの右ボタンをクリックしてみてください</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>不具合の報告：</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>不具合は作者まで報告してください。</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>言語(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>システムの言語(&amp;S)</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 が %2 で五を作る</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 が %2：四。%3 は %4 で止めるしかない</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 が %2：四三。%3 は %4 で止めるしかない</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 が %2：活四。%3 は %4 に打つ</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 が %2：三三。%3 は %4 に打つ</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 が %2：活三。%3 は %4 に打つ</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 が %2。%3 は %4 に打つ</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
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
            <source>Computer Resigns, %1</source>
            <translation>コンピューターの投了、%1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>マスター：構築、互角</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>ヒント：%1、構築、互角</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>マスター：構築、あなたがやや優勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>ヒント：%1、構築、あなたがやや優勢</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>マスター：構築、あなたがやや劣勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>ヒント：%1、構築、あなたがやや劣勢</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>マスター：構築、あなたが優勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>ヒント：%1、構築、あなたが優勢</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>マスター：構築、あなたが劣勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>ヒント：%1、構築、あなたが劣勢</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>マスター：構築、あなたが大きく優勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>ヒント：%1、構築、あなたが大きく優勢</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>マスター：構築、あなたが大きく劣勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>ヒント：%1、構築、あなたが大きく劣勢</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>マスター：負け、守備中</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>四を止める</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>活三を止める</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>脅威を防ぐ</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>両狙いを防ぐ</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>ヒント：%1、四、%2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>ヒント：%1、活三、%2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>ヒント：%1、両狙い、%2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>（%n 手で勝ち）</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>（五を作る）</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>（四を止める）</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>（活三を止める）</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>（脅威を防ぐ）</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>（両狙いを作る）</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>（両狙いを防ぐ）</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>（四を作る）</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>（活三を作る）</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>（最善の守り）</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>ミス 1 回</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>ミス %n 回</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>緩手 1 回</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>緩手 %n 回</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>勝ち逃し 1 回</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>勝ち逃し %n 回</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>あなた：%1、%2、%3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>コンピューター：%1、%2、%3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>あなた：%1、%2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>コンピューター：%1、%2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>あなた：%1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>コンピューター：%1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>あなた：%1、%2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>コンピューター：%1、%2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>あなた：%1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>コンピューター：%1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>あなた：ミスなし</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>コンピューター：ミスなし</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>%1 手目、あなたの %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>%1 手目、コンピューターの %2</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1：%2 の五を逃しました。</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1：%2 で %n 手で勝てる手を逃しました。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1：ミス。これで %2 が 1 手で必勝です。</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1：ミス。これで %2 が %n 手で必勝です。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1：ミス。これで %2 が次の手で五を作ります。より良い手は %3%4 でした。</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1：ミス。これで %2 が %n 手で必勝です。より良い手は %3%4 でした。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1：緩手。より良い手は %2%3 でした。</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1：好手。</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1：最善手。</translation>
        </message>
        <message>
            <source>%1; %2.</source>
            <translation>%1。%2。</translation>
        </message>
    </context>
    <context>
        <name>talveno::AboutBox</name>
        <message>
            <source>About</source>
            <translation>バージョン情報</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>提供：</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>バージョン 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>プログラム：TALVENO チーム</translation>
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
            <translation>ここに勝ちがありました。</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>この手でコンピューターの必勝になります。</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>より良い手: %1。</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>一手戻す(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>続ける(&amp;P)</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>コーチ</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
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
            <translation>マスター：
設定 &gt; マスター・コンピューターで、先読みするプレイヤーであるマスターがレベル別のコンピューターの代わりに応じます。そのときタイトルは「TALVENO - マスター」になります。「マスター：負け、守備中」は、あなたを止められなくても打ち続けることを表します。</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>ヒント：
ゲーム &gt; ヒント、または盤上で H キーを押すと、緑の円がマスターの考えるあなたの最善手を示し、ステータス行がその理由を表示します。石は置かれません。</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>キー：
盤上では矢印キー、Home、End、Page Up、Page Down でカーソルが動き、Enter または Space であなたの石を置き、Backspace で一手戻します。Tab で打った手の一覧に移り、そこでは同じキーで手を再生でき、もう一度 Tab で戻ります。</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>ズーム：
盤、一覧、ステータス行はウィンドウに合わせて大きくなり、どの表示倍率でもくっきり表示されます。</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>記憶される設定：
オプション、マスター、ウィンドウのサイズと最大化の状態は次回の起動まで保持されます。設定 &gt; リセット で初期設定に戻ります。</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>キーとマスター</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>キーとマスターの本文</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>マスターの思考時間：
設定 &gt; マスターの思考時間で、マスターの1手あたりの時間を0.1秒、1秒、5秒から選べます。考えている間もウィンドウは操作でき、ステータス行に「マスターが考えています...」と表示され、盤のクリックは待たされ、一手戻す・新規ゲーム・開く・リセットで思考を止められます。</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>振り返り：
ゲーム &gt; 振り返り、または Ctrl+R で、マスターが対局のすべての手を評価します。Esc で中止できます。振り返りのウィンドウは勝つ見込みの推移をグラフにし、形勢の転機を示します。選んだ手は盤上に表示され、「ここからやり直す」で自分のミスの直前まで対局を戻せます。</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>その他の設定：
設定 &gt; 最後の手に印を付けるで、最後に打たれた石に小さなオレンジの角印が付きます。設定 &gt; 言語でウィンドウの言語を選びます。</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>スコアとサウンド：
オプションの「スコア」と「サウンドを鳴らす」は、このゲームが昔から持っていたとおりに残してあります。選ぶことができ、設定とともに記憶され、対局ごとに保存されますが、対局には何も影響しません。</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>ショートカット：
Ctrl+N 新規ゲーム、Ctrl+O 開く、Ctrl+S 保存、Ctrl+Z 一手戻す、Ctrl+Shift+Z または Ctrl+Y やり直し、Ctrl+R 振り返り、Ctrl+Q 終了、F1 ヘルプ。Alt とメニューの下線付きの文字でそのメニューが開きます。</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>ゲーム(&amp;G)</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>新規ゲーム(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>開く(&amp;O)...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>保存(&amp;S)...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>ヒント(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>一手戻す(&amp;T)</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>終了(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>設定(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>オプション(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>マスター・コンピューター(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>リセット(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>ヘルプ(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>バージョン情報(&amp;A)</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>打った手の一覧</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>保存のエラー！</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>キーとマスター(&amp;K)</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - マスター</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>振り返り(&amp;R)</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>振り返る手がありません。</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>振り返り：%2 手中 %1 手目</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>振り返り：ミスを確認しています</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>振り返りを中止しました。</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>振り返りが完了しました。</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>マスターの思考時間(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>1手あたり 0.1 秒(&amp;0)</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>1手あたり 1 秒(&amp;1)</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>1手あたり 5 秒(&amp;5)</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>マスターが考えています...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>あなた</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>CPU</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>最後の手に印を付ける(&amp;K)</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>振り返りウィンドウは次の振り返りから新しい言語で表示されます。</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>やり直し(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>コーチ(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>練習(&amp;P)</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>練習デッキが壊れていました。%1 として残し、新しいデッキを始めました。</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>オプション</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>ゲームモードを選ぶ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>スコア</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>先に並べた方の勝ち</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>自分の記号を選ぶ...</translation>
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
            <translation>先手は誰...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>コンピューター</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>プレイヤー</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>その他の設定...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>コンピューターの思考を表示</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>サウンドを鳴らす</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>難易度...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>ゲームを最初からやり直しますか？</translation>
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
            <translation>%1、空き</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1、%2</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeWindow</name>
        <message>
            <source>Practice</source>
            <translation>練習</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>問題</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>マスターの判定</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>勝ち筋</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>あなたの成績</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>勝ち筋を見る(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>戻る(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>進む(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>次の局面(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>閉じる(&amp;C)</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>練習する局面はまだありません。</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 の番：勝ちを見つけてください</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 の番：もっと良い手を見つけてください</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>マスを選んでください：クリックするか、矢印キーで動かして Enter を押します。</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>マスターが %1 を判定しています...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>正解：%1 で五ができます。</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>正解：%1 の後、%2 は %3 手目で勝ちます。</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>正解：%1 で持ちこたえます。%2 にはその後の必勝がありません。</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>不正解：%1 で持ちこたえますが、勝てません。ここには勝ちがあります。</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>不正解：%1 は負けです。%2 が %3 手目で勝ちます。</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>（答えをデッキに保存できませんでした。）</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>この局面でのあなたの成績：正解 %1、不正解 %2。</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>練習用の盤</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>あなたの手の後の相手の勝ち筋を盤上で一手ずつ示します。または、あなたの手で逃した勝ち筋を示します</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>勝率</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>あなたの勝ち</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>コンピューターの勝ち</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>左右キーで手を選び、Enter キーで盤上に表示します</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>ミスまたは勝ちの見逃し</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>緩手</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>振り返り</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>各手の後の勝率(&amp;W)：</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>形勢の転換点(&amp;U)：</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>形勢の転換点</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>まとめ</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>ここからやり直す(&amp;T)</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>選んだ手の前の局面までゲームを戻します</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>閉じる(&amp;C)</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>形勢の転換点はありません。どちらもミスをしていません。</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>勝ち筋を見る(&amp;S)</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>選んだ手の必勝手順を盤上で一手ずつ示します</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>次へ(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>戻る(&amp;B)</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>対局に戻る(&amp;G)</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>勝ち筋</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>これを練習(&amp;P)</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>選んだ手の前の局面を練習ウィンドウで開きます</translation>
        </message>
    </context>
</TS>
