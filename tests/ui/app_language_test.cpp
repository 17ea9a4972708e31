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

using namespace talveno;

class AppLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void everyLanguageHasANativeName();
    void qtTextsFollowTheLanguage();
    void vietnameseQtTextsComeWithTheGame_data();
    void vietnameseQtTextsComeWithTheGame();
    void gameTextsFollowTheLanguage_data();
    void gameTextsFollowTheLanguage();
};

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
    QTest::newRow("Traditional Chinese, then English") << "" << QStringList{"zh-Hant-TW", "en-US"} << "zh_TW";
    QTest::newRow("Taiwan, then Japanese") << "" << QStringList{"zh-TW", "ja-JP"} << "zh_TW";
    QTest::newRow("Hong Kong") << "" << QStringList{"zh-HK"} << "zh_TW";
    QTest::newRow("traditional script in Singapore") << "" << QStringList{"zh-Hant-SG"} << "zh_TW";
    QTest::newRow("Korean") << "" << QStringList{"ko-KR"} << "ko";
    QTest::newRow("Arabic of Egypt") << "" << QStringList{"ar-EG"} << "ar";
    QTest::newRow("Hebrew") << "" << QStringList{"he-IL"} << "he";
    QTest::newRow("Hebrew's old code") << "" << QStringList{"iw_IL"} << "he";
    QTest::newRow("first with a translation") << "" << QStringList{"fi-FI", "fr-BE"} << "fr";
    QTest::newRow("no translation") << "" << QStringList{"fi-FI"} << "en";
    QTest::newRow("Dutch of Belgium") << "" << QStringList{"nl-BE"} << "nl";
    QTest::newRow("Swedish of Finland") << "" << QStringList{"sv-FI"} << "sv";
    QTest::newRow("Turkish") << "" << QStringList{"tr_TR"} << "tr";
    QTest::newRow("Romanian of Moldova") << "" << QStringList{"ro-MD"} << "ro";
    QTest::newRow("English first") << "" << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("C locale") << "" << QStringList{"C"} << "en";
    QTest::newRow("nothing known") << "" << QStringList{} << "en";
    QTest::newRow("choice over system") << "ru" << QStringList{"de-DE"} << "ru";
    QTest::newRow("English chosen") << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("unknown choice") << "xx" << QStringList{"uk-UA"} << "uk";
    QTest::newRow("Vietnamese") << "" << QStringList{"vi-VN"} << "vi";
    QTest::newRow("pseudo on purpose") << "en_XA" << QStringList{"de-DE"} << "en_XA";
    QTest::newRow("pseudo never from the system") << "" << QStringList{"en-XA", "de"} << "en";
}

void AppLanguageTest::resolve() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(ResolveLanguage(chosen, uiLanguages), expected);
}

void AppLanguageTest::everyLanguageHasANativeName() {
    const QStringList codes{"en", "de", "fr", "es", "it", "pt_BR", "pl", "cs", "ru", "uk", "zh_CN", "ja", "vi",
                            "ko", "zh_TW", "tr", "nl", "sv", "hu", "et", "ro", "ar", "he"};
    QStringList listed;
    for (const AppLanguage& language : AppLanguages()) {
        listed << QString::fromLatin1(language.code);
        QVERIFY(!QString::fromUtf8(language.nativeName).isEmpty());
    }
    QCOMPARE(listed, codes);
}

// Qt's standard buttons speak German with German chosen, even when the
// game's own file is missing, and English again after English is chosen.
void AppLanguageTest::qtTextsFollowTheLanguage() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QVERIFY(!InstallTranslations(*QCoreApplication::instance(), QStringLiteral("de"), empty.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), empty.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void AppLanguageTest::gameTextsFollowTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    QTest::newRow("de") << "de"
                        << "Random move" << QStringLiteral("Zufälliger Zug");
    QTest::newRow("fr") << "fr"
                        << "Computer Win !" << QStringLiteral("L'ordinateur gagne\u00a0!");
    QTest::newRow("es") << "es"
                        << "Hint: G7, block four" << QStringLiteral("Pista: G7, bloquear el cuatro");
    QTest::newRow("it") << "it"
                        << "Master: build, you are slightly behind"
                        << QStringLiteral("Maestro: sviluppo, sei leggermente in svantaggio");
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Player Win !" << QStringLiteral("O jogador venceu!");
    QTest::newRow("pl 2") << "pl"
                          << "Master: win in 2 moves" << QStringLiteral("Mistrz: wygrana w 2 ruchach");
    QTest::newRow("cs 5") << "cs"
                          << "Master: win in 5 moves" << QStringLiteral("Mistr: výhra za 5 tahů");
    QTest::newRow("ru 3") << "ru"
                          << "Hint: A1, win in 3 moves" << QStringLiteral("Подсказка: A1, выигрыш за 3 хода");
    QTest::newRow("ru 5") << "ru"
                          << "Master: win in 5 moves" << QStringLiteral("Мастер: выигрыш за 5 ходов");
    QTest::newRow("uk") << "uk"
                        << "Computer Resigns, Master: best defence"
                        << QStringLiteral("Комп'ютер здається, Майстер: найкращий захист");
    QTest::newRow("zh_CN") << "zh_CN"
                           << "Hint: L12, four" << QStringLiteral("提示：L12，冲四");
    QTest::newRow("ja") << "ja"
                        << "Master: win in 4 moves" << QStringLiteral("マスター：4 手で勝ち");
    QTest::newRow("vi") << "vi"
                        << "No Winner !" << QStringLiteral("Không ai thắng!");
    QTest::newRow("tr") << "tr"
                        << "Master: win in 3 moves" << QStringLiteral("Usta: 3 hamlede kazanç");
    QTest::newRow("nl 1") << "nl"
                          << "Hint: G7, win in 1 moves" << QStringLiteral("Tip: G7, winst in 1 zet");
    QTest::newRow("sv") << "sv"
                        << "Computer Win !" << QStringLiteral("Datorn vinner!");
    QTest::newRow("hu") << "hu"
                        << "Hint: L12, stop open three" << QStringLiteral("Tipp: L12, nyitott hármas megállítása");
    QTest::newRow("et 4") << "et"
                          << "Master: win in 4 moves" << QStringLiteral("Meister: võit 4 käiguga");
    QTest::newRow("ro 1") << "ro"
                          << "Master: win in 1 moves" << QStringLiteral("Maestru: câștig în 1 mutare");
    QTest::newRow("ro 3") << "ro"
                          << "Master: win in 3 moves" << QStringLiteral("Maestru: câștig în 3 mutări");
    QTest::newRow("ro 20") << "ro"
                           << "Master: win in 20 moves" << QStringLiteral("Maestru: câștig în 20 de mutări");
    QTest::newRow("ko") << "ko"
                        << "Hint: G7, block four" << QStringLiteral("힌트: G7, 사 막기");
    QTest::newRow("zh_TW") << "zh_TW"
                           << "Master: win in 3 moves" << QStringLiteral("大師：3 步取勝");
    QTest::newRow("ar 2") << "ar"
                          << "Master: win in 2 moves" << QStringLiteral("الأستاذ: فوز خلال نقلتين");
    QTest::newRow("ar 5") << "ar"
                          << "Master: win in 5 moves" << QStringLiteral("الأستاذ: فوز خلال 5 نقلات");
    QTest::newRow("ar 11") << "ar"
                           << "Master: win in 11 moves" << QStringLiteral("الأستاذ: فوز خلال 11 نقلة");
    QTest::newRow("he") << "he"
                        << "Hint: A1, win in 3 moves" << QStringLiteral("רמז: A1, ניצחון ב-3 מהלכים");
    QTest::newRow("pseudo") << "en_XA"
                            << "Master: win in 3 moves" << QStringLiteral("[Måštér: wîñ îñ 3 mövéš ~~~~~~~~]");
}

// Qt ships no Vietnamese translation of its own, so the game brings the
// standard buttons' and the file dialog's texts; the buttons of a real
// button box read them.
void AppLanguageTest::vietnameseQtTextsComeWithTheGame_data() {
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
        QDialogButtonBox box{QDialogButtonBox::StandardButtons(button)};
        QCOMPARE(box.button(static_cast<QDialogButtonBox::StandardButton>(button))->text(), shown);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        QVERIFY(name != nullptr);
        QCOMPARE(name->text(), QStringLiteral("&Tên tệp:"));
    }
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), folder));
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// The translations built into the program speak every language, plural
// forms included, and English comes back when English is chosen.
void AppLanguageTest::gameTextsFollowTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, english);
    QFETCH(QString, shown);
    const QString folder = QStringLiteral(":/translations");
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), code, folder));
    QCOMPARE(translateReason(english.toLatin1().constData()), shown);
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), folder));
    QCOMPARE(translateReason(english.toLatin1().constData()), english);
}

QTEST_MAIN(AppLanguageTest)
#include "app_language_test.moc"
