/*
 * Paints the whole board from the game's state onto the canvas, back to front: black field, grid
 * and labels, stones, then the winning line. The canvas keeps its pen and brush between calls, so
 * the sign, erase and win line functions set the colours they need and can be called alone. The
 * grid helper instead relies on what DrawBoard has set.
 */
#include "ui/board_drawing.h"

#include <QString>

#include "game/game.h"
#include "ui/canvas.h"
#include "ui/colours.h"

namespace talveno {
namespace {

constexpr int kPitch = 32;
constexpr int kBoardLeft = 31;
constexpr int kBoardRight = 415;  // exclusive
constexpr int kSignPenWidth = 2;

// Cell 1 lies between the grid lines at 31 and 63, so its centre is 32 + 15 = 47.
int CellCentre(int index) { return kPitch * index + 15; }

// Two characters: a blank and the letter, so it sits over the middle of its cell.
QString ColumnLabel(int column) { return QString(QLatin1Char(' ')) + QLatin1Char(static_cast<char>(64 + column)); }

// " 1" to " 9", then "10" to "12".
QString RowLabel(int row) { return row < 10 ? QString(QLatin1Char(' ')) + QString::number(row) : QString::number(row); }

void DrawGridAndLabels(Canvas& canvas) {
    for (int k = 1; k <= 13; ++k) {
        const int line = kPitch * k - 1;
        canvas.Line(line, kBoardLeft, line, kBoardRight);
        canvas.Line(kBoardLeft, line, kBoardRight, line);
        // Thirteen lines enclose twelve cells, so the last pass draws the closing lines and no
        // label.
        if (k <= 12) {
            canvas.Text(kPitch * k + 6, 10, ColumnLabel(k));
            canvas.Text(8, kPitch * k + 8, RowLabel(k));
        }
    }
}

// A PlayerStone is an O when the player plays O's; a ComputerStone the other sign.
void DrawStone(Canvas& canvas, const Game& game, int column, int row) {
    const int32_t cell = GetCell(game, column, row);
    if (cell != PlayerStone && cell != ComputerStone) return;
    const bool playerPlaysRings = GetYourSign(game) == 1;
    // The sign follows from whose stone it is and which sign the player chose. When the player has
    // crosses, a ComputerStone compares false with false and comes out as a ring.
    const bool ring = (cell == PlayerStone) == playerPlaysRings;
    if (ring) {
        DrawRing(canvas, column, row);
    } else {
        DrawCross(canvas, column, row);
    }
}

}  // namespace

void DrawBoard(Canvas& canvas, const Game& game) {
    canvas.SetPenColour(BoardColour);
    canvas.SetPenWidth(1);
    canvas.SetFontColour(WhiteColour);
    canvas.SetFontBold(true);
    canvas.SetBrushColour(BlackColour);
    canvas.FillRect(kBoardLeft, kBoardLeft, kBoardRight, kBoardRight);
    // Canvas::Text fills its background with the brush, so leaving it black would put each label
    // in a black box.
    canvas.SetBrushColour(BoardColour);
    DrawGridAndLabels(canvas);
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) DrawStone(canvas, game, column, row);
    }
    // The line goes on after the stones, because a ring fills its inside with black and would
    // cover it.
    const GameStatus status = GetStatus(game);
    if (status == ComputerWin || status == PlayerWin) {
        DrawWinLine(canvas, game.winLine.column, game.winLine.row, game.winLine.direction);
    }
}

// Plots just the two strokes and leaves the pixels between them alone, so a cell that held a ring
// must be erased first.
void DrawCross(Canvas& canvas, int column, int row) {
    const int x = kPitch * column;
    const int y = kPitch * row;
    canvas.SetBrushColour(BlackColour);
    canvas.SetPenColour(RedColour);
    canvas.SetPenWidth(kSignPenWidth);
    canvas.Line(x + 5, y + 5, x + 24, y + 24);
    canvas.Line(x + 5, y + 24, x + 24, y + 5);
}

void DrawRing(Canvas& canvas, int column, int row) {
    const int x = kPitch * column;
    const int y = kPitch * row;
    canvas.SetBrushColour(BlackColour);
    canvas.SetPenColour(WhiteColour);
    canvas.SetPenWidth(kSignPenWidth);
    // The right and bottom edges are exclusive: the ring covers offsets 4 to 26 of the cell.
    canvas.Ellipse(x + 4, y + 4, x + 27, y + 27);
}

void EraseCell(Canvas& canvas, int column, int row) {
    const int x = kPitch * column;
    const int y = kPitch * row;
    canvas.SetBrushColour(BlackColour);
    // Clears offsets 0 to 28, which takes in either sign, while the grid lines at x - 1 and x + 31
    // stay.
    canvas.FillRect(x, y, x + 29, y + 29);
}

// The given cell is the top-left corner of the area the five stones span, which for direction 3 is
// not itself on the line. Column 3, row 5, direction 3 runs from cell (7, 5) to (3, 9), in pixels
// from (239, 175) towards (111, 303). An unknown direction draws nothing.
void DrawWinLine(Canvas& canvas, int column, int row, int direction) {
    int fromColumn = column;
    int toColumn = column;
    int toRow = row;
    switch (direction) {
        case 0:
            toColumn = column + 4;
            break;
        case 1:
            toRow = row + 4;
            break;
        case 2:
            toColumn = column + 4;
            toRow = row + 4;
            break;
        case 3:
            fromColumn = column + 4;
            toRow = row + 4;
            break;
        default:
            return;
    }
    canvas.SetBrushColour(BlackColour);
    canvas.SetPenColour(YellowColour);
    canvas.SetPenWidth(kSignPenWidth);
    canvas.Line(CellCentre(fromColumn), CellCentre(row), CellCentre(toColumn), CellCentre(toRow));
}

}  // namespace talveno
