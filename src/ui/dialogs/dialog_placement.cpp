#include "ui/dialogs/dialog_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace talveno {
namespace {

// The frame the window manager puts around a window: known once the window
// has been shown.
QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

}  // namespace

void CentreOnScreen(QWidget& dialog, const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // A dialog not shown yet has no frame; it will get one like the main window's.
    QMargins frame = FrameOf(dialog);
    if (frame.isNull()) frame = FrameOf(window);
    const QRect outer = dialog.geometry().marginsAdded(frame);
    const QRect available = screen->availableGeometry();
    dialog.move(available.x() + (available.width() - outer.width()) / 2,
                available.y() + (available.height() - outer.height()) / 2);
}

}  // namespace talveno
