// The faces of each language draw every character of its translations: the
// whole translation memory of the language is checked glyph by glyph, so a
// missing font or a face without a language's letters shows up here and not
// as empty boxes on a player's screen.
#include "ui/language/language_fonts.h"

#include <QFile>
#include <algorithm>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QtTest>

#include "ui/language/app_language.h"

using namespace talveno;

namespace {

// Every translation of the memory of `code`, and those of the move list's labels.
struct MemoryTexts {
    QStringList all;
    QStringList moveList;
};

MemoryTexts TextsOf(const QString& code) {
    QFile file(QStringLiteral(TALVENO_MEMORY_DIR "/") + code + QStringLiteral(".tsv"));
    MemoryTexts texts;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return texts;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const QString source = line.section(QLatin1Char('\t'), 0, 0);
        const QString translation =
            line.section(QLatin1Char('\t'), 1).replace(QLatin1String("\\n"), QLatin1String(" "));
        texts.all << translation;
        if (source == QLatin1String("Comp") || source == QLatin1String("Play")) texts.moveList << translation;
    }
    return texts;
}

// The characters of `texts` none of the families has a glyph for.
QString Missing(const QStringList& families, const QStringList& texts) {
    QList<QRawFont> faces;
    for (const QString& family : families) {
        QFont font(family);
        font.setPixelSize(13);
        faces << QRawFont::fromFont(font);
    }
    QString missing;
    for (const QString& text : texts) {
        for (const char32_t character : text.toUcs4()) {
            if (character == U' ' || character == 0xA0) continue;
            const QString glyph = QString::fromUcs4(&character, 1);
            const bool drawn =
                std::any_of(faces.begin(), faces.end(), [&](const QRawFont& f) { return f.supportsCharacter(character); });
            if (!drawn && !missing.contains(glyph)) missing += glyph;
        }
    }
    return missing;
}
QString Missing(const char* family, const QStringList& texts) {
    return Missing(QStringList{QString::fromLatin1(family)}, texts);
}

// Arabic and Hebrew faces carry only their own script: Liberation, which
// comes first, draws the cell names, digits and Latin names in their texts.
bool OwnScriptOnly(const QString& code) { return code == QLatin1String("ar") || code == QLatin1String("he"); }

}  // namespace

class LanguageFontsTest : public QObject {
    Q_OBJECT

private slots:
    void everyCharacterHasAGlyph_data();
    void everyCharacterHasAGlyph();
    void fallbacksFollowTheLanguage();
};

void LanguageFontsTest::everyCharacterHasAGlyph_data() {
    QTest::addColumn<QString>("code");
    for (const AppLanguage& language : AppLanguages()) {
        if (qstrcmp(language.code, "en") != 0) QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
}

void LanguageFontsTest::everyCharacterHasAGlyph() {
    QFETCH(QString, code);
    const MemoryTexts texts = TextsOf(code);
    QVERIFY(texts.all.size() > 100);
    const LanguageFonts fonts = FontsFor(code);
    // The face itself is installed, not one the system offers in its place.
    QCOMPARE(QFontInfo(QFont(QString::fromLatin1(fonts.sans))).family(), QString::fromLatin1(fonts.sans));
    QCOMPARE(QFontInfo(QFont(QString::fromLatin1(fonts.mono))).family(), QString::fromLatin1(fonts.mono));
    if (OwnScriptOnly(code)) {
        const QString sans = QString::fromLatin1(fonts.sans);
        QCOMPARE(Missing(QStringList{QStringLiteral("Liberation Sans"), sans}, texts.all), QString());
        QCOMPARE(Missing(QStringList{QStringLiteral("Liberation Mono"), QString::fromLatin1(fonts.mono)}, texts.moveList),
                 QString());
        // The face itself draws every letter of its script in the texts.
        QString script;
        for (const QString& text : texts.all) {
            for (const QChar c : text) {
                if (c.script() == QChar::Script_Arabic || c.script() == QChar::Script_Hebrew) script += c;
            }
        }
        QVERIFY(!script.isEmpty());
        QCOMPARE(Missing(fonts.sans, QStringList{script}), QString());
    } else {
        QCOMPARE(Missing(fonts.sans, texts.all), QString());
        QCOMPARE(Missing(fonts.mono, texts.moveList), QString());
    }
}

// Qt keeps the substitutes' names in lower case.
void LanguageFontsTest::fallbacksFollowTheLanguage() {
    UseFontsFor(QStringLiteral("ja"));
    QCOMPARE(QFont::substitutes(QStringLiteral("Liberation Sans")), QStringList{"noto sans cjk jp"});
    QCOMPARE(QFont::substitutes(QStringLiteral("Liberation Mono")), QStringList{"noto sans mono cjk jp"});
    UseFontsFor(QStringLiteral("zh_CN"));
    QCOMPARE(QFont::substitutes(QStringLiteral("Liberation Sans")), QStringList{"noto sans cjk sc"});
    UseFontsFor(QStringLiteral("he"));
    QCOMPARE(QFont::substitutes(QStringLiteral("Liberation Sans")), QStringList{"noto sans hebrew"});
    UseFontsFor(QStringLiteral("de"));
    QCOMPARE(QFont::substitutes(QStringLiteral("Liberation Sans")), QStringList());
    QCOMPARE(QFont::substitutes(QStringLiteral("Liberation Mono")), QStringList());
}

QTEST_MAIN(LanguageFontsTest)
#include "language_fonts_test.moc"
