/*
 * Fits the fixed-size picture into a widget and converts between layout, device and logical
 * pixels. The constructor settles zoom and offset once, and the conversions then read them. They
 * pass through whole device pixels and DeviceEdge where edges matter, so hit testing and placed
 * widgets follow the same rounding.
 */
#include "ui/board/picture_zoom.h"

#include <algorithm>

namespace talveno {

// Needs a positive scale. At scale 1.5, device pixel 1 gives the guess 1, but DeviceEdge(1) is 2,
// so the first loop steps back to 0.
int LayoutPixelAt(int device, double scale) {
    // A first guess from the inverse, then the rounding rule itself decides.
    int layout = static_cast<int>(std::floor((device + 0.5) / scale));
    while (DeviceEdge(layout, scale) > device) --layout;
    while (DeviceEdge(layout + 1, scale) <= device) ++layout;
    return layout;
}

PictureZoom::PictureZoom(QSize widgetSize, double devicePixelRatio) : ratio_(devicePixelRatio) {
    if (widgetSize.isEmpty() || ratio_ <= 0) return;
    zoom_ =
        std::min(double(widgetSize.width()) / kLayoutSize.width(), double(widgetSize.height()) / kLayoutSize.height());
    // Needs zoom_ already set, since Scale() reads it. A 1282 x 1000 widget at ratio 1 gets zoom
    // 2, a 1282 x 930 picture and offset (0, 35).
    const QSize picture = DevicePictureSize();
    offset_ = QPoint((DeviceEdge(widgetSize.width(), ratio_) - picture.width()) / 2,
                     (DeviceEdge(widgetSize.height(), ratio_) - picture.height()) / 2);
}

QSize PictureZoom::DevicePictureSize() const {
    return QSize(DeviceEdge(kLayoutSize.width(), Scale()), DeviceEdge(kLayoutSize.height(), Scale()));
}

QPointF PictureZoom::LayoutToWidget(QPointF layout) const {
    return QPointF((offset_.x() + layout.x() * Scale()) / ratio_, (offset_.y() + layout.y() * Scale()) / ratio_);
}

QPoint PictureZoom::WidgetToLayout(QPointF widget) const {
    // Floor, not a plain cast, keeps points just left of or above the picture negative instead of
    // pulling them to 0.
    const int deviceX = static_cast<int>(std::floor(widget.x() * ratio_)) - offset_.x();
    const int deviceY = static_cast<int>(std::floor(widget.y() * ratio_)) - offset_.y();
    return QPoint(LayoutPixelAt(deviceX, Scale()), LayoutPixelAt(deviceY, Scale()));
}

QRect PictureZoom::LayoutToWidget(const QRect& layout) const {
    const auto widgetEdge = [this](int offset, int edge) {
        return static_cast<int>(std::lround((offset + DeviceEdge(edge, Scale())) / ratio_));
    };
    const int left = widgetEdge(offset_.x(), layout.left());
    const int top = widgetEdge(offset_.y(), layout.top());
    // QRect::right() would be one less than this exclusive edge. Rounding edges rather than sizes
    // lets neighbouring rectangles meet without gaps.
    const int right = widgetEdge(offset_.x(), layout.left() + layout.width());
    const int bottom = widgetEdge(offset_.y(), layout.top() + layout.height());
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace talveno
