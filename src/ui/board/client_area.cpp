#include "ui/board/client_area.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ui/board/board_accessible.h"
#include "ui/board/hint_marker.h"
#include "ui/look/colours.h"

namespace talveno {
namespace {

// Qt's raster engine shares the blending of a tall rectangle out among
// threads of a pool, which it starts the first time. For a picture of the
// window's own size one thread blends faster than the pool starts, and the
// first paint waited for it: such a picture goes in strips short enough to
// stay on this thread. A larger one keeps the pool.
constexpr int kStripRows = 64;
constexpr qint64 kOneThreadPixels = qint64(1) << 19;

void DrawPicture(QPainter& painter, const QPoint& at, const QImage& image, const QRect& source) {
    if (qint64(source.width()) * source.height() > kOneThreadPixels) {
        painter.drawImage(at, image, source);
        return;
    }
    for (int top = 0; top < source.height(); top += kStripRows) {
        const int rows = std::min(kStripRows, source.height() - top);
        painter.drawImage(at + QPoint(0, top), image, QRect(source.left(), source.top() + top, source.width(), rows));
    }
}

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent), canvas_(kLayoutSize, BoardColour) {
    // The picture and its margins cover every pixel, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The board takes the keyboard from the start and by Tab.
    setFocusPolicy(Qt::StrongFocus);
}

void ClientArea::AddPictureWidget(QWidget* widget, const QRect& layoutGeometry) {
    const PictureWidget child{widget, layoutGeometry, widget->font().pixelSize()};
    for (PictureWidget& known : pictureWidgets_) {
        if (known.widget == widget) {
            known = child;
            placePictureWidget(known);
            return;
        }
    }
    pictureWidgets_.push_back(child);
    placePictureWidget(pictureWidgets_.back());
}

// The font is zoomed with the picture, rounded to whole pixels. Rounding up
// can make a label's text a pixel or two wider than its zoomed box, which
// would cut off its last letter; such a text gets the next smaller size.
void ClientArea::placePictureWidget(const PictureWidget& child) const {
    child.widget->setGeometry(zoom_.LayoutToWidget(child.layoutGeometry));
    if (child.fontPixelSize <= 0) return;
    QFont font = child.widget->font();
    int pixelSize = std::max(1, static_cast<int>(std::lround(child.fontPixelSize * zoom_.Zoom())));
    font.setPixelSize(pixelSize);
    if (const auto* label = qobject_cast<const QLabel*>(child.widget)) {
        const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
        while (pixelSize > 1 && QFontMetrics(font).horizontalAdvance(label->text()) > room) {
            font.setPixelSize(--pixelSize);
        }
    }
    child.widget->setFont(font);
}

void ClientArea::RefitPictureWidget(QWidget* widget) {
    for (const PictureWidget& child : pictureWidgets_) {
        if (child.widget == widget) placePictureWidget(child);
    }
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
    followLastMove();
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
    followLastMove();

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
        if (!shown.isEmpty()) DrawPicture(painter, shown.topLeft(), canvas_.Image(), shown.translated(-offset));
    }
    pending_ -= event->region();

    painter.resetTransform();
    painter.translate(zoom_.LayoutToWidget(QPointF(0, 0)));
    painter.scale(zoom_.Zoom(), zoom_.Zoom());
    paintOverlays(painter);
}

// The last move's mark, the hint marker, then the cursor around them. The cursor shows only while
// the board is where the window's keys go. That
// is asked of the window, not of the application: without a window manager
// the window is never made active, yet the keys still reach the board.
void ClientArea::paintOverlays(QPainter& painter) {
    if (markShown_) DrawLastMoveMark(painter, markShown_.column, markShown_.row);
    if (HasHint()) DrawHintMarker(painter, hintColumn_, hintRow_);
    if (betterColumn_ != 0) DrawHintMarker(painter, betterColumn_, betterRow_);
    if (cursor_.IsShown() && window()->focusWidget() == this) DrawBoardCursor(painter, cursor_.Column(), cursor_.Row());
}

// A mouse player gets the plain board back at once.
void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (cursor_.IsShown()) {
        cursor_.Hide();
        updateCursorCell();
    }
    event->accept();
    const QPoint at = zoom_.WidgetToLayout(event->position());
    emit mousePressed(event->button(), at.x(), at.y());
    AnnounceBoardChanges(*this);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyZoom();
}

// Presses go out through mousePressed, the road of a mouse click, so the
// game cannot tell them apart. Keys that arrive during a blink wait in the
// queue like clicks and are handled after it.
void ClientArea::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    updateCursorCell();
    const int column = cursor_.Column();
    const int row = cursor_.Row();
    const BoardKeyAction action = cursor_.ApplyKey(event->key());
    if (action == BoardKeyAction::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    updateCursorCell();
    if (action == BoardKeyAction::Moved && (column != cursor_.Column() || row != cursor_.Row())) cursorMoved();
    if (action == BoardKeyAction::Place) PressCell(Qt::LeftButton, cursor_.Column(), cursor_.Row());
    if (action == BoardKeyAction::TakeBack) PressCell(Qt::RightButton, cursor_.Column(), cursor_.Row());
}

void ClientArea::MoveCursorTo(int column, int row) {
    updateCursorCell();
    cursor_.MoveTo(column, row);
    cursor_.Show();
    updateCursorCell();
    cursorMoved();
}

void ClientArea::PressCell(Qt::MouseButton button, int column, int row) {
    emit mousePressed(button, CellCentrePixel(column), CellCentrePixel(row));
    AnnounceBoardChanges(*this);
}

// Tabbing back to the board is a keyboard user's move: show where the cursor is.
void ClientArea::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) cursor_.Show();
    updateCursorCell();
    QWidget::focusInEvent(event);
    // Qt tells of the board's own focus after this, an object with no name
    // to read; the cursor's cell takes the focus back after that.
    QTimer::singleShot(0, this, [this] { AnnounceCursorFocus(*this); });
}

void ClientArea::focusOutEvent(QFocusEvent* event) {
    updateCursorCell();
    QWidget::focusOutEvent(event);
}

// The disc's smoothed edge may reach a pixel past its square.
void ClientArea::ShowHint(int column, int row) {
    ClearHint();
    hintColumn_ = column;
    hintRow_ = row;
    update(LayoutToWidget(HintMarkerRect(column, row).adjusted(-1, -1, 1, 1)));
}

void ClientArea::ClearHint() {
    if (!HasHint()) return;
    update(LayoutToWidget(HintMarkerRect(hintColumn_, hintRow_).adjusted(-1, -1, 1, 1)));
    hintColumn_ = 0;
    hintRow_ = 0;
}

void ClientArea::ShowBetterMove(int column, int row) {
    ClearBetterMove();
    betterColumn_ = column;
    betterRow_ = row;
    update(LayoutToWidget(HintMarkerRect(column, row).adjusted(-1, -1, 1, 1)));
}

void ClientArea::ClearBetterMove() {
    if (betterColumn_ == 0) return;
    update(LayoutToWidget(HintMarkerRect(betterColumn_, betterRow_).adjusted(-1, -1, 1, 1)));
    betterColumn_ = 0;
    betterRow_ = 0;
}

void ClientArea::SetLastMoveMarked(bool on) {
    if (on == markLastMove_) return;
    markLastMove_ = on;
    followLastMove();
}

MarkedCell ClientArea::MarkedLastMove() const {
    return markLastMove_ && game_ != nullptr ? LastMoveCell(*game_) : MarkedCell{};
}

// The game changes between paints (a stone set after its blink, a move taken
// back); the mark follows at the next paint at the latest.
void ClientArea::followLastMove() {
    const MarkedCell now = MarkedLastMove();
    if (now == markShown_) return;
    updateMarkCell(markShown_);
    markShown_ = now;
    updateMarkCell(markShown_);
}

void ClientArea::updateMarkCell(MarkedCell cell) {
    if (cell) update(LayoutToWidget(LastMoveMarkRect(cell.column, cell.row).adjusted(-1, -1, 1, 1)));
}

void ClientArea::updateCursorCell() { update(LayoutToWidget(CursorOutlineRect(cursor_.Column(), cursor_.Row()))); }

void ClientArea::cursorMoved() { AnnounceCursorFocus(*this); }

}  // namespace talveno
