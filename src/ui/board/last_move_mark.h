// The mark on the stone played last: a small filled triangle in the top-left
// corner of its cell, in a colour of its own, clear of both signs (the X
// starts 5 pixels into the cell, the O's box 4). Like the hint marker it is
// painted over the board picture and never enters it, so with the mark off
// the board is exactly the picture of the game.
#pragma once

#include <QRect>

class QPainter;

namespace talveno {

struct Game;

struct MarkedCell {
    int column = 0;  // 0: no stone is marked
    int row = 0;
    bool operator==(const MarkedCell&) const = default;
    explicit operator bool() const { return column != 0; }
};

// The cell of the game's last move while its stone is on the board; none
// before the first move, and none while a move is counted but its stone not
// yet set (the blink of the computer's answer).
MarkedCell LastMoveCell(const Game& game);

// The square the triangle lies in, in layout pixels: 8 x 8 from the cell's
// top-left pixel (32c, 32r).
QRect LastMoveMarkRect(int column, int row);
void DrawLastMoveMark(QPainter& painter, int column, int row);

}  // namespace talveno
