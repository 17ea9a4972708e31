#include "ui/board/hint_marker.h"

#include <QColor>
#include <QPainter>

#include "ui/board/board_geometry.h"
#include "ui/look/colours.h"

namespace talveno {
namespace {

// A disc 19 pixels across: seen at a glance, yet inside the cursor's outline
// (1 to 29 into the cell), so both show on the same cell.
constexpr int kRadius = 9;

}  // namespace

QRect HintMarkerRect(int column, int row) {
    return QRect(CellCentrePixel(column) - kRadius, CellCentrePixel(row) - kRadius, 2 * kRadius + 1, 2 * kRadius + 1);
}

void DrawHintMarker(QPainter& painter, int column, int row) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(HintColour));
    painter.drawEllipse(QRectF(HintMarkerRect(column, row)));
    painter.restore();
}

}  // namespace talveno
