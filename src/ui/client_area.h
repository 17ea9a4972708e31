// The main window's client area below the menu bar. It shows the canvas the
// board is drawn on and reports mouse presses on its free parts in client
// pixels: the canvas pixel (x, y) is the client pixel (x, y).
#pragma once

#include <QRegion>
#include <QWidget>

#include "ui/canvas.h"

namespace talveno {

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    Canvas& GetCanvas() { return canvas_; }
    // Marks what the canvas drew since the last call for painting.
    void InvalidateDrawn();
    // Paints at once whatever is marked for painting.
    void PaintPendingNow();

signals:
    void mousePressed(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Canvas canvas_;
    QRegion pending_;
};

}  // namespace talveno
