// The language the window speaks: the player's choice, else the first of the
// system's languages that has a translation, else English; and Qt's own
// translations installed with the game's and taken away again.
#include <QTemporaryDir>
#include <QtTest>

#include "ui/app_language.h"

using namespace talveno;

class AppLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void everyLanguageHasANativeName();
    void qtTextsFollowTheLanguage();
};

// An empty "chosen" stands for no choice. "uiLanguages" is in order of preference, and the first
// entry with a translation wins: "nl-NL" is passed over for "fr-BE", which gives "fr".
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
    // Traditional Chinese must not fall back to zh_CN by its "zh" alone, so the search moves on to
    // "en-US". Plain "zh" in the row above does give zh_CN.
    QTest::newRow("Traditional Chinese, then English") << "" << QStringList{"zh-Hant-TW", "en-US"} << "en";
    QTest::newRow("Taiwan, then Japanese") << "" << QStringList{"zh-TW", "ja-JP"} << "ja";
    QTest::newRow("Hong Kong") << "" << QStringList{"zh-HK"} << "en";
    QTest::newRow("first with a translation") << "" << QStringList{"nl-NL", "fr-BE"} << "fr";
    QTest::newRow("no translation") << "" << QStringList{"nl-NL"} << "en";
    QTest::newRow("English first") << "" << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("C locale") << "" << QStringList{"C"} << "en";
    QTest::newRow("nothing known") << "" << QStringList{} << "en";
    QTest::newRow("choice over system") << "ru" << QStringList{"de-DE"} << "ru";
    QTest::newRow("English chosen") << "en" << QStringList{"de-DE"} << "en";
    // A choice with no translation counts as none, so the system's list decides.
    QTest::newRow("unknown choice") << "xx" << QStringList{"uk-UA"} << "uk";
    QTest::newRow("Vietnamese") << "" << QStringList{"vi-VN"} << "vi";
}

void AppLanguageTest::resolve() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(ResolveLanguage(chosen, uiLanguages), expected);
}

// The comparison is exact and in order, so a language added, removed or moved in AppLanguages
// needs the same change in codes.
void AppLanguageTest::everyLanguageHasANativeName() {
    const QStringList codes{"en", "de", "fr", "es", "it", "pt_BR", "pl", "cs", "ru", "uk", "zh_CN", "ja", "vi"};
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
    // An empty folder stands in for the missing game translations.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // False reports the missing game file, yet Qt's German is installed all the same, as the next
    // line shows. The result alone therefore doesn't say that nothing changed.
    QVERIFY(!InstallTranslations(*QCoreApplication::instance(), QStringLiteral("de"), empty.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // English succeeds with the same empty folder, as it needs no file. The call must also take
    // the German translator away, or "Cancel" would stay "Abbrechen".
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), empty.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_MAIN(AppLanguageTest)
#include "test_app_language.moc"
