/*
 * Chooses the form of each sentence and of the summary from verdicts and counts that are already
 * settled; nothing is searched or worded here. A move's class picks the form, and the lengths of
 * the wins refine it. The summary applies one rule to each side's tally.
 */
#include "review/review_plan.h"

#include "review/game_review.h"

namespace talveno::review {

SentencePlan PlanSentence(const ReviewedMove& move, int ply) {
    SentencePlan plan;
    plan.ply = ply;
    plan.byPlayer = move.byPlayer;
    plan.column = move.column;
    plan.row = move.row;
    plan.betterColumn = move.bestColumn;
    plan.betterRow = move.bestRow;
    // Only the mistake forms name a winner, and there it is the mover's opponent.
    plan.winner = move.sign == 'X' ? 'O' : 'X';
    plan.better = move.bestReason;
    switch (move.moveClass) {
        case MoveClass::MissedWin:
            plan.moves = move.before.winIn;
            plan.form = move.before.winIn == 1 ? SentenceForm::MissedFive : SentenceForm::MissedWin;
            break;
        case MoveClass::Mistake:
            plan.moves = move.after.lossIn;
            // The missing better move is tested first: a loss in 1 with no move that held is
            // MistakeLost, as there is no cell to name.
            plan.form = move.bestColumn == 0      ? SentenceForm::MistakeLost
                        : move.after.lossIn == 1 ? SentenceForm::MistakeFiveNext
                                                 : SentenceForm::MistakeWinsBy;
            break;
        case MoveClass::Inaccuracy:
            plan.form = SentenceForm::Inaccuracy;
            break;
        case MoveClass::Good:
            plan.form = SentenceForm::Good;
            break;
        case MoveClass::Best:
            plan.form = SentenceForm::Best;
            break;
    }
    return plan;
}

// For 2 mistakes, 1 inaccuracy and 1 missed win this gives MadeTwoAndMissed with firstCount 2.
// With inaccuracies alone they move up to first, and the second count stays 0.
SidePlan PlanSide(const Tally& tally) {
    SidePlan plan;
    const bool two = tally.mistakes > 0 && tally.inaccuracies > 0;
    const bool made = tally.mistakes > 0 || tally.inaccuracies > 0;
    plan.first = tally.mistakes > 0 ? Slip::Mistakes : Slip::Inaccuracies;
    plan.firstCount = tally.mistakes > 0 ? tally.mistakes : tally.inaccuracies;
    plan.inaccuracies = two ? tally.inaccuracies : 0;
    plan.missedWins = tally.missedWins;
    if (tally.missedWins > 0) {
        plan.form = two ? SideForm::MadeTwoAndMissed : made ? SideForm::MadeAndMissed : SideForm::Missed;
    } else {
        plan.form = two ? SideForm::MadeTwo : made ? SideForm::Made : SideForm::MadeNone;
    }
    return plan;
}

SummaryPlan PlanSummary(const Tally& player, const Tally& computer) { return {PlanSide(player), PlanSide(computer)}; }

}  // namespace talveno::review
