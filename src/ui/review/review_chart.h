// The chart of a reviewed game: the player's winning chances after every
// move as a line, proven wins at the top (the player's) and the bottom (the
// computer's), mistakes and missed wins marked with a red diamond and
// inaccuracies with an orange dot, told apart by shape as well as colour and
// named in a key above the line. Drawn with QPainter in the widget's own
// coordinates, so it is sharp at every size and screen scale.
//
// Left and Right (Home, End) move the chosen move; a click chooses the
// nearest; Return or a click asks for the chosen position to be shown.
// Screen readers see each move as an item of a list (review_accessible.h).
#pragma once

#include <QWidget>

namespace talveno {

namespace review {
struct GameReview;
}

class ReviewChart : public QWidget {
    Q_OBJECT

public:
    explicit ReviewChart(QWidget* parent = nullptr);

    // The review must outlive its use here; null shows an empty chart.
    void setReview(const review::GameReview* review);
    const review::GameReview* review() const { return review_; }
    int current() const { return current_; }
    void setCurrent(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where move `index` is marked, in the widget's coordinates.
    QRect pointArea(int index) const;

signals:
    void currentChanged(int index);
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QRectF plotArea() const;
    QPointF pointOf(int index) const;
    int indexAt(QPointF position) const;
    void drawMarks(QPainter& painter) const;
    void drawKey(QPainter& painter, const QRectF& line) const;

    const review::GameReview* review_ = nullptr;
    int current_ = -1;
};

}  // namespace talveno
