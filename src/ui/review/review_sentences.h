// The review's sentences and summary in the player's language. The review
// plans each (review/review_plan.h: the form, the cells, the sign, the
// lengths, Master's reason for the better move, the counts); the core's
// review/review_words.h words a plan in English for the command-line tool,
// and this words the same plan through the translator (context
// "ReviewWords"), so that a language can order its words its own way.
// Without a translation both read alike, letter for letter.
#pragma once

#include <QString>

namespace talveno {

namespace review {
struct ReviewedMove;
struct SentencePlan;
struct SummaryPlan;
struct Tally;
}  // namespace review

// "Move 23, your H6: a mistake; now X wins by force in 7 moves. Better was
// G8, which stops the open three."
QString reviewSentence(const review::SentencePlan& plan);
// The plan of the `ply`-th move (from 1), as the review makes it.
QString reviewSentence(const review::ReviewedMove& move, int ply);

// "You made 2 mistakes and missed 1 win; the computer made none."
QString reviewSummary(const review::SummaryPlan& plan);
QString reviewSummary(const review::Tally& player, const review::Tally& computer);

}  // namespace talveno
