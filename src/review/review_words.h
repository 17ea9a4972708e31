// The review's plans in English words, for the command line: one sentence
// per move and a summary, with no number in them but counts of moves.
#pragma once

#include <cstdint>

#include "review/game_review.h"
#include "review/review_plan.h"

namespace talveno::review {

// "F6", as the move list names a cell (column 1..12, row 1..12).
void CellName(int column, int row, char (&name)[8]);

// "best", "good", "inaccuracy", "mistake", "missed win".
const char* ClassName(MoveClass moveClass);

// "Move 23, your H6: a mistake; now X wins by force in 7 moves. Better was
// G8, which stops the open three."
void SentenceText(const SentencePlan& plan, char (&text)[192]);
// The same for the `ply`-th move (from 1): SentenceText of PlanSentence.
void DescribeReviewedMove(const ReviewedMove& move, int ply, char (&text)[192]);

// "You made 2 mistakes and missed 1 win; the computer made none."
void SummaryText(const SummaryPlan& plan, char (&text)[192]);
void DescribeSummary(const Tally& player, const Tally& computer, char (&text)[192]);

}  // namespace talveno::review
