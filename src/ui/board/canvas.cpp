#include "ui/board/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/board/picture_zoom.h"

namespace talveno {
namespace {

// Bresenham's walk from `from` towards `to`, calling visit(x, y) for every
// point but the end point: consecutive lines then meet without overdrawing
// their joints.
template <typename Visit>
void WalkLine(QPoint from, QPoint to, Visit visit) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    while (x != to.x() || y != to.y()) {
        visit(x, y);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

QPoint LastPointOfWalk(QPoint from, QPoint to) {
    QPoint last = from;
    WalkLine(from, to, [&last](int x, int y) { last = QPoint(x, y); });
    return last;
}

}  // namespace

Canvas::Canvas(QSize layoutSize, QRgb background)
    : layoutSize_(layoutSize), image_(layoutSize, QImage::Format_RGB32), background_(background) {
    image_.fill(background_);
    font_.setStyleStrategy(QFont::NoAntialias);
    scaledFont_ = font_;
}

void Canvas::SetScale(double scale) {
    scale_ = scale;
    image_ =
        QImage(DeviceEdge(layoutSize_.width(), scale_), DeviceEdge(layoutSize_.height(), scale_), QImage::Format_RGB32);
    image_.fill(background_);
    ScaleFont();
    dirty_ = image_.rect();
}

void Canvas::SetFontBold(bool bold) {
    font_.setBold(bold);
    scaledFont_.setBold(bold);
}

void Canvas::SetFont(const QFont& font) {
    font_ = font;
    font_.setStyleStrategy(QFont::NoAntialias);
    ScaleFont();
}

// The text is set at the size it has on the screen, not enlarged from a
// smaller rendering.
void Canvas::ScaleFont() {
    scaledFont_ = font_;
    if (font_.pixelSize() > 0) {
        scaledFont_.setPixelSize(std::max(1, DeviceEdge(font_.pixelSize(), scale_)));
    } else {
        scaledFont_.setPointSizeF(font_.pointSizeF() * scale_);
    }
}

int Canvas::Edge(int layout) const { return DeviceEdge(layout, scale_); }

// A pen of width w covers the w x w layout pixels from at - w / 2, so that a
// 2-pixel line sits on both sides of its mathematical path. Scaled, the
// square gets the pen's device width and ends where its layout pixels end:
// a grid line then never reaches into the cell after it, which an erased
// cell would cut, only into the cell's last pixels before it, which no sign
// or erasure touches.
int Canvas::PenStart(int at) const { return Edge(at - penWidth_ / 2 + penWidth_) - DevicePenWidth(penWidth_, scale_); }

void Canvas::FillDevice(const QRect& rect, QRgb colour) {
    const QRect inside = rect.intersected(image_.rect());
    if (inside.isEmpty()) return;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + inside.left(), line + inside.left() + inside.width(), colour);
    }
}

void Canvas::MarkDirty(const QRect& rect) { dirty_ = dirty_.united(rect.intersected(image_.rect())); }

QRect Canvas::TakeDirtyRect() {
    const QRect rect = dirty_;
    dirty_ = QRect();
    return rect;
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    const QRect area(QPoint(Edge(left), Edge(top)), QPoint(Edge(right) - 1, Edge(bottom) - 1));
    FillDevice(area, brushColour_);
    MarkDirty(area);
}

// Along an axis the line moves on, it covers the scaled extent of its pen
// squares, so a grid line ends exactly where the filled board ends; across
// an axis it stays on, it is one device pen wide wherever it lies. A slanted
// line is walked again in device pixels, so its steps are device pixels too.
void Canvas::Line(int x1, int y1, int x2, int y2) {
    const QPoint from(x1, y1);
    const QPoint to(x2, y2);
    if (from == to) return;
    const int half = penWidth_ / 2;
    const int width = DevicePenWidth(penWidth_, scale_);
    const bool straight = x1 == x2 || y1 == y2;
    const QPoint last = straight
                            ? QPoint(x1 == x2 ? x1 : x2 + (x1 < x2 ? -1 : 1), y1 == y2 ? y1 : y2 + (y1 < y2 ? -1 : 1))
                            : LastPointOfWalk(from, to);
    const auto extent = [&](int first, int final) {
        if (first == final) {
            const int start = PenStart(first);
            return std::pair(start, start + width);
        }
        return std::pair(Edge(std::min(first, final) - half), Edge(std::max(first, final) - half + penWidth_));
    };
    const auto [left, right] = extent(x1, last.x());
    const auto [top, bottom] = extent(y1, last.y());
    const QRect bounds(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (straight) {
        FillDevice(bounds, penColour_);
    } else {
        WalkLine(QPoint(PenStart(x1), PenStart(y1)), QPoint(PenStart(x2), PenStart(y2)),
                 [&](int x, int y) { FillDevice(QRect(x, y, width, width).intersected(bounds), penColour_); });
    }
    MarkDirty(bounds);
}

// A pixel belongs to the ellipse when its centre lies inside the ellipse
// inscribed in the box; it belongs to the outline unless its centre also lies
// inside the ellipse shrunk by the pen width.
void Canvas::Ellipse(int left, int top, int right, int bottom) {
    const int boxLeft = Edge(left);
    const int boxTop = Edge(top);
    const int boxRight = Edge(right);
    const int boxBottom = Edge(bottom);
    const int pen = DevicePenWidth(penWidth_, scale_);
    const double centreX = (boxLeft + boxRight) / 2.0;
    const double centreY = (boxTop + boxBottom) / 2.0;
    const double radiusX = (boxRight - boxLeft) / 2.0;
    const double radiusY = (boxBottom - boxTop) / 2.0;
    const double innerX = radiusX - pen;
    const double innerY = radiusY - pen;
    if (radiusX <= 0 || radiusY <= 0) return;
    const QRect box(QPoint(boxLeft, boxTop), QPoint(boxRight - 1, boxBottom - 1));
    const QRect inside = box.intersected(image_.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double u = x + 0.5 - centreX;
            const double v = y + 0.5 - centreY;
            if ((u * u) / (radiusX * radiusX) + (v * v) / (radiusY * radiusY) > 1.0) continue;
            const bool filled =
                innerX > 0 && innerY > 0 && (u * u) / (innerX * innerX) + (v * v) / (innerY * innerY) <= 1.0;
            line[x] = filled ? brushColour_ : penColour_;
        }
    }
    MarkDirty(box);
}

void Canvas::Text(int x, int y, const QString& text) { DeviceText(QPoint(Edge(x), Edge(y)), text); }

// Centred on its ink, not on its advance, so that a narrow letter such as an
// "I" stands in the middle as much as a wide one.
void Canvas::CentredText(int left, int right, int y, const QString& text) {
    const QRect ink = QFontMetrics(scaledFont_).tightBoundingRect(text);
    const double middle = (Edge(left) + Edge(right)) / 2.0;
    DeviceText(QPoint(static_cast<int>(std::floor(middle - ink.left() - ink.width() / 2.0 + 0.5)), Edge(y)), text);
}

void Canvas::DeviceText(QPoint topLeft, const QString& text) {
    const QFontMetrics metrics(scaledFont_);
    const QRect cell(topLeft.x(), topLeft.y(), metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&image_);
    painter.fillRect(cell, QColor(brushColour_));
    painter.setFont(scaledFont_);
    painter.setPen(QColor(fontColour_));
    painter.drawText(cell.left(), cell.top() + metrics.ascent(), text);
    painter.end();
    MarkDirty(cell);
}

}  // namespace talveno
