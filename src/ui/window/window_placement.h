// Where the main window goes when it opens with a size kept from an earlier
// run: the whole window, frame and title bar included, on the screen's
// available area, centred. The size may have been kept on a larger screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace talveno {

// The window's own geometry (inside its frame) for `size`, no larger than
// leaves room for `frame` on `available`, centred with its frame.
QRect PlaceWindow(QSize size, const QMargins& frame, const QRect& available);

}  // namespace talveno
