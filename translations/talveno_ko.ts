<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>판</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>열 A~L, 행 1~12. 화살표 키로 이동, Enter로 돌을 놓고, Backspace로 무릅니다.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>상태 표시줄</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, 빈 칸</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, 내 X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, 내 O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, 컴퓨터의 X</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, 컴퓨터의 O</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>둔 수 목록</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>도움말 텍스트</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO 그림</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, 마지막 수</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>수가 부족합니다!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>열기 오류!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>상태 오류!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>게임 모드 오류!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>기호 오류!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>첫 수 오류!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>난이도 오류!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>생각 표시 오류!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>소리 오류</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>수 목록 오류</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>중복된 수 오류</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>수 개수 오류</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>승리 방향 오류</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>드라이브</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>폴더</translation>
        </message>
        <message>
            <source>File</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 파일</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>바로 가기</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>특수 파일</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>프로젝트:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>버전:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (테스트 안 됨)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>게임 설명:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>이 게임에서는 컴퓨터와 번갈아 가며 둡니다.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>12 x 12 판 위에 기호(X 또는 O)를 놓습니다.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>어느 방향이든 먼저 5개를 연속으로 잇는 쪽이 이깁니다. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>게임 메뉴:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.게임</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.새 게임</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>새 게임을 (다시) 시작합니다.</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>컴퓨터가 먼저 둘 차례라면 이 명령으로 컴퓨터가 수를 둡니다.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.열기...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>이전에 저장한 대국 상태를 불러와</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>현재 상태를 판에 보여 줍니다.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.저장...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>게임의 현재 상태를 저장합니다.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.끝내기</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>게임을 끝냅니다.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.설정</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.옵션</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- 게임 모드 선택...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) 점수</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) 먼저 만들면 승리</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>이 스위치는 현재 버전의 게임에 구현되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>"먼저 만들면 승리"만 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- 내 기호 선택...</translation>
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
            <translation>플레이어의 기호를 정합니다.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- 누가 먼저 둘까요...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) 컴퓨터</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) 플레이어</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>누가 먼저 둘지 정합니다.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- 난이도...</translation>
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
            <translation>게임의 난이도를 정합니다.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- 추가 설정...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] 컴퓨터의 생각 보기</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>컴퓨터의 생각을 보여 줄지 정합니다.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] 소리 재생</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>이 명령은 현재 버전의 게임에 구현되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.초기화</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>게임의 기본 설정으로 되돌립니다.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.도움말</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.정보</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>게임과 만든 사람에 대한 정보입니다.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.도움말</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>이 도움말입니다.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>팁과 요령:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>둔 수 목록의 항목을 눌러 보세요</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>판 위에서 마우스 오른쪽 단추를 눌러 보세요</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>버그 신고:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>버그는 만든 사람에게 알려 주세요.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>언어(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>시스템 언어(&amp;S)</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1이(가) %2에 오목을 만듭니다</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1이(가) %2에 둡니다: 사; %3은(는) %4에서 막아야 합니다</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1이(가) %2에 둡니다: 사삼; %3은(는) %4에서 막아야 합니다</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1이(가) %2에 둡니다: 열린 사; %3은(는) %4에 응수합니다</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1이(가) %2에 둡니다: 삼삼; %3은(는) %4에 응수합니다</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1이(가) %2에 둡니다: 열린 삼; %3은(는) %4에 응수합니다</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1이(가) %2에 둡니다; %3은(는) %4에 응수합니다</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>확인</translation>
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
            <translation>무작위 수</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>1수 메이트 막기</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>2수 메이트</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>2수 메이트 막기</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>3수 메이트</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>3수 메이트 막기</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>3수 메이트 준비</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>준비된 3수 메이트 깨기</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>2수 메이트 준비</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>준비된 2수 메이트 깨기</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>1수 메이트 준비</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>준비된 1수 메이트 깨기</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>평범한 수!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>승자 없음!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>컴퓨터 승리!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>플레이어 승리!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>힌트: 추천할 수가 없음</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>마스터: 오목</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>힌트: %1, 오목</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>마스터: 사 막기</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>힌트: %1, 사 막기</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>마스터: 열린 삼 막기</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>힌트: %1, 열린 삼 막기</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>마스터: 위협 막기</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>힌트: %1, 위협 막기</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>마스터: 이중 위협</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>힌트: %1, 이중 위협</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>마스터: 이중 위협 막기</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>힌트: %1, 이중 위협 막기</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>마스터: 사</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>힌트: %1, 사</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>마스터: 열린 삼</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>힌트: %1, 열린 삼</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>마스터: 최선의 방어</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>힌트: %1, 최선의 방어</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>마스터: 발전, 균형</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>힌트: %1, 발전, 균형</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>마스터: 발전, 약간 우세</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>힌트: %1, 발전, 약간 우세</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>마스터: 발전, 약간 열세</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>힌트: %1, 발전, 약간 열세</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>마스터: 발전, 우세</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>힌트: %1, 발전, 우세</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>마스터: 발전, 열세</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>힌트: %1, 발전, 열세</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>마스터: 발전, 크게 우세</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>힌트: %1, 발전, 크게 우세</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>마스터: 발전, 크게 열세</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>힌트: %1, 발전, 크게 열세</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>마스터: 패배, 방어 중</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>힌트: %1, %n수 만에 승리</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>마스터: %n수 만에 승리</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>컴퓨터 기권, %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>사를 막음</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>열린 삼을 막음</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>위협을 막음</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>이중 위협을 막음</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>힌트: %1, 사, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>힌트: %1, 열린 삼, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>힌트: %1, 이중 위협, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, %n수 만에 이기는 수</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, 오목을 만드는 수</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, 사를 막는 수</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, 열린 삼을 막는 수</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, 위협을 막는 수</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, 이중 위협을 만드는 수</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, 이중 위협을 막는 수</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, 사를 만드는 수</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, 열린 삼을 만드는 수</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, 최선의 방어</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>실수 1번</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>실수 %n번</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>완착 1번</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>완착 %n번</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>승리 기회 1번</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>승리 기회 %n번</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>나는 %1과 %2을 했고 %3을 놓쳤습니다</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>컴퓨터는 %1과 %2을 했고 %3을 놓쳤습니다</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>나는 %1을 했고 %2을 놓쳤습니다</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>컴퓨터는 %1을 했고 %2을 놓쳤습니다</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>나는 %1을 놓쳤습니다</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>컴퓨터는 %1을 놓쳤습니다</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>나는 %1과 %2을 했습니다</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>컴퓨터는 %1과 %2을 했습니다</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>나는 %1을 했습니다</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>컴퓨터는 %1을 했습니다</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>나는 실수가 없었습니다</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>컴퓨터는 실수가 없었습니다</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>%1번째 수, 나의 %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>%1번째 수, 컴퓨터의 %2</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1: %2 칸의 오목을 놓쳤습니다.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1: %2 칸으로 %n수 만에 이길 기회를 놓쳤습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: 실수. 이제 %2가 1수 만에 필승입니다.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: 실수. 이제 %2가 %n수 만에 필승입니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: 실수. 이제 %2가 다음 수에 오목을 만듭니다. 더 좋은 수: %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: 실수. 이제 %2가 %n수 만에 필승입니다. 더 좋은 수: %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: 완착. 더 좋은 수: %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: 좋은 수.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: 최선의 수.</translation>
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
            <translation>정보</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>제공:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>버전 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>만든 사람: TALVENO 팀</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>여기서 이길 수 있었습니다.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>이 수로 컴퓨터가 필승이 됩니다.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>더 좋은 수: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>무르기(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>계속 두기(&amp;P)</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>코치</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>도움말</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>마스터:
설정 &gt; 마스터 컴퓨터를 켜면 난이도가 정해진 컴퓨터 대신 앞을 내다보며 수를 읽는 마스터가 응수합니다. 이때 제목에 "TALVENO - 마스터"가 표시됩니다. "마스터: 패배, 방어 중"은 마스터가 더 이상 당신을 막을 수 없지만 계속 둔다는 뜻입니다.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>힌트:
게임 &gt; 힌트 또는 판에서 H: 초록색 원이 당신을 위한 마스터의 최선의 수를 표시하고, 상태 표시줄에 그 이유가 나옵니다. 돌은 놓이지 않습니다.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>키:
판에서 화살표 키, Home, End, Page Up, Page Down으로 커서를 움직이고, Enter나 Space로 돌을 놓고, Backspace로 무릅니다. Tab을 누르면 둔 수 목록으로 가며, 거기서 같은 이동 키로 수를 다시 보여 주고, 다시 Tab으로 돌아옵니다.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>확대/축소:
판, 목록, 상태 표시줄이 창과 함께 커지며 어떤 화면 배율에서도 선명합니다.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>기억되는 설정:
옵션, 마스터, 창 크기와 최대화 상태는 다음 실행 때까지 유지됩니다. 설정 &gt; 초기화로 기본값을 되돌립니다.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>키와 마스터</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>키와 마스터 설명</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>마스터의 시간:
설정 &gt; 마스터의 시간으로 마스터에게 한 수에 0.1초, 1초 또는 5초를 줍니다. 마스터가 생각하는 동안에도 창은 계속 반응합니다. 상태 표시줄에 "마스터가 생각 중..."이 나오고, 판을 클릭하면 기다리며, 무르기, 새 게임, 열기, 초기화는 생각을 멈춥니다.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>복기:
게임 &gt; 복기 또는 Ctrl+R로 마스터가 대국의 모든 수를 평가합니다. Esc로 취소합니다. 복기 창은 당신의 승리 가능성을 그래프로 보여 주고 승부의 갈림길을 짚어 줍니다. 고른 수는 판에 표시되고, "여기서 다시 두기"는 당신의 실수 바로 전으로 대국을 되돌립니다.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>그 밖의 설정:
설정 &gt; 마지막 수 표시는 마지막으로 놓은 돌에 작은 주황색 모서리 표시를 합니다. 설정 &gt; 언어는 창의 언어를 고릅니다.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>점수와 소리:
옵션의 "점수"와 "소리 재생"은 이 게임에 늘 있던 그대로 남아 있습니다. 고를 수 있고, 설정과 함께 기억되며, 대국마다 저장되지만, 대국에는 아무 영향도 주지 않습니다.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>단축키:
Ctrl+N 새 게임, Ctrl+O 열기, Ctrl+S 저장, Ctrl+Z 무르기, Ctrl+Shift+Z 또는 Ctrl+Y 다시 실행, Ctrl+R 복기, Ctrl+Q 끝내기, F1 도움말. Alt와 메뉴의 밑줄 친 글자를 누르면 그 메뉴가 열립니다.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>나</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>컴퓨터</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>게임(&amp;G)</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>새 게임(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>열기(&amp;O)...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>저장(&amp;S)...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>힌트(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>복기(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>무르기(&amp;T)</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>끝내기(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>설정(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>옵션(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>마스터 컴퓨터(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>초기화(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>도움말(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>정보(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>키와 마스터(&amp;K)</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>둔 수 목록</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>저장 오류!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - 마스터</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>복기할 수가 없습니다.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>복기: %2수 중 %1번째 수</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>복기: 실수를 찾는 중</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>복기를 취소했습니다.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>복기를 마쳤습니다.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>마스터의 시간(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>한 수에 0.1초(&amp;0)</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>한 수에 1초(&amp;1)</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>한 수에 5초(&amp;5)</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>마스터가 생각 중...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>마지막 수 표시(&amp;K)</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>복기 창은 다음 복기부터 새 언어로 표시됩니다.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>다시 실행(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>코치(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>연습(&amp;P)</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>연습 덱이 손상되었습니다. %1(으)로 보관하고 새 덱을 시작했습니다.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>옵션</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>게임 모드 선택...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>점수</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>먼저 만들면 승리</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>내 기호 선택...</translation>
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
            <translation>누가 먼저 둘까요...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>컴퓨터</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>플레이어</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>추가 설정...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>컴퓨터의 생각 보기</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>소리 재생</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>난이도...</translation>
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
            <translation>게임을 다시 시작할까요?</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, 빈 칸</translation>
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
            <translation>연습</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>문제</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>마스터의 판정</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>필승 수순</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>나의 기록</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>필승 수순 보기(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>이전(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>앞으로(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>다음 국면(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>닫기(&amp;C)</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>아직 연습할 국면이 없습니다.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 차례: 이기는 수를 찾으세요</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 차례: 더 좋은 수를 찾으세요</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>칸을 고르세요: 클릭하거나 화살표 키로 옮긴 뒤 Enter를 누르세요.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>마스터가 %1을(를) 판정하는 중...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>정답: %1에 오목이 됩니다.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>정답: %1 다음 %2이(가) %3수째에 이깁니다.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>정답: %1(으)로 버팁니다. %2에게는 그 뒤 강제 승리가 없습니다.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>오답: %1(으)로 버티지만 이기지는 못합니다. 여기에는 이기는 수가 있습니다.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>오답: %1은(는) 집니다. %2이(가) %3수째에 이깁니다.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(답을 덱에 저장하지 못했습니다.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>이 국면에서의 나의 기록: 정답 %1, 오답 %2.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>연습 판</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>내 수 다음 상대의 승리 수순을 판 위에서 한 수씩 보여 줍니다. 또는 내 수가 놓친 승리 수순을 보여 줍니다</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>승리 확률</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>내가 이김</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>컴퓨터가 이김</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>왼쪽과 오른쪽 키로 수를 고르고, Enter로 판에 보여 줍니다</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>실수 또는 놓친 승리</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>완착</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>복기</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>각 수 뒤의 승리 확률(&amp;W):</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>전환점(&amp;U):</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>전환점</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>요약</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>여기서 다시 두기(&amp;T)</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>고른 수를 두기 전 상태로 대국을 되돌립니다</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>닫기(&amp;C)</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>전환점 없음: 어느 쪽도 실수하지 않았습니다.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>필승 수순 보기(&amp;S)</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>고른 수의 강제 승리 수순을 판 위에서 한 수씩 보여 줍니다</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>다음(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>이전(&amp;B)</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>대국으로 돌아가기(&amp;G)</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>필승 수순</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>이것을 연습(&amp;P)</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>고른 수를 두기 전 국면을 연습 창에서 엽니다</translation>
        </message>
    </context>
</TS>
