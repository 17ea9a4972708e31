#include "ui/board/hint_marker.h"

#include <QColor>
#include <QPainter>

#include "play/board_geometry.h"
#include "ui/look/colours.h"

namespace talveno {
namespace {

constexpr int kHalfSide = 4;

}  // namespace

QRect HintMarkerRect(int column, int row) {
    return QRect(CellCentrePixel(column) - kHalfSide, CellCentrePixel(row) - kHalfSide, 2 * kHalfSide + 1,
                 2 * kHalfSide + 1);
}

void DrawHintMarker(QPainter& painter, int column, int row) {
    painter.fillRect(HintMarkerRect(column, row), QColor(HintColour));
}

}  // namespace talveno
