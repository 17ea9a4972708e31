// The keyboard's cursor on the board: one cell that the keys move and act
// on, so the game can be played without a mouse.
//
//   Left, Right, Up, Down   one cell; at an edge the cursor stays (no wrap)
//   Home, End               first, last column of the row
//   Page Up, Page Down      top, bottom row of the column
//   Enter, Space            a left click at the centre of the cell
//   Backspace               a right click there: take back
//
// It starts at G7, the middle of the board, and is drawn only once a key
// has been pressed on the board, so a mouse player's picture is unchanged.
#pragma once

#include <QRect>
#include <cstdint>

#include "ui/board/board_geometry.h"

class QPainter;

namespace talveno {

enum class BoardKeyAction : uint8_t { None, Moved, Place, TakeBack };

class BoardCursor {
public:
    static constexpr int kStartColumn = 7;
    static constexpr int kStartRow = 7;

    int Column() const { return column_; }
    int Row() const { return row_; }
    bool IsShown() const { return shown_; }

    void MoveTo(int column, int row);
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }

    // Applies a key (a Qt::Key) pressed on the board. A key the board uses
    // also shows the cursor; other keys change nothing and give None.
    BoardKeyAction ApplyKey(int key);

private:
    int column_ = kStartColumn;
    int row_ = kStartRow;
    bool shown_ = false;
};

// The area of a cell that a click maps to, in layout pixels: from its left
// and top grid lines up to the next ones.
QRect CellArea(int column, int row);

// The cursor's outline: two pixels wide just inside the cell's grid lines,
// clear of every sign, in a colour the board uses for nothing else.
QRect CursorOutlineRect(int column, int row);
void DrawBoardCursor(QPainter& painter, int column, int row);

}  // namespace talveno
