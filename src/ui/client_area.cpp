#include "ui/client_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "ui/colours.h"

namespace talveno {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent), canvas_(QSize(641, 465), BoardColour) {
    // The canvas covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::InvalidateDrawn() {
    const QRect drawn = canvas_.TakeDirtyRect();
    if (drawn.isEmpty()) return;
    pending_ += drawn;
    update(drawn);
}

void ClientArea::PaintPendingNow() {
    if (pending_.isEmpty()) return;
    repaint(pending_);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& rect : event->region()) painter.drawImage(rect.topLeft(), canvas_.Image(), rect);
    pending_ -= event->region();
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), at.x(), at.y());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    canvas_.EnsureSize(event->size());
    QWidget::resizeEvent(event);
}

}  // namespace talveno
