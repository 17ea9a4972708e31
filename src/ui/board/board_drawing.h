// The board on the main window's canvas. The cell pitch is 32 pixels:
//
//    x: 31   63   95  ...  383  415        cell (c, r) inside the grid lines:
//       |    |    |         |    |           x 32c .. 32c + 30, y 32r .. 32r + 30
//  31 --+----+----+-- ... --+----+           centre (32c + 15, 32r + 15)
//       |A1  |B1  |         |L1  |         column labels at (32c + 6, 10),
//  63 --+----+----+-- ... --+----+         row labels at (8, 32r + 8)
//
// The black board fills 31 <= x, y < 415; the thirteenth grid lines at 415
// fall just outside it, in the window's own colour.
#pragma once

class QFont;

namespace talveno {

class Canvas;
struct Game;

// Repaints the whole board from the game: background, grid, labels, every
// stone and, for a won game, the winning line.
void DrawBoard(Canvas& canvas, const Game& game);

// Makes the font engine of the board's labels, on a canvas whose font is
// `font`, on the calling thread, where Qt keeps it, so that the first
// DrawBoard on that thread finds it ready.
void PrepareBoardLabels(const QFont& font);

void DrawCross(Canvas& canvas, int column, int row);
void DrawRing(Canvas& canvas, int column, int row);
void EraseCell(Canvas& canvas, int column, int row);
// Direction 0 along a row, 1 along a column, 2 down to the right, 3 down to
// the left from (column + 4, row); any other direction draws nothing.
void DrawWinLine(Canvas& canvas, int column, int row, int direction);

}  // namespace talveno
