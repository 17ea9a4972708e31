#include "ui/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace talveno {

Canvas::Canvas(QSize size, QRgb background) : image_(size, QImage::Format_RGB32), background_(background) {
    image_.fill(background_);
    font_.setStyleStrategy(QFont::NoAntialias);
}

void Canvas::EnsureSize(QSize size) {
    const QSize wanted = size.expandedTo(image_.size());
    if (wanted == image_.size()) return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(background_);
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = grown;
}

void Canvas::SetFont(const QFont& font) {
    font_ = font;
    font_.setStyleStrategy(QFont::NoAntialias);
}

void Canvas::Plot(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colour;
}

void Canvas::MarkDirty(const QRect& rect) { dirty_ = dirty_.united(rect.intersected(image_.rect())); }

QRect Canvas::TakeDirtyRect() {
    const QRect rect = dirty_;
    dirty_ = QRect();
    return rect;
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) Plot(x, y, brushColour_);
    }
    if (right > left && bottom > top) MarkDirty(QRect(left, top, right - left, bottom - top));
}

// A pen of width w covers the w x w pixels around the point, so that a
// 2-pixel line sits on both sides of its mathematical path.
void Canvas::PlotPenSquare(int x, int y) {
    const int first = -(penWidth_ / 2);
    for (int dy = 0; dy < penWidth_; ++dy) {
        for (int dx = 0; dx < penWidth_; ++dx) Plot(x + first + dx, y + first + dy, penColour_);
    }
}

// Bresenham's walk from the start towards the end, stopping before the end
// point: consecutive lines then meet without overdrawing their joints.
void Canvas::Line(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        PlotPenSquare(x, y);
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
    const int first = -(penWidth_ / 2);
    const QRect span = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    MarkDirty(span.adjusted(first, first, first + penWidth_ - 1, first + penWidth_ - 1));
}

// A pixel belongs to the ellipse when its centre lies inside the ellipse
// inscribed in the box; it belongs to the outline unless its centre also lies
// inside the ellipse shrunk by the pen width.
void Canvas::Ellipse(int left, int top, int right, int bottom) {
    const double centreX = (left + right) / 2.0;
    const double centreY = (top + bottom) / 2.0;
    const double radiusX = (right - left) / 2.0;
    const double radiusY = (bottom - top) / 2.0;
    const double innerX = radiusX - penWidth_;
    const double innerY = radiusY - penWidth_;
    if (radiusX <= 0 || radiusY <= 0) return;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double u = x + 0.5 - centreX;
            const double v = y + 0.5 - centreY;
            if ((u * u) / (radiusX * radiusX) + (v * v) / (radiusY * radiusY) > 1.0) continue;
            const bool inside =
                innerX > 0 && innerY > 0 && (u * u) / (innerX * innerX) + (v * v) / (innerY * innerY) <= 1.0;
            Plot(x, y, inside ? brushColour_ : penColour_);
        }
    }
    MarkDirty(QRect(left, top, right - left, bottom - top));
}

void Canvas::Text(int x, int y, const QString& text) {
    const QFontMetrics metrics(font_);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&image_);
    painter.fillRect(cell, QColor(brushColour_));
    painter.setFont(font_);
    painter.setPen(QColor(fontColour_));
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    MarkDirty(cell);
}

}  // namespace talveno
