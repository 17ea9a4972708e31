// The hint: Master's best move for the player, which the window marks and the
// CLI prints.
#pragma once

namespace talveno {

namespace search {
class Engine;
struct Limits;
}  // namespace search

struct Game;
struct MasterHint;

// Shown when the player has no move to be advised on: the computer is to
// move, or Master finds none.
inline constexpr const char* kNoHintText = "Hint: no move to suggest";

// Whether the Hint command answers at all. A finished game keeps its outcome
// ("Computer Win !") on the status line: there is nothing to suggest and
// nothing worth hiding it for.
bool HintHasAnswer(const Game& game);

// Master's choice for the player in a game in progress, within `limits`.
// False (and the hint untouched) when the game is decided or Master finds no move.
bool FindHint(const Game& game, search::Engine& engine, const search::Limits& limits, MasterHint& hint);

// The Hint command: only on the player's turn, with Master's budget in the game.
bool FindHintForPlayer(const Game& game, search::Engine& engine, MasterHint& hint);

}  // namespace talveno
