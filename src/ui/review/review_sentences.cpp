#include "ui/review/review_sentences.h"

#include <QCoreApplication>

#include "review/game_review.h"
#include "review/review_words.h"
#include "ui/language/reason_translation.h"

namespace talveno {
namespace {

QString cellName(int column, int row) {
    char name[8];
    review::CellName(column, row, name);
    return QString::fromLatin1(name);
}

// ", which blocks the four" for Master's better move, or nothing.
QString betterWords(const review::ReviewedMove& move) { return translateBetterMove(move.bestReason); }

// "2 mistakes", "1 inaccuracy": English has a word for one apart from the
// plural, so one has its own text with no number to count.
QString mistakes(int count) {
    return count == 1 ? QCoreApplication::translate("ReviewWords", "1 mistake")
                      : QCoreApplication::translate("ReviewWords", "%n mistakes", nullptr, count);
}
QString inaccuracies(int count) {
    return count == 1 ? QCoreApplication::translate("ReviewWords", "1 inaccuracy")
                      : QCoreApplication::translate("ReviewWords", "%n inaccuracies", nullptr, count);
}
QString wins(int count) {
    return count == 1 ? QCoreApplication::translate("ReviewWords", "1 win")
                      : QCoreApplication::translate("ReviewWords", "%n wins", nullptr, count);
}

// One side's half of the summary, its subject included, since many
// languages say "you made" and "the computer made" with different verbs.
QString sideWords(const review::Tally& tally, bool player) {
    const bool two = tally.mistakes > 0 && tally.inaccuracies > 0;
    // What the side made: the mistakes, then the inaccuracies, the second only with both.
    const QString first = tally.mistakes > 0       ? mistakes(tally.mistakes)
                          : tally.inaccuracies > 0 ? inaccuracies(tally.inaccuracies)
                                                   : QString();
    const QString second = two ? inaccuracies(tally.inaccuracies) : QString();
    const bool made = !first.isEmpty();
    if (tally.missedWins > 0) {
        const QString missed = wins(tally.missedWins);
        if (two) {
            return (player ? QCoreApplication::translate("ReviewWords", "You made %1 and %2, and missed %3")
                           : QCoreApplication::translate("ReviewWords", "the computer made %1 and %2, and missed %3"))
                .arg(first, second, missed);
        }
        if (made) {
            return (player ? QCoreApplication::translate("ReviewWords", "You made %1 and missed %2")
                           : QCoreApplication::translate("ReviewWords", "the computer made %1 and missed %2"))
                .arg(first, missed);
        }
        return (player ? QCoreApplication::translate("ReviewWords", "You missed %1")
                       : QCoreApplication::translate("ReviewWords", "the computer missed %1"))
            .arg(missed);
    }
    if (two)
        return (player ? QCoreApplication::translate("ReviewWords", "You made %1 and %2")
                       : QCoreApplication::translate("ReviewWords", "the computer made %1 and %2"))
            .arg(first, second);
    if (made)
        return (player ? QCoreApplication::translate("ReviewWords", "You made %1")
                       : QCoreApplication::translate("ReviewWords", "the computer made %1"))
            .arg(first);
    return player ? QCoreApplication::translate("ReviewWords", "You made none")
                  : QCoreApplication::translate("ReviewWords", "the computer made none");
}

}  // namespace

QString reviewSentence(const review::ReviewedMove& move, int ply) {
    const QString cell = cellName(move.column, move.row);
    const QString better = cellName(move.bestColumn, move.bestRow);
    const QString who = (move.byPlayer ? QCoreApplication::translate("ReviewWords", "Move %1, your %2")
                                       : QCoreApplication::translate("ReviewWords", "Move %1, the computer's %2"))
                            .arg(QString::number(ply), cell);
    const QString otherSign(QLatin1Char(move.sign == 'X' ? 'O' : 'X'));

    switch (move.moveClass) {
        case review::MoveClass::MissedWin:
            if (move.before.winIn == 1)
                return QCoreApplication::translate("ReviewWords", "%1 missed the five at %2.").arg(who, better);
            return QCoreApplication::translate("ReviewWords", "%1 missed a win in %n moves by %2.", nullptr,
                                               move.before.winIn)
                .arg(who, better);
        case review::MoveClass::Mistake:
            if (move.bestColumn == 0) {
                if (move.after.lossIn == 1)
                    return QCoreApplication::translate("ReviewWords", "%1: a mistake; now %2 wins by force in 1 move.")
                        .arg(who, otherSign);
                return QCoreApplication::translate("ReviewWords", "%1: a mistake; now %2 wins by force in %n moves.",
                                                   nullptr, move.after.lossIn)
                    .arg(who, otherSign);
            }
            if (move.after.lossIn == 1) {
                return QCoreApplication::translate(
                           "ReviewWords", "%1: a mistake; now %2 makes five with its next move. Better was %3%4.")
                    .arg(who, otherSign, better, betterWords(move));
            }
            return QCoreApplication::translate("ReviewWords",
                                               "%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.",
                                               nullptr, move.after.lossIn)
                .arg(who, otherSign, better, betterWords(move));
        case review::MoveClass::Inaccuracy:
            return QCoreApplication::translate("ReviewWords", "%1: an inaccuracy. Better was %2%3.")
                .arg(who, better, betterWords(move));
        case review::MoveClass::Good:
            return QCoreApplication::translate("ReviewWords", "%1: a good move.").arg(who);
        case review::MoveClass::Best:
            return QCoreApplication::translate("ReviewWords", "%1: the best move.").arg(who);
    }
    return QString();
}

QString reviewSummary(const review::Tally& player, const review::Tally& computer) {
    return QCoreApplication::translate("ReviewWords", "%1; %2.")
        .arg(sideWords(player, true), sideWords(computer, false));
}

}  // namespace talveno
