<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
            <source>Hint: %1, build (%2)</source>
            <translation>提示：%1，发展（%2）</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>大师：发展（%1）</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>电脑认输，%1</translation>
        </message>
    </context>
</TS>
