// How the main window's picture, laid out in 641 x 465 layout pixels, sits on
// the screen. It is zoomed with the window by one factor and drawn at the
// screen's device pixel ratio, so one layout pixel covers scale = zoom x ratio
// device pixels. A single rounding rule turns layout edges into device edges,
// so fills, lines, clicks and placed widgets all agree at their boundaries:
//
//   layout pixel x covers the device pixels DeviceEdge(x) .. DeviceEdge(x + 1) - 1
//
// At scale 1 every layout pixel is one device pixel.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <cmath>

namespace talveno {

// The size the window's fixed layout was made for.
inline constexpr QSize kLayoutSize(641, 465);

// The device edge of a layout coordinate: halves round up.
inline int DeviceEdge(double layout, double scale) { return static_cast<int>(std::floor(layout * scale + 0.5)); }

// The layout pixel whose device pixels include `device`.
int LayoutPixelAt(int device, double scale);

// A pen keeps one width along its whole length: w layout pixels become this
// many device pixels everywhere, never fewer than one.
inline int DevicePenWidth(int width, double scale) {
    const int device = DeviceEdge(width, scale);
    return device < 1 ? 1 : device;
}

class PictureZoom {
public:
    PictureZoom() = default;
    // The picture zoomed to fit a widget of `widgetSize` logical pixels and
    // centred in it, on a screen of the given device pixel ratio.
    PictureZoom(QSize widgetSize, double devicePixelRatio);

    double Zoom() const { return zoom_; }
    double DevicePixelRatio() const { return ratio_; }
    // Device pixels per layout pixel.
    double Scale() const { return zoom_ * ratio_; }
    // Where the picture's top-left corner lies, in device pixels of the widget.
    QPoint DeviceOffset() const { return offset_; }
    QSize DevicePictureSize() const;

    // Logical widget coordinates of a layout point; the picture's painter uses
    // the same mapping.
    QPointF LayoutToWidget(QPointF layout) const;
    // The layout pixel under a widget point; outside the picture it lies
    // outside 0 .. 640 x 0 .. 464.
    QPoint WidgetToLayout(QPointF widget) const;
    // A layout rectangle in logical widget pixels, for placing child widgets
    // over the picture.
    QRect LayoutToWidget(const QRect& layout) const;

    bool operator==(const PictureZoom& other) const = default;

private:
    double zoom_ = 1.0;
    double ratio_ = 1.0;
    QPoint offset_;
};

}  // namespace talveno
