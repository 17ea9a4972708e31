// Master's hint on the board: a disc filling most of the suggested cell, in
// a colour of its own. Like the keyboard's cursor it is painted over
// the board picture and never enters it, so the board stays exactly what the
// game holds.
#pragma once

#include <QRect>

class QPainter;

namespace talveno {

// The square the marker's disc fills, in layout pixels: 19 x 19 around the
// cell's centre (32c + 15, 32r + 15). A hint is always for an empty cell.
QRect HintMarkerRect(int column, int row);
void DrawHintMarker(QPainter& painter, int column, int row);

}  // namespace talveno
