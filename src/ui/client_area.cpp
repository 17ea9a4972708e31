#include "ui/client_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "ui/colours.h"

namespace talveno {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent), canvas_(kLayoutSize, BoardColour) {
    // The picture and its margins cover every pixel, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::AddPictureWidget(QWidget* widget, const QRect& layoutGeometry) {
    pictureWidgets_.push_back({widget, layoutGeometry, widget->font().pixelSize()});
    placePictureWidget(pictureWidgets_.back());
}

void ClientArea::placePictureWidget(const PictureWidget& child) const {
    child.widget->setGeometry(zoom_.LayoutToWidget(child.layoutGeometry));
    if (child.fontPixelSize <= 0) return;
    QFont font = child.widget->font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(child.fontPixelSize * zoom_.Zoom()))));
    child.widget->setFont(font);
}

// A new zoom or device pixel ratio needs the picture drawn again at the new
// resolution; a new offset alone only moves it.
void ClientArea::applyZoom() {
    const PictureZoom zoom(size(), devicePixelRatioF());
    if (zoom == zoom_) return;
    zoom_ = zoom;
    if (canvas_.Scale() != zoom_.Scale()) {
        canvas_.SetScale(zoom_.Scale());
        if (redraw_) redraw_(canvas_);
        canvas_.TakeDirtyRect();
    }
    for (const PictureWidget& child : pictureWidgets_) placePictureWidget(child);
    pending_ = QRegion();
    update();
    emit zoomChanged();
}

// The logical widget pixels that show any part of a device rectangle.
QRect ClientArea::deviceToWidget(const QRect& device) const {
    const double ratio = zoom_.DevicePixelRatio();
    const QRect moved = device.translated(zoom_.DeviceOffset());
    const int left = static_cast<int>(std::floor(moved.left() / ratio));
    const int top = static_cast<int>(std::floor(moved.top() / ratio));
    const int right = static_cast<int>(std::ceil((moved.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((moved.bottom() + 1) / ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void ClientArea::InvalidateDrawn() {
    const QRect drawn = canvas_.TakeDirtyRect();
    if (drawn.isEmpty()) return;
    const QRect area = deviceToWidget(drawn);
    pending_ += area;
    update(area);
}

void ClientArea::PaintPendingNow() {
    if (pending_.isEmpty()) return;
    repaint(pending_);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another device pixel ratio.
    if (devicePixelRatioF() != zoom_.DevicePixelRatio()) applyZoom();

    QPainter painter(this);
    const double ratio = zoom_.DevicePixelRatio();
    // One unit a device pixel: the canvas is copied pixel for pixel, never
    // resampled.
    painter.scale(1 / ratio, 1 / ratio);
    const QPoint offset = zoom_.DeviceOffset();
    const QRect picture(offset, canvas_.Image().size());
    for (const QRect& rect : event->region()) {
        const QRect device(
            QPoint(static_cast<int>(std::floor(rect.left() * ratio)), static_cast<int>(std::floor(rect.top() * ratio))),
            QPoint(static_cast<int>(std::ceil((rect.right() + 1) * ratio)) - 1,
                   static_cast<int>(std::ceil((rect.bottom() + 1) * ratio)) - 1));
        for (const QRect& margin : QRegion(device) - picture) painter.fillRect(margin, QColor(BoardColour));
        const QRect shown = device.intersected(picture);
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), canvas_.Image(), shown.translated(-offset));
    }
    pending_ -= event->region();

    painter.resetTransform();
    painter.translate(zoom_.LayoutToWidget(QPointF(0, 0)));
    painter.scale(zoom_.Zoom(), zoom_.Zoom());
    paintOverlays(painter);
}

// Nothing is drawn over the board yet.
void ClientArea::paintOverlays(QPainter& painter) { Q_UNUSED(painter); }

void ClientArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = zoom_.WidgetToLayout(event->position());
    emit mousePressed(event->button(), at.x(), at.y());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyZoom();
}

}  // namespace talveno
