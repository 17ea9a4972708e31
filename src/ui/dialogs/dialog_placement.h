// Where the Options dialog, the About box and the Help window appear: in the
// middle of the screen that the main window is on, not over the main window.
// The Review window, which goes with the board, appears beside it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace talveno {

// Moves `dialog` so that its frame is centred on the available area of the
// screen that `window` is on. Call it before showing the dialog; the move also
// keeps Qt from placing the dialog over its parent.
void CentreOnScreen(QWidget& dialog, const QWidget& window);

// Where a window of `size`, frame included, goes on the `available` area of
// a screen so that the board stays in sight: beside the main window's frame
// where it fits whole (right of it, else left, below, above), else wherever
// it covers least of `board`, then least of the main window. All in screen
// pixels; the result is the frame's top-left corner.
QPoint PlaceBeside(const QRect& available, const QRect& mainFrame, const QRect& board, QSize size);

// Moves `window` by PlaceBeside on the screen `mainWindow` is on; `board`
// is where the board's cells lie on the screen.
void MoveBeside(QWidget& window, const QWidget& mainWindow, const QRect& board);

}  // namespace talveno
