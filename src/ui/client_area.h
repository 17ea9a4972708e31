// The main window's client area below the menu bar. It shows the canvas the
// board is drawn on and reports mouse presses on its free parts in client
// pixels: the canvas pixel (x, y) is the client pixel (x, y).
//
// It is also the board for the keyboard: it takes the focus, moves the
// keyboard's cursor and turns Enter, Space and Backspace into the presses a
// mouse would make at the cursor's cell (see board_cursor.h).
#pragma once

#include <QRegion>
#include <QWidget>

#include "ui/board_cursor.h"
#include "ui/canvas.h"

namespace talveno {

struct Game;

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    Canvas& GetCanvas() { return canvas_; }
    // Marks what the canvas drew since the last call for painting.
    void InvalidateDrawn();
    // Paints at once whatever is marked for painting.
    void PaintPendingNow();

    // The game the board shows, for the names assistive tools read out.
    void SetGame(const Game* game) { game_ = game; }
    const Game* ShownGame() const { return game_; }

    const BoardCursor& Cursor() const { return cursor_; }
    // Puts the keyboard's cursor on a cell, shown.
    void MoveCursorTo(int column, int row);
    // A press of `button` at the centre of the cell, as the mouse would make it.
    void PressCell(Qt::MouseButton button, int column, int row);
    // A rectangle in layout pixels (the 641 x 465 layout) in this widget's pixels.
    QRect LayoutToWidget(const QRect& rect) const { return rect; }

signals:
    void mousePressed(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Drawn over the canvas after it, with the painter in layout pixels;
    // nothing drawn here ever reaches the canvas image.
    void paintOverlays(QPainter& painter);
    void updateCursorCell();
    void cursorMoved();

    Canvas canvas_;
    QRegion pending_;
    const Game* game_ = nullptr;
    BoardCursor cursor_;
};

}  // namespace talveno
