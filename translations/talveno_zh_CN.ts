<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>棋盘</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>列 A 到 L，行 1 到 12。方向键移动，Enter 落子，Backspace 悔棋。</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>状态栏</translation>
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
            <translation>%1，电脑的 X</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1，电脑的 O</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>已下棋步列表</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>帮助文本</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO 图片</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1，最后一步</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>步数不足！</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>打开错误！</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>状态错误！</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>游戏模式错误！</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>符号错误！</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>先手错误！</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>级别错误！</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>思考显示错误！</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>声音错误</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>棋步列表错误</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>重复棋步错误</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>步数错误</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>获胜方向错误</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>驱动器</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>文件夹</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 文件</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>快捷方式</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>特殊文件</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>项目：</translation>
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
            <translation>0.3（未测试）</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>游戏说明：</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>在本游戏中，你与电脑轮流下棋。</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>你在 12 x 12 的棋盘上放置符号（X 或 O）。</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>谁先在任意方向上连成 5 个相连的符号，谁就获胜。 </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>游戏菜单：</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.游戏</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.新游戏</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>（重新）开始新游戏。</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>如果电脑先走，此命令会让电脑走第一步。</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.打开...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>载入以前保存的棋局</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>并在棋盘上显示当前状态。</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.保存...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>保存当前棋局。</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.退出</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>退出游戏。</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.设置</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.选项</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- 选择游戏模式...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) 计分</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) 先连成五子者胜</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>当前版本的游戏尚未实现此开关。</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>只有“先连成五子者胜”有效。</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- 选择你的符号...</translation>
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
            <translation>决定玩家喜欢的符号。</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- 谁先走...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) 电脑</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) 玩家</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>决定谁先走。</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- 难度级别...</translation>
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
            <translation>决定游戏难度。</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- 其他设置...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] 显示电脑思考</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>决定是否显示电脑的思考。</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] 播放声音</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>当前版本的游戏尚未实现此命令。</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.重置</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>恢复本游戏的默认设置。</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.帮助</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.关于</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>关于游戏和作者的说明。</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.帮助</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>本帮助。</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>提示与技巧：</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>试试点击棋步列表中的任意一项</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>试试在棋盘上点击鼠标右键</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>错误报告：</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>请将任何错误报告给作者。</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>语言(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>系统语言(&amp;S)</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 在 %2 连成五</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 下 %2：冲四；%3 必须在 %4 挡</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 下 %2：四三；%3 必须在 %4 挡</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 下 %2：活四；%3 应在 %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 下 %2：双活三；%3 应在 %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 下 %2：活三；%3 应在 %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 下 %2；%3 应在 %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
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
            <translation>随机走法</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>防 1 步杀</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>2 步杀</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>防 2 步杀</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>3 步杀</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>防 3 步杀</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>布置 3 步杀</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>破坏对方布置的 3 步杀</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>布置 2 步杀</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>破坏对方布置的 2 步杀</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>布置 1 步杀</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>破坏对方布置的 1 步杀</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>简单走法！</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>无人获胜！</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>电脑获胜！</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>玩家获胜！</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>提示：没有可建议的棋步</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>大师：连五</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>提示：%1，连五</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>大师：挡四</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>提示：%1，挡四</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>大师：挡活三</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>提示：%1，挡活三</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>大师：化解威胁</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>提示：%1，化解威胁</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>大师：双重威胁</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>提示：%1，双重威胁</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>大师：化解双重威胁</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>提示：%1，化解双重威胁</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>大师：冲四</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>提示：%1，冲四</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>大师：活三</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>提示：%1，活三</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>大师：最佳防守</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>提示：%1，最佳防守</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>提示：%1，%n 步取胜</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>大师：%n 步取胜</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>电脑认输，%1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>大师：发展，均势</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>提示：%1，发展，均势</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>大师：发展，你略占优势</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>提示：%1，发展，你略占优势</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>大师：发展，你略处劣势</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>提示：%1，发展，你略处劣势</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>大师：发展，你占优势</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>提示：%1，发展，你占优势</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>大师：发展，你处于劣势</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>提示：%1，发展，你处于劣势</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>大师：发展，你大占优势</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>提示：%1，发展，你大占优势</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>大师：发展，你大处劣势</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>提示：%1，发展，你大处劣势</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>大师：已输，防守中</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>挡住冲四</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>挡住活三</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>化解威胁</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>化解双重威胁</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>提示：%1，冲四，%2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>提示：%1，活三，%2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>提示：%1，双重威胁，%2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>，可 %n 步取胜</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>，可成连五</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>，可挡住冲四</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>，可挡住活三</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>，可化解威胁</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>，可形成双重威胁</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>，可化解双重威胁</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>，可形成冲四</translation>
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
            <translation>1 次失误</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n 次失误</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 步缓手</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n 步缓手</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 次胜机</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n 次胜机</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>你有 %1 和 %2，并错过了 %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>电脑有 %1 和 %2，并错过了 %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>你有 %1，并错过了 %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>电脑有 %1，并错过了 %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>你错过了 %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>电脑错过了 %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>你有 %1 和 %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>电脑有 %1 和 %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>你有 %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>电脑有 %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>你没有失误</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>电脑没有失误</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>第 %1 步，你的 %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>第 %1 步，电脑的 %2</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 错过了 %2 处的连五。</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 错过了 %2 处 %n 步取胜的机会。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1：失误；现在 %2 可在 1 步内强制取胜。</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1：失误；现在 %2 可在 %n 步内强制取胜。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1：失误；现在 %2 下一步即成连五。更好的是 %3%4。</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1：失误；现在 %2 可在 %n 步内强制取胜。更好的是 %3%4。</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1：缓手。更好的是 %2%3。</translation>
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
            <translation>关于</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>出品：</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>版本 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>编写：TALVENO 团队</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>这里你本有胜着。</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>这步棋让电脑必胜。</translation>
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
            <translation>继续下(&amp;P)</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>教练</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>大师：
设置 &gt; 大师电脑让会向前计算的大师代替分级电脑应对；此时标题显示为“TALVENO - 大师”。“大师：已输，防守中”表示它已无法阻止你，但会继续下完。</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>提示：
游戏 &gt; 提示，或在棋盘上按 H：绿色圆点标出大师为你推荐的最佳一步，状态栏说明理由。不会落子。</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>按键：
在棋盘上，方向键、Home、End、Page Up 和 Page Down 移动光标；Enter 或空格键落下你的棋子，Backspace 悔棋。Tab 切换到已下棋步列表，在那里同样的移动键可回放一步，再按 Tab 返回。</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>缩放：
棋盘、列表和状态栏随窗口放大，在任何显示缩放比例下都清晰。</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>记住的设置：
选项、大师以及窗口的大小和最大化状态会保留到下次启动；设置 &gt; 重置可恢复默认设置。</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>按键与大师</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>按键与大师文本</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>大师思考时间：
设置 &gt; 大师思考时间让大师每步用 0.1 秒、1 秒或 5 秒。大师思考时窗口照常响应：状态栏显示“大师正在思考...”，点击棋盘会等待，悔棋、新游戏、打开和重置会停止思考。</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>复盘：
游戏 &gt; 复盘（或 Ctrl+R）让大师评判本局的每一步；按 Esc 取消。复盘窗口画出你的胜率走势并指出转折点；选中的一步会显示在棋盘上，“从这里重试”把棋局退回到你某个失误之前。</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>其他设置：
设置 &gt; 标记最后一步在最后落下的棋子上加一个橙色小角；设置 &gt; 语言选择窗口的语言。</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>计分与声音：
选项中的“计分”和“播放声音”保留了游戏一贯的样子：可以选择，随设置保存，也随每局棋存档，但不影响对局。</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>快捷键：
Ctrl+N 新游戏，Ctrl+O 打开，Ctrl+S 保存，Ctrl+Z 悔棋，Ctrl+Shift+Z 或 Ctrl+Y 重做，Ctrl+R 复盘，Ctrl+Q 退出，F1 帮助。Alt 加菜单中带下划线的字母可打开该菜单。</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>游戏(&amp;G)</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>新游戏(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>打开(&amp;O)...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>保存(&amp;S)...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>提示(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>悔棋(&amp;T)</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>退出(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>设置(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>选项(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>大师电脑(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>重置(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>关于(&amp;A)</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>已下棋步列表</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>保存错误！</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>按键与大师(&amp;K)</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - 大师</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>复盘(&amp;R)</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>没有可以复盘的棋。</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>复盘：第 %1 步，共 %2 步</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>复盘：正在检查失误</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>复盘已取消。</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>复盘完成。</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>大师思考时间(&amp;T)</translation>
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
            <translation>大师正在思考...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>玩家</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>电脑</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>标记最后一步(&amp;K)</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>复盘窗口将从下一次复盘起使用新语言。</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>重做(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>教练(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>练习(&amp;P)</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>练习题库已损坏。它已保存为 %1，并已新建一个题库。</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>选项</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>选择游戏模式...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>计分</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>先连成五子者胜</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>选择你的符号...</translation>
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
            <translation>谁先走...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>电脑</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>玩家</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>其他设置...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>显示电脑思考</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>播放声音</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>难度级别...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>重新开始游戏？</translation>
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
            <translation>练习</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>问题</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>大师的判定</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>必胜走法</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>你的成绩</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>演示胜法(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>上一步(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>前进(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>下一个局面(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>关闭(&amp;C)</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>还没有可以练习的局面。</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 走：找出胜法</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 走：找出更好的一步</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>选择一个格子：点击它，或用方向键移过去再按回车。</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>大师正在判定 %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>正确：%1 连成五。</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>正确：走 %1 之后，%2 在第 %3 步获胜。</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>正确：%1 守得住；%2 之后没有必胜。</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>错误：%1 守得住，但不能取胜。这里有胜法。</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>错误：%1 会输；%2 在第 %3 步获胜。</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>（无法把答案保存到题库。）</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>你在这个局面的成绩：正确 %1 次，错误 %2 次。</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>练习棋盘</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>在棋盘上逐步演示你这步棋之后对方的胜法，或演示你这步棋错过的胜法</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>胜率</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>你获胜</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>电脑获胜</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>左右键选择一步棋，回车键在棋盘上显示这步棋</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>失误或错失胜机</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>缓手</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>复盘</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>每步棋之后的胜率(&amp;W)：</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>转折点(&amp;U)：</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>转折点</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>总结</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>从这里重试(&amp;T)</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>把对局退回到所选这步棋之前的局面</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>关闭(&amp;C)</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>没有转折点：双方都没有失误。</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>演示胜法(&amp;S)</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>在棋盘上逐步演示所选着法的必胜走法</translation>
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
            <translation>回到对局(&amp;G)</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>必胜走法</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>练习这个局面(&amp;P)</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>在练习窗口中打开所选这步棋之前的局面</translation>
        </message>
    </context>
</TS>
