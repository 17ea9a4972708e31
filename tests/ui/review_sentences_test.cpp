// The review's sentences and summary as the window says them: without a
// translation, letter for letter the core's English (which the command-line
// tool prints) for every form of a sentence and every mix of counts; in each
// language translated, with the cells, signs and numbers carried over.
#include "ui/review/review_sentences.h"

#include <QCoreApplication>
#include <QtTest>
#include <cstring>
#include <vector>

#include "review/game_review.h"
#include "review/review_words.h"
#include "ui/language/app_language.h"

using namespace talveno;

namespace {

// Every reason Master gives for a move, tactical or not, and one with a length.
std::vector<reason::Reason> EveryReason() {
    std::vector<reason::Reason> reasons;
    for (reason::Kind kind :
         {reason::Kind::Five, reason::Kind::WinIn, reason::Kind::WinIn, reason::Kind::BlockFour,
          reason::Kind::StopOpenThree, reason::Kind::StopThreats, reason::Kind::DoubleThreat,
          reason::Kind::StopDoubleThreat, reason::Kind::Four, reason::Kind::OpenThree, reason::Kind::BestDefence,
          reason::Kind::Build, reason::Kind::None}) {
        reason::Reason said{};
        said.kind = kind;
        said.winIn = static_cast<int16_t>(reasons.size() == 1 ? 2 : 7);
        reasons.push_back(said);
    }
    return reasons;
}

// A move for every form a sentence takes: each class, each length that
// changes the words (a five at once, a win or a loss in one or in several
// moves), with and without a better move, each of Master's reasons, by
// either side and either sign.
std::vector<review::ReviewedMove> EveryForm() {
    std::vector<review::ReviewedMove> moves;
    for (review::MoveClass moveClass :
         {review::MoveClass::MissedWin, review::MoveClass::Mistake, review::MoveClass::Inaccuracy,
          review::MoveClass::Good, review::MoveClass::Best}) {
        for (bool byPlayer : {true, false}) {
            for (int length : {1, 2, 7}) {
                for (int bestColumn : {0, 7}) {
                    for (const reason::Reason& reason : EveryReason()) {
                        review::ReviewedMove move;
                        move.moveClass = moveClass;
                        move.byPlayer = byPlayer;
                        move.sign = byPlayer ? 'O' : 'X';
                        move.column = 8;
                        move.row = 6;
                        move.before.winIn = length;
                        move.after.lossIn = length;
                        move.bestColumn = bestColumn;
                        move.bestRow = bestColumn == 0 ? 0 : 12;
                        move.bestReason = reason;
                        moves.push_back(move);
                    }
                }
            }
        }
    }
    return moves;
}

// Every count of mistakes, missed wins and inaccuracies from none to two.
std::vector<review::Tally> EveryTally() {
    std::vector<review::Tally> tallies;
    for (int mistakes = 0; mistakes <= 2; ++mistakes) {
        for (int missedWins = 0; missedWins <= 2; ++missedWins) {
            for (int inaccuracies = 0; inaccuracies <= 2; ++inaccuracies) {
                tallies.push_back({mistakes, missedWins, inaccuracies});
            }
        }
    }
    return tallies;
}

QString CoreSentence(const review::ReviewedMove& move, int ply) {
    char text[192];
    review::DescribeReviewedMove(move, ply, text);
    return QString::fromLatin1(text);
}

QString CoreSummary(const review::Tally& player, const review::Tally& computer) {
    char text[192];
    review::DescribeSummary(player, computer, text);
    return QString::fromLatin1(text);
}

}  // namespace

class ReviewSentencesTest : public QObject {
    Q_OBJECT

private slots:
    void englishSentencesAreTheCores() {
        int ply = 1;
        for (const review::ReviewedMove& move : EveryForm()) {
            const QString english = CoreSentence(move, ply);
            QCOMPARE(reviewSentence(move, ply), english);
            ply = ply % 144 + 1;
        }
    }

    void englishSummariesAreTheCores() {
        for (const review::Tally& player : EveryTally()) {
            for (const review::Tally& computer : EveryTally()) {
                QCOMPARE(reviewSummary(player, computer), CoreSummary(player, computer));
            }
        }
    }

    void translated_data() {
        QTest::addColumn<QString>("code");
        for (const AppLanguage& language : AppLanguages()) {
            if (qstrcmp(language.code, "en") != 0) QTest::newRow(language.code) << QString::fromLatin1(language.code);
        }
        QTest::newRow("en_XA") << QStringLiteral("en_XA");
    }
    // No sentence and no half of the summary stays English, and the cells,
    // the other side's sign and the lengths are all in the translation.
    void translated() {
        QFETCH(QString, code);
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), code, QStringLiteral(":/translations")));
        for (const review::ReviewedMove& move : EveryForm()) {
            const QString text = reviewSentence(move, 23);
            const QString english = CoreSentence(move, 23);
            QVERIFY2(text != english, qPrintable(english));
            QVERIFY2(text.contains(QLatin1String("23")) && text.contains(QLatin1String("H6")), qPrintable(text));
            const int winIn = move.bestReason.winIn;
            const bool namesBetter = move.moveClass == review::MoveClass::Inaccuracy ||
                                     move.moveClass == review::MoveClass::MissedWin ||
                                     (move.moveClass == review::MoveClass::Mistake && move.bestColumn != 0);
            if (namesBetter)
                QVERIFY2(text.contains(QLatin1String(move.bestColumn == 0 ? "@0" : "G12")), qPrintable(text));
            if (namesBetter && move.moveClass != review::MoveClass::MissedWin && move.bestReason.kind == reason::Kind::WinIn) {
                QVERIFY2(text.contains(QString::number(winIn)), qPrintable(text));
            }
            if (move.moveClass == review::MoveClass::Mistake) {
                // The side that now wins, by its sign.
                QVERIFY2(text.contains(QLatin1Char(move.sign == 'X' ? 'O' : 'X')), qPrintable(text));
            }
            if (move.moveClass == review::MoveClass::Mistake && move.after.lossIn == 7) {
                QVERIFY2(text.contains(QLatin1Char('7')), qPrintable(text));
            }
        }
        for (const review::Tally& tally : EveryTally()) {
            const QString text = reviewSummary(tally, tally);
            QVERIFY2(text != CoreSummary(tally, tally), qPrintable(text));
            if (code == QLatin1String("ar")) {
                // Arabic says two in the word itself, the dual, with no numeral.
                const auto two = [](const char* counted) {
                    return QCoreApplication::translate("ReviewWords", counted, nullptr, 2);
                };
                QVERIFY2(tally.mistakes != 2 || text.contains(two("%n mistakes")), qPrintable(text));
                QVERIFY2(tally.inaccuracies != 2 || text.contains(two("%n inaccuracies")), qPrintable(text));
                QVERIFY2(tally.missedWins != 2 || text.contains(two("%n wins")), qPrintable(text));
            } else if (tally.mistakes == 2 || tally.missedWins == 2 || tally.inaccuracies == 2) {
                QVERIFY2(text.contains(QLatin1Char('2')), qPrintable(text));
            }
            // Neither side's half is left in English.
            for (const char* english : {"You ", "the computer", "made", "missed", "mistake", "inaccura"}) {
                QVERIFY2(!text.contains(QLatin1String(english)) || code == QLatin1String("en_XA"), qPrintable(text));
            }
        }
        InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), QStringLiteral(":/translations"));
    }
};

QTEST_MAIN(ReviewSentencesTest)
#include "review_sentences_test.moc"
