// A small raster canvas over an image, with the settings and operations the
// board drawing needs. Callers work in layout pixels; the canvas draws them
// at its scale (device pixels per layout pixel), so the picture is drawn at
// the screen's own resolution rather than enlarged afterwards. Every pixel is
// decided here, without antialiasing, so a picture is exactly the same on
// every machine. In layout pixels:
//   fill rectangle   left <= x < right, top <= y < bottom, brush colour
//   line             from (x1, y1) towards (x2, y2), end point not drawn,
//                    each point a square of pen width pixels
//   ellipse          inscribed in left <= x < right, top <= y < bottom: an
//                    outline of pen width pixels inside the box, brush inside
//   text             top-left corner of the first character cell at (x, y),
//                    on an opaque background of the brush colour
//   centred text     as text, its ink centred between left <= x < right
// Edges are scaled by the rounding rule of picture_zoom.h and pens keep one
// device width along their length; at scale 1 a layout pixel is a device
// pixel. The settings stay until changed. The canvas remembers the area it
// has drawn on since the last TakeDirtyRect, so the window repaints only that.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

namespace talveno {

class Canvas {
public:
    Canvas(QSize layoutSize, QRgb background);

    // The picture at device resolution.
    const QImage& Image() const { return image_; }
    double Scale() const { return scale_; }
    // A new, empty image at the new scale; the caller draws the picture again.
    void SetScale(double scale);

    void SetPenColour(QRgb colour) { penColour_ = colour; }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetBrushColour(QRgb colour) { brushColour_ = colour; }
    void SetFontColour(QRgb colour) { fontColour_ = colour; }
    void SetFontBold(bool bold);
    void SetFont(const QFont& font);

    void FillRect(int left, int top, int right, int bottom);
    void Line(int x1, int y1, int x2, int y2);
    void Ellipse(int left, int top, int right, int bottom);
    void Text(int x, int y, const QString& text);
    void CentredText(int left, int right, int y, const QString& text);

    // The area drawn on since the last call, in device pixels of the image,
    // then forgets it.
    QRect TakeDirtyRect();

private:
    int Edge(int layout) const;
    // The first device pixel of the pen square around layout coordinate `at`.
    int PenStart(int at) const;
    // Fills the device pixels of `rect` that lie inside the image.
    void FillDevice(const QRect& rect, QRgb colour);
    void ScaleFont();
    void MarkDirty(const QRect& rect);
    // Text with the first character cell's top-left corner at this device point.
    void DeviceText(QPoint topLeft, const QString& text);

    QSize layoutSize_;
    double scale_ = 1.0;
    QImage image_;
    QRgb background_;
    QRgb penColour_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    QRgb brushColour_ = qRgb(255, 255, 255);
    QRgb fontColour_ = qRgb(0, 0, 0);
    QFont font_;
    QFont scaledFont_;
    QRect dirty_;
};

}  // namespace talveno
