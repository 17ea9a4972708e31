/*
 * Turns a planned sentence or summary into translated text. The plan's form picks a whole
 * template, and the cells, signs and counts are put into its numbered places, so a translation can
 * move them about. The overloads taking a reviewed move or tallies make the plan first and pass it
 * to the ones that word it. Nothing here keeps state, so a call words its text with the
 * translators installed at that moment.
 */
#include "ui/review/review_sentences.h"

#include <QCoreApplication>

#include "review/game_review.h"
#include "review/review_plan.h"
#include "review/review_words.h"
#include "ui/language/reason_translation.h"

namespace talveno {
namespace {

QString cellName(int column, int row) {
    // fromLatin1 reads up to the zero byte, so CellName has to end the name within these eight
    // bytes.
    char name[8];
    review::CellName(column, row, name);
    return QString::fromLatin1(name);
}

// "2 mistakes", "1 inaccuracy": English has a word for one apart from the
// plural, so one has its own text with no number to count.
QString mistakes(int count) {
    // translate fills %n with the count itself and lets the language choose its plural form: 2
    // gives "2 mistakes", and 0 also takes this way.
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

QString slips(review::Slip slip, int count) {
    return slip == review::Slip::Mistakes ? mistakes(count) : inaccuracies(count);
}

// One side's half of the summary, its subject included, since many
// languages say "you made" and "the computer made" with different verbs.
QString sideWords(const review::SidePlan& plan, bool player) {
    // All three phrases are made before the form is looked at, and each case takes the ones it
    // needs. The second phrase is always inaccuracies, while the first follows plan.first.
    const QString first = slips(plan.first, plan.firstCount);
    const QString second = inaccuracies(plan.inaccuracies);
    const QString missed = wins(plan.missedWins);
    switch (plan.form) {
        case review::SideForm::MadeTwoAndMissed:
            // One arg call fills all the places in a single pass, so a percent sign inside an
            // inserted phrase is not taken for a place.
            return (player ? QCoreApplication::translate("ReviewWords", "You made %1 and %2, and missed %3")
                           : QCoreApplication::translate("ReviewWords", "the computer made %1 and %2, and missed %3"))
                .arg(first, second, missed);
        case review::SideForm::MadeAndMissed:
            return (player ? QCoreApplication::translate("ReviewWords", "You made %1 and missed %2")
                           : QCoreApplication::translate("ReviewWords", "the computer made %1 and missed %2"))
                .arg(first, missed);
        case review::SideForm::Missed:
            return (player ? QCoreApplication::translate("ReviewWords", "You missed %1")
                           : QCoreApplication::translate("ReviewWords", "the computer missed %1"))
                .arg(missed);
        case review::SideForm::MadeTwo:
            return (player ? QCoreApplication::translate("ReviewWords", "You made %1 and %2")
                           : QCoreApplication::translate("ReviewWords", "the computer made %1 and %2"))
                .arg(first, second);
        case review::SideForm::Made:
            return (player ? QCoreApplication::translate("ReviewWords", "You made %1")
                           : QCoreApplication::translate("ReviewWords", "the computer made %1"))
                .arg(first);
        // Leaves the switch for the sentence below, which also serves a value outside the
        // enumeration.
        case review::SideForm::MadeNone:
            break;
    }
    return player ? QCoreApplication::translate("ReviewWords", "You made none")
                  : QCoreApplication::translate("ReviewWords", "the computer made none");
}

}  // namespace

QString reviewSentence(const review::SentencePlan& plan) {
    const QString cell = cellName(plan.column, plan.row);
    const QString better = cellName(plan.betterColumn, plan.betterRow);
    // Opens the sentence and carries the ply as plain digits: ply 23 at H6 by the player gives
    // "Move 23, your H6".
    const QString who = (plan.byPlayer ? QCoreApplication::translate("ReviewWords", "Move %1, your %2")
                                       : QCoreApplication::translate("ReviewWords", "Move %1, the computer's %2"))
                            .arg(QString::number(plan.ply), cell);
    const QString winner(QLatin1Char(plan.winner));
    // The templates join these words straight to the better cell, so they have to bring their own
    // comma and space, as in "G8, which stops the open three".
    const QString betterWords = translateBetterMove(plan.better);

    switch (plan.form) {
        case review::SentenceForm::MissedFive:
            return QCoreApplication::translate("ReviewWords", "%1 missed the five at %2.").arg(who, better);
        case review::SentenceForm::MissedWin:
            // translate puts the length in for %n first, then arg fills the rest: 7 moves and G8
            // give "Move 23, your H6 missed a win in 7 moves by G8."
            return QCoreApplication::translate("ReviewWords", "%1 missed a win in %n moves by %2.", nullptr, plan.moves)
                .arg(who, better);
        case review::SentenceForm::MistakeLost:
            if (plan.moves == 1)
                return QCoreApplication::translate("ReviewWords", "%1: a mistake; now %2 wins by force in 1 move.")
                    .arg(who, winner);
            return QCoreApplication::translate("ReviewWords", "%1: a mistake; now %2 wins by force in %n moves.",
                                               nullptr, plan.moves)
                .arg(who, winner);
        case review::SentenceForm::MistakeFiveNext:
            return QCoreApplication::translate("ReviewWords",
                                               "%1: a mistake; now %2 makes five with its next move. Better was %3%4.")
                .arg(who, winner, better, betterWords);
        case review::SentenceForm::MistakeWinsBy:
            return QCoreApplication::translate("ReviewWords",
                                               "%1: a mistake; now %2 wins by force in %n moves. Better was %3%4.",
                                               nullptr, plan.moves)
                .arg(who, winner, better, betterWords);
        case review::SentenceForm::Inaccuracy:
            return QCoreApplication::translate("ReviewWords", "%1: an inaccuracy. Better was %2%3.")
                .arg(who, better, betterWords);
        case review::SentenceForm::Good:
            return QCoreApplication::translate("ReviewWords", "%1: a good move.").arg(who);
        case review::SentenceForm::Best:
            return QCoreApplication::translate("ReviewWords", "%1: the best move.").arg(who);
    }
    // With no default above, a compiler can warn of a form left out; a value outside the
    // enumeration ends here with no text.
    return QString();
}

QString reviewSentence(const review::ReviewedMove& move, int ply) {
    return reviewSentence(review::PlanSentence(move, ply));
}

QString reviewSummary(const review::SummaryPlan& plan) {
    // The player's half comes first, and the computer's half opens in lower case because it
    // follows the semicolon.
    return QCoreApplication::translate("ReviewWords", "%1; %2.")
        .arg(sideWords(plan.player, true), sideWords(plan.computer, false));
}

QString reviewSummary(const review::Tally& player, const review::Tally& computer) {
    return reviewSummary(review::PlanSummary(player, computer));
}

}  // namespace talveno
