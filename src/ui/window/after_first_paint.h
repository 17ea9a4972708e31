// Work the first picture of a window does not need waits until that picture
// is on the screen, so that the window appears sooner.
#pragma once

#include <functional>

class QWidget;

namespace talveno {

// Runs `work` once, on the window's thread, after the window's first paint
// has been sent to the screen, or after a second if the window is not
// painted by then (a window that opens hidden from view).
void AfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace talveno
