#include "ui/board/last_move_mark.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include "game/game.h"
#include "game/moves.h"
#include "ui/board/board_geometry.h"
#include "ui/look/colours.h"

namespace talveno {
namespace {

// The triangle's legs along the cell's top and left edges: as large as the
// corner allows without touching a sign.
constexpr int kLeg = 8;

}  // namespace

MarkedCell LastMoveCell(const Game& game) {
    const int count = GetMoveCount(game);
    if (count < 1 || count >= kMoveLineCount) return {};
    int column = 0;
    int row = 0;
    if (!ParseMoveLineCell(game.moveLines[count], column, row)) return {};
    if (GetCell(game, column, row) != StoneOfMove(game, count)) return {};
    return {column, row};
}

QRect LastMoveMarkRect(int column, int row) { return QRect(kCellPitch * column, kCellPitch * row, kLeg, kLeg); }

// Without antialiasing: the corner is the same solid colour at every zoom.
void DrawLastMoveMark(QPainter& painter, int column, int row) {
    const QRectF corner(LastMoveMarkRect(column, row));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(LastMoveColour));
    painter.drawPolygon(QPolygonF({corner.topLeft(), corner.topRight(), corner.bottomLeft()}));
    painter.restore();
}

}  // namespace talveno
