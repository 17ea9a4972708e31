<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>棋盤</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>A 至 L 行，1 至 12 列。方向鍵移動，Enter 落子，Backspace 悔棋。</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>狀態列</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1，空</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1，你的 X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1，你的 O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1，電腦的 X</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1，電腦的 O</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>已下棋步列表</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>說明文字</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO 圖片</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1，最後一步</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>步數不足！</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>開啟錯誤！</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>狀態錯誤！</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>遊戲模式錯誤！</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>符號錯誤！</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>先手錯誤！</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>難度錯誤！</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>思考顯示錯誤！</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>音效錯誤</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>棋步列表錯誤</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>棋步重複錯誤</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>棋步數目錯誤</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>獲勝方向錯誤</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>磁碟機</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>資料夾</translation>
        </message>
        <message>
            <source>File</source>
            <translation>檔案</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 檔案</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>捷徑</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>特殊檔案</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>專案：</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>版本：</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3（未測試）</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>遊戲說明：</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>在這個遊戲中，你與電腦輪流下棋。</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>你在 12 x 12 的棋盤上放置符號（X 或 O）。</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>先在任一方向連成 5 個的一方獲勝。 </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>遊戲選單：</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.遊戲</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.新遊戲</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>（重新）開始一局新遊戲。</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>如果電腦先下，這個指令會讓電腦走棋。</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.開啟...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>載入先前儲存的棋局</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>並在棋盤上顯示目前的狀態。</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.儲存...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>儲存遊戲目前的棋局。</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.結束</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>結束遊戲。</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.設定</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.選項</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- 選擇遊戲模式...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) 計分</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) 先連成者勝</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>目前版本的遊戲尚未實作這個開關。</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>只有「先連成者勝」有效。</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- 選擇你的符號...</translation>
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
            <translation>決定玩家的符號。</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- 誰先下...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) 電腦</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) 玩家</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>決定誰先下。</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- 難度...</translation>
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
            <translation>決定遊戲的難度。</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- 其他設定...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] 顯示電腦思考</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>決定是否顯示電腦的思考。</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] 播放音效</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>目前版本的遊戲尚未實作這個指令。</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.重設</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>恢復遊戲的預設設定。</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.說明</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.關於</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>關於遊戲與作者的說明。</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.說明</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>本說明。</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>提示與技巧：</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>試著點選已下棋步列表中的任一項</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>試著在棋盤上按滑鼠右鍵</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>錯誤回報：</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>請將錯誤回報給作者。</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>語言(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>系統語言(&amp;S)</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 在 %2 成連五</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 下 %2：衝四；%3 必須在 %4 擋</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 下 %2：四三；%3 必須在 %4 擋</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 下 %2：活四；%3 應在 %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 下 %2：雙活三；%3 應在 %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 下 %2：活三；%3 應在 %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 下 %2；%3 應在 %4</translation>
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
            <translation>隨機一步</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>化解一步殺</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>兩步殺</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>化解兩步殺</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>三步殺</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>化解三步殺</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>佈置三步殺</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>破解已佈置的三步殺</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>佈置兩步殺</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>破解已佈置的兩步殺</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>佈置一步殺</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>破解已佈置的一步殺</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>普通一步！</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>無人獲勝！</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>電腦獲勝！</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>玩家獲勝！</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>提示：沒有可建議的棋步</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>大師：連五</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>提示：%1，連五</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>大師：擋四</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>提示：%1，擋四</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>大師：擋活三</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>提示：%1，擋活三</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>大師：化解威脅</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>提示：%1，化解威脅</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>大師：雙重威脅</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>提示：%1，雙重威脅</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>大師：化解雙重威脅</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>提示：%1，化解雙重威脅</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>大師：衝四</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>提示：%1，衝四</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>大師：活三</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>提示：%1，活三</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>大師：最佳防守</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>提示：%1，最佳防守</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>大師：發展，均勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>提示：%1，發展，均勢</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>大師：發展，你略佔優勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>提示：%1，發展，你略佔優勢</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>大師：發展，你略處劣勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>提示：%1，發展，你略處劣勢</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>大師：發展，你佔優勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>提示：%1，發展，你佔優勢</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>大師：發展，你處於劣勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>提示：%1，發展，你處於劣勢</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>大師：發展，你大佔優勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>提示：%1，發展，你大佔優勢</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>大師：發展，你大處劣勢</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>提示：%1，發展，你大處劣勢</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>大師：已輸，防守中</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>提示：%1，%n 步取勝</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>大師：%n 步取勝</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>電腦認輸，%1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>擋住衝四</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>擋住活三</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>化解威脅</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>化解雙重威脅</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>提示：%1，衝四，%2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>提示：%1，活三，%2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>提示：%1，雙重威脅，%2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>，可 %n 步取勝</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>，可成連五</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>，可擋住衝四</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>，可擋住活三</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>，可化解威脅</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>，可形成雙重威脅</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>，可化解雙重威脅</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>，可形成衝四</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>，可形成活三</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>，是最佳防守</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 次失誤</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n 次失誤</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 步緩手</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n 步緩手</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 次勝機</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n 次勝機</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>你有 %1 和 %2，並錯過了 %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>電腦有 %1 和 %2，並錯過了 %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>你有 %1，並錯過了 %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>電腦有 %1，並錯過了 %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>你錯過了 %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>電腦錯過了 %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>你有 %1 和 %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>電腦有 %1 和 %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>你有 %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>電腦有 %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>你沒有失誤</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>電腦沒有失誤</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>第 %1 步，你的 %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>第 %1 步，電腦的 %2</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 錯過了 %2 處的連五。</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 錯過了 %2 處 %n 步取勝的機會。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1：失誤；現在 %2 可在 1 步內必勝。</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1：失誤；現在 %2 可在 %n 步內必勝。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1：失誤；現在 %2 下一步即成連五。更好的是 %3%4。</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1：失誤；現在 %2 可在 %n 步內必勝。更好的是 %3%4。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1：緩手。更好的是 %2%3。</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1：好棋。</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1：最佳一步。</translation>
        </message>
        <message>
            <source>%1; %2.</source>
            <translation>%1；%2。</translation>
        </message>
    </context>
    <context>
        <name>talveno::AboutBox</name>
        <message>
            <source>About</source>
            <translation>關於</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>呈獻：</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>版本 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>程式設計：TALVENO 團隊</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>這裡你本有勝著。</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>這步棋讓電腦必勝。</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>更好的一步：%1。</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>悔棋(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>繼續下(&amp;P)</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>教練</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>說明</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>大師：
設定 &gt; 大師電腦讓會向前計算的大師代替分級電腦應對；此時標題顯示為「TALVENO - 大師」。「大師：已輸，防守中」表示它已無法阻止你，但會繼續下完。</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>提示：
遊戲 &gt; 提示，或在棋盤上按 H：綠色圓點標出大師為你推薦的最佳一步，狀態列說明理由。不會落子。</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>按鍵：
在棋盤上，方向鍵、Home、End、Page Up 和 Page Down 移動游標；Enter 或空白鍵落下你的棋子，Backspace 悔棋。Tab 切換到已下棋步列表，在那裡同樣的移動鍵可重播一步，再按 Tab 返回。</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>縮放：
棋盤、列表和狀態列隨視窗放大，在任何顯示縮放比例下都清晰。</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>記住的設定：
選項、大師以及視窗的大小和最大化狀態會保留到下次啟動；設定 &gt; 重設可恢復預設值。</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>按鍵與大師</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>按鍵與大師說明</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>大師思考時間：
設定 &gt; 大師思考時間讓大師每步用 0.1 秒、1 秒或 5 秒。大師思考時視窗照常回應：狀態列顯示「大師正在思考...」，點擊棋盤會等待，悔棋、新遊戲、開啟和重設會停止思考。</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>覆盤：
遊戲 &gt; 覆盤（或 Ctrl+R）讓大師評判本局的每一步；按 Esc 取消。覆盤視窗畫出你的勝率走勢並指出轉折點；選取的一步會顯示在棋盤上，「從這裡重試」把棋局退回到你某個失誤之前。</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>其他設定：
設定 &gt; 標記最後一步在最後落下的棋子上加一個橘色小角；設定 &gt; 語言選擇視窗的語言。</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>計分與音效：
選項中的「計分」和「播放音效」保留了遊戲一貫的樣子：可以選擇，隨設定保存，也隨每局棋存檔，但不影響對局。</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>快速鍵：
Ctrl+N 新遊戲，Ctrl+O 開啟，Ctrl+S 儲存，Ctrl+Z 悔棋，Ctrl+Shift+Z 或 Ctrl+Y 重做，Ctrl+R 覆盤，Ctrl+Q 結束，F1 說明。Alt 加上選單中帶底線的字母可開啟該選單。</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>玩家</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>電腦</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>遊戲(&amp;G)</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>新遊戲(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>開啟(&amp;O)...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>儲存(&amp;S)...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>提示(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>覆盤(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>悔棋(&amp;T)</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>結束(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>設定(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>選項(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>大師電腦(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>重設(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>說明(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>關於(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>按鍵與大師(&amp;K)</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>已下棋步列表</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>儲存錯誤！</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - 大師</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>沒有可以覆盤的棋步。</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>覆盤：第 %1 步，共 %2 步</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>覆盤：正在檢查失誤</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>覆盤已取消。</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>覆盤完成。</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>大師思考時間(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>每步 0.1 秒(&amp;0)</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>每步 1 秒(&amp;1)</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>每步 5 秒(&amp;5)</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>大師正在思考...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>標記最後一步(&amp;K)</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>覆盤視窗將從下一次覆盤起使用新語言。</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>重做(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>教練(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>練習(&amp;P)</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>練習題庫已損壞。它已保存為 %1，並已新建一個題庫。</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>選項</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>選擇遊戲模式...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>計分</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>先連成者勝</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>選擇你的符號...</translation>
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
            <translation>誰先下...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>電腦</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>玩家</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>其他設定...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>顯示電腦思考</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>播放音效</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>難度...</translation>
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
        <message>
            <source>Restart the Game?</source>
            <translation>要重新開始遊戲嗎？</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1，空</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1，%2</translation>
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
            <translation>大師的判定</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>必勝走法</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>你的成績</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>演示勝法(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>上一步(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>前進(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>下一個局面(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>關閉(&amp;C)</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>還沒有可以練習的局面。</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 走：找出勝法</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 走：找出更好的一步</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>選擇一個格子：點擊它，或用方向鍵移過去再按 Enter。</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>大師正在判定 %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>正確：%1 成連五。</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>正確：走 %1 之後，%2 在第 %3 步獲勝。</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>正確：%1 守得住；%2 之後沒有必勝。</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>錯誤：%1 守得住，但不能取勝。這裡有勝法。</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>錯誤：%1 會輸；%2 在第 %3 步獲勝。</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>（無法把答案保存到題庫。）</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>你在這個局面的成績：正確 %1 次，錯誤 %2 次。</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>練習棋盤</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>在棋盤上逐步演示你這步棋之後對方的勝法，或演示你這步棋錯過的勝法</translation>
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
            <translation>你獲勝</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>電腦獲勝</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>左右鍵選擇一步棋，Enter 鍵在棋盤上顯示這步棋</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>失誤或錯失勝機</translation>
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
            <translation>覆盤</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>每步棋之後的勝率(&amp;W)：</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>轉折點(&amp;U)：</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>轉折點</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>總結</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>從這裡重試(&amp;T)</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>把對局退回到所選這步棋之前的局面</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>關閉(&amp;C)</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>沒有轉折點：雙方都沒有失誤。</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>演示勝法(&amp;S)</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>在棋盤上逐步演示所選著法的必勝走法</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>下一步(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>上一步(&amp;B)</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>回到對局(&amp;G)</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>必勝走法</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>練習這個局面(&amp;P)</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>在練習視窗中開啟所選這步棋之前的局面</translation>
        </message>
    </context>
</TS>
