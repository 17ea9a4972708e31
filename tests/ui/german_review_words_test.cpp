// The review in German reads as German is written: the move named first
// ("Dein Zug 12 (H6)"), the verb in second place ("jetzt erzwingt X den
// Sieg"), and what the better move does in a clause that follows the move
// it is about ("Besser wäre der Zug G12 gewesen, der ...").
#include <QCoreApplication>
#include <QtTest>

#include "review/game_review.h"
#include "ui/language/app_language.h"
#include "ui/review/review_sentences.h"

using namespace talveno;

// Checks whole German review sentences against a table. The German translations are installed
// once, each table row is turned into a reviewed move, and the text built from that move must
// equal the row's sentence exactly, punctuation included. The two metatype declarations let the
// table's columns carry the enum values from the data function to the test.
Q_DECLARE_METATYPE(review::MoveClass)
Q_DECLARE_METATYPE(reason::Kind)

class GermanReviewWordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("de"),
                                    QStringLiteral(":/translations")));
    }
    // Runs once after the last row and switches the application from German back to English.
    void cleanupTestCase() {
        InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), QStringLiteral(":/translations"));
    }

    void sentencesReadNaturally_data() {
        QTest::addColumn<review::MoveClass>("moveClass");
        QTest::addColumn<bool>("byPlayer");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("better");
        QTest::addColumn<reason::Kind>("reason");
        // The literals streamed into this column are read as UTF-8, so the umlauts match only
        // while this source is saved in that encoding.
        QTest::addColumn<QString>("sentence");
        QTest::newRow("a mistake, a better move that stops the threats")
            << review::MoveClass::Mistake << true << 3 << true << reason::Kind::StopThreats
            << "Dein Zug 12 (H6): ein Fehler; jetzt erzwingt X den Sieg in 3 Zügen. Besser wäre der Zug G12 "
               "gewesen, der die Drohungen stoppt.";
        // At length 1 the expected text gives no count of moves: it speaks of the next move, where
        // length 3 reads "in 3 Zügen".
        QTest::newRow("a mistake, the five next")
            << review::MoveClass::Mistake << false << 1 << false << reason::Kind::None
            << "Zug 12 des Computers (H6): ein Fehler; jetzt gewinnt O mit dem nächsten Zug.";
        QTest::newRow("a mistake, five next, a better move that makes a four")
            << review::MoveClass::Mistake << true << 1 << true << reason::Kind::Four
            << "Dein Zug 12 (H6): ein Fehler; jetzt bildet X im nächsten Zug einen Fünfer. Besser wäre der Zug "
               "G12 gewesen, der einen Vierer bildet.";
        QTest::newRow("a missed win")
            << review::MoveClass::MissedWin << true << 3 << true << reason::Kind::None
            << "Dein Zug 12 (H6) verpasst den Sieg in 3 Zügen, der mit G12 beginnt.";
        QTest::newRow("a missed five") << review::MoveClass::MissedWin << false << 1 << true << reason::Kind::None
                                       << "Zug 12 des Computers (H6) verpasst den Fünfer auf G12.";
        // The length of 2 must leave no trace here, since the expected sentence for an inaccuracy
        // mentions no win or loss.
        QTest::newRow("an inaccuracy")
            << review::MoveClass::Inaccuracy << false << 2 << true << reason::Kind::DoubleThreat
            << "Zug 12 des Computers (H6): eine Ungenauigkeit. Besser wäre der Zug G12 gewesen, der eine "
               "Doppeldrohung aufbaut.";
    }

    void sentencesReadNaturally() {
        QFETCH(review::MoveClass, moveClass);
        QFETCH(bool, byPlayer);
        QFETCH(int, length);
        QFETCH(bool, better);
        QFETCH(reason::Kind, reason);
        QFETCH(QString, sentence);
        review::ReviewedMove move;
        move.moveClass = moveClass;
        move.byPlayer = byPlayer;
        // The player has O and the computer X, so after the player's mistake the sentence names X
        // as the side that wins.
        move.sign = byPlayer ? 'O' : 'X';
        // Columns count from A as 1, so column 8 and row 6 read H6, and 7 and 12 below read G12.
        move.column = 8;
        move.row = 6;
        move.before.winIn = length;
        move.after.lossIn = length;
        // Zero lies off the board and stands for no better move; the row that uses it expects no
        // "Besser wäre" sentence.
        move.bestColumn = better ? 7 : 0;
        move.bestRow = better ? 12 : 0;
        move.bestReason.kind = reason;
        // The 12 passed here is the move's number, as in "Zug 12"; the 12 in "G12" comes from
        // bestRow.
        QCOMPARE(reviewSentence(move, 12), sentence);
    }
};

QTEST_MAIN(GermanReviewWordsTest)
#include "german_review_words_test.moc"
