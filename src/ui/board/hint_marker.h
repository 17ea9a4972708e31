// Master's hint on the board: a small square in the middle of the suggested
// cell, in a colour of its own. Like the keyboard's cursor it is painted over
// the board picture and never enters it, so the board stays exactly what the
// game holds.
#pragma once

#include <QRect>

class QPainter;

namespace talveno {

// The marker's square in layout pixels: 9 x 9 around the cell's centre
// (32c + 15, 32r + 15), clear of a sign's strokes only where the cell is empty.
QRect HintMarkerRect(int column, int row);
void DrawHintMarker(QPainter& painter, int column, int row);

}  // namespace talveno
