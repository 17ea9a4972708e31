// The review's sentences and summary in the player's language. The core's
// review/review_words.h writes them in English for the command-line tool;
// the window composes them again from the same facts of the review (the
// ply, the cells, the class, Master's better move and its reason, the
// lengths of a win or a loss, the counts), each through the translator
// (context "ReviewWords"), so that a language can order its words its own
// way. Without a translation both read alike, letter for letter.
#pragma once

#include <QString>

namespace talveno {

namespace review {
struct ReviewedMove;
struct Tally;
}  // namespace review

// "Move 23, your H6: a mistake; now X wins by force in 7 moves. Better was
// G8, which stops the open three." `ply` counts from 1.
QString reviewSentence(const review::ReviewedMove& move, int ply);

// "You made 2 mistakes and missed 1 win; the computer made none."
QString reviewSummary(const review::Tally& player, const review::Tally& computer);

}  // namespace talveno
