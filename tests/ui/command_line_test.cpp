// The program's command line: nothing, or a review budget in nodes within
// range. Everything else is refused with a line that names what was wrong,
// never taken as the default.
#include "ui/window/command_line.h"

#include <QtTest>

using namespace talveno;

// Checks ParseCommandLine against two tables, one of argument lists it takes and one of lists it
// refuses. QtTest runs each slot once per row of the table filled by the slot of the same name
// ending in _data. Both slots put the program's name in front and start from a CommandLine whose
// reviewNodes is 7, so the tests can tell a value that was written from one left alone.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void takesANodeBudgetInRange_data();
    void takesANodeBudgetInRange();
    void refusesAnythingElse_data();
    void refusesAnythingElse();
};

// The column names and types must match the QFETCH calls in the test, since QtTest looks them up
// by name at run time.
void CommandLineTest::takesANodeBudgetInRange_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<quint64>("nodes");
    // Zero stands for no node budget; typed as a value it is refused, as the other table shows.
    QTest::newRow("nothing: the time budget") << QStringList{} << quint64{0};
    QTest::newRow("a value apart") << QStringList{"--review-nodes", "20000"} << quint64{20000};
    QTest::newRow("a value after =") << QStringList{"--review-nodes=20000"} << quint64{20000};
    QTest::newRow("the least") << QStringList{"--review-nodes", "1"} << quint64{1};
    // The argument is spelled out while the expected value is the constant, so a change of
    // kMaxReviewNodes fails here until the text is changed too.
    QTest::newRow("the most") << QStringList{"--review-nodes", "100000000"} << quint64{kMaxReviewNodes};
    // Read as decimal: with a leading zero meaning octal, 0050 would give 40.
    QTest::newRow("leading zeros") << QStringList{"--review-nodes", "0050"} << quint64{50};
}

void CommandLineTest::takesANodeBudgetInRange() {
    QFETCH(QStringList, arguments);
    QFETCH(quint64, nodes);
    arguments.prepend(QStringLiteral("talveno"));
    CommandLine line;
    // 7 is expected by no row, so a parser that leaves the field alone fails each of them.
    line.reviewNodes = 7;  // overwritten, also with the default
    QString refusal;
    QVERIFY2(ParseCommandLine(arguments, line, refusal), qPrintable(refusal));
    QCOMPARE(line.reviewNodes, nodes);
    QVERIFY(refusal.isEmpty());
}

void CommandLineTest::refusesAnythingElse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");  // what the refusal must name
    const QString range = QStringLiteral("from 1 to 100000000");
    QTest::newRow("zero") << QStringList{"--review-nodes", "0"} << QStringLiteral("not '0'");
    QTest::newRow("negative") << QStringList{"--review-nodes", "-5"} << QStringLiteral("not '-5'");
    QTest::newRow("negative after =") << QStringList{"--review-nodes=-5"} << QStringLiteral("not '-5'");
    QTest::newRow("one too many") << QStringList{"--review-nodes", "100000001"} << range;
    QTest::newRow("beyond 64 bits") << QStringList{"--review-nodes", "99999999999999999999999"} << range;
    // In wrapping 64-bit arithmetic this number becomes 1, which is in range, so the row catches a
    // parser that overflows silently.
    QTest::newRow("2^64 + 1") << QStringList{"--review-nodes", "18446744073709551617"} << range;
    QTest::newRow("a word") << QStringList{"--review-nodes", "many"} << QStringLiteral("not 'many'");
    QTest::newRow("a unit") << QStringList{"--review-nodes", "20k"} << QStringLiteral("not '20k'");
    QTest::newRow("an exponent") << QStringList{"--review-nodes", "1e5"} << QStringLiteral("not '1e5'");
    QTest::newRow("hexadecimal") << QStringList{"--review-nodes", "0x10"} << QStringLiteral("not '0x10'");
    QTest::newRow("a sign") << QStringList{"--review-nodes", "+5"} << QStringLiteral("not '+5'");
    QTest::newRow("a space") << QStringList{"--review-nodes", " 5"} << QStringLiteral("not ' 5'");
    // An empty value after = is refused as a value, quoted as ''; the next row has no value at
    // all, so there the option is named instead.
    QTest::newRow("empty") << QStringList{"--review-nodes="} << QStringLiteral("not ''");
    QTest::newRow("no value") << QStringList{"--review-nodes"} << QStringLiteral("review-nodes");
    // Both values are in range, so the repetition alone is the reason to refuse.
    QTest::newRow("twice") << QStringList{"--review-nodes", "5", "--review-nodes", "6"}
                           << QStringLiteral("given 2 times");
    // One letter short of the real option: a prefix must not pass as an abbreviation.
    QTest::newRow("misspelt") << QStringList{"--review-node", "5"} << QStringLiteral("review-node");
    QTest::newRow("an unknown flag") << QStringList{"--fast"} << QStringLiteral("fast");
    QTest::newRow("a file") << QStringList{"game.qgm"} << QStringLiteral("game.qgm");
}

void CommandLineTest::refusesAnythingElse() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    arguments.prepend(QStringLiteral("talveno"));
    CommandLine line;
    line.reviewNodes = 7;
    QString refusal;
    QVERIFY(!ParseCommandLine(arguments, line, refusal));
    QVERIFY2(refusal.contains(named), qPrintable(refusal));
    QVERIFY2(refusal.startsWith(QStringLiteral("talveno: ")), qPrintable(refusal));
    QVERIFY2(refusal.contains(QStringLiteral("usage: talveno [--review-nodes N]\n")), qPrintable(refusal));
    // QCOMPARE wants the same type on both sides, hence quint64{7}.
    QCOMPARE(line.reviewNodes, quint64{7});  // untouched
}

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
