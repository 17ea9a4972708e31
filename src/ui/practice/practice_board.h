// The Practice window's board: the position drawn as the main board draws a
// game (ui/board/board_drawing.h), fitted to the widget, with the keyboard's
// cursor of the main board. A click, Enter or Space on a cell chooses it.
// For screen readers it is named, and its description says the cursor's
// cell and what stands on it.
#pragma once

#include <QWidget>

#include "ui/board/board_cursor.h"
#include "ui/board/canvas.h"

namespace talveno {

struct Game;

class PracticeBoard : public QWidget {
    Q_OBJECT

public:
    explicit PracticeBoard(QWidget* parent = nullptr);

    // Draws this board (a copy is not kept: the cursor's words read it now).
    void showGame(const Game& game);
    // The cell marked as the move to find, 0 for none.
    void markCell(int column, int row);
    const BoardCursor& cursor() const { return cursor_; }
    QSize sizeHint() const override;
    int heightForWidth(int width) const override { return width; }
    bool hasHeightForWidth() const override { return true; }

signals:
    void cellChosen(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The board's square in the widget, and the scale from layout pixels.
    QRect boardRect() const;
    void describeCursor();

    Canvas canvas_;
    BoardCursor cursor_;
    // What stands on each cell, for the cursor's words: 0 empty, else the sign.
    char signs_[13][13] = {};
    int markColumn_ = 0;
    int markRow_ = 0;
};

}  // namespace talveno
