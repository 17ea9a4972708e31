/*
 * Draws a practice position as one picture and turns clicks and keys on it into a chosen cell.
 * showGame() renders the game into canvas_ and notes the sign on each cell; paintEvent() only
 * stretches that picture to the widget and adds the mark and the cursor, so a resize needs no
 * game. Mouse and keyboard share cursor_, and both report a choice through cellChosen without
 * changing the position.
 */
#include "ui/practice/practice_board.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "game/cell_name.h"
#include "game/game.h"
#include "game/stone_sign.h"
#include "ui/board/board_drawing.h"
#include "ui/board/board_geometry.h"
#include "ui/board/hint_marker.h"
#include "ui/look/colours.h"

namespace talveno {
namespace {

// The board and its labels, with the strip of the last grid lines.
constexpr int kBoardPicture = kBoardEndPixel + 1;

}  // namespace

PracticeBoard::PracticeBoard(QWidget* parent)
    : QWidget(parent), canvas_(QSize(kBoardPicture, kBoardPicture), BoardColour) {
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumSize(kBoardPicture / 2, kBoardPicture / 2);
}

QSize PracticeBoard::sizeHint() const { return QSize(kBoardPicture, kBoardPicture); }

// The game is read only during this call, so a later change to it shows only after another call.
// The device pixel ratio is compared here too, not while painting.
void PracticeBoard::showGame(const Game& game) {
    if (canvas_.Scale() != devicePixelRatioF()) canvas_.SetScale(devicePixelRatioF());
    canvas_.SetBrushColour(BoardColour);
    canvas_.FillRect(0, 0, kBoardPicture, kBoardPicture);
    DrawBoard(canvas_, game);
    // The dirty area is taken and dropped, because update() below repaints the whole widget
    // anyway.
    canvas_.TakeDirtyRect();
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) {
            const int32_t stone = GetCell(game, column, row);
            signs_[column][row] = stone == 0 ? 0 : SignLetter(SignOfStone(game, stone));
        }
    }
    // The cursor has not moved, but the stone under it may differ now, so its words are made
    // again.
    describeCursor();
    update();
}

void PracticeBoard::markCell(int column, int row) {
    markColumn_ = column;
    markRow_ = row;
    update();
}

// The largest centred square: a widget of 500 by 400 gives a side of 400 at left 50, top 0.
QRect PracticeBoard::boardRect() const {
    const int side = std::min(width(), height());
    return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

void PracticeBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(BoardColour));
    const QRect square = boardRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(square, canvas_.Image());
    // The marks are drawn in layout pixels over the picture, as on the main board.
    painter.translate(square.topLeft());
    painter.scale(static_cast<double>(square.width()) / kBoardPicture,
                  static_cast<double>(square.height()) / kBoardPicture);
    if (markColumn_ > 0) DrawHintMarker(painter, markColumn_, markRow_);
    if (cursor_.IsShown() && hasFocus()) DrawBoardCursor(painter, cursor_.Column(), cursor_.Row());
}

void PracticeBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QRect square = boardRect();
    if (square.width() <= 0) return;
    // Undoes the translate and scale of paintEvent(): with the square drawn at half size, a press
    // 100 pixels from its left edge becomes layout pixel 200.
    const QPointF at = (event->position() - square.topLeft()) * (static_cast<double>(kBoardPicture) / square.width());
    const BoardCell cell = BoardCellAt(static_cast<int>(at.x()), static_cast<int>(at.y()));
    // Column 0 means that the press hit no cell.
    if (cell.column == 0) return;
    cursor_.MoveTo(cell.column, cell.row);
    describeCursor();
    emit cellChosen(cell.column, cell.row);
}

void PracticeBoard::keyPressEvent(QKeyEvent* event) {
    cursor_.Show();
    switch (cursor_.ApplyKey(event->key())) {
        case BoardKeyAction::Moved:
            describeCursor();
            update();
            return;
        case BoardKeyAction::Place:
            update();
            emit cellChosen(cursor_.Column(), cursor_.Row());
            return;
        case BoardKeyAction::TakeBack:
        case BoardKeyAction::None:
            break;
    }
    // Keys with no use here go to the base class, which leaves them to the parent widget.
    QWidget::keyPressEvent(event);
}

void PracticeBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    describeCursor();
    update();
}

// "G7, empty" or "G7, X": what a screen reader says of the cursor's cell.
void PracticeBoard::describeCursor() {
    const int column = cursor_.Column();
    const int row = cursor_.Row();
    const QString cell = QString::fromLatin1(CellName(column, row).text);
    const char sign = signs_[column][row];
    const QString words = sign == 0 ? tr("%1, empty").arg(cell) : tr("%1, %2").arg(cell, QChar::fromLatin1(sign));
    // Unchanged words are not announced again, for example when the focus comes back to the same
    // cell.
    if (words == accessibleDescription()) return;
    setAccessibleDescription(words);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

}  // namespace talveno
