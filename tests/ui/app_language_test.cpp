// The language the window speaks: the player's choice, else the first of the
// system's languages that has a translation, else English; and Qt's own
// translations installed with the game's and taken away again.
#include "ui/language/app_language.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/language/reason_translation.h"

// Checks how a language code is chosen and what changes once that language is installed.
// ResolveLanguage is tested on strings alone; the other translation tests call
// InstallTranslations, read texts through Qt's widgets or the game's translate functions, and then
// install English. Translators hang on the single application object all tests share, so each test
// has to hand it back speaking English. The last argument of InstallTranslations is the folder
// with the game's files: normally the resources built into the program, in one test an empty
// directory.
Q_DECLARE_METATYPE(talveno::reason::Reason)

using namespace talveno;

// A slot ending in _data fills a table, and Qt Test runs the slot of the same name once for each
// row. The order of the declarations is the order in which the tests run.
class AppLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void everyLanguageHasANativeName();
    void qtTextsFollowTheLanguage();
    void vietnameseQtTextsComeWithTheGame_data();
    void vietnameseQtTextsComeWithTheGame();
    void qtTextsOfTheNewLanguages_data();
    void qtTextsOfTheNewLanguages();
    void gameTextsFollowTheLanguage_data();
    void gameTextsFollowTheLanguage();
};

// The columns are the player's choice, the system's languages in order of preference, and the code
// that must come out. System names appear with hyphens as well as underscores, and both must be
// understood.
void AppLanguageTest::resolve_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German system") << "" << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << "" << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("underscores") << "" << QStringList{"cs_CZ"} << "cs";
    QTest::newRow("Brazil") << "" << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portugal gets Brazil's") << "" << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Simplified Chinese") << "" << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("plain zh") << "" << QStringList{"zh"} << "zh_CN";
    // Hant alone is enough for zh_TW, and the English after it is never reached.
    QTest::newRow("Traditional Chinese, then English") << "" << QStringList{"zh-Hant-TW", "en-US"} << "zh_TW";
    QTest::newRow("Taiwan, then Japanese") << "" << QStringList{"zh-TW", "ja-JP"} << "zh_TW";
    QTest::newRow("Hong Kong") << "" << QStringList{"zh-HK"} << "zh_TW";
    // The script counts, not only the region: Hant gives the traditional texts for Singapore too.
    QTest::newRow("traditional script in Singapore") << "" << QStringList{"zh-Hant-SG"} << "zh_TW";
    QTest::newRow("Korean") << "" << QStringList{"ko-KR"} << "ko";
    QTest::newRow("Arabic of Egypt") << "" << QStringList{"ar-EG"} << "ar";
    QTest::newRow("Hebrew") << "" << QStringList{"he-IL"} << "he";
    // iw is the former ISO code for Hebrew, and some systems still report it.
    QTest::newRow("Hebrew's old code") << "" << QStringList{"iw_IL"} << "he";
    // Finnish has no translation, so the search goes on to the next entry, where fr-BE matches fr
    // by its language part.
    QTest::newRow("first with a translation") << "" << QStringList{"fi-FI", "fr-BE"} << "fr";
    QTest::newRow("no translation") << "" << QStringList{"fi-FI"} << "en";
    QTest::newRow("Dutch of Belgium") << "" << QStringList{"nl-BE"} << "nl";
    QTest::newRow("Swedish of Finland") << "" << QStringList{"sv-FI"} << "sv";
    QTest::newRow("Turkish") << "" << QStringList{"tr_TR"} << "tr";
    QTest::newRow("Romanian of Moldova") << "" << QStringList{"ro-MD"} << "ro";
    // English counts as a match like any other: en-GB ends the search before de-DE is looked at.
    QTest::newRow("English first") << "" << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("C locale") << "" << QStringList{"C"} << "en";
    QTest::newRow("nothing known") << "" << QStringList{} << "en";
    QTest::newRow("choice over system") << "ru" << QStringList{"de-DE"} << "ru";
    QTest::newRow("English chosen") << "en" << QStringList{"de-DE"} << "en";
    // A choice that is not in the table is passed over, and the system's list decides as if
    // nothing had been chosen.
    QTest::newRow("unknown choice") << "xx" << QStringList{"uk-UA"} << "uk";
    QTest::newRow("Vietnamese") << "" << QStringList{"vi-VN"} << "vi";
    QTest::newRow("pseudo on purpose") << "en_XA" << QStringList{"de-DE"} << "en_XA";
    // Coming from the system, en-XA counts as ordinary English: the result is neither en_XA nor
    // the German that follows.
    QTest::newRow("pseudo never from the system") << "" << QStringList{"en-XA", "de"} << "en";
}

void AppLanguageTest::resolve() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(ResolveLanguage(chosen, uiLanguages), expected);
}

void AppLanguageTest::everyLanguageHasANativeName() {
    // The lists are compared in order, so a language added to AppLanguages must be added here in
    // the same place.
    const QStringList codes{"en", "de", "fr", "es", "it", "pt_BR", "pl", "cs", "ru", "uk", "zh_CN", "ja", "vi",
                            "ko", "zh_TW", "tr", "nl", "sv", "hu", "et", "ro", "ar", "he"};
    QStringList listed;
    for (const AppLanguage& language : AppLanguages()) {
        listed << QString::fromLatin1(language.code);
        // Native names are stored as UTF-8, unlike the codes, which are read as Latin-1.
        QVERIFY(!QString::fromUtf8(language.nativeName).isEmpty());
    }
    QCOMPARE(listed, codes);
}

// Qt's standard buttons speak German with German chosen, even when the
// game's own file is missing, and English again after English is chosen.
void AppLanguageTest::qtTextsFollowTheLanguage() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // The folder holds no German file of the game, so the call returns false, yet it must still
    // have installed Qt's own German, as the next line shows.
    QVERIFY(!InstallTranslations(*QCoreApplication::instance(), QStringLiteral("de"), empty.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // English needs no file, so the same empty folder gives true. With the German translator gone,
    // translate returns the source text.
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), empty.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

namespace {

// Builds a reason of Master's about the player. Fields the kind does not use stay 0. The casts
// narrow to the fields' small types, so only small numbers may be passed. A standing of -1, for
// example, reads as "you are slightly behind".
reason::Reason Said(reason::Kind kind, int winIn = 0, int standing = 0) {
    reason::Reason said{};
    said.kind = kind;
    said.whose = reason::Whose::Player;
    said.winIn = static_cast<int16_t>(winIn);
    said.standing = static_cast<int8_t>(standing);
    return said;
}

// The ladder's reason as data, after its resign check or not.
reason::Reason Ladder(reason::Kind kind, bool resigns = false) {
    // Unlike Said, this leaves whose, winIn and standing at their zero values; only the kind and
    // the resign flag matter to its callers.
    reason::Reason said{};
    said.kind = kind;
    said.resigns = resigns;
    return said;
}

}  // namespace

// A fixed text of the core (kind None), the computer's reason as data, or Master's hint for `cell`.
void AppLanguageTest::gameTextsFollowTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    // Qt Test keeps the table's values by meta-type, so this column depends on the
    // Q_DECLARE_METATYPE at the top.
    QTest::addColumn<reason::Reason>("said");
    QTest::addColumn<QString>("cell");
    // The defaults pick the route through the test: without a reason the kind is None and the
    // English text itself is looked up, and without a cell a reason is read as Master's remark
    // instead of a hint.
    const auto row = [](const char* name, const char* code, const char* english, const QString& shown,
                        const reason::Reason& said = reason::Reason{}, const char* cell = "") {
        QTest::newRow(name) << QString::fromLatin1(code) << QString::fromLatin1(english) << shown << said
                            << QString::fromLatin1(cell);
    };
    using reason::Kind;
    row("de", "de", "Random move", QStringLiteral("Zufälliger Zug"), Ladder(Kind::RandomMove));
    // French sets a no-break space before the exclamation mark; an ordinary space would fail the
    // comparison.
    row("fr", "fr", "Computer Win !", QStringLiteral("L'ordinateur gagne\u00a0!"));
    row("es", "es", "Hint: G7, block four", QStringLiteral("Pista: G7, bloquear el cuatro"), Said(Kind::BlockFour),
        "G7");
    row("it", "it", "Master: build, you are slightly behind",
        QStringLiteral("Maestro: sviluppo, sei leggermente in svantaggio"), Said(Kind::Build, 0, -1));
    row("pt_BR", "pt_BR", "Player Win !", QStringLiteral("O jogador venceu!"));
    row("pl 2", "pl", "Master: win in 2 moves", QStringLiteral("Mistrz: wygrana w 2 ruchach"), Said(Kind::WinIn, 2));
    row("cs 5", "cs", "Master: win in 5 moves", QStringLiteral("Mistr: výhra za 5 tahů"), Said(Kind::WinIn, 5));
    // Russian changes the noun with the number: 3 takes "хода", 5 in the row below takes "ходов".
    // Both rows are needed to show that the plural rule is applied.
    row("ru 3", "ru", "Hint: A1, win in 3 moves", QStringLiteral("Подсказка: A1, выигрыш за 3 хода"),
        Said(Kind::WinIn, 3), "A1");
    row("ru 5", "ru", "Master: win in 5 moves", QStringLiteral("Мастер: выигрыш за 5 ходов"), Said(Kind::WinIn, 5));
    row("uk", "uk", "Master: best defence", QStringLiteral("Майстер: найкращий захист"), Said(Kind::BestDefence));
    // The flag puts the resignation in front of the reason, and the kind supplies the part after
    // the comma.
    row("uk resigns", "uk", "Computer Resigns, Avoid mate in 2 moves",
        QStringLiteral("Комп'ютер здається, Захист від мату за 2 ходи"), Ladder(Kind::AvoidMateIn2, true));
    row("zh_CN", "zh_CN", "Hint: L12, four", QStringLiteral("提示：L12，冲四"), Said(Kind::Four), "L12");
    row("ja", "ja", "Master: win in 4 moves", QStringLiteral("マスター：4 手で勝ち"), Said(Kind::WinIn, 4));
    row("vi", "vi", "No Winner !", QStringLiteral("Không ai thắng!"));
    row("tr", "tr", "Master: win in 3 moves", QStringLiteral("Usta: 3 hamlede kazanç"), Said(Kind::WinIn, 3));
    // The English text has no singular and says "1 moves", but the Dutch one must use "zet" for
    // one.
    row("nl 1", "nl", "Hint: G7, win in 1 moves", QStringLiteral("Tip: G7, winst in 1 zet"), Said(Kind::WinIn, 1),
        "G7");
    row("sv", "sv", "Computer Win !", QStringLiteral("Datorn vinner!"));
    row("hu", "hu", "Hint: L12, stop open three", QStringLiteral("Tipp: L12, nyitott hármas megállítása"),
        Said(Kind::StopOpenThree), "L12");
    row("et 4", "et", "Master: win in 4 moves", QStringLiteral("Meister: võit 4 käiguga"), Said(Kind::WinIn, 4));
    // Romanian has three forms, one per row: "1 mutare", "3 mutări" and, from 20, "20 de mutări"
    // with an extra word.
    row("ro 1", "ro", "Master: win in 1 moves", QStringLiteral("Maestru: câștig în 1 mutare"), Said(Kind::WinIn, 1));
    row("ro 3", "ro", "Master: win in 3 moves", QStringLiteral("Maestru: câștig în 3 mutări"), Said(Kind::WinIn, 3));
    row("ro 20", "ro", "Master: win in 20 moves", QStringLiteral("Maestru: câștig în 20 de mutări"),
        Said(Kind::WinIn, 20));
    row("ko", "ko", "Hint: G7, block four", QStringLiteral("힌트: G7, 사 막기"), Said(Kind::BlockFour), "G7");
    row("zh_TW", "zh_TW", "Master: win in 3 moves", QStringLiteral("大師：3 步取勝"), Said(Kind::WinIn, 3));
    // Arabic has a dual, so 2 is expressed by the noun alone without a figure. 5 and 11 show the
    // figure, each with a different form of the noun.
    row("ar 2", "ar", "Master: win in 2 moves", QStringLiteral("الأستاذ: فوز خلال نقلتين"), Said(Kind::WinIn, 2));
    row("ar 5", "ar", "Master: win in 5 moves", QStringLiteral("الأستاذ: فوز خلال 5 نقلات"), Said(Kind::WinIn, 5));
    row("ar 11", "ar", "Master: win in 11 moves", QStringLiteral("الأستاذ: فوز خلال 11 نقلة"),
        Said(Kind::WinIn, 11));
    row("he", "he", "Hint: A1, win in 3 moves", QStringLiteral("רמז: A1, ניצחון ב-3 מהלכים"), Said(Kind::WinIn, 3),
        "A1");
    // The pseudo language accents the letters, brackets the text and pads it with tildes, while
    // the number passes through unchanged.
    row("pseudo", "en_XA", "Master: win in 3 moves", QStringLiteral("[Måštér: wîñ îñ 3 mövéš ~~~~~~~~]"),
        Said(Kind::WinIn, 3));
    row("de hint with a four", "de", "Hint: D11, four, stops the threats",
        QStringLiteral("Tipp: D11, Vierer, stoppt die Drohungen"), [] {
            // Said has no parameter for makes, so the reason is completed in a lambda called on
            // the spot. Four adds "four" ahead of the kind's own words, "stops the threats".
            reason::Reason said = Said(Kind::StopThreats);
            said.makes = reason::Makes::Four;
            return said;
        }(), "D11");
}

// Qt ships no Vietnamese translation of its own, so the game brings the
// standard buttons' and the file dialog's texts; the buttons of a real
// button box read them.
void AppLanguageTest::vietnameseQtTextsComeWithTheGame_data() {
    // Buttons travel through the table as int and are cast back in the test.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("shown");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << "OK";
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("Hủy");
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << QStringLiteral("&Có");
    QTest::newRow("No") << int(QDialogButtonBox::No) << QStringLiteral("&Không");
    QTest::newRow("Save") << int(QDialogButtonBox::Save) << QStringLiteral("Lưu");
    QTest::newRow("Open") << int(QDialogButtonBox::Open) << QStringLiteral("Mở");
    QTest::newRow("Close") << int(QDialogButtonBox::Close) << QStringLiteral("Đóng");
}

void AppLanguageTest::vietnameseQtTextsComeWithTheGame() {
    QFETCH(int, button);
    QFETCH(QString, shown);
    const QString folder = QStringLiteral(":/translations");
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("vi"), folder));
    {
        // The box and the dialog are made after the translation is installed, so they are built
        // with its texts. The block destroys them before English returns.
        QDialogButtonBox box{QDialogButtonBox::StandardButtons(button)};
        QCOMPARE(box.button(static_cast<QDialogButtonBox::StandardButton>(button))->text(), shown);
        QFileDialog dialog;
        // A native dialog would leave no Qt widgets to search; only Qt's own dialog contains the
        // label looked for below.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        QVERIFY(name != nullptr);
        QCOMPARE(name->text(), QStringLiteral("&Tên tệp:"));
    }
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), folder));
    // A box built after the switch back must read English, which shows that no Vietnamese text has
    // stayed behind.
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// Qt's Cancel and the file dialog's name label in the ten languages added
// last: from Qt's own files where Debian ships them (ko, zh_TW, tr, nl, hu,
// ar, he), from the game's for Swedish, Estonian and Romanian.
void AppLanguageTest::qtTextsOfTheNewLanguages_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("sv") << "sv" << QStringLiteral("Avbryt") << QStringLiteral("Fil&namn:");
    QTest::newRow("et") << "et" << QStringLiteral("Loobu") << QStringLiteral("Faili &nimi:");
    QTest::newRow("ro") << "ro" << QStringLiteral("Anulează") << QStringLiteral("&Nume fișier:");
    // No exact texts are given for these seven. Both expected values stay empty, and the test then
    // asks only that the English text is gone.
    for (const char* code : {"ko", "zh_TW", "tr", "nl", "hu", "ar", "he"}) {
        QTest::newRow(code) << QString::fromLatin1(code) << QString() << QString();
    }
}

void AppLanguageTest::qtTextsOfTheNewLanguages() {
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(QString, fileName);
    const QString folder = QStringLiteral(":/translations");
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), code, folder));
    {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        const QString shown = box.button(QDialogButtonBox::Cancel)->text();
        // An empty expectation selects the weaker check: any text but "Cancel" passes, and the
        // text found is printed if it fails.
        if (cancel.isEmpty()) {
            QVERIFY2(shown != QLatin1String("Cancel"), qPrintable(shown));
        } else {
            QCOMPARE(shown, cancel);
        }
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        QVERIFY(name != nullptr);
        if (fileName.isEmpty()) {
            // "File &name:" is Qt's untranslated label, so finding it would mean that no
            // translation reached the file dialog.
            QVERIFY2(name->text() != QLatin1String("File &name:"), qPrintable(name->text()));
        } else {
            QCOMPARE(name->text(), fileName);
        }
    }
    // The next row, or the next test, starts from English again.
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), folder));
}

// The translations built into the program speak every language, plural
// forms included, and English comes back when English is chosen.
void AppLanguageTest::gameTextsFollowTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, english);
    QFETCH(QString, shown);
    QFETCH(reason::Reason, said);
    QFETCH(QString, cell);
    // A lambda, because the same data is put into words twice, once in each language. Kind None
    // looks up the English text, any other kind is worded from its fields, and the cell decides
    // between hint and Master's remark.
    const auto translated = [&] {
        // The Latin-1 bytes are a temporary that lives until the end of this statement, long
        // enough for the call to read the pointer.
        if (said.kind == reason::Kind::None) return translateReason(english.toLatin1().constData());
        return cell.isEmpty() ? translateMasterReason(said) : translateHint(said, cell);
    };
    const QString folder = QStringLiteral(":/translations");
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), code, folder));
    QCOMPARE(translated(), shown);
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), folder));
    // With a reason given, the English column is used only here, and must equal what the same
    // fields give in English: kind WinIn with winIn 3 becomes "Master: win in 3 moves".
    QCOMPARE(translated(), english);
}

// Creates the application object before any test runs; InstallTranslations is handed that object,
// and the button boxes and file dialogs cannot exist without it.
QTEST_MAIN(AppLanguageTest)
#include "app_language_test.moc"
