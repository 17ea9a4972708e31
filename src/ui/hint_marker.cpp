/*
 * Computes the square that marks a hinted board cell and fills it with the hint colour.
 */
#include "ui/hint_marker.h"

#include <QColor>
#include <QPainter>

#include "ui/colours.h"

namespace talveno {
namespace {

constexpr int kPitch = 32;
constexpr int kCentre = 15;
constexpr int kHalfSide = 4;

}  // namespace

// Column 2, row 0 gives left 64 + 15 - 4 = 75, top 11, side 9.
QRect HintMarkerRect(int column, int row) {
    return QRect(kPitch * column + kCentre - kHalfSide, kPitch * row + kCentre - kHalfSide, 2 * kHalfSide + 1,
                 2 * kHalfSide + 1);
}

void DrawHintMarker(QPainter& painter, int column, int row) {
    painter.fillRect(HintMarkerRect(column, row), QColor(HintColour));
}

}  // namespace talveno
