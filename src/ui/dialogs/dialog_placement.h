// Where the Options dialog, the About box and the Help window appear: in the
// middle of the screen that the main window is on, not over the main window.
#pragma once

class QWidget;

namespace talveno {

// Moves `dialog` so that its frame is centred on the available area of the
// screen that `window` is on. Call it before showing the dialog; the move also
// keeps Qt from placing the dialog over its parent.
void CentreOnScreen(QWidget& dialog, const QWidget& window);

}  // namespace talveno
