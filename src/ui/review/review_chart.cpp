/*
 * Draws the player's chance after each move as a curve, lost at the bottom and won at the top,
 * marks the turning points and lets a move be chosen by mouse or keys. Painting, the mouse search
 * and the accessible items' areas share one geometry, pointOf, which builds on plotArea and so
 * follows the widget's size and font. A choice goes through setCurrent, which repaints, emits
 * currentChanged and announces the move; activated is a separate signal for a press. The review is
 * held by pointer, so it must live as long as it is set here.
 */
#include "ui/review/review_chart.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "review/review_curve.h"
#include "ui/review/review_accessible.h"

namespace talveno {
namespace {

constexpr double kMargin = 8.0;
constexpr double kDotRadius = 4.5;
// A diamond as tall as the dot looks as heavy as it.
constexpr double kDiamondRadius = 6.0;
constexpr double kKeyGap = 12.0;

// A mistake or missed win as a red diamond, an inaccuracy as an orange dot:
// the shape tells them apart also to a player who does not see the colours.
void DrawMark(QPainter& painter, QPointF centre, bool serious) {
    // Only the fill is set here. The outline uses the painter's current pen, so both callers set
    // one first.
    if (serious) {
        painter.setBrush(QColor(210, 30, 30));
        const QPolygonF diamond({centre + QPointF(0, -kDiamondRadius), centre + QPointF(kDiamondRadius, 0),
                                 centre + QPointF(0, kDiamondRadius), centre + QPointF(-kDiamondRadius, 0)});
        painter.drawPolygon(diamond);
    } else {
        painter.setBrush(QColor(235, 150, 20));
        painter.drawEllipse(centre, kDotRadius, kDotRadius);
    }
}

}  // namespace

ReviewChart::ReviewChart(QWidget* parent) : QWidget(parent) {
    // Comes before the accessible name is set, since that can make Qt look up the chart's
    // interface and keep the one it finds.
    InstallReviewAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Winning chances"));
    setAccessibleDescription(tr("Left and Right choose a move, Return shows it on the board"));
    setMinimumHeight(120);
}

void ReviewChart::setReview(const review::GameReview* review) {
    review_ = review;
    // -1 means no move is chosen. The reset emits no currentChanged, so whoever sets a review must
    // not wait for one.
    current_ = -1;
    update();
}

void ReviewChart::setCurrent(int index) {
    // Ignoring the current index also ends the loop when a slot on currentChanged calls setCurrent
    // with the same move.
    if (review_ == nullptr || index < 0 || index >= review_->count || index == current_) return;
    current_ = index;
    update();
    emit currentChanged(index);
    AnnounceChosenMove(*this);
}

QSize ReviewChart::sizeHint() const { return {480, 180}; }
QSize ReviewChart::minimumSizeHint() const { return {160, 120}; }

QRect ReviewChart::pointArea(int index) const {
    // 4.5 + 3 gives 7.5, a square 15 wide around the point and the same reach as the ring drawn
    // round the chosen move.
    const double reach = kDotRadius + 3;
    const QPointF at = pointOf(index);
    return QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach).toAlignedRect();
}

QRectF ReviewChart::plotArea() const {
    const double label = fontMetrics().height() + 2.0;
    // Keeps one line of text free above and below the plot. At 480 by 180 with a font 16 high,
    // label is 18 and the plot starts at (8, 26), 464 wide and 128 high.
    return QRectF(kMargin, kMargin + label, width() - 2 * kMargin, height() - 2 * kMargin - 2 * label);
}

// Move i sits at the i-th of count even steps; a single move in the middle.
QPointF ReviewChart::pointOf(int index) const {
    const QRectF area = plotArea();
    const int count = review_ != nullptr ? review_->count : 0;
    // With left 8, width 464 and five moves, move 2 sits at 8 + 464 * 2 / 4 = 240. The test for a
    // single move also avoids dividing by zero.
    const double x = count <= 1 ? area.center().x() : area.left() + area.width() * index / (count - 1);
    const double chance = review_ != nullptr ? review::PlayerChanceAfter(*review_, index) : 0.5;
    // Screen y grows downwards, so the chance is taken off the bottom: with bottom 154 and height
    // 128, a chance of 0.75 lies at 154 - 96 = 58.
    return {x, area.bottom() - area.height() * chance};
}

int ReviewChart::indexAt(QPointF position) const {
    if (review_ == nullptr || review_->count < 1) return -1;
    int best = 0;
    for (int index = 1; index < review_->count; ++index) {
        // Only the horizontal distance counts, so a click far above or below the curve still finds
        // its move, and one in the side margin finds the first or last. On a tie the earlier move
        // stays.
        if (std::abs(pointOf(index).x() - position.x()) < std::abs(pointOf(best).x() - position.x())) best = index;
    }
    return best;
}

void ReviewChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The chart reads left to right in every language, like its time axis:
    // right to left, "You win" would be drawn over the key at the right.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    const QRectF area = plotArea();
    const QColor text = colours.color(QPalette::Text);

    // The two proven ends and the even middle.
    QPen grid(colours.color(QPalette::Mid), 1.0);
    painter.setPen(grid);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    grid.setStyle(Qt::DashLine);
    painter.setPen(grid);
    painter.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
    painter.setPen(text);
    const double line = fontMetrics().height();
    const QRectF top(area.left(), area.top() - line - 2, area.width(), line);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignBottom, tr("You win"));
    painter.drawText(QRectF(area.left(), area.bottom() + 2, area.width(), line), Qt::AlignLeft | Qt::AlignTop,
                     tr("The computer wins"));
    // Without moves the lines and labels above are the whole picture. The drawing below, drawMarks
    // included, relies on a review being set.
    if (review_ == nullptr || review_->count < 1) return;

    QPainterPath curve(pointOf(0));
    for (int index = 1; index < review_->count; ++index) curve.lineTo(pointOf(index));
    painter.setPen(QPen(colours.color(QPalette::Highlight), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    // The marks go on after the curve so that it does not cross them, and the ring of the chosen
    // move after the marks.
    drawMarks(painter);
    drawKey(painter, top);
    if (current_ >= 0) {
        const QPointF at = pointOf(current_);
        painter.setPen(QPen(text, 1.0, Qt::DotLine));
        painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
        painter.setPen(QPen(text, 2.0));
        // DrawMark leaves its colour in the brush; without this reset the ring would be filled and
        // hide the mark.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, kDotRadius + 3, kDotRadius + 3);
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1.0, Qt::DotLine));
        // The half pixel puts the thin line on pixel centres, inside the widget's edge.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void ReviewChart::drawMarks(QPainter& painter) const {
    painter.setPen(QPen(palette().color(QPalette::Text), 1.0));
    for (int index = 0; index < review_->count; ++index) {
        const review::ReviewedMove& move = review_->moves[index];
        // A turning point of a class other than Inaccuracy gets the diamond.
        if (review::IsTurningPoint(move)) DrawMark(painter, pointOf(index), move.moveClass != review::MoveClass::Inaccuracy);
    }
}

// The two marks and their meanings at the right of the top line, when they
// fit beside "You win".
void ReviewChart::drawKey(QPainter& painter, const QRectF& line) const {
    const QString serious = tr("Mistake or missed win");
    const QString inaccuracy = tr("Inaccuracy");
    const QFontMetricsF metrics(font());
    const double mark = 2 * kDiamondRadius + 4;
    const double width = mark + metrics.horizontalAdvance(serious) + kKeyGap + mark + metrics.horizontalAdvance(inaccuracy);
    // If the two texts are 130 and 60 wide, the key takes 16 + 130 + 12 + 16 + 60 = 234. With the
    // gap and a "You win" of 50 the line must hold 296: a plot 464 wide shows the key, one of 144
    // leaves it out.
    if (width + kKeyGap + metrics.horizontalAdvance(tr("You win")) > line.width()) return;
    double x = line.right() - width;
    const double middle = line.center().y();
    for (const auto& [isSerious, words] : {std::pair{true, serious}, std::pair{false, inaccuracy}}) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1.0));
        DrawMark(painter, QPointF(x + kDiamondRadius, middle), isSerious);
        x += mark;
        const double advance = metrics.horizontalAdvance(words);
        // The extra pixel leaves room for rounding of the measured width.
        painter.drawText(QRectF(x, line.top(), advance + 1, line.height()), Qt::AlignLeft | Qt::AlignBottom, words);
        x += advance + kKeyGap;
    }
}

void ReviewChart::mousePressEvent(QMouseEvent* event) {
    const int index = indexAt(event->position());
    if (index < 0) return;
    // The choice is made first, so a slot on activated finds current() up to date. A click on the
    // move already chosen still emits activated.
    setCurrent(index);
    emit activated(index);
}

void ReviewChart::keyPressEvent(QKeyEvent* event) {
    if (review_ == nullptr || review_->count < 1) {
        // With no moves to walk through, the key goes to the base class, which lets the parent
        // have it.
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = review_->count - 1;
    switch (event->key()) {
        case Qt::Key_Left:
            // With nothing chosen, current_ is -1: Left gives max(0, -2) = 0 and Right min(last,
            // 0) = 0, so both start at the first move. At the ends the choice stays put and does
            // not wrap round.
            setCurrent(std::max(0, current_ - 1));
            break;
        case Qt::Key_Right:
            setCurrent(std::min(last, current_ + 1));
            break;
        case Qt::Key_Home:
            setCurrent(0);
            break;
        case Qt::Key_End:
            setCurrent(last);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (current_ >= 0) emit activated(current_);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
}

// Qt tells of the chart's own focus after this; the chosen move's item takes
// it back after that, so that a screen reader reads the move.
void ReviewChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The zero timer waits until control is back in the event loop. Having the chart as its
    // context drops the call if the chart is destroyed first, and AnnounceChosenMove tests the
    // focus again in case it has moved on.
    QTimer::singleShot(0, this, [this] { AnnounceChosenMove(*this); });
}

}  // namespace talveno
