// The window's translation of the core's English texts: every reason of the
// ladder and of Master, the outcomes and the hints reach the translator by
// the key the .ts files hold, with their numbers and cells carried over; a
// text of no known form comes back as it is.
#include "ui/language/reason_translation.h"

#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QtTest>
#include <iterator>
#include <vector>

#include "master/master_move.h"
#include "search/reason.h"
#include "search/threat.h"

using namespace talveno;

namespace {

// Where the player stands after a move that only builds up, as Master says it.
constexpr const char* kStandings[] = {
    "even",           "you are slightly ahead", "you are slightly behind", "you are ahead",
    "you are behind", "you are well ahead",     "you are well behind"};

// Answers every "Reason" text with its key in angle brackets, and notes the
// keys asked for, so a test sees which key a text was matched to.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Reason") != 0 && qstrcmp(context, "CoreMessage") != 0) return QString();
        keys << QString::fromLatin1(source);
        return QLatin1Char('<') + QString::fromLatin1(source) + QLatin1Char('>');
    }
    bool isEmpty() const override { return false; }
    mutable QStringList keys;
};

// The English sources of the German translation memory; every language has the same.
QSet<QString> MemorySources() {
    const QString path = QStringLiteral(TALVENO_MEMORY_DIR "/de.tsv");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QSet<QString> sources;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        sources << line.section(QLatin1Char('\t'), 0, 0);
    }
    return sources;
}

}  // namespace

class ReasonTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QCoreApplication::installTranslator(&translator_); }
    void cleanup() {
        QCoreApplication::removeTranslator(&translator_);
        translator_.keys.clear();
    }

    void matchedByKey_data();
    void matchedByKey();
    void unchangedWithoutTranslation_data() { matchedByKey_data(); }
    void unchangedWithoutTranslation();
    void unknownFormsStayEnglish_data();
    void unknownFormsStayEnglish();
    void everyMasterReasonIsKnown();
    void everyKeyIsInTheMemory();
    void coreMessages_data();
    void coreMessages();

private:
    MarkingTranslator translator_;
};

void ReasonTranslationTest::matchedByKey_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("keys");
    const auto fixed = [](const char* text) {
        const QString english = QString::fromLatin1(text);
        QTest::newRow(text) << english << QLatin1Char('<') + english + QLatin1Char('>') << QStringList{english};
    };
    // The ladder, the outcomes and the hint without a move.
    for (const char* text : {"Random move",
                             "Avoid mate in 1 move",
                             "Mate in 2 moves",
                             "Avoid mate in 2 moves",
                             "Mate in 3 moves",
                             "Avoid mate in 3 moves",
                             "Set Mate in 3 Moves",
                             "Break Set Mate in 3 Moves",
                             "Set Mate in 2 Moves",
                             "Break Set Mate in 2 Moves",
                             "Set Mate in 1 Move",
                             "Break Set Mate in 1 Move",
                             "Simple Move !",
                             "No Winner !",
                             "Computer Win !",
                             "Player Win !",
                             "Hint: no move to suggest",
                             "Master: five",
                             "Master: block four",
                             "Master: stop open three",
                             "Master: stop threats",
                             "Master: double threat",
                             "Master: stop double threat",
                             "Master: four",
                             "Master: open three",
                             "Master: best defence",
                             "Master: lost, defending"}) {
        fixed(text);
    }
    for (const char* standing : kStandings) {
        fixed(qPrintable(QStringLiteral("Master: build, ") + QLatin1String(standing)));
    }
    const QString resign = QStringLiteral("Computer Resigns, %1");
    QTest::newRow("resigns, ladder") << "Computer Resigns, Avoid mate in 2 moves"
                                     << "<Computer Resigns, <Avoid mate in 2 moves>>"
                                     << QStringList{"Avoid mate in 2 moves", resign};
    QTest::newRow("resigns, Master") << "Computer Resigns, Master: best defence"
                                     << "<Computer Resigns, <Master: best defence>>"
                                     << QStringList{"Master: best defence", resign};
    QTest::newRow("resigns, Master's standing") << "Computer Resigns, Master: build, you are behind"
                                                << "<Computer Resigns, <Master: build, you are behind>>"
                                                << QStringList{"Master: build, you are behind", resign};
    QTest::newRow("win in 2") << "Master: win in 2 moves"
                              << "<Master: win in 2 moves>" << QStringList{"Master: win in %n moves"};
    QTest::newRow("win in 17") << "Master: win in 17 moves"
                               << "<Master: win in 17 moves>" << QStringList{"Master: win in %n moves"};
    // Hints, in every corner of the board and with every form of words.
    QTest::newRow("hint A1 five") << "Hint: A1, five"
                                  << "<Hint: A1, five>" << QStringList{"Hint: %1, five"};
    QTest::newRow("hint L12 block four") << "Hint: L12, block four"
                                         << "<Hint: L12, block four>" << QStringList{"Hint: %1, block four"};
    for (const char* words : {"stop open three", "stop threats", "double threat", "stop double threat", "four",
                              "open three", "best defence"}) {
        const QString key = QStringLiteral("Hint: %1, ") + QLatin1String(words);
        QTest::newRow(qPrintable(key)) << key.arg(QStringLiteral("G7")) << '<' + key.arg(QStringLiteral("G7")) + '>'
                                       << QStringList{key};
    }
    QTest::newRow("hint win in 3") << "Hint: K10, win in 3 moves"
                                   << "<Hint: K10, win in 3 moves>" << QStringList{"Hint: %1, win in %n moves"};
    for (const char* standing : kStandings) {
        const QString key = QStringLiteral("Hint: %1, build, ") + QLatin1String(standing);
        QTest::newRow(qPrintable(key)) << key.arg(QStringLiteral("C4")) << '<' + key.arg(QStringLiteral("C4")) + '>'
                                       << QStringList{key};
    }
}

void ReasonTranslationTest::matchedByKey() {
    QFETCH(QString, english);
    QFETCH(QString, shown);
    QFETCH(QStringList, keys);
    QCOMPARE(translateReason(english.toLatin1().constData()), shown);
    QCOMPARE(translator_.keys, keys);
}

// With no translator, as in English, every text is shown exactly as the core wrote it.
void ReasonTranslationTest::unchangedWithoutTranslation() {
    QFETCH(QString, english);
    QCoreApplication::removeTranslator(&translator_);
    QCOMPARE(translateReason(english.toLatin1().constData()), english);
}

void ReasonTranslationTest::unknownFormsStayEnglish_data() {
    QTest::addColumn<QString>("english");
    QTest::newRow("empty") << "";
    QTest::newRow("unknown") << "Something else";
    QTest::newRow("unknown Master words") << "Master: think harder";
    QTest::newRow("resigns, unknown") << "Computer Resigns, something";
    QTest::newRow("column beyond L") << "Hint: M7, four";
    QTest::newRow("row 13") << "Hint: G13, four";
    QTest::newRow("row 0") << "Hint: G0, four";
    QTest::newRow("no cell") << "Hint: , four";
    QTest::newRow("win in words") << "Master: win in many moves";
    QTest::newRow("build with a score") << "Master: build (+35)";
    QTest::newRow("hint with a score") << "Hint: C4, build (-12)";
    QTest::newRow("standing without the player") << "Master: build, slightly ahead";
    QTest::newRow("hint of a lost position") << "Hint: G7, lost, defending";
    QTest::newRow("case differs") << "master: five";
}

// A text of no known form is never half translated.
void ReasonTranslationTest::unknownFormsStayEnglish() {
    QFETCH(QString, english);
    QCOMPARE(translateReason(english.toLatin1().constData()), english);
}

// Master's own words, as its search writes them and the player reads them,
// are all matched, so a change of words in the core cannot leave the window
// showing English.
void ReasonTranslationTest::everyMasterReasonIsKnown() {
    std::vector<search::MoveFacts> cases(14);
    cases[0].five = true;
    cases[1].winIn = 1;
    cases[2].winIn = 5;
    cases[3].blocksFour = true;
    cases[4].stopsThree = true;
    cases[5].stopsThreats = true;
    cases[6].ownLevel = search::kThreatDoubleThree;
    cases[7].oppLevel = search::kThreatOpenFour;
    cases[8].ownLevel = search::kThreatFour;
    cases[9].ownLevel = search::kThreatOpenThree;
    cases[10].lost = true;
    cases[11].score = 35;
    cases[12].score = -4000;
    cases[13].score = 0;
    // A move that only builds up, with every standing of the player from far
    // behind to far ahead.
    std::vector<int> playerScores;
    for (int score = -3000; score <= 3000; score += 25) playerScores.push_back(score);
    QSet<QString> standings;
    for (const search::MoveFacts& facts : cases) {
        char searched[64];
        search::DescribeMove(facts, searched);
        for (const int playerScore : playerScores) {
            char reason[64];
            ReasonForPlayer(searched, playerScore, reason);
            const QString shown = translateReason(reason);
            QVERIFY2(shown.startsWith(QLatin1Char('<')), reason);
            const QByteArray resigning = QByteArray("Computer Resigns, ") + reason;
            QVERIFY2(translateReason(resigning.constData()).startsWith(QLatin1String("<Computer Resigns, <")), reason);
            // The hint repeats the words after "Master: " for a cell.
            const QByteArray hint = QByteArray("Hint: F6, ") + QByteArray(reason).mid(8);
            QVERIFY2(translateReason(hint.constData()).startsWith(QLatin1String("<Hint: F6, ")), hint.constData());
            if (QByteArray(reason).startsWith("Master: build, ")) standings << QString::fromLatin1(reason);
        }
    }
    QCOMPARE(standings.size(), int(std::size(kStandings)));
    // Master's reason in a lost position, which a hint never gives.
    QVERIFY(translateReason(kMasterLostReason).startsWith(QLatin1Char('<')));
}

// Every key the window asks for has a translation waiting in the memory.
void ReasonTranslationTest::everyKeyIsInTheMemory() {
    const QSet<QString> sources = MemorySources();
    QVERIFY(!sources.isEmpty());
    for (const char* english : {"Random move",
                                "Avoid mate in 1 move",
                                "Mate in 2 moves",
                                "Avoid mate in 2 moves",
                                "Mate in 3 moves",
                                "Avoid mate in 3 moves",
                                "Set Mate in 3 Moves",
                                "Break Set Mate in 3 Moves",
                                "Set Mate in 2 Moves",
                                "Break Set Mate in 2 Moves",
                                "Set Mate in 1 Move",
                                "Break Set Mate in 1 Move",
                                "Simple Move !",
                                "No Winner !",
                                "Computer Win !",
                                "Player Win !",
                                "Hint: no move to suggest",
                                "Computer Resigns, Master: five",
                                "Master: win in 4 moves",
                                "Master: block four",
                                "Master: stop open three",
                                "Master: stop threats",
                                "Master: double threat",
                                "Master: stop double threat",
                                "Master: four",
                                "Master: open three",
                                "Master: best defence",
                                "Hint: A1, five",
                                "Hint: A1, block four",
                                "Hint: A1, stop open three",
                                "Hint: A1, stop threats",
                                "Hint: A1, double threat",
                                "Hint: A1, stop double threat",
                                "Hint: A1, four",
                                "Hint: A1, open three",
                                "Hint: A1, best defence",
                                "Hint: A1, win in 2 moves",
                                "Master: lost, defending"}) {
        translateReason(english);
    }
    for (const char* standing : kStandings) {
        translateReason(qPrintable(QStringLiteral("Master: build, ") + QLatin1String(standing)));
        translateReason(qPrintable(QStringLiteral("Hint: A1, build, ") + QLatin1String(standing)));
    }
    for (const QString& key : translator_.keys) {
        QVERIFY2(sources.contains(key), qPrintable(key));
    }
    QCOMPARE(QSet<QString>(translator_.keys.begin(), translator_.keys.end()).size(),
             39 + 2 * int(std::size(kStandings)));
}

void ReasonTranslationTest::coreMessages_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("known");
    for (const char* text :
         {"Insufficient Number of Moves !", "Open Error!", "Status Error!", "Game Mode Error!", "Sign Error!",
          "First Move Error!", "Level Error!", "Thinking Error!", "Sounds Error", "Play List Error",
          "Duplicated Moves Error", "Number of Moves Error", "Victory Direction Error"}) {
        QTest::newRow(text) << QString::fromLatin1(text) << true;
    }
    QTest::newRow("a reason is no message") << "Random move" << false;
    QTest::newRow("empty") << "" << false;
}

// The messages the core shows in a box reach the translator as they are, and
// every one of them has its translation in the memory.
void ReasonTranslationTest::coreMessages() {
    QFETCH(QString, english);
    QFETCH(bool, known);
    const QString shown = translateCoreMessage(english.toLatin1().constData());
    QCOMPARE(shown, known ? '<' + english + '>' : english);
    if (known) QVERIFY(MemorySources().contains(english));
}

QTEST_MAIN(ReasonTranslationTest)
#include "reason_translation_test.moc"
