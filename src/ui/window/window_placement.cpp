/*
 * Shrinks the wanted size until it fits the available area together with its frame, centres the
 * framed whole, and returns only the rectangle inside the frame.
 */
#include "ui/window/window_placement.h"

#include <algorithm>

namespace talveno {

QRect PlaceWindow(QSize size, const QMargins& frame, const QRect& available) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    // The lower bound comes last: a frame wider than the area makes the room negative.
    size = size.boundedTo(room).expandedTo(QSize(1, 1));
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    const int left = available.x() + std::max(0, (available.width() - outer.width()) / 2);
    const int top = available.y() + std::max(0, (available.height() - outer.height()) / 2);
    return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

}  // namespace talveno
