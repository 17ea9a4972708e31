// A moment of a reviewed game on the board: the game as it stood after a
// chosen move, the later stones off the board, and, while a winning line is
// shown, its first moves played on from there. A copy of the Game made for
// drawing and reading out only; the game itself never changes.
#pragma once

#include "review/winning_line.h"

namespace talveno {

struct Game;

// `moment` becomes `game` with only its first `shown` moves on the board
// (a game going on, with no winning line drawn), then the first `lineMoves`
// moves of `line` (may be null) played from there, the side to move first.
// False when `shown` is not one of the game's move counts.
bool GameAtMoment(const Game& game, int shown, const review::WinningLine* line, int lineMoves, Game& moment);

}  // namespace talveno
