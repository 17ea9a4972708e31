/*
 * Moves the keyboard's cursor over the board and draws its outline. ApplyKey() turns a key into a
 * new position or an action for the caller to carry out; it places and takes back nothing itself.
 * MoveTo() keeps the position on the board, so the drawing functions get a valid cell from it.
 */
#include "ui/board/board_cursor.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

#include "game/game.h"
#include "ui/board/board_geometry.h"
#include "ui/look/colours.h"

namespace talveno {
namespace {

constexpr int kOutlineWidth = 2;

}  // namespace

void BoardCursor::MoveTo(int column, int row) {
    column_ = std::clamp(column, 1, kBoardSize);
    row_ = std::clamp(row, 1, kBoardSize);
}

// Works on copies and lets MoveTo() clamp them: Left in column 1 asks for 0 and stays at 1, yet
// still gives Moved and shows the cursor. An unused key returns before anything changes.
BoardKeyAction BoardCursor::ApplyKey(int key) {
    int column = column_;
    int row = row_;
    BoardKeyAction action = BoardKeyAction::Moved;
    switch (key) {
        case Qt::Key_Left:
            --column;
            break;
        case Qt::Key_Right:
            ++column;
            break;
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_Home:
            column = 1;
            break;
        case Qt::Key_End:
            column = kBoardSize;
            break;
        case Qt::Key_PageUp:
            row = 1;
            break;
        case Qt::Key_PageDown:
            row = kBoardSize;
            break;
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter.
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            action = BoardKeyAction::Place;
            break;
        case Qt::Key_Backspace:
            action = BoardKeyAction::TakeBack;
            break;
        default:
            return BoardKeyAction::None;
    }
    shown_ = true;
    MoveTo(column, row);
    return action;
}

QRect CellArea(int column, int row) { return QRect(CellEdgePixel(column), CellEdgePixel(row), kCellPitch, kCellPitch); }

// Signs reach from 4 to 26 pixels into the cell, grid lines sit at -1 and 31.
QRect CursorOutlineRect(int column, int row) { return QRect(kCellPitch * column + 1, kCellPitch * row + 1, 29, 29); }

// Filled strips rather than a stroked rectangle, so the outline covers the
// same pixels at every scale and with every pen.
void DrawBoardCursor(QPainter& painter, int column, int row) {
    // Counted from the cell's origin, the strips cover pixels 1 to 2 and 28 to 29, clear of signs
    // (4 to 26) and grid lines. QRect's right() and bottom() are the last pixels inside, hence the
    // + 1 below.
    const QRect outline = CursorOutlineRect(column, row);
    const QColor colour(CursorColour);
    const int w = kOutlineWidth;
    painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), w), colour);
    painter.fillRect(QRect(outline.left(), outline.bottom() - w + 1, outline.width(), w), colour);
    painter.fillRect(QRect(outline.left(), outline.top(), w, outline.height()), colour);
    painter.fillRect(QRect(outline.right() - w + 1, outline.top(), w, outline.height()), colour);
}

}  // namespace talveno
