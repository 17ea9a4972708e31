// The one table of the computer's reasons in English: the game's reason
// text, the command line, the protocol's MESSAGE and the review's sentences
// word a Reason here. Each writes at most kCapacity - 1 characters and the NUL.
#pragma once

#include "reason/reason.h"

namespace talveno::reason {

// "Master: four", "Master: win in 7 moves", "Master: build, ahead" (the
// mover's standing) or "Master: build, you are behind" (the player's); the
// ladder's "Mate in 2 moves", "Computer Resigns, Avoid mate in 2 moves";
// nothing for Kind::None.
void ReasonText(const Reason& reason, char (&text)[kCapacity]);

// What the ladder says before its reason once it has given up.
inline constexpr char kResignPrefix[] = "Computer Resigns, ";

// "Hint: G7, four" for the player's cell `cell`; a defence that makes
// a threat of its own names the threat first: "Hint: D11, four, stops the
// threats".
void HintText(const Reason& reason, const char* cell, char (&text)[kCapacity]);

// How a review ends "Better was G8": ", which blocks the four", ", which
// wins in 3 moves", ", the best defence", or nothing for a move that only
// builds up.
void BetterMoveText(const Reason& reason, char (&text)[kCapacity]);

// "even", "slightly ahead", ..., "well behind" for a standing of 0, 1, ..., -3.
const char* StandingWords(int standing);

}  // namespace talveno::reason
