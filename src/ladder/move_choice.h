// The computer player's decision: judge the position, then choose a cell and
// a reason by going down a fixed ladder of rungs.
#pragma once

namespace talveno {

struct Game;

// The empty cell with the most neighbouring stones, first in row-major order;
// reason "Simple Move !". Some playable cell must be empty.
void ChooseSimpleMove(Game& game);

// Leaves the verdict in GameSettings.status, ComputerMove and WinLine:
// InProgress with the computer's cell and reason, ComputerWin with (0, 0) or
// with the cell that completes its five, PlayerWin or NoWinner with (0, 0).
// Allocates nothing and throws nothing.
void ChooseComputerMove(Game& game);

// Which matcher the scan uses. Both give the same tables and so the same move;
// the cell-by-cell one is kept as a reference for tests and measurements.
enum class Matcher { Masks, ByCells };

void ChooseComputerMoveWith(Game& game, Matcher matcher);

}  // namespace talveno
