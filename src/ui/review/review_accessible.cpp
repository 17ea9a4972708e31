/*
 * Presents the chart to assistive tools as a list with one item per move, and reads its answers
 * from the chart at the time of asking, so a new review needs no rebuilding here. The factory
 * makes the list interface when Qt asks for one, the list makes its items, and an item reaches the
 * chart through the list. Control runs both ways: an item's action calls the chart's setCurrent,
 * which calls AnnounceChosenMove, which raises a focus event for the chosen item.
 */
#include "ui/review/review_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <vector>

#include "review/game_review.h"
#include "ui/review/review_chart.h"
#include "ui/review/review_sentences.h"
#include "ui/review/review_window.h"

namespace talveno {
namespace {

class ReviewChartAccessible;

// One move of the chart. Giving it the focus chooses the move; pressing it
// also shows the move on the board, as Return does.
class ChartPointAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ChartPointAccessible(ReviewChartAccessible* chart, int index) : chart_(chart), index_(index) {}

    bool isValid() const override;
    // An item has no QObject behind it, so Qt cannot find it through one; Point registers it by
    // hand to give it an id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Assistive tools reach the actions through this cast. With two base classes the action
        // part lies at its own address, so the pointer must be converted before it becomes a void
        // pointer.
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) return {QStringLiteral("Return")};
        return {};
    }

    int Index() const { return index_; }

private:
    // Not owned. The list deletes its items in its destructor, so it outlives them.
    ReviewChartAccessible* chart_;
    int index_;
};

// The chart as a list of its moves. The items are made when first asked for
// and live as long as the chart's interface; an item beyond the moves of the
// review shown is invalid.
class ReviewChartAccessible : public QAccessibleWidget {
public:
    explicit ReviewChartAccessible(ReviewChart* chart) : QAccessibleWidget(chart, QAccessible::List) {}
    ~ReviewChartAccessible() override {
        // Registered interfaces belong to Qt's cache, so they are deleted by id. A plain delete
        // would leave the cache pointing at freed memory.
        for (ChartPointAccessible* point : points_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(point));
    }

    ReviewChart* Chart() const { return static_cast<ReviewChart*>(widget()); }
    int MoveCount() const { return Chart()->review() != nullptr ? Chart()->review()->count : 0; }
    ChartPointAccessible* Point(int index) const {
        if (index < 0 || index >= MoveCount()) return nullptr;
        // Fills the gap up to the index asked for, so that an item's place in points_ equals its
        // index: asking first for 3 makes 0, 1, 2 and 3. Items stay when a shorter review arrives
        // and become valid again with a longer one.
        while (static_cast<int>(points_.size()) <= index) {
            auto* point = new ChartPointAccessible(const_cast<ReviewChartAccessible*>(this),
                                                   static_cast<int>(points_.size()));
            QAccessible::registerAccessibleInterface(point);
            points_.push_back(point);
        }
        return points_[index];
    }

    int childCount() const override { return MoveCount(); }
    QAccessibleInterface* child(int index) const override { return Point(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* point = dynamic_cast<const ChartPointAccessible*>(child);
        // The parent test turns away an item of another chart, whose index would otherwise look
        // right here.
        if (point == nullptr || point->parent() != this || point->Index() >= MoveCount()) return -1;
        return point->Index();
    }
    QAccessibleInterface* focusChild() const override {
        // With no move chosen current() is -1, for which Point gives null.
        return Chart()->hasFocus() ? Point(Chart()->current()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The position is in screen coordinates, as rect() is. Where the areas of close moves
        // overlap, the earlier move wins.
        for (int index = 0; index < MoveCount(); ++index) {
            if (Point(index)->rect().contains(x, y)) return Point(index);
        }
        return nullptr;
    }

private:
    mutable std::vector<ChartPointAccessible*> points_;
};

// The order matters: MoveCount goes through the chart's widget, so the list must be found valid
// first.
bool ChartPointAccessible::isValid() const { return chart_->isValid() && index_ < chart_->MoveCount(); }

QWindow* ChartPointAccessible::window() const { return chart_->window(); }

QAccessibleInterface* ChartPointAccessible::parent() const { return chart_; }

QString ChartPointAccessible::text(QAccessible::Text type) const {
    const review::GameReview* review = chart_->Chart()->review();
    if (type != QAccessible::Name || review == nullptr || index_ >= review->count) return QString();
    // Indexes start at 0 but the sentence numbers moves from 1.
    return reviewSentence(review->moves[index_], index_ + 1);
}

QRect ChartPointAccessible::rect() const {
    const ReviewChart* chart = chart_->Chart();
    const QRect area = chart->pointArea(index_);
    return QRect(chart->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::State ChartPointAccessible::state() const {
    const ReviewChart* chart = chart_->Chart();
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    state.selected = chart->current() == index_;
    state.focused = state.selected && chart->hasFocus();
    state.readOnly = true;
    return state;
}

void ChartPointAccessible::doAction(const QString& actionName) {
    ReviewChart* chart = chart_->Chart();
    if (actionName == setFocusAction()) {
        // The focus comes first because setCurrent announces the move only while the chart has the
        // keyboard. Choosing the move that is already current announces nothing from there.
        chart->setFocus(Qt::OtherFocusReason);
        chart->setCurrent(index_);
    } else if (actionName == pressAction()) {
        chart->setCurrent(index_);
        emit chart->activated(index_);
    }
}

QAccessibleInterface* ReviewAccessibleFactory(const QString&, QObject* object) {
    if (auto* chart = qobject_cast<ReviewChart*>(object)) return new ReviewChartAccessible(chart);
    if (auto* window = qobject_cast<ReviewWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Dialog);
    // Null tells Qt that this factory does not know the object, so it tries the others.
    return nullptr;
}

}  // namespace

void InstallReviewAccessibility() {
    // The static's initialiser runs once however many charts are made, which keeps the factory
    // from being installed again.
    static const bool installed = [] {
        QAccessible::installFactory(ReviewAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceChosenMove(ReviewChart& chart) {
    // Without an assistive tool listening, stopping here avoids making the interfaces at all.
    if (!QAccessible::isActive() || !chart.hasFocus()) return;
    auto* list = dynamic_cast<ReviewChartAccessible*>(QAccessible::queryAccessibleInterface(&chart));
    ChartPointAccessible* point = list != nullptr ? list->Point(chart.current()) : nullptr;
    if (point == nullptr) return;
    QAccessibleEvent event(point, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace talveno
