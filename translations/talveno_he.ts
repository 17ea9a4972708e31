<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>לוח המשחק</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>עמודות A עד L, שורות 1 עד 12. מקשי החיצים מזיזים, Enter מניח אבן, Backspace מבטל מהלך.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>שורת המצב</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, ריקה</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, ה-X שלך</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, ה-O שלך</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, ה-X של המחשב</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, ה-O של המחשב</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>רשימת המהלכים ששוחקו</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>טקסט העזרה</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>תמונת TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, המהלך האחרון</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>אין מספיק מהלכים!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>שגיאה בפתיחה!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>שגיאת מצב!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>שגיאה במצב המשחק!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>שגיאה בסימן!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>שגיאה במהלך הראשון!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>שגיאה ברמה!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>שגיאה בהצגת החשיבה!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>שגיאה בצלילים</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>שגיאה ברשימת המהלכים</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>שגיאה: מהלכים כפולים</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>שגיאה במספר המהלכים</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>שגיאה בכיוון הניצחון</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>כונן</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>תיקייה</translation>
        </message>
        <message>
            <source>File</source>
            <translation>קובץ</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>קובץ %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>קיצור דרך</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>קובץ מיוחד</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>פרויקט:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>גרסה:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (לא נבדקה)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>תיאור המשחק:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>במשחק הזה אתה משחק נגד המחשב, לסירוגין.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>אתה מניח את הסימנים (X או O) על לוח המשחק בגודל 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>המנצח הוא מי שמחבר ראשון 5 סימנים רצופים בכל כיוון. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>תפריט המשחק:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.משחק</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.חדש!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>מתחיל משחק חדש (או מחדש).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>אם המחשב צריך להתחיל, הפקודה הזו גורמת למחשב לבצע את המהלך שלו.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.פתיחה...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>טוען מצב משחק שנשמר קודם</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>ומציג אותו על לוח המשחק.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.שמירה...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>שומר את המצב הנוכחי של המשחק.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.יציאה!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>יוצא מהמשחק.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.הגדרות</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.אפשרויות</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- בחר מצב משחק...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) ניקוד</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) הראשון מנצח</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>המתג הזה אינו ממומש בגרסה הנוכחית של המשחק.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>רק "הראשון מנצח" פעיל.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- בחר את הסימן שלך ...</translation>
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
            <translation>קובע את הסימן של השחקן.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- מי משחק ראשון ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) מחשב</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) שחקן</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>קובע מי מבצע את המהלך הראשון.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- רמת קושי ...</translation>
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
            <translation>קובע את רמת הקושי של המשחק.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- הגדרות נוספות ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] הצג את חשיבת המחשב</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>קובע אם חשיבת המחשב תוצג או לא.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] השמע צלילים</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>הפקודה הזו אינה ממומשת בגרסה הנוכחית של המשחק.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.איפוס!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>מחזיר את הגדרות ברירת המחדל של המשחק.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.עזרה</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.אודות</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>מידע על המשחק ועל המחבר.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.עזרה</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>העזרה הזו.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>טיפים וטריקים:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>נסה ללחוץ על שורה כלשהי ברשימת המהלכים</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>נסה ללחוץ בכפתור העכבר הימני על לוח המשחק</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>דיווח על באגים:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>נא לדווח על באגים למחבר.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;שפה</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>שפת ה&amp;מערכת</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 משלים חמישייה ב־%2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 משחק %2: רביעייה; %3 חייב לחסום ב־%4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 משחק %2: רביעייה ושלישייה פתוחה; %3 חייב לחסום ב־%4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 משחק %2: רביעייה פתוחה; %3 עונה ב־%4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 משחק %2: שתי שלישיות פתוחות; %3 עונה ב־%4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 משחק %2: שלישייה פתוחה; %3 עונה ב־%4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 משחק %2; %3 עונה ב־%4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>אישור</translation>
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
            <translation>מהלך אקראי</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>מניעת מט במהלך אחד</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>מט בשני מהלכים</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>מניעת מט בשני מהלכים</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>מט ב-3 מהלכים</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>מניעת מט ב-3 מהלכים</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>הכנת מט ב-3 מהלכים</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>שבירת מט מוכן ב-3 מהלכים</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>הכנת מט בשני מהלכים</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>שבירת מט מוכן בשני מהלכים</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>הכנת מט במהלך אחד</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>שבירת מט מוכן במהלך אחד</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>מהלך פשוט!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>אין מנצח!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>המחשב ניצח!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>השחקן ניצח!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>רמז: אין מהלך להציע</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>המאסטר: חמישייה</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>רמז: %1, חמישייה</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>המאסטר: חסימת רביעייה</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>רמז: %1, חסימת רביעייה</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>המאסטר: עצירת שלישייה פתוחה</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>רמז: %1, עצירת שלישייה פתוחה</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>המאסטר: עצירת איומים</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>רמז: %1, עצירת איומים</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>המאסטר: איום כפול</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>רמז: %1, איום כפול</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>המאסטר: עצירת איום כפול</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>רמז: %1, עצירת איום כפול</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>המאסטר: רביעייה</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>רמז: %1, רביעייה</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>המאסטר: שלישייה פתוחה</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>רמז: %1, שלישייה פתוחה</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>המאסטר: ההגנה הטובה ביותר</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>רמז: %1, ההגנה הטובה ביותר</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>המאסטר: בנייה, שוויון</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>רמז: %1, בנייה, שוויון</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>המאסטר: בנייה, אתה מעט מוביל</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>רמז: %1, בנייה, אתה מעט מוביל</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>המאסטר: בנייה, אתה מעט מפגר</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>רמז: %1, בנייה, אתה מעט מפגר</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>המאסטר: בנייה, אתה מוביל</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>רמז: %1, בנייה, אתה מוביל</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>המאסטר: בנייה, אתה מפגר</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>רמז: %1, בנייה, אתה מפגר</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>המאסטר: בנייה, אתה מוביל בבירור</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>רמז: %1, בנייה, אתה מוביל בבירור</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>המאסטר: בנייה, אתה מפגר בבירור</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>רמז: %1, בנייה, אתה מפגר בבירור</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>המאסטר: הפסיד, מתגונן</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>רמז: %1, ניצחון ב-%n מהלך</numerusform>
                <numerusform>רמז: %1, ניצחון ב-%n מהלכים</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>המאסטר: ניצחון ב-%n מהלך</numerusform>
                <numerusform>המאסטר: ניצחון ב-%n מהלכים</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>המחשב נכנע, %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>חוסם את הרביעייה</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>עוצר את השלישייה הפתוחה</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>עוצר את האיומים</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>עוצר את האיום הכפול</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>רמז: %1, רביעייה, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>רמז: %1, שלישייה פתוחה, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>רמז: %1, איום כפול, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, שמנצח ב-%n מהלך</numerusform>
                <numerusform>, שמנצח ב-%n מהלכים</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, שיוצר חמישייה</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, שחוסם את הרביעייה</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, שעוצר את השלישייה הפתוחה</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, שעוצר את האיומים</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, שיוצר איום כפול</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, שעוצר את האיום הכפול</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, שיוצר רביעייה</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, שיוצר שלישייה פתוחה</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, ההגנה הטובה ביותר</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>טעות אחת</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n טעות</numerusform>
                <numerusform>%n טעויות</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>אי-דיוק אחד</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n אי-דיוק</numerusform>
                <numerusform>%n אי-דיוקים</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>ניצחון אחד</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n ניצחון</numerusform>
                <numerusform>%n ניצחונות</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>עשית %1 ו-%2, והחמצת %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>המחשב עשה %1 ו-%2, והחמיץ %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>עשית %1 והחמצת %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>המחשב עשה %1 והחמיץ %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>החמצת %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>המחשב החמיץ %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>עשית %1 ו-%2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>המחשב עשה %1 ו-%2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>עשית %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>המחשב עשה %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>לא טעית</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>המחשב לא טעה</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>מהלך %1, ה-%2 שלך</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>מהלך %1, ה-%2 של המחשב</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 החמיץ את החמישייה ב-%2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 החמיץ ניצחון ב-%n מהלך עם %2.</numerusform>
                <numerusform>%1 החמיץ ניצחון ב-%n מהלכים עם %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: טעות; עכשיו %2 מנצח בכפייה במהלך אחד.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: טעות; עכשיו %2 מנצח בכפייה ב-%n מהלך.</numerusform>
                <numerusform>%1: טעות; עכשיו %2 מנצח בכפייה ב-%n מהלכים.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: טעות; עכשיו %2 יוצר חמישייה במהלך הבא שלו. עדיף היה %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: טעות; עכשיו %2 מנצח בכפייה ב-%n מהלך. עדיף היה %3%4.</numerusform>
                <numerusform>%1: טעות; עכשיו %2 מנצח בכפייה ב-%n מהלכים. עדיף היה %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: אי-דיוק. עדיף היה %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: מהלך טוב.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: המהלך הטוב ביותר.</translation>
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
            <translation>אודות</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>מציגה:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>גרסה 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>תוכנת על ידי: צוות TALVENO</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>היה לך כאן ניצחון.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>המהלך הזה מאפשר למחשב ניצחון כפוי.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>מהלך טוב יותר: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;ביטול מהלך</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>המשך ל&amp;שחק</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>מאמן</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>עזרה</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>מאסטר:
הגדרות &gt; מחשב מאסטר נותן למאסטר, שחקן שמחשב מהלכים קדימה, לענות במקום המחשב בעל הרמה; הכותרת היא אז "TALVENO - מאסטר". "המאסטר: הפסיד, מתגונן" פירושו שהוא כבר לא יכול לעצור אותך אבל ממשיך לשחק.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>רמז:
משחק &gt; רמז, או H על הלוח: דיסקית ירוקה מסמנת את המהלך הטוב ביותר של המאסטר בשבילך, ושורת המצב אומרת למה. שום דבר לא מונח.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>מקשים:
על הלוח מקשי החיצים, Home, End, Page Up ו-Page Down מזיזים את הסמן; Enter או רווח מניחים את האבן שלך, Backspace מבטל מהלך. Tab עובר לרשימת המהלכים ששוחקו, שבה אותם מקשי תנועה מציגים שוב מהלך, וחוזר.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>זום:
הלוח, הרשימה ושורת המצב גדלים עם החלון, חדים בכל קנה מידה של התצוגה.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>הגדרות שנשמרות:
האפשרויות, המאסטר, וגודל החלון ומצב ההגדלה שלו נשמרים להפעלה הבאה; הגדרות &gt; איפוס! מחזיר את ברירות המחדל.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>מקשים ומאסטר</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>טקסט על מקשים ומאסטר</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>הזמן של המאסטר:
הגדרות &gt; הזמן של המאסטר נותן למאסטר 0.1 שניות, שנייה אחת או 5 שניות למהלך. החלון ממשיך להגיב בזמן שהוא חושב: שורת המצב אומרת "המאסטר חושב ...", לחיצה על הלוח ממתינה, וביטול מהלך, חדש!, פתיחה ואיפוס! עוצרים את החשיבה.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ניתוח:
משחק &gt; ניתוח, או Ctrl+R, נותן למאסטר לשפוט כל מהלך במשחק; Escape מבטל. החלון שלו משרטט את סיכויי הניצחון שלך ומציין את נקודות המפנה; מהלך שנבחר מוצג על הלוח, ו"נסה שוב מכאן" מחזיר את המשחק לרגע שלפני אחת הטעויות שלך.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>הגדרות נוספות:
הגדרות &gt; סמן את המהלך האחרון שם פינה כתומה קטנה על האבן ששוחקה אחרונה; הגדרות &gt; שפה בוחר את שפת החלון.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>ניקוד וצלילים:
"ניקוד" ו"השמע צלילים" באפשרויות נשארים כפי שהיו תמיד במשחק: מוצעים, נשמרים עם ההגדרות ועם כל משחק, אבל אינם משנים דבר במשחק.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>קיצורי מקשים:
Ctrl+N חדש!, Ctrl+O פתיחה, Ctrl+S שמירה, Ctrl+Z ביטול מהלך, Ctrl+Shift+Z או Ctrl+Y ביצוע מחדש, Ctrl+R ניתוח, Ctrl+Q יציאה!, F1 עזרה. Alt עם האות המסומנת בקו של תפריט פותח אותו.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>אתה</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>מחשב</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;משחק</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;חדש!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;פתיחה ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;שמירה ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;רמז</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;ניתוח</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;ביטול מהלך</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>י&amp;ציאה!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;הגדרות</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;אפשרויות</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>מחשב &amp;מאסטר</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>א&amp;יפוס!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;עזרה</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;אודות</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>מ&amp;קשים ומאסטר</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>רשימת המהלכים ששוחקו</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>שגיאה בשמירה!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - מאסטר</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>אין מהלך לנתח.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>ניתוח: מהלך %1 מתוך %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>ניתוח: מחפש את הטעויות</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>הניתוח בוטל.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>הניתוח הסתיים.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>ה&amp;זמן של המאסטר</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0.1 שנ' למהלך</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 שנ' למהלך</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 שנ' למהלך</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>המאסטר חושב ...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>&amp;סמן את המהלך האחרון</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>חלון הניתוח יציג את השפה החדשה מהניתוח הבא.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>ביצוע &amp;מחדש</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>מאמ&amp;ן</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>&amp;תרגול</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>חפיסת התרגול הייתה פגומה. היא נשמרה בשם %1, וחפיסה חדשה נפתחה.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>אפשרויות</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>בחר מצב משחק ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>ניקוד</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>הראשון מנצח</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>בחר את הסימן שלך ...</translation>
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
            <translation>מי משחק ראשון ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>מחשב</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>שחקן</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>הגדרות נוספות ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>הצג את חשיבת המחשב</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>השמע צלילים</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>רמת קושי ...</translation>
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
            <translation>להתחיל את המשחק מחדש?</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, ריקה</translation>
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
            <translation>תרגול</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>שאלה</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>פסק הדין של המאסטר</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>רצף מנצח</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>המאזן שלך</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;הצג את הניצחון</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>ה&amp;קודם</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>ק&amp;דימה</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>ה&amp;עמדה הבאה</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>ס&amp;גירה</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>אין עדיין עמדה לתרגול.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>תור %1: מצא את הניצחון</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>תור %1: מצא מהלך טוב יותר</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>בחר משבצת: לחץ עליה, או הגע אליה במקשי החצים והקש Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>המאסטר שופט את %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>נכון: %1 משלים חמישייה.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>נכון: אחרי %1, %2 מנצח במהלך %3.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>נכון: %1 מחזיק; אין ל־%2 ניצחון כפוי אחריו.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>שגוי: %1 מחזיק, אבל לא מנצח. יש כאן ניצחון.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>שגוי: %1 מפסיד; %2 מנצח במהלך %3.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(לא ניתן היה לשמור את התשובה בחפיסה.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>המאזן שלך בעמדה זו: %1 נכונות, %2 שגויות.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>לוח תרגול</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>משחק על הלוח צעד אחר צעד את הניצחון של היריב אחרי המהלך שלך, או את הניצחון שהמהלך שלך החמיץ</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>סיכויי ניצחון</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>אתה מנצח</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>המחשב מנצח</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>שמאלה וימינה בוחרים מהלך, Enter מציג אותו על הלוח</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>טעות או ניצחון שהוחמץ</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>אי-דיוק</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>ניתוח</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;סיכויי ניצחון אחרי כל מהלך:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>נקודות &amp;מפנה:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>נקודות מפנה</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>סיכום</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;נסה שוב מכאן</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>מחזיר את המשחק למצב שלפני המהלך שנבחר</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>ס&amp;גירה</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>אין נקודות מפנה: אף צד לא טעה.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;הצג את הניצחון</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>משחק על הלוח צעד אחר צעד את הניצחון הכפוי של המהלך שנבחר</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>ה&amp;בא</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>ה&amp;קודם</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>&amp;חזרה למשחק</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>רצף מנצח</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;תרגל את זה</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>פותח את העמדה שלפני המהלך שנבחר בחלון התרגול</translation>
        </message>
    </context>
</TS>
