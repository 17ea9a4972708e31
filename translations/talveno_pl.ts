<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Plansza</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>Kolumny od A do L, wiersze od 1 do 12. Strzałki przesuwają, Enter stawia kamień, Backspace cofa ruch.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Wiersz stanu</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, puste</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, twoje X</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, twoje O</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, X komputera</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, O komputera</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista rozegranych ruchów</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Tekst pomocy</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>Obraz TALVENO</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, ostatni ruch</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Za mało ruchów!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Błąd otwierania!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Błąd stanu!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Błąd trybu gry!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>Błąd znaku!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>Błąd pierwszego ruchu!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Błąd poziomu!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Błąd pokazywania myślenia!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Błąd dźwięków</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Błąd listy ruchów</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Błąd: powtórzone ruchy</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Błąd liczby ruchów</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Błąd kierunku wygranej</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Dysk</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Plik</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Plik %1</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Skrót</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Plik specjalny</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROJEKT:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>WERSJA:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (nieprzetestowana)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>OPIS GRY:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>W tej grze grasz z komputerem, na zmianę.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>Stawiasz znaki (X lub O) na planszy 12 x 12.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Wygrywa ten, kto pierwszy połączy 5 kolejnych znaków w dowolnym kierunku. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>MENU GRY:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Gra</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Nowa gra!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Rozpoczyna nową grę (od nowa).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Jeśli komputer ma zacząć, to polecenie uruchamia jego ruch.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Otwórz...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Wczytuje wcześniej zapisaną pozycję gry</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>i pokazuje jej stan na planszy.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Zapisz...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Zapisuje bieżącą pozycję gry.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Zakończ!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Kończy grę.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Ustawienia</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Opcje</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Wybierz tryb gry ...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Punkty</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) Wygrywa pierwszy</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Ten przełącznik nie działa w bieżącej wersji gry.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Aktywny jest tylko tryb „Wygrywa pierwszy”.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- Wybierz swój znak ...</translation>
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
            <translation>Określa ulubiony znak gracza.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- Kto wykonuje pierwszy ruch ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Komputer</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Gracz</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>Określa, kto wykonuje pierwszy ruch.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Poziom trudności ...</translation>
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
            <translation>Określa trudność gry.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Dodatkowe ustawienia ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Pokazuj myślenie komputera</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Określa, czy pokazywać myślenie komputera.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Odtwarzaj dźwięki</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>To polecenie nie działa w bieżącej wersji gry.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Resetuj!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Przywraca domyślne ustawienia gry.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Pomoc</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.O programie</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Informacje o grze i autorze.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Pomoc</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Ta pomoc.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>PORADY I SZTUCZKI:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Kliknij dowolny ruch na liście ruchów</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Kliknij prawym przyciskiem myszy na planszy</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>ZGŁASZANIE BŁĘDÓW:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Zgłaszaj autorowi wszelkie błędy.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Język</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>Język &amp;systemu</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 tworzy piątkę na %2</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 gra %2: czwórka; %3 musi zablokować na %4</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 gra %2: czwórka i otwarta trójka; %3 musi zablokować na %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 gra %2: otwarta czwórka; %3 odpowiada na %4</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 gra %2: dwie otwarte trójki; %3 odpowiada na %4</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 gra %2: otwarta trójka; %3 odpowiada na %4</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 gra %2; %3 odpowiada na %4</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Potwierdź</translation>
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
            <translation>Losowy ruch</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>Obrona przed matem w 1 ruchu</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>Mat w 2 ruchach</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>Obrona przed matem w 2 ruchach</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>Mat w 3 ruchach</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>Obrona przed matem w 3 ruchach</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>Przygotowanie mata w 3 ruchach</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Rozbicie przygotowanego mata w 3 ruchach</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>Przygotowanie mata w 2 ruchach</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Rozbicie przygotowanego mata w 2 ruchach</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>Przygotowanie mata w 1 ruchu</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Rozbicie przygotowanego mata w 1 ruchu</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Prosty ruch!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Brak zwycięzcy!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Wygrywa komputer!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Wygrywa gracz!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>Podpowiedź: brak ruchu do zaproponowania</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Mistrz: piątka</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>Podpowiedź: %1, piątka</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Mistrz: zablokować czwórkę</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>Podpowiedź: %1, zablokować czwórkę</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Mistrz: zatrzymać otwartą trójkę</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>Podpowiedź: %1, zatrzymać otwartą trójkę</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Mistrz: zatrzymać groźby</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>Podpowiedź: %1, zatrzymać groźby</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Mistrz: podwójna groźba</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>Podpowiedź: %1, podwójna groźba</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Mistrz: zatrzymać podwójną groźbę</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>Podpowiedź: %1, zatrzymać podwójną groźbę</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Mistrz: czwórka</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>Podpowiedź: %1, czwórka</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Mistrz: otwarta trójka</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>Podpowiedź: %1, otwarta trójka</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Mistrz: najlepsza obrona</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>Podpowiedź: %1, najlepsza obrona</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>Podpowiedź: %1, wygrana w %n ruchu</numerusform>
                <numerusform>Podpowiedź: %1, wygrana w %n ruchach</numerusform>
                <numerusform>Podpowiedź: %1, wygrana w %n ruchach</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Mistrz: wygrana w %n ruchu</numerusform>
                <numerusform>Mistrz: wygrana w %n ruchach</numerusform>
                <numerusform>Mistrz: wygrana w %n ruchach</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Komputer się poddaje, %1</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Mistrz: rozwój, pozycja wyrównana</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>Podpowiedź: %1, rozwój, pozycja wyrównana</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Mistrz: rozwój, masz lekką przewagę</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>Podpowiedź: %1, rozwój, masz lekką przewagę</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Mistrz: rozwój, jesteś lekko w tyle</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>Podpowiedź: %1, rozwój, jesteś lekko w tyle</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Mistrz: rozwój, masz przewagę</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>Podpowiedź: %1, rozwój, masz przewagę</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Mistrz: rozwój, jesteś w tyle</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>Podpowiedź: %1, rozwój, jesteś w tyle</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Mistrz: rozwój, masz dużą przewagę</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>Podpowiedź: %1, rozwój, masz dużą przewagę</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Mistrz: rozwój, jesteś daleko w tyle</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>Podpowiedź: %1, rozwój, jesteś daleko w tyle</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Mistrz: przegrana, broni się</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>blokuje czwórkę</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>zatrzymuje otwartą trójkę</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>zatrzymuje groźby</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>zatrzymuje podwójną groźbę</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>Podpowiedź: %1, czwórka, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>Podpowiedź: %1, otwarta trójka, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>Podpowiedź: %1, podwójna groźba, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, który wygrywa w %n ruchu</numerusform>
                <numerusform>, który wygrywa w %n ruchach</numerusform>
                <numerusform>, który wygrywa w %n ruchach</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, który tworzy piątkę</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, który blokuje czwórkę</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, który zatrzymuje otwartą trójkę</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, który zatrzymuje groźby</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, który tworzy podwójną groźbę</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, który zatrzymuje podwójną groźbę</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, który tworzy czwórkę</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, który tworzy otwartą trójkę</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, najlepsza obrona</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 błąd</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n błąd</numerusform>
                <numerusform>%n błędy</numerusform>
                <numerusform>%n błędów</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 niedokładność</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n niedokładność</numerusform>
                <numerusform>%n niedokładności</numerusform>
                <numerusform>%n niedokładności</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 wygraną</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n wygraną</numerusform>
                <numerusform>%n wygrane</numerusform>
                <numerusform>%n wygranych</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>Popełniłeś %1 i %2 oraz przegapiłeś %3</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>komputer popełnił %1 i %2 oraz przegapił %3</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>Popełniłeś %1 i przegapiłeś %2</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>komputer popełnił %1 i przegapił %2</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>Przegapiłeś %1</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>komputer przegapił %1</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>Popełniłeś %1 i %2</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>komputer popełnił %1 i %2</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>Popełniłeś %1</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>komputer popełnił %1</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Nie popełniłeś żadnego błędu</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>komputer nie popełnił żadnego błędu</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Ruch %1, twój %2</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Ruch %1, %2 komputera</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1 przegapił piątkę na %2.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1 przegapił wygraną w %n ruchu zagraniem %2.</numerusform>
                <numerusform>%1 przegapił wygraną w %n ruchach zagraniem %2.</numerusform>
                <numerusform>%1 przegapił wygraną w %n ruchach zagraniem %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: błąd; teraz %2 wygrywa przymusowo w 1 ruchu.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: błąd; teraz %2 wygrywa przymusowo w %n ruchu.</numerusform>
                <numerusform>%1: błąd; teraz %2 wygrywa przymusowo w %n ruchach.</numerusform>
                <numerusform>%1: błąd; teraz %2 wygrywa przymusowo w %n ruchach.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: błąd; teraz %2 tworzy piątkę następnym ruchem. Lepszy był %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: błąd; teraz %2 wygrywa przymusowo w %n ruchu. Lepszy był %3%4.</numerusform>
                <numerusform>%1: błąd; teraz %2 wygrywa przymusowo w %n ruchach. Lepszy był %3%4.</numerusform>
                <numerusform>%1: błąd; teraz %2 wygrywa przymusowo w %n ruchach. Lepszy był %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: niedokładność. Lepszy był %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: dobry ruch.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: najlepszy ruch.</translation>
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
            <translation>O programie</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>przedstawia:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Wersja 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Autorzy: zespół TALVENO</translation>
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
            <translation>Tu miałeś wygraną.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Ten ruch daje komputerowi wymuszoną wygraną.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Lepszy ruch: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Cofnij ruch</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>Graj &amp;dalej</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Trener</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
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
            <translation>MISTRZ:
Ustawienia &gt; Komputer Mistrz sprawia, że zamiast komputera z poziomami odpowiada Mistrz, gracz liczący ruchy naprzód; tytuł brzmi wtedy „TALVENO - Mistrz”. „Mistrz: przegrana, broni się” znaczy, że nie może cię już zatrzymać, ale gra dalej.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>PODPOWIEDŹ:
Gra &gt; Podpowiedź lub H na planszy: zielony krążek wskazuje najlepszy ruch Mistrza dla ciebie, a pasek stanu mówi dlaczego. Nic nie zostaje postawione.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>KLAWISZE:
Na planszy strzałki, Home, End, Page Up i Page Down przesuwają kursor; Enter lub Spacja stawia twój kamień, Backspace cofa ruch. Tab przechodzi do Listy rozegranych ruchów, gdzie te same klawisze odtwarzają ruch, i z powrotem.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>POWIĘKSZENIE:
Plansza, lista i pasek stanu rosną razem z oknem, ostre przy każdym skalowaniu ekranu.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>ZAPAMIĘTANE USTAWIENIA:
Opcje, Mistrz oraz rozmiar i maksymalizacja okna zostają zachowane do następnego uruchomienia; Ustawienia &gt; Resetuj! przywraca ustawienia domyślne.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Klawisze i Mistrz</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Tekst Klawisze i Mistrz</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>CZAS MISTRZA:
Ustawienia &gt; Czas Mistrza daje Mistrzowi 0,1 s, 1 s lub 5 s na ruch. Okno działa dalej, gdy on myśli: pasek stanu mówi „Mistrz myśli ...”, kliknięcie planszy czeka, a Cofnij ruch, Nowa gra!, Otwórz i Resetuj! przerywają myślenie.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ANALIZA PARTII:
Gra &gt; Analiza partii lub Ctrl+R pozwala Mistrzowi ocenić każdy ruch partii; Esc przerywa. Jej okno rysuje twoje szanse na wygraną i wskazuje punkty zwrotne; wybrany ruch pokazuje się na planszy, a „Spróbuj jeszcze raz stąd” cofa partię tuż przed jeden z twoich błędów.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>INNE USTAWIENIA:
Ustawienia &gt; Zaznacz ostatni ruch stawia mały pomarańczowy róg na ostatnio postawionym kamieniu; Ustawienia &gt; Język wybiera język okna.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PUNKTY I DŹWIĘKI:
„Punkty” i „Odtwarzaj dźwięki” w Opcjach zostają takie, jakie gra zawsze miała: dostępne, zapamiętywane z ustawieniami i zapisywane z każdą partią, ale niczego nie zmieniają w grze.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>SKRÓTY:
Ctrl+N Nowa gra!, Ctrl+O Otwórz, Ctrl+S Zapisz, Ctrl+Z Cofnij ruch, Ctrl+Shift+Z lub Ctrl+Y Ponów ruch, Ctrl+R Analiza partii, Ctrl+Q Zakończ!, F1 Pomoc. Alt z podkreśloną literą menu otwiera je.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Gra</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Nowa gra!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Otwórz ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Zapisz ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Podpowiedź</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Cofnij ruch</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>Za&amp;kończ!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Ustawienia</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opcje</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>Komputer &amp;Mistrz</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>&amp;Resetuj!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Pomoc</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;O programie</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Lista rozegranych ruchów</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Błąd zapisu!</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Klawisze i Mistrz</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Mistrz</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>&amp;Analiza partii</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Nie ma ruchu do analizy.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Analiza: ruch %1 z %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Analiza: szukanie błędów</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Analiza przerwana.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Analiza zakończona.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>&amp;Czas Mistrza</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>&amp;0,1 s na ruch</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>&amp;1 s na ruch</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>&amp;5 s na ruch</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Mistrz myśli ...</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Gracz</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Komp</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>&amp;Zaznacz ostatni ruch</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Okno analizy pokaże nowy język od następnej analizy.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>Ponów &amp;ruch</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Trener</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>Ć&amp;wiczenia</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Talia ćwiczeń była uszkodzona. Zachowano ją jako %1 i założono nową talię.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Opcje</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Wybierz tryb gry ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Punkty</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>Wygrywa pierwszy</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>Wybierz swój znak ...</translation>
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
            <translation>Kto wykonuje pierwszy ruch ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Komputer</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Gracz</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Dodatkowe ustawienia ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Pokazuj myślenie komputera</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Odtwarzaj dźwięki</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Poziom trudności ...</translation>
        </message>
        <message>
            <source>Restart the Game?</source>
            <translation>Rozpocząć grę od nowa?</translation>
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
            <translation>%1, puste</translation>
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
            <translation>Ćwiczenia</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Pytanie</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Werdykt Mistrza</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Wygrywająca sekwencja</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Twój wynik</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Pokaż wygraną</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Wstecz</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;Naprzód</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>Następna p&amp;ozycja</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Zamknij</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Nie ma jeszcze żadnej pozycji do ćwiczenia.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Ruch %1: znajdź wygraną</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Ruch %1: znajdź lepszy ruch</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Wybierz pole: kliknij je albo przejdź do niego strzałkami i naciśnij Enter.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Mistrz ocenia %1 ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Dobrze: %1 tworzy piątkę.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Dobrze: po %1 %2 wygrywa w %3. ruchu.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Dobrze: %1 się broni; %2 nie ma potem wymuszonej wygranej.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Źle: %1 się broni, ale nie wygrywa. Tu jest wygrana.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Źle: %1 przegrywa; %2 wygrywa w %3. ruchu.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Nie udało się zapisać odpowiedzi w talii.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Twój wynik w tej pozycji: dobrze %1, źle %2.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Plansza ćwiczeń</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Rozgrywa na planszy krok po kroku wygraną przeciwnika po twoim ruchu, albo wygraną, którą twój ruch przepuścił</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Szanse na wygraną</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Wygrywasz</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Wygrywa komputer</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Lewo i Prawo wybierają ruch, Enter pokazuje go na planszy</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Błąd lub przegapiona wygrana</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Niedokładność</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Analiza partii</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Szanse na wygraną po każdym ruchu:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Punkty zwrotne:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Punkty zwrotne</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Podsumowanie</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>Spróbuj &amp;jeszcze raz stąd</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Cofa partię do pozycji sprzed wybranego ruchu</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Zamknij</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Brak punktów zwrotnych: żadna strona nie popełniła błędu.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Pokaż wygraną</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Rozgrywa na planszy krok po kroku wymuszoną wygraną wybranego ruchu</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Dalej</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Wstecz</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>Powrót do &amp;gry</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Wygrywająca sekwencja</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Ćwicz tę pozycję</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Otwiera pozycję sprzed wybranego ruchu w oknie ćwiczeń</translation>
        </message>
    </context>
</TS>
