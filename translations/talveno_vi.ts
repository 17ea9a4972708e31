<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Bàn cờ</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Cột A đến L, hàng 1 đến 12. Phím mũi tên để di chuyển, Enter để đặt quân, Backspace để đi lại.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Dòng trạng thái</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, trống</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, X của bạn</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, O của bạn</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X của máy tính</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O của máy tính</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Danh sách nước đã đi</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Nội dung trợ giúp</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Hình TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, nước đi cuối</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Không đủ số nước đi!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Lỗi mở tệp!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Lỗi trạng thái!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Lỗi chế độ chơi!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Lỗi ký hiệu!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Lỗi nước đi đầu tiên!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Lỗi mức độ!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Lỗi hiển thị suy nghĩ!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Lỗi âm thanh</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Lỗi danh sách nước đi</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Lỗi nước đi trùng lặp</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Lỗi số nước đi</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Lỗi hướng chiến thắng</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Ổ đĩa</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Thư mục</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Tệp</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Tệp %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Lối tắt</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Tệp đặc biệt</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>DỰ ÁN:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>PHIÊN BẢN:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (chưa kiểm thử)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>MÔ TẢ TRÒ CHƠI:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>Trong trò chơi này, bạn lần lượt đánh với máy tính.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Bạn đặt các ký hiệu (X hoặc O) lên bàn cờ 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Ai nối được 5 ký hiệu liên tiếp theo bất kỳ hướng nào trước sẽ thắng. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>MENU TRÒ CHƠI:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Trò chơi</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Ván mới!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Bắt đầu (lại) một ván mới.</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Nếu máy tính phải đi trước, lệnh này sẽ cho máy tính đi.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Mở...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Nạp một thế cờ đã lưu trước đó</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>và hiển thị trạng thái hiện tại lên bàn cờ.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Lưu...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Lưu thế cờ hiện tại của ván.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Thoát!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Thoát khỏi trò chơi.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Cài đặt</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Tùy chọn</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Chọn chế độ chơi ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Tính điểm</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Ai thắng trước</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Tùy chọn này chưa được thực hiện trong phiên bản hiện tại.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Chỉ có "Ai thắng trước" là đang dùng.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Chọn ký hiệu của bạn ...</translation>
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
            <translation>Xác định ký hiệu ưa thích của người chơi.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Ai đi nước đầu tiên ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Máy tính</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Người chơi</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Xác định ai đi nước đầu tiên.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Mức độ khó ...</translation>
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
            <translation>Xác định độ khó của trò chơi.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Cài đặt thêm ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Hiện suy nghĩ của máy tính</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Xác định có hiển thị suy nghĩ của máy tính hay không.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Phát âm thanh</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Lệnh này chưa được thực hiện trong phiên bản hiện tại.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Đặt lại!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Khôi phục các cài đặt mặc định của trò chơi.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Trợ giúp</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Giới thiệu</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Thông tin về trò chơi và tác giả.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Trợ giúp</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Phần trợ giúp này.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>MẸO VÀ THỦ THUẬT:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Hãy thử nhấn vào một nước bất kỳ trong danh sách nước đi</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Hãy thử nhấn chuột phải lên bàn cờ</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>BÁO LỖI:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Vui lòng báo mọi lỗi cho tác giả.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Ngôn ngữ</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>Ngôn ngữ của &amp;hệ thống</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 tạo năm tại %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 đi %2: bốn; %3 phải chặn tại %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 đi %2: bốn và ba mở; %3 phải chặn tại %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 đi %2: bốn mở; %3 đáp lại tại %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 đi %2: hai ba mở; %3 đáp lại tại %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 đi %2: ba mở; %3 đáp lại tại %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 đi %2; %3 đáp lại tại %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Xác nhận</translation>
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
            <translation>Nước đi ngẫu nhiên</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Tránh bị chiếu hết sau 1 nước</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Chiếu hết sau 2 nước</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Tránh bị chiếu hết sau 2 nước</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Chiếu hết sau 3 nước</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Tránh bị chiếu hết sau 3 nước</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Chuẩn bị chiếu hết sau 3 nước</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Phá thế chuẩn bị chiếu hết sau 3 nước</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Chuẩn bị chiếu hết sau 2 nước</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Phá thế chuẩn bị chiếu hết sau 2 nước</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Chuẩn bị chiếu hết sau 1 nước</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Phá thế chuẩn bị chiếu hết sau 1 nước</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Nước đi đơn giản!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Không ai thắng!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Máy tính thắng!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Người chơi thắng!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Gợi ý: không có nước nào để gợi ý</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Cao thủ: năm</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Gợi ý: %1, năm</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Cao thủ: chặn bốn</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Gợi ý: %1, chặn bốn</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Cao thủ: chặn ba mở</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Gợi ý: %1, chặn ba mở</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Cao thủ: chặn các đe dọa</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Gợi ý: %1, chặn các đe dọa</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Cao thủ: đòn kép</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Gợi ý: %1, đòn kép</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Cao thủ: chặn đòn kép</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Gợi ý: %1, chặn đòn kép</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Cao thủ: bốn</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Gợi ý: %1, bốn</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Cao thủ: ba mở</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Gợi ý: %1, ba mở</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Cao thủ: phòng thủ tốt nhất</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Gợi ý: %1, phòng thủ tốt nhất</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Gợi ý: %1, thắng sau %n nước</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Cao thủ: thắng sau %n nước</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Máy tính chịu thua, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Cao thủ: phát triển, cân bằng</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Gợi ý: %1, phát triển, cân bằng</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Cao thủ: phát triển, bạn hơi dẫn trước</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Gợi ý: %1, phát triển, bạn hơi dẫn trước</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Cao thủ: phát triển, bạn hơi bị dẫn</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Gợi ý: %1, phát triển, bạn hơi bị dẫn</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Cao thủ: phát triển, bạn đang dẫn trước</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Gợi ý: %1, phát triển, bạn đang dẫn trước</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Cao thủ: phát triển, bạn đang bị dẫn</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Gợi ý: %1, phát triển, bạn đang bị dẫn</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Cao thủ: phát triển, bạn dẫn trước rõ rệt</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Gợi ý: %1, phát triển, bạn dẫn trước rõ rệt</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Cao thủ: phát triển, bạn bị dẫn xa</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Gợi ý: %1, phát triển, bạn bị dẫn xa</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Cao thủ: thua, đang phòng thủ</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>chặn bốn</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>chặn ba mở</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>chặn các đe dọa</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>chặn đòn kép</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Gợi ý: %1, bốn, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Gợi ý: %1, ba mở, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Gợi ý: %1, đòn kép, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, thắng sau %n nước</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, tạo năm</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, chặn bốn</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, chặn ba mở</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, chặn các đe dọa</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, tạo đòn kép</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, chặn đòn kép</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, tạo bốn</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, tạo ba mở</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, phòng thủ tốt nhất</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 lỗi</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n lỗi</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 nước thiếu chính xác</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n nước thiếu chính xác</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 cơ hội thắng</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n cơ hội thắng</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Bạn mắc %1 và %2, và bỏ lỡ %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>máy tính mắc %1 và %2, và bỏ lỡ %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Bạn mắc %1 và bỏ lỡ %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>máy tính mắc %1 và bỏ lỡ %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Bạn bỏ lỡ %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>máy tính bỏ lỡ %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Bạn mắc %1 và %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>máy tính mắc %1 và %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Bạn mắc %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>máy tính mắc %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Bạn không mắc lỗi nào</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>máy tính không mắc lỗi nào</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Nước %1, %2 của bạn</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Nước %1, %2 của máy tính</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 bỏ lỡ năm tại %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 bỏ lỡ chiến thắng sau %n nước bằng %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: một lỗi; giờ %2 thắng chắc sau 1 nước.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: một lỗi; giờ %2 thắng chắc sau %n nước.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: một lỗi; giờ %2 tạo năm ở nước tiếp theo. Tốt hơn là %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: một lỗi; giờ %2 thắng chắc sau %n nước. Tốt hơn là %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: thiếu chính xác. Tốt hơn là %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: một nước tốt.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: nước tốt nhất.</translation>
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
            <translation>Giới thiệu</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>trân trọng giới thiệu:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Phiên bản 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Lập trình: Nhóm TALVENO</translation>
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
            <translation>Ở đây bạn đã có nước thắng.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Nước đi này để máy tính thắng chắc chắn.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Nước đi tốt hơn: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>Đ&amp;i lại</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>Chơi tiế&amp;p</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Huấn luyện viên</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Trợ giúp</translation>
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
            <translation>CAO THỦ:
Cài đặt &gt; Máy Cao thủ cho Cao thủ, một người chơi biết tính trước, trả lời thay cho máy theo cấp độ; khi đó tiêu đề là "TALVENO - Cao thủ". "Cao thủ: thua, đang phòng thủ" nghĩa là nó không thể chặn bạn nữa nhưng vẫn đánh tiếp.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>GỢI Ý:
Trò chơi &gt; Gợi ý, hoặc H trên bàn cờ: một đĩa xanh lá đánh dấu nước đi tốt nhất của Cao thủ cho bạn và dòng trạng thái cho biết lý do. Không có quân cờ nào được đặt.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>PHÍM:
Trên bàn cờ, các phím mũi tên, Home, End, Page Up và Page Down di chuyển con trỏ; Enter hoặc Space đặt quân cờ của bạn, Backspace đi lại. Tab chuyển sang Danh sách nước đã đi, nơi các phím di chuyển đó phát lại một nước, và quay lại.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>THU PHÓNG:
Bàn cờ, danh sách và dòng trạng thái lớn lên theo cửa sổ, sắc nét ở mọi tỷ lệ hiển thị.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>CÀI ĐẶT ĐƯỢC GHI NHỚ:
Các tùy chọn, Cao thủ, kích thước và trạng thái phóng to của cửa sổ được giữ cho lần khởi động sau; Cài đặt &gt; Đặt lại! khôi phục mặc định.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Phím và Cao thủ</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Nội dung Phím và Cao thủ</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>THỜI GIAN CAO THỦ:
Cài đặt &gt; Thời gian Cao thủ cho Cao thủ 0,1 giây, 1 giây hoặc 5 giây mỗi nước. Cửa sổ vẫn dùng được khi nó suy nghĩ: dòng trạng thái ghi "Cao thủ đang suy nghĩ ...", một cú nhấp lên bàn cờ sẽ chờ, còn Đi lại, Ván mới!, Mở và Đặt lại! dừng việc suy nghĩ.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>XEM LẠI VÁN:
Trò chơi &gt; Xem lại ván, hoặc Ctrl+R, cho Cao thủ đánh giá từng nước của ván; Esc để hủy. Cửa sổ của nó vẽ cơ hội thắng của bạn và chỉ ra các bước ngoặt; nước được chọn hiện trên bàn cờ, và "Thử lại từ đây" đưa ván về ngay trước một lỗi của bạn.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>CÀI ĐẶT KHÁC:
Cài đặt &gt; Đánh dấu nước đi cuối đặt một góc nhỏ màu cam lên quân cờ vừa đi; Cài đặt &gt; Ngôn ngữ chọn ngôn ngữ của cửa sổ.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>TÍNH ĐIỂM VÀ ÂM THANH:
"Tính điểm" và "Phát âm thanh" trong Tùy chọn được giữ như trò chơi vẫn luôn có: có để chọn, được lưu cùng cài đặt và cùng mỗi ván, nhưng không thay đổi gì trong khi chơi.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>PHÍM TẮT:
Ctrl+N Ván mới!, Ctrl+O Mở, Ctrl+S Lưu, Ctrl+Z Đi lại, Ctrl+Shift+Z hoặc Ctrl+Y Làm lại nước đi, Ctrl+R Xem lại ván, Ctrl+Q Thoát!, F1 Trợ giúp. Alt cùng chữ cái gạch chân của một menu sẽ mở menu đó.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Trò chơi</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Ván mới!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Mở ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Lưu ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Gợi ý</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>Đ&amp;i lại</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Thoát!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Cài đặt</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Tùy chọn</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>Máy &amp;Cao thủ</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>Đặt &amp;lại!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Trợ &amp;giúp</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>Giới &amp;thiệu</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Danh sách nước đã đi</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Lỗi lưu tệp!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Phím và Cao thủ</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Cao thủ</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Xem lại ván</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Không có nước đi nào để xem lại.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Đang xem lại: nước đi %1 trên %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Đang xem lại: kiểm tra các lỗi</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Đã hủy xem lại.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Đã xem lại xong.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>Thời &amp;gian Cao thủ</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 giây mỗi nước đi</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 giây mỗi nước đi</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 giây mỗi nước đi</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Cao thủ đang suy nghĩ ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Bạn</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Máy</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Đánh &amp;dấu nước đi cuối</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Cửa sổ Xem lại sẽ hiển thị ngôn ngữ mới từ lần xem lại tiếp theo.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Làm lại &amp;nước đi</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Huấn luyện viên</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>Luyện tậ&amp;p</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Bộ bài luyện tập đã bị hỏng. Nó được giữ lại thành %1, và một bộ mới đã được tạo.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Tùy chọn</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Chọn chế độ chơi ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Tính điểm</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Ai thắng trước</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Chọn ký hiệu của bạn ...</translation>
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
            <translation>Ai đi nước đầu tiên ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Máy tính</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Người chơi</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Cài đặt thêm ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Hiện suy nghĩ của máy tính</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Phát âm thanh</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Mức độ khó ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Bắt đầu lại ván cờ?</translation>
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
            <translation>%1, trống</translation>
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
            <translation>Luyện tập</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Câu hỏi</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Phán quyết của Cao thủ</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Đường thắng</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Thành tích của bạn</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Xem cách thắng</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Lùi</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Tiến</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>Thế cờ tiế&amp;p theo</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Đón&amp;g</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Chưa có thế cờ nào để luyện tập.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>%1 đi: hãy tìm đường thắng</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>%1 đi: hãy tìm nước đi tốt hơn</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Chọn một ô: bấm vào ô đó, hoặc di chuyển bằng các phím mũi tên rồi nhấn Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Cao thủ đang xét %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Đúng: %1 tạo năm.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Đúng: sau %1, %2 thắng ở nước thứ %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Đúng: %1 giữ được; %2 không còn đường thắng bắt buộc.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Sai: %1 giữ được nhưng không thắng. Ở đây có đường thắng.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Sai: %1 thua; %2 thắng ở nước thứ %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Không thể lưu câu trả lời vào bộ bài.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Thành tích của bạn ở thế cờ này: %1 đúng, %2 sai.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Bàn cờ luyện tập</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Đi từng bước trên bàn cờ đường thắng của đối phương sau nước đi của bạn, hoặc đường thắng mà nước đi của bạn đã bỏ lỡ</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Cơ hội thắng</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Bạn thắng</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Máy tính thắng</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Trái và Phải chọn một nước đi, Enter hiển thị nó trên bàn cờ</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Lỗi hoặc bỏ lỡ chiến thắng</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Nước thiếu chính xác</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Xem lại ván</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Cơ hội thắng sau mỗi nước đi:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Bước ngoặt:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Bước ngoặt</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Tóm tắt</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Thử lại từ đây</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Đưa ván cờ về thế cờ trước nước đi đã chọn</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Đón&amp;g</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Không có bước ngoặt: không bên nào mắc lỗi.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Xem cách thắng</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Đi từng bước trên bàn cờ đường thắng bắt buộc của nước đã chọn</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Tiếp</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Lùi</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Quay về &amp;ván cờ</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Đường thắng</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>Luyện thế &amp;này</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Mở thế cờ trước nước đi đã chọn trong cửa sổ luyện tập</translation>
        </message>
    </context>
</TS>
