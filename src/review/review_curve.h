// What the Review window shows of a review, worked out without any window:
// the player's winning chances after every move, which moves are turning
// points and which of them the player may try again.
#pragma once

#include "review/game_review.h"

namespace talveno::review {

// The player's winning chance after move `index` (from 0), from 0 to 1: 1
// and 0 only for a win or loss that is proven, otherwise a smooth curve of
// Master's score that stays strictly between them, so the chart never shows
// as certain what Master has only guessed. The scale follows the words of
// the standing: "even" is near the middle, "well ahead" (1500) about 0.87.
double PlayerChanceAfter(const GameReview& review, int index);

// Whether the move is a turning point: a missed win, a mistake or an inaccuracy.
bool IsTurningPoint(const ReviewedMove& move);

// Whether "Try again from here" is offered for the move: the player's own
// missed win or mistake. Trying again means taking the game back to the
// position before it, that is to `index` moves.
bool CanTryAgain(const ReviewedMove& move);

}  // namespace talveno::review
