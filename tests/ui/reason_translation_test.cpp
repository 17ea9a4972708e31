// The window's translation of the core's English texts (the ladder's
// reasons, the outcomes) and of Master's reasons and hints, which come as
// data: each reaches the translator by the key the .ts files hold, with its
// numbers and cells carried over, and reads without a translation exactly as
// the core's English table words the same data; a text of no known form
// comes back as it is.
#include "ui/language/reason_translation.h"

#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QtTest>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "master/master_move.h"
#include "reason/reason_words.h"
#include "search/reason.h"
#include "search/threat.h"

using namespace talveno;

Q_DECLARE_METATYPE(talveno::reason::Reason)

namespace {

reason::Reason Said(reason::Kind kind, int winIn = 0) {
    reason::Reason said{};
    said.kind = kind;
    said.whose = reason::Whose::Player;
    said.winIn = static_cast<int16_t>(winIn);
    return said;
}

// The standings in the order of kStandings.
constexpr int kStandingValues[] = {0, 1, -1, 2, -2, 3, -3};

// The ladder's reason, after its resign check or not.
reason::Reason Ladder(reason::Kind kind, bool resigns = false) {
    reason::Reason said{};
    said.kind = kind;
    said.resigns = resigns;
    return said;
}

// The ladder's words of each rung, as the core's table writes them.
struct LadderText {
    const char* english;
    reason::Kind kind;
};
constexpr LadderText kLadderTexts[] = {
    {"Random move", reason::Kind::RandomMove},
    {"Avoid mate in 1 move", reason::Kind::AvoidMateIn1},
    {"Mate in 2 moves", reason::Kind::MateIn2},
    {"Avoid mate in 2 moves", reason::Kind::AvoidMateIn2},
    {"Mate in 3 moves", reason::Kind::MateIn3},
    {"Avoid mate in 3 moves", reason::Kind::AvoidMateIn3},
    {"Set Mate in 3 Moves", reason::Kind::SetMateIn3},
    {"Break Set Mate in 3 Moves", reason::Kind::BreakSetMateIn3},
    {"Set Mate in 2 Moves", reason::Kind::SetMateIn2},
    {"Break Set Mate in 2 Moves", reason::Kind::BreakSetMateIn2},
    {"Set Mate in 1 Move", reason::Kind::SetMateIn1},
    {"Break Set Mate in 1 Move", reason::Kind::BreakSetMateIn1},
    {"Simple Move !", reason::Kind::SimpleMove},
};

reason::Reason Building(int standing) {
    reason::Reason said = Said(reason::Kind::Build);
    said.standing = static_cast<int8_t>(standing);
    return said;
}

// What the window shows for a row: a fixed text, Master's reason, or a hint for `cell`.
QString Shown(const QString& english, const reason::Reason& said, const QString& cell) {
    if (said.kind == reason::Kind::None) return translateReason(english.toLatin1().constData());
    return cell.isEmpty() ? translateMasterReason(said) : translateHint(said, cell);
}

// The core's English for the same data.
QString CoreEnglish(const reason::Reason& said, const QString& cell) {
    char text[reason::kCapacity];
    if (cell.isEmpty()) {
        reason::ReasonText(said, text);
    } else {
        reason::HintText(said, cell.toLatin1().constData(), text);
    }
    return QString::fromLatin1(text);
}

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
    QTest::addColumn<reason::Reason>("said");
    QTest::addColumn<QString>("cell");
    const auto fixed = [](const char* text) {
        const QString english = QString::fromLatin1(text);
        QTest::newRow(text) << english << QLatin1Char('<') + english + QLatin1Char('>') << QStringList{english}
                            << reason::Reason{} << QString();
    };
    const auto master = [](const char* text, const reason::Reason& said) {
        const QString english = QString::fromLatin1(text);
        QTest::newRow(text) << english << QLatin1Char('<') + english + QLatin1Char('>') << QStringList{english}
                            << said << QString();
    };
    // The ladder, as data; the outcomes and the hint without a move, as text.
    for (const LadderText& ladder : kLadderTexts) master(ladder.english, Ladder(ladder.kind));
    for (const char* text : {"No Winner !", "Computer Win !", "Player Win !", "Hint: no move to suggest"}) {
        fixed(text);
    }
    using reason::Kind;
    master("Master: five", Said(Kind::Five));
    master("Master: block four", Said(Kind::BlockFour));
    master("Master: stop open three", Said(Kind::StopOpenThree));
    master("Master: stop threats", Said(Kind::StopThreats));
    master("Master: double threat", Said(Kind::DoubleThreat));
    master("Master: stop double threat", Said(Kind::StopDoubleThreat));
    master("Master: four", Said(Kind::Four));
    master("Master: open three", Said(Kind::OpenThree));
    master("Master: best defence", Said(Kind::BestDefence));
    master("Master: lost, defending", Said(Kind::Lost));
    for (int i = 0; i < int(std::size(kStandings)); ++i) {
        master(qPrintable(QStringLiteral("Master: build, ") + QLatin1String(kStandings[i])),
               Building(kStandingValues[i]));
    }
    const QString resign = QStringLiteral("Computer Resigns, %1");
    QTest::newRow("resigns, ladder") << "Computer Resigns, Avoid mate in 2 moves"
                                     << "<Computer Resigns, <Avoid mate in 2 moves>>"
                                     << QStringList{"Avoid mate in 2 moves", resign}
                                     << Ladder(reason::Kind::AvoidMateIn2, true) << QString();
    QTest::newRow("win in 2") << "Master: win in 2 moves"
                              << "<Master: win in 2 moves>" << QStringList{"Master: win in %n moves"}
                              << Said(Kind::WinIn, 2) << QString();
    QTest::newRow("win in 17") << "Master: win in 17 moves"
                               << "<Master: win in 17 moves>" << QStringList{"Master: win in %n moves"}
                               << Said(Kind::WinIn, 17) << QString();
    // Hints, in every corner of the board and with every form of words.
    QTest::newRow("hint A1 five") << "Hint: A1, five"
                                  << "<Hint: A1, five>" << QStringList{"Hint: %1, five"} << Said(Kind::Five)
                                  << QStringLiteral("A1");
    QTest::newRow("hint L12 block four") << "Hint: L12, block four"
                                         << "<Hint: L12, block four>" << QStringList{"Hint: %1, block four"}
                                         << Said(Kind::BlockFour) << QStringLiteral("L12");
    const std::pair<const char*, Kind> hints[] = {
        {"stop open three", Kind::StopOpenThree}, {"stop threats", Kind::StopThreats},
        {"double threat", Kind::DoubleThreat},    {"stop double threat", Kind::StopDoubleThreat},
        {"four", Kind::Four},                     {"open three", Kind::OpenThree},
        {"best defence", Kind::BestDefence}};
    for (const auto& [words, kind] : hints) {
        const QString key = QStringLiteral("Hint: %1, ") + QLatin1String(words);
        QTest::newRow(qPrintable(key)) << key.arg(QStringLiteral("G7")) << '<' + key.arg(QStringLiteral("G7")) + '>'
                                       << QStringList{key} << Said(kind) << QStringLiteral("G7");
    }
    QTest::newRow("hint win in 3") << "Hint: K10, win in 3 moves"
                                   << "<Hint: K10, win in 3 moves>" << QStringList{"Hint: %1, win in %n moves"}
                                   << Said(Kind::WinIn, 3) << QStringLiteral("K10");
    for (int i = 0; i < int(std::size(kStandings)); ++i) {
        const QString key = QStringLiteral("Hint: %1, build, ") + QLatin1String(kStandings[i]);
        QTest::newRow(qPrintable(key)) << key.arg(QStringLiteral("C4")) << '<' + key.arg(QStringLiteral("C4")) + '>'
                                       << QStringList{key} << Building(kStandingValues[i]) << QStringLiteral("C4");
    }
    // A defence that makes a threat names the threat first, then what it stops.
    const std::tuple<reason::Makes, const char*, Kind, const char*> threatFirst[] = {
        {reason::Makes::Four, "Hint: %1, four, %2", Kind::StopThreats, "stops the threats"},
        {reason::Makes::Four, "Hint: %1, four, %2", Kind::BlockFour, "blocks the four"},
        {reason::Makes::OpenThree, "Hint: %1, open three, %2", Kind::StopOpenThree, "stops the open three"},
        {reason::Makes::DoubleThreat, "Hint: %1, double threat, %2", Kind::StopDoubleThreat,
         "stops the double threat"}};
    for (const auto& [makes, key, kind, does] : threatFirst) {
        reason::Reason said = Said(kind);
        said.makes = makes;
        const QString english = QString::fromLatin1(key).arg(QStringLiteral("D11"), QLatin1String(does));
        QTest::newRow(qPrintable(english))
            << english
            << QString::fromLatin1("<%1>").arg(QString::fromLatin1(key).arg(
                   QStringLiteral("D11"), QLatin1Char('<') + QLatin1String(does) + QLatin1Char('>')))
            << QStringList{QString::fromLatin1(key), QString::fromLatin1(does)} << said << QStringLiteral("D11");
    }
}

void ReasonTranslationTest::matchedByKey() {
    QFETCH(QString, english);
    QFETCH(QString, shown);
    QFETCH(QStringList, keys);
    QFETCH(reason::Reason, said);
    QFETCH(QString, cell);
    QCOMPARE(Shown(english, said, cell), shown);
    QCOMPARE(translator_.keys, keys);
}

// With no translator, as in English, every text is shown exactly as the
// core wrote it, and Master's data exactly as the core's table words it.
void ReasonTranslationTest::unchangedWithoutTranslation() {
    QFETCH(QString, english);
    QFETCH(reason::Reason, said);
    QFETCH(QString, cell);
    QCoreApplication::removeTranslator(&translator_);
    QCOMPARE(Shown(english, said, cell), english);
    if (said.kind != reason::Kind::None) QCOMPARE(CoreEnglish(said, cell), english);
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
        const reason::Reason searched = search::ReasonOf(facts);
        for (const int playerScore : playerScores) {
            const reason::Reason said = ReasonForPlayer(searched, playerScore);
            char reason[reason::kCapacity];
            reason::ReasonText(said, reason);
            const QString shown = translateMasterReason(said);
            QVERIFY2(shown.startsWith(QLatin1Char('<')), reason);
            // The hint words the same reason for a cell.
            QVERIFY2(translateHint(said, QStringLiteral("F6")).startsWith(QLatin1String("<Hint: F6, ")), reason);
            if (QByteArray(reason).startsWith("Master: build, ")) standings << QString::fromLatin1(reason);
        }
    }
    QCOMPARE(standings.size(), int(std::size(kStandings)));
    // Master's reason in a lost position, which a hint never gives.
    QVERIFY(translateMasterReason(Said(reason::Kind::Lost)).startsWith(QLatin1Char('<')));
}

// Every key the window asks for has a translation waiting in the memory.
void ReasonTranslationTest::everyKeyIsInTheMemory() {
    const QSet<QString> sources = MemorySources();
    QVERIFY(!sources.isEmpty());
    for (const char* english : {"No Winner !", "Computer Win !", "Player Win !", "Hint: no move to suggest"}) {
        translateReason(english);
    }
    for (const LadderText& ladder : kLadderTexts) translateMasterReason(Ladder(ladder.kind));
    translateMasterReason(Ladder(reason::Kind::AvoidMateIn2, true));
    using reason::Kind;
    for (const Kind kind : {Kind::Five, Kind::BlockFour, Kind::StopOpenThree, Kind::StopThreats, Kind::DoubleThreat,
                            Kind::StopDoubleThreat, Kind::Four, Kind::OpenThree, Kind::BestDefence}) {
        translateMasterReason(Said(kind));
        translateHint(Said(kind), QStringLiteral("A1"));
    }
    translateMasterReason(Said(Kind::WinIn, 4));
    translateHint(Said(Kind::WinIn, 2), QStringLiteral("A1"));
    translateMasterReason(Said(Kind::Lost));
    for (const int standing : kStandingValues) {
        translateMasterReason(Building(standing));
        translateHint(Building(standing), QStringLiteral("A1"));
    }
    // Each threat a defence makes, and each defence after it.
    for (const reason::Makes makes : {reason::Makes::Four, reason::Makes::OpenThree, reason::Makes::DoubleThreat}) {
        for (const Kind kind : {Kind::BlockFour, Kind::StopOpenThree, Kind::StopThreats, Kind::StopDoubleThreat}) {
            reason::Reason said = Said(kind);
            said.makes = makes;
            translateHint(said, QStringLiteral("A1"));
        }
    }
    for (const QString& key : translator_.keys) {
        QVERIFY2(sources.contains(key), qPrintable(key));
    }
    QCOMPARE(QSet<QString>(translator_.keys.begin(), translator_.keys.end()).size(),
             39 + 2 * int(std::size(kStandings)) + 7);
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
