// The main window's client area below the menu bar. It shows the picture the
// board is drawn on, zoomed to fit the area and centred, with the margins in
// the window colour, and keeps the picture's child widgets (the list, its
// label, the status line) on their places and at their zoomed font sizes.
// Mouse presses on its free parts are reported in layout pixels, the
// coordinates of the fixed 641 x 465 layout, whatever the zoom.
//
// It is also the board for the keyboard: it takes the focus, moves the
// keyboard's cursor and turns Enter, Space and Backspace into the presses a
// mouse would make at the cursor's cell (see board_cursor.h).
#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/board/board_cursor.h"
#include "ui/board/canvas.h"
#include "ui/board/last_move_mark.h"
#include "ui/board/picture_zoom.h"

namespace talveno {

struct Game;

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    Canvas& GetCanvas() { return canvas_; }
    // Draws the whole picture from the game; run whenever the canvas gets a
    // new resolution, since the drawing between repaints lives only in it.
    void SetRedraw(std::function<void(Canvas&)> redraw) { redraw_ = std::move(redraw); }
    // A child widget that is part of the picture: it is placed over the
    // layout rectangle and its font, as it is now, zoomed with the picture.
    // Added again (for another language), it takes the new place and font.
    void AddPictureWidget(QWidget* widget, const QRect& layoutGeometry);
    // Sizes a picture widget's font again, after a label's text changed: a
    // label's text is never cut off, at a smaller size if need be.
    void RefitPictureWidget(QWidget* widget);

    const PictureZoom& Zoom() const { return zoom_; }
    QPointF LayoutToWidget(QPointF layout) const { return zoom_.LayoutToWidget(layout); }
    QPoint WidgetToLayout(QPointF widget) const { return zoom_.WidgetToLayout(widget); }

    // Marks what the canvas drew since the last call for painting.
    void InvalidateDrawn();
    // Paints at once whatever is marked for painting.
    void PaintPendingNow();

    // The game the board shows, for the names assistive tools read out.
    void SetGame(const Game* game) { game_ = game; }
    const Game* ShownGame() const { return game_; }

    const BoardCursor& Cursor() const { return cursor_; }
    // Puts the keyboard's cursor on a cell, shown.
    void MoveCursorTo(int column, int row);
    // A press of `button` at the centre of the cell, as the mouse would make it.
    void PressCell(Qt::MouseButton button, int column, int row);
    // A rectangle in layout pixels (the 641 x 465 layout) in this widget's pixels.
    QRect LayoutToWidget(const QRect& rect) const { return zoom_.LayoutToWidget(rect); }

    // Master's hint marker on a cell (1..12 each way) until ClearHint.
    void ShowHint(int column, int row);
    void ClearHint();
    bool HasHint() const { return hintColumn_ != 0; }
    int HintColumn() const { return hintColumn_; }
    int HintRow() const { return hintRow_; }

    // The better move of a reviewed moment, marked as a hint is, until
    // ClearBetterMove; apart from the hint, which it never touches.
    void ShowBetterMove(int column, int row);
    void ClearBetterMove();
    int BetterColumn() const { return betterColumn_; }
    int BetterRow() const { return betterRow_; }

    // The mark on the last move's stone, shown while on; off, the board is
    // the bare picture of the game.
    void SetLastMoveMarked(bool on);
    bool MarksLastMove() const { return markLastMove_; }
    // The cell that wears the mark now, or none.
    MarkedCell MarkedLastMove() const;

signals:
    void mousePressed(Qt::MouseButton button, int x, int y);
    // The zoom changed and the picture widgets have been placed anew.
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct PictureWidget {
        QWidget* widget;
        QRect layoutGeometry;
        int fontPixelSize;
    };

    void applyZoom();
    void placePictureWidget(const PictureWidget& child) const;
    QRect deviceToWidget(const QRect& device) const;
    // Drawn over the picture after it, with the painter in layout pixels;
    // nothing drawn here ever reaches the canvas image.
    void paintOverlays(QPainter& painter);
    void updateCursorCell();
    void cursorMoved();
    // Asks for the old and the new place of the last-move mark to be painted
    // when the game's last move is no longer the one marked.
    void followLastMove();
    void updateMarkCell(MarkedCell cell);

    Canvas canvas_;
    PictureZoom zoom_;
    std::function<void(Canvas&)> redraw_;
    std::vector<PictureWidget> pictureWidgets_;
    QRegion pending_;
    const Game* game_ = nullptr;
    BoardCursor cursor_;
    int hintColumn_ = 0;  // 0: no hint shown
    int hintRow_ = 0;
    int betterColumn_ = 0;  // 0: no better move shown
    int betterRow_ = 0;
    bool markLastMove_ = false;
    MarkedCell markShown_;
};

}  // namespace talveno
