// Recording and taking back stones, and the text of a move-list line.
#pragma once

#include <cstdint>

#include "game/game.h"

namespace talveno {

// Writes line moveCount of moveLines, e.g. "001.Play (O) G-7 " or "012.Comp (X) C-10".
// moveCount must already count the move being recorded.
void FormatMoveLine(Game& game, int column, int row);

void ExtendMoveBounds(Game& game, int column, int row);

// Count, line, cell, neighbour counts, bounds, in that order. The cell must be empty.
void RecordMove(Game& game, int column, int row, int32_t stone);

// RecordMove in its two steps, for a caller that shows the sign in between:
// BeginMove counts the move, CompleteMove writes its line, cell, neighbour
// counts and bounds.
void BeginMove(Game& game);
void CompleteMove(Game& game, int column, int row, int32_t stone);

// Empties the cell, recounts the neighbours, lowers moveCount and empties the reason.
// moveLines, MoveBounds and WinLine are left as they are.
void TakeBackMove(Game& game, int column, int row);

// Whose stone move n is: ComputerStone when (n + firstMove) is odd.
int32_t StoneOfMove(const Game& game, int moveNumber);

// Reads the cell back from a move-line text (letter at 13, row at 15-16).
// Returns false when the text does not name a board cell.
bool ParseMoveLineCell(const char* text, int& column, int& row);

}  // namespace talveno
