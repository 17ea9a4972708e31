<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>لوحة اللعب</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>الأعمدة من A إلى L، والصفوف من 1 إلى 12. مفاتيح الأسهم تحرّك، وEnter يضع حجرًا، وBackspace يتراجع.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>سطر الحالة</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1، فارغة</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1، X الخاص بك</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1، O الخاص بك</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1، X الخاص بالحاسوب</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1، O الخاص بالحاسوب</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>قائمة النقلات الملعوبة</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>نص المساعدة</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>صورة TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1، آخر نقلة</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>عدد النقلات غير كافٍ!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>خطأ في الفتح!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>خطأ في الحالة!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>خطأ في نمط اللعب!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>خطأ في العلامة!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>خطأ في النقلة الأولى!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>خطأ في المستوى!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>خطأ في عرض التفكير!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>خطأ في الأصوات</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>خطأ في قائمة النقلات</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>خطأ: نقلات مكررة</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>خطأ في عدد النقلات</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>خطأ في اتجاه الفوز</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>محرك أقراص</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>مجلد</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ملف</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>ملف %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>اختصار</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>ملف خاص</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>المشروع:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>الإصدار:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (غير مُختبَر)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>وصف اللعبة:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>في هذه اللعبة تلعب ضد الحاسوب بالتناوب.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>تضع العلامات (X أو O) على لوحة اللعب ذات 12 × 12 خانة.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>يفوز من يصل أولًا 5 علامات متتالية في أي اتجاه. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>قائمة اللعبة:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.لعبة</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.جديدة!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>تبدأ لعبة جديدة (أو تعيد بدأها).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>إن كان على الحاسوب أن يبدأ، فإن هذا الأمر يجعله يلعب نقلته.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.فتح...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>تحمّل وضع لعبة محفوظًا من قبل</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>وتعرضه على لوحة اللعب.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.حفظ...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>تحفظ الوضع الحالي للعبة.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.خروج!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>تُنهي اللعبة.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.إعدادات</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.خيارات</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- اختر نمط اللعب...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) النقاط</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) الأسبق يفوز</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>هذا المفتاح غير مُنفَّذ في الإصدار الحالي من اللعبة.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>الخيار "الأسبق يفوز" وحده مفعّل.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- اختر علامتك ...</translation>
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
            <translation>تحدد علامة اللاعب.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- من يلعب النقلة الأولى ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) الحاسوب</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) اللاعب</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>تحدد من يلعب النقلة الأولى.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- مستوى الصعوبة ...</translation>
        </message>
        <message>
            <source>( ) 50 %</source>
            <translation>( ) 50%</translation>
        </message>
        <message>
            <source>( ) 60 %</source>
            <translation>( ) 60%</translation>
        </message>
        <message>
            <source>( ) 70 %</source>
            <translation>( ) 70%</translation>
        </message>
        <message>
            <source>( ) 80 %</source>
            <translation>( ) 80%</translation>
        </message>
        <message>
            <source>( ) 90 %</source>
            <translation>( ) 90%</translation>
        </message>
        <message>
            <source>(*) 100 %</source>
            <translation>(*) 100%</translation>
        </message>
        <message>
            <source>Determines the game difficulty.</source>
            <translation>تحدد صعوبة اللعبة.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- إعدادات إضافية ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] إظهار تفكير الحاسوب</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>تحدد ما إذا كان تفكير الحاسوب يُعرض أم لا.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] تشغيل الأصوات</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>هذا الأمر غير مُنفَّذ في الإصدار الحالي من اللعبة.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.إعادة الضبط!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>تعيد الإعدادات الافتراضية للعبة.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.مساعدة</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.حول</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>معلومات عن اللعبة ومؤلفها.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.مساعدة</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>هذه المساعدة.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>نصائح وحيل:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>جرّب النقر على أي سطر في قائمة النقلات</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>جرّب النقر بزر الفأرة الأيمن على لوحة اللعب</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>الإبلاغ عن الأخطاء:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>يُرجى إبلاغ المؤلف بأي أخطاء.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>ال&amp;لغة</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>لغة ال&amp;نظام</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 يصنع خماسية في %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 يلعب %2: رباعية؛ على %3 أن يسد في %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 يلعب %2: رباعية وثلاثية مفتوحة؛ على %3 أن يسد في %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 يلعب %2: رباعية مفتوحة؛ %3 يرد في %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 يلعب %2: ثلاثيتان مفتوحتان؛ %3 يرد في %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 يلعب %2: ثلاثية مفتوحة؛ %3 يرد في %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 يلعب %2؛ %3 يرد في %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>تأكيد</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <translation>RTL</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>Random move</source>
            <translation>نقلة عشوائية</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>تجنّب الكش خلال نقلة واحدة</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>كش خلال نقلتين</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>تجنّب الكش خلال نقلتين</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>كش خلال 3 نقلات</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>تجنّب الكش خلال 3 نقلات</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>تحضير كش خلال 3 نقلات</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>إفساد كش مُحضَّر خلال 3 نقلات</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>تحضير كش خلال نقلتين</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>إفساد كش مُحضَّر خلال نقلتين</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>تحضير كش خلال نقلة واحدة</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>إفساد كش مُحضَّر خلال نقلة واحدة</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>نقلة بسيطة!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>لا فائز!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>فاز الحاسوب!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>فاز اللاعب!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>تلميح: لا نقلة لاقتراحها</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>الأستاذ: خماسية</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>تلميح: %1، خماسية</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>الأستاذ: سد الرباعية</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>تلميح: %1، سد الرباعية</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>الأستاذ: إيقاف الثلاثية المفتوحة</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>تلميح: %1، إيقاف الثلاثية المفتوحة</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>الأستاذ: إيقاف التهديدات</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>تلميح: %1، إيقاف التهديدات</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>الأستاذ: تهديد مزدوج</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>تلميح: %1، تهديد مزدوج</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>الأستاذ: إيقاف التهديد المزدوج</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>تلميح: %1، إيقاف التهديد المزدوج</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>الأستاذ: رباعية</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>تلميح: %1، رباعية</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>الأستاذ: ثلاثية مفتوحة</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>تلميح: %1، ثلاثية مفتوحة</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>الأستاذ: أفضل دفاع</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>تلميح: %1، أفضل دفاع</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>الأستاذ: بناء، متعادل</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>تلميح: %1، بناء، متعادل</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>الأستاذ: بناء، أنت متقدم قليلًا</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>تلميح: %1، بناء، أنت متقدم قليلًا</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>الأستاذ: بناء، أنت متأخر قليلًا</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>تلميح: %1، بناء، أنت متأخر قليلًا</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>الأستاذ: بناء، أنت متقدم</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>تلميح: %1، بناء، أنت متقدم</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>الأستاذ: بناء، أنت متأخر</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>تلميح: %1، بناء، أنت متأخر</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>الأستاذ: بناء، أنت متقدم بفارق كبير</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>تلميح: %1، بناء، أنت متقدم بفارق كبير</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>الأستاذ: بناء، أنت متأخر بفارق كبير</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>تلميح: %1، بناء، أنت متأخر بفارق كبير</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>الأستاذ: خاسر، يدافع</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>تلميح: %1، فوز خلال %n نقلة</numerusform>
                <numerusform>تلميح: %1، فوز خلال نقلة واحدة</numerusform>
                <numerusform>تلميح: %1، فوز خلال نقلتين</numerusform>
                <numerusform>تلميح: %1، فوز خلال %n نقلات</numerusform>
                <numerusform>تلميح: %1، فوز خلال %n نقلة</numerusform>
                <numerusform>تلميح: %1، فوز خلال %n نقلة</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>الأستاذ: فوز خلال %n نقلة</numerusform>
                <numerusform>الأستاذ: فوز خلال نقلة واحدة</numerusform>
                <numerusform>الأستاذ: فوز خلال نقلتين</numerusform>
                <numerusform>الأستاذ: فوز خلال %n نقلات</numerusform>
                <numerusform>الأستاذ: فوز خلال %n نقلة</numerusform>
                <numerusform>الأستاذ: فوز خلال %n نقلة</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>الحاسوب يستسلم، %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>تسد الرباعية</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>توقف الثلاثية المفتوحة</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>توقف التهديدات</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>توقف التهديد المزدوج</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>تلميح: %1، رباعية، %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>تلميح: %1، ثلاثية مفتوحة، %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>تلميح: %1، تهديد مزدوج، %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>، التي تفوز خلال %n نقلة</numerusform>
                <numerusform>، التي تفوز خلال نقلة واحدة</numerusform>
                <numerusform>، التي تفوز خلال نقلتين</numerusform>
                <numerusform>، التي تفوز خلال %n نقلات</numerusform>
                <numerusform>، التي تفوز خلال %n نقلة</numerusform>
                <numerusform>، التي تفوز خلال %n نقلة</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>، التي تصنع خماسية</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>، التي تسد الرباعية</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>، التي توقف الثلاثية المفتوحة</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>، التي توقف التهديدات</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>، التي تصنع تهديدًا مزدوجًا</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>، التي توقف التهديد المزدوج</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>، التي تصنع رباعية</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>، التي تصنع ثلاثية مفتوحة</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>، أفضل دفاع</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>خطأً واحدًا</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n خطأ</numerusform>
                <numerusform>خطأً واحدًا</numerusform>
                <numerusform>خطأين</numerusform>
                <numerusform>%n أخطاء</numerusform>
                <numerusform>%n خطأً</numerusform>
                <numerusform>%n خطأ</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>نقلة واحدة غير دقيقة</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n نقلة غير دقيقة</numerusform>
                <numerusform>نقلة واحدة غير دقيقة</numerusform>
                <numerusform>نقلتين غير دقيقتين</numerusform>
                <numerusform>%n نقلات غير دقيقة</numerusform>
                <numerusform>%n نقلة غير دقيقة</numerusform>
                <numerusform>%n نقلة غير دقيقة</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>فرصة فوز واحدة</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n فرصة فوز</numerusform>
                <numerusform>فرصة فوز واحدة</numerusform>
                <numerusform>فرصتي فوز</numerusform>
                <numerusform>%n فرص فوز</numerusform>
                <numerusform>%n فرصة فوز</numerusform>
                <numerusform>%n فرصة فوز</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>ارتكبتَ %1 و%2، وأضعتَ %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>ارتكب الحاسوب %1 و%2، وأضاع %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>ارتكبتَ %1 وأضعتَ %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>ارتكب الحاسوب %1 وأضاع %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>أضعتَ %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>أضاع الحاسوب %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>ارتكبتَ %1 و%2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>ارتكب الحاسوب %1 و%2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>ارتكبتَ %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>ارتكب الحاسوب %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>لم ترتكب أي خطأ</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>لم يرتكب الحاسوب أي خطأ</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>النقلة %1، %2 الخاصة بك</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>النقلة %1، %2 الخاصة بالحاسوب</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 أضاعت الخماسية في %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 أضاعت فوزًا خلال %n نقلة بـ %2.</numerusform>
                <numerusform>%1 أضاعت فوزًا خلال نقلة واحدة بـ %2.</numerusform>
                <numerusform>%1 أضاعت فوزًا خلال نقلتين بـ %2.</numerusform>
                <numerusform>%1 أضاعت فوزًا خلال %n نقلات بـ %2.</numerusform>
                <numerusform>%1 أضاعت فوزًا خلال %n نقلة بـ %2.</numerusform>
                <numerusform>%1 أضاعت فوزًا خلال %n نقلة بـ %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: خطأ؛ الآن يفوز %2 حتمًا خلال نقلة واحدة.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال %n نقلة.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال نقلة واحدة.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال نقلتين.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال %n نقلات.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال %n نقلة.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال %n نقلة.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: خطأ؛ الآن يصنع %2 خماسية بنقلته التالية. الأفضل كان %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال %n نقلة. الأفضل كان %3%4.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال نقلة واحدة. الأفضل كان %3%4.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال نقلتين. الأفضل كان %3%4.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال %n نقلات. الأفضل كان %3%4.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال %n نقلة. الأفضل كان %3%4.</numerusform>
                <numerusform>%1: خطأ؛ الآن يفوز %2 حتمًا خلال %n نقلة. الأفضل كان %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: نقلة غير دقيقة. الأفضل كان %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: نقلة جيدة.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: أفضل نقلة.</translation>
        </message>
        <message>
            <source>%1; %2.</source>
            <translation>%1؛ %2.</translation>
        </message>
    </context>
    <context>
        <name>talveno::AboutBox</name>
        <message>
            <source>About</source>
            <translation>حول</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>يقدّم:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>الإصدار 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>برمجة: فريق TALVENO</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>كان لديك فوز هنا.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>هذه النقلة تتيح للحاسوب فوزًا محتومًا.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>نقلة أفضل: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;رجوع عن النقلة</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;تابع اللعب</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>المدرّب</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>مساعدة</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>الأستاذ:
الإعدادات &gt; حاسوب الأستاذ يجعل الأستاذ، وهو لاعب يحسب النقلات مسبقًا، يردّ بدلًا من الحاسوب ذي المستوى؛ ويصبح العنوان عندها "TALVENO - الأستاذ". وعبارة "الأستاذ: خاسر، يدافع" تعني أنه لم يعد قادرًا على إيقافك لكنه يواصل اللعب.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>تلميح:
لعبة &gt; تلميح، أو H على اللوحة: قرص أخضر يعلّم أفضل نقلة يراها الأستاذ لك، ويقول سطر الحالة السبب. لا يوضع أي حجر.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>المفاتيح:
على اللوحة تحرّك مفاتيح الأسهم وHome وEnd وPage Up وPage Down المؤشر؛ ويضع Enter أو المسافة حجرك، ويتراجع Backspace. وينتقل Tab إلى قائمة النقلات الملعوبة، حيث تعيد مفاتيح التحريك نفسها عرض نقلة، ثم يعود.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>التكبير:
تكبر اللوحة والقائمة وسطر الحالة مع النافذة، وتبقى حادة في كل مقياس للشاشة.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>الإعدادات المحفوظة:
تُحفظ الخيارات والأستاذ وحجم النافذة وحالة تكبيرها للتشغيل التالي؛ والإعدادات &gt; إعادة الضبط! تعيد القيم الافتراضية.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>المفاتيح والأستاذ</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>نص المفاتيح والأستاذ</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>وقت الأستاذ:
الإعدادات &gt; وقت الأستاذ يمنح الأستاذ 0.1 ثانية أو ثانية واحدة أو 5 ثوانٍ لكل نقلة. تبقى النافذة مستجيبة وهو يفكر: يقول سطر الحالة "الأستاذ يفكر ..."، وتنتظر النقرة على اللوحة، ويوقف التفكير كلٌّ من رجوع عن النقلة وجديدة! وفتح وإعادة الضبط!.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>المراجعة:
لعبة &gt; مراجعة، أو Ctrl+R، تجعل الأستاذ يحكم على كل نقلة في المباراة؛ ويلغيها Escape. ترسم نافذتها فرصك في الفوز وتسمّي نقاط التحول؛ وتُعرض النقلة المختارة على اللوحة، ويعيد "حاول مجددًا من هنا" المباراة إلى ما قبل أحد أخطائك مباشرة.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>إعدادات أخرى:
الإعدادات &gt; علّم آخر نقلة يضع زاوية برتقالية صغيرة على آخر حجر لُعب؛ والإعدادات &gt; اللغة يختار لغة النافذة.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>النقاط والأصوات:
يبقى "النقاط" و"تشغيل الأصوات" في الخيارات كما كانا دائمًا في اللعبة: معروضين ومحفوظين مع الإعدادات ومع كل مباراة، لكنهما لا يغيّران شيئًا في اللعب.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>الاختصارات:
Ctrl+N جديدة!، Ctrl+O فتح، Ctrl+S حفظ، Ctrl+Z رجوع عن النقلة، Ctrl+Shift+Z أو Ctrl+Y إعادة النقلة، Ctrl+R مراجعة، Ctrl+Q خروج!، F1 مساعدة. ويفتح Alt مع الحرف المسطّر في اسم قائمةٍ تلك القائمة.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>أنت</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>حاسوب</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;لعبة</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;جديدة!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;فتح ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;حفظ ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;تلميح</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;مراجعة</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;رجوع عن النقلة</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;خروج!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;إعدادات</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;خيارات</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>حاسوب ال&amp;أستاذ</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>إعادة ال&amp;ضبط!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;مساعدة</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;حول</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;المفاتيح والأستاذ</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>قائمة النقلات الملعوبة</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>خطأ في الحفظ!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - الأستاذ</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>لا توجد نقلة لمراجعتها.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>المراجعة: النقلة %1 من %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>المراجعة: البحث عن الأخطاء</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>أُلغيت المراجعة.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>اكتملت المراجعة.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;وقت الأستاذ</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0.1 ث لكل نقلة</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 ث لكل نقلة</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 ث لكل نقلة</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>الأستاذ يفكر ...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>&amp;علّم آخر نقلة</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>تعرض نافذة المراجعة اللغة الجديدة بدءًا من المراجعة التالية.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>&amp;إعادة النقلة</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>ال&amp;مدرّب</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>ت&amp;دريب</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>كانت مجموعة التدريب تالفة. حُفظت باسم %1، وبُدئت مجموعة جديدة.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>خيارات</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>اختر نمط اللعب ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>النقاط</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>الأسبق يفوز</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>اختر علامتك ...</translation>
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
            <translation>من يلعب النقلة الأولى ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>الحاسوب</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>اللاعب</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>إعدادات إضافية ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>إظهار تفكير الحاسوب</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>تشغيل الأصوات</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>مستوى الصعوبة ...</translation>
        </message>
        <message>
            <source>50 %</source>
            <translation>50%</translation>
        </message>
        <message>
            <source>60 %</source>
            <translation>60%</translation>
        </message>
        <message>
            <source>70 %</source>
            <translation>70%</translation>
        </message>
        <message>
            <source>80 %</source>
            <translation>80%</translation>
        </message>
        <message>
            <source>90 %</source>
            <translation>90%</translation>
        </message>
        <message>
            <source>100 %</source>
            <translation>100%</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>أتريد إعادة بدء اللعبة؟</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1، فارغة</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1، %2</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeWindow</name>
        <message>
            <source>Practice</source>
            <translation>تدريب</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>السؤال</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>حكم الأستاذ</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>سلسلة الفوز</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>سجلك</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;عرض الفوز</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>ال&amp;سابق</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>إلى ال&amp;أمام</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>الوضع ال&amp;تالي</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>إ&amp;غلاق</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>لا يوجد بعد أي وضع للتدريب.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>دور %1: اعثر على الفوز</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>دور %1: اعثر على نقلة أفضل</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>اختر خانة: انقر عليها، أو انتقل إليها بمفاتيح الأسهم واضغط Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>الأستاذ يحكم على %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>صحيح: %1 يصنع خماسية.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>صحيح: بعد %1 يفوز %2 في النقلة %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>صحيح: %1 يصمد؛ ليس لدى %2 بعده فوز إجباري.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>خطأ: %1 يصمد لكنه لا يفوز. هنا يوجد فوز.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>خطأ: %1 يخسر؛ يفوز %2 في النقلة %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(تعذّر حفظ الإجابة في المجموعة.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>سجلك في هذا الوضع: %1 صحيحة، %2 خاطئة.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>لوحة التدريب</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>يلعب على اللوحة خطوة بخطوة فوز الخصم بعد نقلتك، أو الفوز الذي فوّتته نقلتك</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>فرص الفوز</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>أنت تفوز</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>الحاسوب يفوز</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>اليسار واليمين يختاران نقلة، وEnter يعرضها على اللوحة</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>خطأ أو فوز ضائع</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>نقلة غير دقيقة</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>مراجعة</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;فرص الفوز بعد كل نقلة:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>نقاط ال&amp;تحول:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>نقاط التحول</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>الملخص</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;حاول مجددًا من هنا</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>يعيد اللعبة إلى الوضع الذي سبق النقلة المختارة</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>إ&amp;غلاق</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>لا نقاط تحول: لم يخطئ أي من الطرفين.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;عرض الفوز</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>يلعب الفوز الإجباري للنقلة المختارة على اللوحة خطوة بخطوة</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>التال&amp;ي</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>ال&amp;سابق</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>العودة إلى ال&amp;لعبة</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>سلسلة الفوز</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>تد&amp;رّب على هذا</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>يفتح الوضع الذي سبق النقلة المختارة في نافذة التدريب</translation>
        </message>
    </context>
</TS>
