// A small raster canvas over an image, with the settings and operations the
// board drawing needs. Every pixel is decided here, without antialiasing, so
// a picture is exactly the same on every machine:
//   fill rectangle   left <= x < right, top <= y < bottom, brush colour
//   line             from (x1, y1) towards (x2, y2), end point not drawn,
//                    each point a square of pen width pixels
//   ellipse          inscribed in left <= x < right, top <= y < bottom: an
//                    outline of pen width pixels inside the box, brush inside
//   text             top-left corner of the first character cell at (x, y),
//                    on an opaque background of the brush colour
// The settings stay until changed. The canvas remembers the area it has drawn
// on since the last TakeDirtyRect, so the window repaints only that.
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
    Canvas(QSize size, QRgb background);

    const QImage& Image() const { return image_; }
    // Grows the image to at least `size`; new pixels get the background colour.
    void EnsureSize(QSize size);

    void SetPenColour(QRgb colour) { penColour_ = colour; }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetBrushColour(QRgb colour) { brushColour_ = colour; }
    void SetFontColour(QRgb colour) { fontColour_ = colour; }
    void SetFontBold(bool bold) { font_.setBold(bold); }
    void SetFont(const QFont& font);

    void FillRect(int left, int top, int right, int bottom);
    void Line(int x1, int y1, int x2, int y2);
    void Ellipse(int left, int top, int right, int bottom);
    void Text(int x, int y, const QString& text);

    // The area drawn on since the last call, then forgets it.
    QRect TakeDirtyRect();

private:
    void PlotPenSquare(int x, int y);
    void Plot(int x, int y, QRgb colour);
    void MarkDirty(const QRect& rect);

    QImage image_;
    QRgb background_;
    QRgb penColour_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    QRgb brushColour_ = qRgb(255, 255, 255);
    QRgb fontColour_ = qRgb(0, 0, 0);
    QFont font_;
    QRect dirty_;
};

}  // namespace talveno
