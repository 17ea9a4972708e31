<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
    <context>
        <name>Accessibility</name>
        <message>
            <source>Board</source>
            <translation>Oyun tahtası</translation>
        </message>
        <message>
            <source>Columns A to L, rows 1 to 12. Arrow keys move, Enter places a stone, Backspace takes back.</source>
            <translation>A'dan L'ye sütunlar, 1'den 12'ye satırlar. Ok tuşları hareket ettirir, Enter taş koyar, Geri tuşu geri alır.</translation>
        </message>
        <message>
            <source>Status line</source>
            <translation>Durum satırı</translation>
        </message>
        <message>
            <source>%1, empty</source>
            <translation>%1, boş</translation>
        </message>
        <message>
            <source>%1, your X</source>
            <translation>%1, senin X'in</translation>
        </message>
        <message>
            <source>%1, your O</source>
            <translation>%1, senin O'n</translation>
        </message>
        <message>
            <source>%1, computer's X</source>
            <translation>%1, bilgisayarın X'i</translation>
        </message>
        <message>
            <source>%1, computer's O</source>
            <translation>%1, bilgisayarın O'su</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Oynanan hamlelerin listesi</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Yardım metni</translation>
        </message>
        <message>
            <source>TALVENO picture</source>
            <translation>TALVENO resmi</translation>
        </message>
        <message>
            <source>%1, last move</source>
            <translation>%1, son hamle</translation>
        </message>
    </context>
    <context>
        <name>CoreMessage</name>
        <message>
            <source>Insufficient Number of Moves !</source>
            <translation>Hamle sayısı yetersiz!</translation>
        </message>
        <message>
            <source>Open Error!</source>
            <translation>Açma hatası!</translation>
        </message>
        <message>
            <source>Status Error!</source>
            <translation>Durum hatası!</translation>
        </message>
        <message>
            <source>Game Mode Error!</source>
            <translation>Oyun kipi hatası!</translation>
        </message>
        <message>
            <source>Sign Error!</source>
            <translation>İşaret hatası!</translation>
        </message>
        <message>
            <source>First Move Error!</source>
            <translation>İlk hamle hatası!</translation>
        </message>
        <message>
            <source>Level Error!</source>
            <translation>Seviye hatası!</translation>
        </message>
        <message>
            <source>Thinking Error!</source>
            <translation>Düşünme hatası!</translation>
        </message>
        <message>
            <source>Sounds Error</source>
            <translation>Ses hatası</translation>
        </message>
        <message>
            <source>Play List Error</source>
            <translation>Hamle listesi hatası</translation>
        </message>
        <message>
            <source>Duplicated Moves Error</source>
            <translation>Yinelenen hamle hatası</translation>
        </message>
        <message>
            <source>Number of Moves Error</source>
            <translation>Hamle sayısı hatası</translation>
        </message>
        <message>
            <source>Victory Direction Error</source>
            <translation>Kazanma yönü hatası</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>Drive</source>
            <translation>Sürücü</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Klasör</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Dosya</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 dosyası</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Kısayol</translation>
        </message>
        <message>
            <source>Special File</source>
            <translation>Özel dosya</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>PROJECT:</source>
            <translation>PROJE:</translation>
        </message>
        <message>
            <source>Talveno</source>
            <translation>Talveno</translation>
        </message>
        <message>
            <source>VERSION:</source>
            <translation>SÜRÜM:</translation>
        </message>
        <message>
            <source>0.3 (Untested)</source>
            <translation>0.3 (denenmedi)</translation>
        </message>
        <message>
            <source>GAME DESCRIPTION:</source>
            <translation>OYUNUN TANIMI:</translation>
        </message>
        <message>
            <source>In this game you play against the computer, alternately.</source>
            <translation>Bu oyunda bilgisayara karşı sırayla oynarsın.</translation>
        </message>
        <message>
            <source>You are setting the elements (X's or O's) on the 12 x 12 play board.</source>
            <translation>İşaretleri (X ya da O) 12 x 12 oyun tahtasına koyarsın.</translation>
        </message>
        <message>
            <source>The winner is the one who first joins 5 consecutive elements in any direction. </source>
            <translation>Herhangi bir yönde ilk olarak 5 işareti art arda dizen kazanır. </translation>
        </message>
        <message>
            <source>GAME MENU:</source>
            <translation>OYUN MENÜSÜ:</translation>
        </message>
        <message>
            <source>1.Game</source>
            <translation>1.Oyun</translation>
        </message>
        <message>
            <source>1.1.New!</source>
            <translation>1.1.Yeni!</translation>
        </message>
        <message>
            <source>(Re)starts a new game.</source>
            <translation>Yeni bir oyun başlatır (ya da yeniden başlatır).</translation>
        </message>
        <message>
            <source>If the computer has to start first, this command triggers the computer's move.</source>
            <translation>Bilgisayar önce başlayacaksa, bu komut bilgisayarın hamlesini başlatır.</translation>
        </message>
        <message>
            <source>1.2.Open...</source>
            <translation>1.2.Aç...</translation>
        </message>
        <message>
            <source>Loads a previously saved game position</source>
            <translation>Daha önce kaydedilmiş bir oyun konumunu yükler</translation>
        </message>
        <message>
            <source>and shows the current state onto the play board.</source>
            <translation>ve oyun tahtasında gösterir.</translation>
        </message>
        <message>
            <source>1.3.Save...</source>
            <translation>1.3.Kaydet...</translation>
        </message>
        <message>
            <source>Saves the current position of the game.</source>
            <translation>Oyunun şu anki konumunu kaydeder.</translation>
        </message>
        <message>
            <source>1.4.Exit!</source>
            <translation>1.4.Çıkış!</translation>
        </message>
        <message>
            <source>Exits the game.</source>
            <translation>Oyundan çıkar.</translation>
        </message>
        <message>
            <source>2.Settings</source>
            <translation>2.Ayarlar</translation>
        </message>
        <message>
            <source>2.1.Options</source>
            <translation>2.1.Seçenekler</translation>
        </message>
        <message>
            <source>- Chose The Game Mode...</source>
            <translation>- Oyun kipini seç...</translation>
        </message>
        <message>
            <source>( ) Score</source>
            <translation>( ) Puan</translation>
        </message>
        <message>
            <source>(*) First To Win</source>
            <translation>(*) İlk dizen kazanır</translation>
        </message>
        <message>
            <source>This switch is not implemented in the current version of the game.</source>
            <translation>Bu seçim oyunun şu anki sürümünde uygulanmamıştır.</translation>
        </message>
        <message>
            <source>Only the "First To Win"  is active.</source>
            <translation>Yalnızca "İlk dizen kazanır" etkindir.</translation>
        </message>
        <message>
            <source>- Chose Your Sign ...</source>
            <translation>- İşaretini seç ...</translation>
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
            <translation>Oyuncunun işaretini belirler.</translation>
        </message>
        <message>
            <source>- Who'll Take the First Move ...</source>
            <translation>- İlk hamleyi kim yapacak ...</translation>
        </message>
        <message>
            <source>( ) Computer</source>
            <translation>( ) Bilgisayar</translation>
        </message>
        <message>
            <source>(*) Player</source>
            <translation>(*) Oyuncu</translation>
        </message>
        <message>
            <source>Determines who'll take the first move.</source>
            <translation>İlk hamleyi kimin yapacağını belirler.</translation>
        </message>
        <message>
            <source>- Level of Difficulty ...</source>
            <translation>- Zorluk seviyesi ...</translation>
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
            <translation>Oyunun zorluğunu belirler.</translation>
        </message>
        <message>
            <source>- Extra Settings ...</source>
            <translation>- Ek ayarlar ...</translation>
        </message>
        <message>
            <source>[x] Show Computer Think</source>
            <translation>[x] Bilgisayarın düşünmesini göster</translation>
        </message>
        <message>
            <source>Determines whether or not the computer's thinking will be displayed.</source>
            <translation>Bilgisayarın düşünmesinin gösterilip gösterilmeyeceğini belirler.</translation>
        </message>
        <message>
            <source>[x] Play Sounds</source>
            <translation>[x] Ses çal</translation>
        </message>
        <message>
            <source>This command is not implemented in the current version of the game.</source>
            <translation>Bu komut oyunun şu anki sürümünde uygulanmamıştır.</translation>
        </message>
        <message>
            <source>2.2.Reset!</source>
            <translation>2.2.Sıfırla!</translation>
        </message>
        <message>
            <source>Resets the default settings of this game.</source>
            <translation>Oyunun varsayılan ayarlarını geri yükler.</translation>
        </message>
        <message>
            <source>3.Help</source>
            <translation>3.Yardım</translation>
        </message>
        <message>
            <source>3.1.About</source>
            <translation>3.1.Hakkında</translation>
        </message>
        <message>
            <source>Notes about the game and the author.</source>
            <translation>Oyun ve yazarı hakkında bilgiler.</translation>
        </message>
        <message>
            <source>3.2.Help</source>
            <translation>3.2.Yardım</translation>
        </message>
        <message>
            <source>This help.</source>
            <translation>Bu yardım.</translation>
        </message>
        <message>
            <source>TIPS AND TRICKS:</source>
            <translation>İPUÇLARI VE PÜF NOKTALARI:</translation>
        </message>
        <message>
            <source>Try to click on any item from the moves list</source>
            <translation>Hamle listesindeki bir satıra tıklamayı dene</translation>
        </message>
        <message>
            <source>&amp;</source>
            <translation>&amp;</translation>
        </message>
        <message>
            <source>Try to click the right mouse button on the playboard</source>
            <translation>Oyun tahtasına farenin sağ tuşuyla tıklamayı dene</translation>
        </message>
        <message>
            <source>BUG REPORT:</source>
            <translation>HATA BİLDİRİMİ:</translation>
        </message>
        <message>
            <source>Please report any bugs to the author.</source>
            <translation>Lütfen hataları yazara bildir.</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Dil</translation>
        </message>
        <message>
            <source>&amp;System Language</source>
            <translation>&amp;Sistem dili</translation>
        </message>
    </context>
    <context>
        <name>LineWords</name>
        <message>
            <source>%1 makes five at %2</source>
            <translation>%1 %2 ile beşli yapar</translation>
        </message>
        <message>
            <source>%1 plays %2: a four; %3 must block at %4</source>
            <translation>%1 %2 oynar: dörtlü; %3 %4 ile kapatmak zorunda</translation>
        </message>
        <message>
            <source>%1 plays %2: a four and an open three; %3 must block at %4</source>
            <translation>%1 %2 oynar: dörtlü ve açık üçlü; %3 %4 ile kapatmak zorunda</translation>
        </message>
        <message>
            <source>%1 plays %2: an open four; %3 answers at %4</source>
            <translation>%1 %2 oynar: açık dörtlü; %3 %4 ile yanıt verir</translation>
        </message>
        <message>
            <source>%1 plays %2: two open threes; %3 answers at %4</source>
            <translation>%1 %2 oynar: iki açık üçlü; %3 %4 ile yanıt verir</translation>
        </message>
        <message>
            <source>%1 plays %2: an open three; %3 answers at %4</source>
            <translation>%1 %2 oynar: açık üçlü; %3 %4 ile yanıt verir</translation>
        </message>
        <message>
            <source>%1 plays %2; %3 answers at %4</source>
            <translation>%1 %2 oynar; %3 %4 ile yanıt verir</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Confirm</source>
            <translation>Onayla</translation>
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
            <translation>Rastgele hamle</translation>
        </message>
        <message>
            <source>Avoid mate in 1 move</source>
            <translation>1 hamlede matı önle</translation>
        </message>
        <message>
            <source>Mate in 2 moves</source>
            <translation>2 hamlede mat</translation>
        </message>
        <message>
            <source>Avoid mate in 2 moves</source>
            <translation>2 hamlede matı önle</translation>
        </message>
        <message>
            <source>Mate in 3 moves</source>
            <translation>3 hamlede mat</translation>
        </message>
        <message>
            <source>Avoid mate in 3 moves</source>
            <translation>3 hamlede matı önle</translation>
        </message>
        <message>
            <source>Set Mate in 3 Moves</source>
            <translation>3 hamlede mat hazırla</translation>
        </message>
        <message>
            <source>Break Set Mate in 3 Moves</source>
            <translation>Hazırlanan 3 hamlede matı boz</translation>
        </message>
        <message>
            <source>Set Mate in 2 Moves</source>
            <translation>2 hamlede mat hazırla</translation>
        </message>
        <message>
            <source>Break Set Mate in 2 Moves</source>
            <translation>Hazırlanan 2 hamlede matı boz</translation>
        </message>
        <message>
            <source>Set Mate in 1 Move</source>
            <translation>1 hamlede mat hazırla</translation>
        </message>
        <message>
            <source>Break Set Mate in 1 Move</source>
            <translation>Hazırlanan 1 hamlede matı boz</translation>
        </message>
        <message>
            <source>Simple Move !</source>
            <translation>Basit hamle!</translation>
        </message>
        <message>
            <source>No Winner !</source>
            <translation>Kazanan yok!</translation>
        </message>
        <message>
            <source>Computer Win !</source>
            <translation>Bilgisayar kazandı!</translation>
        </message>
        <message>
            <source>Player Win !</source>
            <translation>Oyuncu kazandı!</translation>
        </message>
        <message>
            <source>Hint: no move to suggest</source>
            <translation>İpucu: önerilecek hamle yok</translation>
        </message>
        <message>
            <source>Master: five</source>
            <translation>Usta: beşli</translation>
        </message>
        <message>
            <source>Hint: %1, five</source>
            <translation>İpucu: %1, beşli</translation>
        </message>
        <message>
            <source>Master: block four</source>
            <translation>Usta: dörtlüyü kapat</translation>
        </message>
        <message>
            <source>Hint: %1, block four</source>
            <translation>İpucu: %1, dörtlüyü kapat</translation>
        </message>
        <message>
            <source>Master: stop open three</source>
            <translation>Usta: açık üçlüyü durdur</translation>
        </message>
        <message>
            <source>Hint: %1, stop open three</source>
            <translation>İpucu: %1, açık üçlüyü durdur</translation>
        </message>
        <message>
            <source>Master: stop threats</source>
            <translation>Usta: tehditleri durdur</translation>
        </message>
        <message>
            <source>Hint: %1, stop threats</source>
            <translation>İpucu: %1, tehditleri durdur</translation>
        </message>
        <message>
            <source>Master: double threat</source>
            <translation>Usta: çifte tehdit</translation>
        </message>
        <message>
            <source>Hint: %1, double threat</source>
            <translation>İpucu: %1, çifte tehdit</translation>
        </message>
        <message>
            <source>Master: stop double threat</source>
            <translation>Usta: çifte tehdidi durdur</translation>
        </message>
        <message>
            <source>Hint: %1, stop double threat</source>
            <translation>İpucu: %1, çifte tehdidi durdur</translation>
        </message>
        <message>
            <source>Master: four</source>
            <translation>Usta: dörtlü</translation>
        </message>
        <message>
            <source>Hint: %1, four</source>
            <translation>İpucu: %1, dörtlü</translation>
        </message>
        <message>
            <source>Master: open three</source>
            <translation>Usta: açık üçlü</translation>
        </message>
        <message>
            <source>Hint: %1, open three</source>
            <translation>İpucu: %1, açık üçlü</translation>
        </message>
        <message>
            <source>Master: best defence</source>
            <translation>Usta: en iyi savunma</translation>
        </message>
        <message>
            <source>Hint: %1, best defence</source>
            <translation>İpucu: %1, en iyi savunma</translation>
        </message>
        <message>
            <source>Master: build, even</source>
            <translation>Usta: gelişim, eşit</translation>
        </message>
        <message>
            <source>Hint: %1, build, even</source>
            <translation>İpucu: %1, gelişim, eşit</translation>
        </message>
        <message>
            <source>Master: build, you are slightly ahead</source>
            <translation>Usta: gelişim, biraz öndesin</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly ahead</source>
            <translation>İpucu: %1, gelişim, biraz öndesin</translation>
        </message>
        <message>
            <source>Master: build, you are slightly behind</source>
            <translation>Usta: gelişim, biraz geridesin</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are slightly behind</source>
            <translation>İpucu: %1, gelişim, biraz geridesin</translation>
        </message>
        <message>
            <source>Master: build, you are ahead</source>
            <translation>Usta: gelişim, öndesin</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are ahead</source>
            <translation>İpucu: %1, gelişim, öndesin</translation>
        </message>
        <message>
            <source>Master: build, you are behind</source>
            <translation>Usta: gelişim, geridesin</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are behind</source>
            <translation>İpucu: %1, gelişim, geridesin</translation>
        </message>
        <message>
            <source>Master: build, you are well ahead</source>
            <translation>Usta: gelişim, açık ara öndesin</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well ahead</source>
            <translation>İpucu: %1, gelişim, açık ara öndesin</translation>
        </message>
        <message>
            <source>Master: build, you are well behind</source>
            <translation>Usta: gelişim, çok geridesin</translation>
        </message>
        <message>
            <source>Hint: %1, build, you are well behind</source>
            <translation>İpucu: %1, gelişim, çok geridesin</translation>
        </message>
        <message>
            <source>Master: lost, defending</source>
            <translation>Usta: kaybetti, savunuyor</translation>
        </message>
        <message numerus="yes">
            <source>Hint: %1, win in %n moves</source>
            <translation>
                <numerusform>İpucu: %1, %n hamlede kazanç</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Master: win in %n moves</source>
            <translation>
                <numerusform>Usta: %n hamlede kazanç</numerusform>
            </translation>
        </message>
        <message>
            <source>Computer Resigns, %1</source>
            <translation>Bilgisayar pes etti, %1</translation>
        </message>
        <message>
            <source>blocks the four</source>
            <translation>dörtlüyü kapatır</translation>
        </message>
        <message>
            <source>stops the open three</source>
            <translation>açık üçlüyü durdurur</translation>
        </message>
        <message>
            <source>stops the threats</source>
            <translation>tehditleri durdurur</translation>
        </message>
        <message>
            <source>stops the double threat</source>
            <translation>çifte tehdidi durdurur</translation>
        </message>
        <message>
            <source>Hint: %1, four, %2</source>
            <translation>İpucu: %1, dörtlü, %2</translation>
        </message>
        <message>
            <source>Hint: %1, open three, %2</source>
            <translation>İpucu: %1, açık üçlü, %2</translation>
        </message>
        <message>
            <source>Hint: %1, double threat, %2</source>
            <translation>İpucu: %1, çifte tehdit, %2</translation>
        </message>
    </context>
    <context>
        <name>ReviewWords</name>
        <message numerus="yes">
            <source>, which wins in %n moves</source>
            <translation>
                <numerusform>, %n hamlede kazanır</numerusform>
            </translation>
        </message>
        <message>
            <source>, which makes five</source>
            <translation>, beşli yapar</translation>
        </message>
        <message>
            <source>, which blocks the four</source>
            <translation>, dörtlüyü kapatır</translation>
        </message>
        <message>
            <source>, which stops the open three</source>
            <translation>, açık üçlüyü durdurur</translation>
        </message>
        <message>
            <source>, which stops the threats</source>
            <translation>, tehditleri durdurur</translation>
        </message>
        <message>
            <source>, which makes a double threat</source>
            <translation>, çifte tehdit yapar</translation>
        </message>
        <message>
            <source>, which stops the double threat</source>
            <translation>, çifte tehdidi durdurur</translation>
        </message>
        <message>
            <source>, which makes a four</source>
            <translation>, dörtlü yapar</translation>
        </message>
        <message>
            <source>, which makes an open three</source>
            <translation>, açık üçlü yapar</translation>
        </message>
        <message>
            <source>, the best defence</source>
            <translation>, en iyi savunma</translation>
        </message>
        <message>
            <source>1 mistake</source>
            <translation>1 hata</translation>
        </message>
        <message numerus="yes">
            <source>%n mistakes</source>
            <translation>
                <numerusform>%n hata</numerusform>
            </translation>
        </message>
        <message>
            <source>1 inaccuracy</source>
            <translation>1 yanlışlık</translation>
        </message>
        <message numerus="yes">
            <source>%n inaccuracies</source>
            <translation>
                <numerusform>%n yanlışlık</numerusform>
            </translation>
        </message>
        <message>
            <source>1 win</source>
            <translation>1 kazanma fırsatı</translation>
        </message>
        <message numerus="yes">
            <source>%n wins</source>
            <translation>
                <numerusform>%n kazanma fırsatı</numerusform>
            </translation>
        </message>
        <message>
            <source>You made %1 and %2, and missed %3</source>
            <translation>%1 ve %2 yaptın, %3 kaçırdın</translation>
        </message>
        <message>
            <source>the computer made %1 and %2, and missed %3</source>
            <translation>bilgisayar %1 ve %2 yaptı, %3 kaçırdı</translation>
        </message>
        <message>
            <source>You made %1 and missed %2</source>
            <translation>%1 yaptın ve %2 kaçırdın</translation>
        </message>
        <message>
            <source>the computer made %1 and missed %2</source>
            <translation>bilgisayar %1 yaptı ve %2 kaçırdı</translation>
        </message>
        <message>
            <source>You missed %1</source>
            <translation>%1 kaçırdın</translation>
        </message>
        <message>
            <source>the computer missed %1</source>
            <translation>bilgisayar %1 kaçırdı</translation>
        </message>
        <message>
            <source>You made %1 and %2</source>
            <translation>%1 ve %2 yaptın</translation>
        </message>
        <message>
            <source>the computer made %1 and %2</source>
            <translation>bilgisayar %1 ve %2 yaptı</translation>
        </message>
        <message>
            <source>You made %1</source>
            <translation>%1 yaptın</translation>
        </message>
        <message>
            <source>the computer made %1</source>
            <translation>bilgisayar %1 yaptı</translation>
        </message>
        <message>
            <source>You made none</source>
            <translation>Hiç hata yapmadın</translation>
        </message>
        <message>
            <source>the computer made none</source>
            <translation>bilgisayar hiç hata yapmadı</translation>
        </message>
        <message>
            <source>Move %1, your %2</source>
            <translation>Hamle %1 (sen, %2)</translation>
        </message>
        <message>
            <source>Move %1, the computer's %2</source>
            <translation>Hamle %1 (bilgisayar, %2)</translation>
        </message>
        <message>
            <source>%1 missed the five at %2.</source>
            <translation>%1: %2 noktasındaki beşli kaçırıldı.</translation>
        </message>
        <message numerus="yes">
            <source>%1 missed a win in %n moves by %2.</source>
            <translation>
                <numerusform>%1: %2 ile %n hamlede kazanç kaçırıldı.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 wins by force in 1 move.</source>
            <translation>%1: bir hata; şimdi %2 1 hamlede zorla kazanıyor.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves.</source>
            <translation>
                <numerusform>%1: bir hata; şimdi %2 %n hamlede zorla kazanıyor.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a mistake; now %2 makes five with its next move. Better was %3%4.</source>
            <translation>%1: bir hata; şimdi %2 bir sonraki hamlesiyle beşli yapıyor. Daha iyisi: %3%4.</translation>
        </message>
        <message numerus="yes">
            <source>%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.</source>
            <translation>
                <numerusform>%1: bir hata; şimdi %2 %n hamlede zorla kazanıyor. Daha iyisi: %3%4.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: an inaccuracy. Better was %2%3.</source>
            <translation>%1: bir yanlışlık. Daha iyisi: %2%3.</translation>
        </message>
        <message>
            <source>%1: a good move.</source>
            <translation>%1: iyi bir hamle.</translation>
        </message>
        <message>
            <source>%1: the best move.</source>
            <translation>%1: en iyi hamle.</translation>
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
            <translation>Hakkında</translation>
        </message>
        <message>
            <source>Presents:</source>
            <translation>sunar:</translation>
        </message>
        <message>
            <source>Version 0.4</source>
            <translation>Sürüm 0.4</translation>
        </message>
        <message>
            <source>Coded by: The TALVENO Team</source>
            <translation>Kodlayan: TALVENO Ekibi</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
    </context>
    <context>
        <name>talveno::CoachPrompt</name>
        <message>
            <source>You had a win here.</source>
            <translation>Burada kazanan bir hamlen vardı.</translation>
        </message>
        <message>
            <source>This move lets the computer win by force.</source>
            <translation>Bu hamle bilgisayara zorlayıcı bir kazanç veriyor.</translation>
        </message>
        <message>
            <source>A better move: %1.</source>
            <translation>Daha iyi bir hamle: %1.</translation>
        </message>
        <message>
            <source>&amp;Take back</source>
            <translation>&amp;Geri al</translation>
        </message>
        <message>
            <source>&amp;Play on</source>
            <translation>&amp;Devam et</translation>
        </message>
        <message>
            <source>Coach</source>
            <translation>Koç</translation>
        </message>
    </context>
    <context>
        <name>talveno::HelpWindow</name>
        <message>
            <source>Help</source>
            <translation>Yardım</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
    </context>
    <context>
        <name>talveno::KeysHelpWindow</name>
        <message>
            <source>MASTER:
Settings &gt; Master Computer lets Master, a player that searches ahead, answer instead of the levelled computer; the title then reads "TALVENO - Master". "Master: lost, defending" means it cannot stop you but plays on.</source>
            <translation>USTA:
Ayarlar &gt; Usta bilgisayar, ileriyi hesaplayan bir oyuncu olan Usta'nın seviyeli bilgisayarın yerine yanıt vermesini sağlar; başlıkta o zaman "TALVENO - Usta" yazar. "Usta: kaybetti, savunuyor", seni artık durduramadığı ama oynamayı sürdürdüğü anlamına gelir.</translation>
        </message>
        <message>
            <source>HINT:
Game &gt; Hint, or H on the board: a green disc marks Master's best move for you and the status line says why. Nothing is placed.</source>
            <translation>İPUCU:
Oyun &gt; İpucu ya da tahtada H: yeşil bir disk Usta'nın senin için en iyi hamlesini gösterir, durum satırı da nedenini söyler. Hiçbir şey konmaz.</translation>
        </message>
        <message>
            <source>KEYS:
On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same moving keys replay a move, and back.</source>
            <translation>TUŞLAR:
Tahtada ok tuşları, Home, End, Page Up ve Page Down imleci hareket ettirir; Enter ya da Boşluk taşını koyar, Geri tuşu geri alır. Tab, oynanan hamlelerin listesine geçer; orada aynı tuşlar bir hamleyi yeniden oynatır; Tab yine geri döner.</translation>
        </message>
        <message>
            <source>ZOOM:
Board, list and status line grow with the window, sharp at every display scale.</source>
            <translation>YAKINLAŞTIRMA:
Tahta, liste ve durum satırı pencereyle birlikte büyür, her ekran ölçeğinde keskin kalır.</translation>
        </message>
        <message>
            <source>REMEMBERED SETTINGS:
The options, Master, and the window's size and maximised state are kept for the next start; Settings &gt; Reset! brings back the defaults.</source>
            <translation>HATIRLANAN AYARLAR:
Seçenekler, Usta ve pencerenin boyutu ile büyütülmüş durumu bir sonraki açılış için saklanır; Ayarlar &gt; Sıfırla! varsayılanları geri getirir.</translation>
        </message>
        <message>
            <source>Keys and Master</source>
            <translation>Tuşlar ve Usta</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Keys and Master text</source>
            <translation>Tuşlar ve Usta metni</translation>
        </message>
        <message>
            <source>MASTER'S TIME:
Settings &gt; Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while it thinks: the status line says "Master is thinking ...", a click on the board waits, and Take Back, New!, Open and Reset! stop the thinking.</source>
            <translation>USTA'NIN SÜRESİ:
Ayarlar &gt; Usta'nın süresi Usta'ya hamle başına 0,1 sn, 1 sn ya da 5 sn verir. Usta düşünürken pencere kullanılabilir kalır: durum satırında "Usta düşünüyor ..." yazar, tahtaya tıklama bekler; Geri al, Yeni!, Aç ve Sıfırla! düşünmeyi durdurur.</translation>
        </message>
        <message>
            <source>REVIEW:
Game &gt; Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its window charts your winning chances and names the turning points; a chosen move is shown on the board, and "Try again from here" takes the game back to just before one of your mistakes.</source>
            <translation>ANALİZ:
Oyun &gt; Analiz ya da Ctrl+R, Usta'nın oyundaki her hamleyi değerlendirmesini sağlar; Esc iptal eder. Penceresi kazanma şansını çizer ve dönüm noktalarını gösterir; seçilen hamle tahtada gösterilir, "Buradan yeniden dene" de oyunu hatalarından birinin hemen öncesine geri alır.</translation>
        </message>
        <message>
            <source>MORE SETTINGS:
Settings &gt; Mark the Last Move puts a small orange corner on the stone played last; Settings &gt; Language chooses the window's language.</source>
            <translation>DİĞER AYARLAR:
Ayarlar &gt; Son hamleyi işaretle, en son oynanan taşa küçük turuncu bir köşe koyar; Ayarlar &gt; Dil pencerenin dilini seçer.</translation>
        </message>
        <message>
            <source>SCORE AND SOUNDS:
"Score" and "Play Sounds" in the Options are kept as the game has always had them: offered, kept with the settings and saved with each game, but they change nothing in play.</source>
            <translation>PUAN VE SESLER:
Seçenekler'deki "Puan" ve "Ses çal", oyunda hep olduğu gibi kalır: sunulur, ayarlarla birlikte saklanır ve her oyunla kaydedilir, ama oyunda hiçbir şeyi değiştirmez.</translation>
        </message>
        <message>
            <source>SHORTCUTS:
Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it.</source>
            <translation>KISAYOLLAR:
Ctrl+N Yeni!, Ctrl+O Aç, Ctrl+S Kaydet, Ctrl+Z Geri al, Ctrl+Shift+Z veya Ctrl+Y İleri al, Ctrl+R Analiz, Ctrl+Q Çıkış!, F1 Yardım. Alt ile bir menünün altı çizili harfi o menüyü açar.</translation>
        </message>
    </context>
    <context>
        <name>talveno::MainWindow</name>
        <message>
            <source>Play</source>
            <translation>Sen</translation>
        </message>
        <message>
            <source>Comp</source>
            <translation>Bilg</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Oyun</translation>
        </message>
        <message>
            <source>&amp;New!</source>
            <translation>&amp;Yeni!</translation>
        </message>
        <message>
            <source>&amp;Open ...</source>
            <translation>&amp;Aç ...</translation>
        </message>
        <message>
            <source>&amp;Save ...</source>
            <translation>&amp;Kaydet ...</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>İ&amp;pucu</translation>
        </message>
        <message>
            <source>&amp;Review</source>
            <translation>A&amp;naliz</translation>
        </message>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Geri al</translation>
        </message>
        <message>
            <source>E&amp;xit!</source>
            <translation>&amp;Çıkış!</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Ayarlar</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Seçenekler</translation>
        </message>
        <message>
            <source>&amp;Master Computer</source>
            <translation>&amp;Usta bilgisayar</translation>
        </message>
        <message>
            <source>&amp;Reset!</source>
            <translation>Sı&amp;fırla!</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Yardım</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Hakkında</translation>
        </message>
        <message>
            <source>&amp;Keys and Master</source>
            <translation>&amp;Tuşlar ve Usta</translation>
        </message>
        <message>
            <source>List of Played Moves</source>
            <translation>Oynanan hamlelerin listesi</translation>
        </message>
        <message>
            <source>Save Error!</source>
            <translation>Kaydetme hatası!</translation>
        </message>
        <message>
            <source>TALVENO - Master</source>
            <translation>TALVENO - Usta</translation>
        </message>
        <message>
            <source>There is no move to review.</source>
            <translation>Analiz edilecek hamle yok.</translation>
        </message>
        <message>
            <source>Reviewing: move %1 of %2</source>
            <translation>Analiz: hamle %1 / %2</translation>
        </message>
        <message>
            <source>Reviewing: checking the mistakes</source>
            <translation>Analiz: hatalar aranıyor</translation>
        </message>
        <message>
            <source>Review cancelled.</source>
            <translation>Analiz iptal edildi.</translation>
        </message>
        <message>
            <source>Review done.</source>
            <translation>Analiz tamamlandı.</translation>
        </message>
        <message>
            <source>Master's &amp;Time</source>
            <translation>Usta'nın sü&amp;resi</translation>
        </message>
        <message>
            <source>&amp;0.1 s per move</source>
            <translation>Hamle başına &amp;0,1 sn</translation>
        </message>
        <message>
            <source>&amp;1 s per move</source>
            <translation>Hamle başına &amp;1 sn</translation>
        </message>
        <message>
            <source>&amp;5 s per move</source>
            <translation>Hamle başına &amp;5 sn</translation>
        </message>
        <message>
            <source>Master is thinking ...</source>
            <translation>Usta düşünüyor ...</translation>
        </message>
        <message>
            <source>Mar&amp;k the Last Move</source>
            <translation>Son &amp;hamleyi işaretle</translation>
        </message>
        <message>
            <source>The Review window shows the new language from the next review.</source>
            <translation>Analiz penceresi yeni dili bir sonraki analizden itibaren gösterir.</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <translation>&amp;İleri al</translation>
        </message>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Koç</translation>
        </message>
        <message>
            <source>&amp;Practice</source>
            <translation>Alış&amp;tırma</translation>
        </message>
        <message>
            <source>The practice deck was damaged. It has been kept as %1, and a new deck has been started.</source>
            <translation>Alıştırma destesi bozulmuştu. %1 olarak saklandı ve yeni bir deste başlatıldı.</translation>
        </message>
    </context>
    <context>
        <name>talveno::OptionsDialog</name>
        <message>
            <source>Options</source>
            <translation>Seçenekler</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Chose the Game Mode ...</source>
            <translation>Oyun kipini seç ...</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Puan</translation>
        </message>
        <message>
            <source>First To Win</source>
            <translation>İlk dizen kazanır</translation>
        </message>
        <message>
            <source>Chose Your Sign ...</source>
            <translation>İşaretini seç ...</translation>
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
            <translation>İlk hamleyi kim yapacak ...</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Bilgisayar</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Oyuncu</translation>
        </message>
        <message>
            <source>Extra Settings ...</source>
            <translation>Ek ayarlar ...</translation>
        </message>
        <message>
            <source>Show Computer Thinking</source>
            <translation>Bilgisayarın düşünmesini göster</translation>
        </message>
        <message>
            <source>Play Sounds</source>
            <translation>Ses çal</translation>
        </message>
        <message>
            <source>Level of Difficulty ...</source>
            <translation>Zorluk seviyesi ...</translation>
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
            <translation>Oyun yeniden başlatılsın mı?</translation>
        </message>
    </context>
    <context>
        <name>talveno::PracticeBoard</name>
        <message>
            <source>%1, empty</source>
            <translation>%1, boş</translation>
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
            <translation>Alıştırma</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Soru</translation>
        </message>
        <message>
            <source>Master's verdict</source>
            <translation>Usta'nın kararı</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Kazanan seri</translation>
        </message>
        <message>
            <source>Your record</source>
            <translation>Kaydın</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Kazancı göster</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Geri</translation>
        </message>
        <message>
            <source>&amp;Forward</source>
            <translation>&amp;İleri</translation>
        </message>
        <message>
            <source>&amp;Next position</source>
            <translation>&amp;Sonraki konum</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Kapat</translation>
        </message>
        <message>
            <source>There is no position to practise yet.</source>
            <translation>Henüz çalışılacak bir konum yok.</translation>
        </message>
        <message>
            <source>%1 to move: find the win</source>
            <translation>Sıra %1: kazancı bul</translation>
        </message>
        <message>
            <source>%1 to move: find a better move</source>
            <translation>Sıra %1: daha iyi bir hamle bul</translation>
        </message>
        <message>
            <source>Choose a cell: click it, or move with the arrow keys and press Enter.</source>
            <translation>Bir kare seç: üzerine tıkla ya da ok tuşlarıyla git ve Enter'a bas.</translation>
        </message>
        <message>
            <source>Master is judging %1 ...</source>
            <translation>Usta %1 hamlesini değerlendiriyor ...</translation>
        </message>
        <message>
            <source>Right: %1 makes five.</source>
            <translation>Doğru: %1 beşli yapar.</translation>
        </message>
        <message>
            <source>Right: after %1, %2 wins in %3.</source>
            <translation>Doğru: %1 sonrasında %2 %3. hamlede kazanır.</translation>
        </message>
        <message>
            <source>Right: %1 holds; %2 has no forced win after it.</source>
            <translation>Doğru: %1 dayanır; %2 sonrasında zorunlu kazanca sahip değil.</translation>
        </message>
        <message>
            <source>Wrong: %1 holds, but it does not win. There is a win here.</source>
            <translation>Yanlış: %1 dayanır ama kazanmaz. Burada bir kazanç var.</translation>
        </message>
        <message>
            <source>Wrong: %1 loses; %2 wins in %3.</source>
            <translation>Yanlış: %1 kaybeder; %2 %3. hamlede kazanır.</translation>
        </message>
        <message>
            <source>(The answer could not be kept in the deck.)</source>
            <translation>(Yanıt desteye kaydedilemedi.)</translation>
        </message>
        <message>
            <source>Your record on this position: %1 right, %2 wrong.</source>
            <translation>Bu konumdaki kaydın: %1 doğru, %2 yanlış.</translation>
        </message>
        <message>
            <source>Practice board</source>
            <translation>Alıştırma tahtası</translation>
        </message>
        <message>
            <source>Plays the other side's win after your move on the board, step by step, or the win your move let go</source>
            <translation>Hamlenden sonra rakibin kazancını tahtada adım adım ya da hamlenin kaçırdığı kazancı oynar</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewChart</name>
        <message>
            <source>Winning chances</source>
            <translation>Kazanma şansı</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Sen kazanırsın</translation>
        </message>
        <message>
            <source>The computer wins</source>
            <translation>Bilgisayar kazanır</translation>
        </message>
        <message>
            <source>Left and Right choose a move, Return shows it on the board</source>
            <translation>Sol ve Sağ bir hamle seçer, Enter onu tahtada gösterir</translation>
        </message>
        <message>
            <source>Mistake or missed win</source>
            <translation>Hata veya kaçırılan galibiyet</translation>
        </message>
        <message>
            <source>Inaccuracy</source>
            <translation>Yanlışlık</translation>
        </message>
    </context>
    <context>
        <name>talveno::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Analiz</translation>
        </message>
        <message>
            <source>&amp;Winning chances after each move:</source>
            <translation>&amp;Her hamleden sonra kazanma şansı:</translation>
        </message>
        <message>
            <source>T&amp;urning points:</source>
            <translation>&amp;Dönüm noktaları:</translation>
        </message>
        <message>
            <source>Turning points</source>
            <translation>Dönüm noktaları</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Özet</translation>
        </message>
        <message>
            <source>&amp;Try again from here</source>
            <translation>&amp;Buradan yeniden dene</translation>
        </message>
        <message>
            <source>Takes the game back to the position before the chosen move</source>
            <translation>Oyunu seçilen hamleden önceki konuma geri alır</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Kapat</translation>
        </message>
        <message>
            <source>No turning points: neither side made a mistake.</source>
            <translation>Dönüm noktası yok: iki taraf da hata yapmadı.</translation>
        </message>
        <message>
            <source>&amp;Show the win</source>
            <translation>&amp;Kazancı göster</translation>
        </message>
        <message>
            <source>Plays the forced win of the chosen move on the board, step by step</source>
            <translation>Seçilen hamlenin zorunlu kazancını tahtada adım adım oynar</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;İleri</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Geri</translation>
        </message>
        <message>
            <source>Back to the &amp;game</source>
            <translation>&amp;Oyuna dön</translation>
        </message>
        <message>
            <source>Winning line</source>
            <translation>Kazanan seri</translation>
        </message>
        <message>
            <source>&amp;Practise this</source>
            <translation>&amp;Alıştırma yap</translation>
        </message>
        <message>
            <source>Opens the position before the chosen move in the Practice window</source>
            <translation>Seçilen hamleden önceki konumu alıştırma penceresinde açar</translation>
        </message>
    </context>
</TS>
