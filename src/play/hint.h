// The hint: Master's best move for the player, which the window marks and the
// CLI prints.
#pragma once

#include "master/master_move.h"
#include "search/search.h"

namespace talveno {

struct Game;

// Shown when the player has no move to be advised on: the game is over or
// the computer is to move.
inline constexpr const char* kNoHintText = "Hint: no move to suggest";

// Master's choice for the player in a game in progress, within `limits`.
// False (and the hint untouched) when the game is decided or Master finds no move.
bool FindHint(const Game& game, search::Engine& engine, const search::Limits& limits, MasterHint& hint);

// The Hint command: only on the player's turn, with Master's budget in the game.
bool FindHintForPlayer(const Game& game, search::Engine& engine, MasterHint& hint);

}  // namespace talveno
