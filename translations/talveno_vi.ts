<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
            <source>Hint: %1, build (%2)</source>
            <translation>Gợi ý: %1, phát triển (%2)</translation>
        </message>
        <message>
            <source>Master: build (%1)</source>
            <translation>Cao thủ: phát triển (%1)</translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Máy tính chịu thua, %1</translation>
        </message>
    </context>
</TS>
