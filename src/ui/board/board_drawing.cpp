/*
 * Paints the board on a Canvas: background, grid, labels, stones and the line through a won game.
 * DrawBoard() paints it all from the game, later layers over earlier ones, while the sign, erase
 * and win line functions can also be called for a single change. Those set the colours they need
 * themselves; the grid and labels use what the caller has set.
 */
#include "ui/board/board_drawing.h"

#include <QString>

#include "game/cell_name.h"
#include "game/game.h"
#include "game/stone_sign.h"
#include "ui/board/board_geometry.h"
#include "ui/board/canvas.h"
#include "ui/look/colours.h"

namespace talveno {
namespace {

constexpr int kSignPenWidth = 2;

// Two characters: a blank and the letter, so it sits over the middle of its cell.
QString ColumnLabel(int column) { return QString(QLatin1Char(' ')) + QLatin1Char(ColumnLetter(column)); }

// " 1" to " 9", then "10" to "12".
QString RowLabel(int row) { return row < 10 ? QString(QLatin1Char(' ')) + QString::number(row) : QString::number(row); }

void DrawGridAndLabels(Canvas& canvas) {
    // Twelve cells need thirteen lines each way; the last one closes the board and has no label.
    for (int k = 1; k <= 13; ++k) {
        const int line = CellEdgePixel(k);
        canvas.Line(line, kBoardFirstPixel, line, kBoardEndPixel);
        canvas.Line(kBoardFirstPixel, line, kBoardEndPixel, line);
        if (k <= 12) {
            // At scale 1 the letters stand where they always have, a pixel or
            // four left of the middle; zoomed, that gap grows with the zoom
            // (13 pixels for the "I" maximised), so there each is centred.
            if (canvas.Scale() == 1.0) {
                canvas.Text(kCellPitch * k + 6, 10, ColumnLabel(k));
            } else {
                canvas.CentredText(line + 1, CellEdgePixel(k + 1), 10, QString(QLatin1Char(ColumnLetter(k))));
            }
            canvas.Text(8, kCellPitch * k + 8, RowLabel(k));
        }
    }
}

// A PlayerStone is an O when the player plays O's; a ComputerStone the other sign.
void DrawStone(Canvas& canvas, const Game& game, int column, int row) {
    const int32_t cell = GetCell(game, column, row);
    if (cell != PlayerStone && cell != ComputerStone) return;
    if (SignOfStone(game, cell) == Sign::Ring) {
        DrawRing(canvas, column, row);
    } else {
        DrawCross(canvas, column, row);
    }
}

void UseLabelStyle(Canvas& canvas) {
    canvas.SetFontColour(WhiteColour);
    canvas.SetFontBold(true);
}

}  // namespace

// The order matters: the black fill would cover anything painted before it, and the win line has
// to lie over the stones.
void DrawBoard(Canvas& canvas, const Game& game) {
    canvas.SetPenColour(BoardColour);
    canvas.SetPenWidth(1);
    UseLabelStyle(canvas);
    canvas.SetBrushColour(BlackColour);
    canvas.FillRect(kBoardFirstPixel, kBoardFirstPixel, kBoardEndPixel, kBoardEndPixel);
    canvas.SetBrushColour(BoardColour);
    DrawGridAndLabels(canvas);
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) DrawStone(canvas, game, column, row);
    }
    const GameStatus status = GetStatus(game);
    // The winLine fields are read only after a win; with any other status they are ignored.
    if (status == ComputerWin || status == PlayerWin) {
        DrawWinLine(canvas, game.winLine.column, game.winLine.row, game.winLine.direction);
    }
}

// The scratch picture is dropped on return, so the call can matter only through what drawing a
// first label in this font and style sets up.
void PrepareBoardLabels(const QFont& font) {
    Canvas scratch(QSize(kCellPitch, kCellPitch), BoardColour);
    scratch.SetFont(font);
    UseLabelStyle(scratch);
    scratch.SetBrushColour(BoardColour);
    scratch.Text(0, 0, ColumnLabel(1));
}

void DrawCross(Canvas& canvas, int column, int row) {
    const int x = kCellPitch * column;
    const int y = kCellPitch * row;
    canvas.SetBrushColour(BlackColour);
    canvas.SetPenColour(RedColour);
    canvas.SetPenWidth(kSignPenWidth);
    canvas.Line(x + 5, y + 5, x + 24, y + 24);
    canvas.Line(x + 5, y + 24, x + 24, y + 5);
}

void DrawRing(Canvas& canvas, int column, int row) {
    const int x = kCellPitch * column;
    const int y = kCellPitch * row;
    canvas.SetBrushColour(BlackColour);
    canvas.SetPenColour(WhiteColour);
    canvas.SetPenWidth(kSignPenWidth);
    canvas.Ellipse(x + 4, y + 4, x + 27, y + 27);
}

// Fills from the cell's origin to 29, which covers a sign (4 to 26) but not the grid lines at -1
// and 31.
void EraseCell(Canvas& canvas, int column, int row) {
    const int x = kCellPitch * column;
    const int y = kCellPitch * row;
    canvas.SetBrushColour(BlackColour);
    canvas.FillRect(x, y, x + 29, y + 29);
}

// The line joins the centres of the first and last of five cells, hence the steps of 4. The row is
// the top one and the column the leftmost, also for direction 3, which runs down to the left:
// column 3, row 2 gives a line from G2 to C6. An unknown direction draws nothing.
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
    canvas.Line(CellCentrePixel(fromColumn), CellCentrePixel(row), CellCentrePixel(toColumn), CellCentrePixel(toRow));
}

}  // namespace talveno
