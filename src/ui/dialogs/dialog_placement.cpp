#include "ui/dialogs/dialog_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

long long Area(const QRect& rect) { return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height(); }

const QScreen* ScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QPoint PlaceBeside(const QRect& available, const QRect& mainFrame, const QRect& board, QSize size) {
    // A window larger than the screen keeps its top-left corner on it.
    const auto clampX = [&](int x) {
        return std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
    };
    const auto clampY = [&](int y) {
        return std::max(available.top(), std::min(y, available.bottom() + 1 - size.height()));
    };
    const QPoint beside[] = {
        {mainFrame.right() + 1, clampY(mainFrame.top())},
        {mainFrame.left() - size.width(), clampY(mainFrame.top())},
        {clampX(mainFrame.left()), mainFrame.bottom() + 1},
        {clampX(mainFrame.left()), mainFrame.top() - size.height()},
    };
    for (const QPoint& at : beside) {
        if (available.contains(QRect(at, size))) return at;
    }
    // Against each side of the board and each edge of the screen, in every pairing.
    const int xs[] = {clampX(board.right() + 1), clampX(board.left() - size.width()), available.left(),
                      clampX(available.right() + 1 - size.width()), clampX(mainFrame.left())};
    const int ys[] = {clampY(mainFrame.top()), clampY(board.bottom() + 1), clampY(board.top() - size.height()),
                      available.top(), clampY(available.bottom() + 1 - size.height())};
    QPoint best(xs[0], ys[0]);
    long long bestBoard = -1;
    long long bestMain = 0;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect placed(QPoint(x, y), size);
            const long long onBoard = Area(placed.intersected(board));
            const long long onMain = Area(placed.intersected(mainFrame));
            if (bestBoard < 0 || onBoard < bestBoard || (onBoard == bestBoard && onMain < bestMain)) {
                best = QPoint(x, y);
                bestBoard = onBoard;
                bestMain = onMain;
            }
        }
    }
    return best;
}

void MoveBeside(QWidget& window, const QWidget& mainWindow, const QRect& board) {
    const QScreen* screen = ScreenOf(mainWindow);
    if (screen == nullptr) return;
    QMargins frame = FrameOf(window);
    if (frame.isNull()) frame = FrameOf(mainWindow);
    const QSize size = window.geometry().marginsAdded(frame).size();
    window.move(PlaceBeside(screen->availableGeometry(), mainWindow.frameGeometry(), board, size));
}

void CentreOnScreen(QWidget& dialog, const QWidget& window) {
    const QScreen* screen = ScreenOf(window);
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
