#include "ui/client_area.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "ui/board_accessible.h"
#include "ui/colours.h"

namespace talveno {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent), canvas_(QSize(641, 465), BoardColour) {
    // The canvas covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The board takes the keyboard from the start and by Tab.
    setFocusPolicy(Qt::StrongFocus);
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
    paintOverlays(painter);
}

// The cursor shows only while the board has the keyboard.
void ClientArea::paintOverlays(QPainter& painter) {
    if (cursor_.IsShown() && hasFocus()) DrawBoardCursor(painter, cursor_.Column(), cursor_.Row());
}

// A mouse player gets the plain board back at once.
void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (cursor_.IsShown()) {
        cursor_.Hide();
        updateCursorCell();
    }
    event->accept();
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), at.x(), at.y());
    AnnounceBoardChanges(*this);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    canvas_.EnsureSize(event->size());
    QWidget::resizeEvent(event);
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
    AnnounceCursorFocus(*this);
}

void ClientArea::focusOutEvent(QFocusEvent* event) {
    updateCursorCell();
    QWidget::focusOutEvent(event);
}

void ClientArea::updateCursorCell() { update(LayoutToWidget(CursorOutlineRect(cursor_.Column(), cursor_.Row()))); }

void ClientArea::cursorMoved() { AnnounceCursorFocus(*this); }

}  // namespace talveno
