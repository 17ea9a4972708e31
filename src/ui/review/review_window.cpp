/*
 * Keeps a copy of a review and shows it as a chart, a list of turning points and a summary, with
 * the chart's current move as the one choice the rest follows. A choice in the list goes to the
 * chart, whose currentChanged signal comes back through chooseMove to update the sentence, the
 * list's row and the buttons. Alongside runs a small state for the forced line: lineMove_ and
 * lineStep_, set by startLine and showLineStep and reset by leaveLine. The window changes no game
 * itself; it emits signals for the board.
 */
#include "ui/review/review_window.h"

#include <QAccessible>
#include <QHideEvent>
#include <algorithm>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "review/game_review.h"
#include "review/review_curve.h"
#include "ui/board/list_without_stray_focus.h"
#include "ui/object_names.h"
#include "ui/review/review_accessible.h"
#include "ui/review/line_words.h"
#include "ui/review/review_chart.h"
#include "ui/review/review_sentences.h"

namespace talveno {
namespace {

// Holds a row's move index, from 0. The row saying there are no turning points has none, so
// isValid() tells it apart.
constexpr int kMoveRole = Qt::UserRole;

}  // namespace

ReviewWindow::ReviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), review_(std::make_unique<review::GameReview>()) {
    // Before the title is set, which asks for the window's interface.
    InstallReviewAccessibility();
    setObjectName(QString::fromLatin1(names::ReviewWindow));
    setWindowTitle(tr("Review"));
    setAccessibleName(tr("Review"));

    auto* chartLabel = new QLabel(tr("&Winning chances after each move:"), this);
    chart_ = new ReviewChart(this);
    chart_->setObjectName(QString::fromLatin1(names::ReviewChart));
    chartLabel->setBuddy(chart_);
    chosen_ = new QLabel(chart_->accessibleDescription(), this);
    chosen_->setObjectName(QString::fromLatin1(names::ReviewChosen));
    chosen_->setWordWrap(true);
    // Room for a long sentence, so that the chart does not jump as it changes.
    chosen_->setMinimumHeight(2 * chosen_->fontMetrics().lineSpacing());
    chosen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* listLabel = new QLabel(tr("T&urning points:"), this);
    list_ = new ListWithoutStrayFocus(this);
    list_->setObjectName(QString::fromLatin1(names::ReviewList));
    list_->setAccessibleName(tr("Turning points"));
    list_->setWordWrap(true);
    listLabel->setBuddy(list_);
    // Lets eventFilter see the list gain the focus, where enterList picks a row.
    list_->installEventFilter(this);

    summary_ = new QLabel(this);
    summary_->setObjectName(QString::fromLatin1(names::ReviewSummary));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary_->setFocusPolicy(Qt::StrongFocus);
    // Its name is the sentence it shows, so that a screen reader reads it.
    summary_->setAccessibleDescription(tr("Summary"));

    tryAgain_ = new QPushButton(tr("&Try again from here"), this);
    tryAgain_->setObjectName(QString::fromLatin1(names::ReviewTryAgain));
    tryAgain_->setAccessibleDescription(tr("Takes the game back to the position before the chosen move"));
    practise_ = new QPushButton(tr("&Practise this"), this);
    practise_->setObjectName(QString::fromLatin1(names::ReviewPractise));
    practise_->setAccessibleDescription(tr("Opens the position before the chosen move in the Practice window"));
    auto* close = new QPushButton(tr("&Close"), this);

    showWin_ = new QPushButton(tr("&Show the win"), this);
    showWin_->setObjectName(QString::fromLatin1(names::ReviewShowWin));
    showWin_->setAccessibleDescription(tr("Plays the forced win of the chosen move on the board, step by step"));
    next_ = new QPushButton(tr("&Next"), this);
    next_->setObjectName(QString::fromLatin1(names::ReviewLineNext));
    back_ = new QPushButton(tr("&Back"), this);
    back_->setObjectName(QString::fromLatin1(names::ReviewLineBack));
    toGame_ = new QPushButton(tr("Back to the &game"), this);
    toGame_->setObjectName(QString::fromLatin1(names::ReviewBackToGame));
    lineWords_ = new QLabel(this);
    lineWords_->setObjectName(QString::fromLatin1(names::ReviewLineWords));
    lineWords_->setWordWrap(true);
    lineWords_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lineWords_->setAccessibleName(tr("Winning line"));

    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(showWin_);
    lineButtons->addWidget(back_);
    lineButtons->addWidget(next_);
    lineButtons->addStretch();
    lineButtons->addWidget(toGame_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(practise_);
    buttons->addWidget(tryAgain_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chartLabel);
    layout->addWidget(chart_, 2);
    layout->addWidget(chosen_);
    layout->addLayout(lineButtons);
    layout->addWidget(lineWords_);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 3);
    layout->addWidget(summary_);
    layout->addLayout(buttons);
    resize(560, 520);

    connect(chart_, &ReviewChart::currentChanged, this, &ReviewWindow::chooseMove);
    connect(chart_, &ReviewChart::activated, this, &ReviewWindow::showMove);
    // The row goes to the chart and returns through chooseMove, which sets the row already
    // current; Qt emits nothing for that, so the round ends. After setCurrentRow(-1) there is no
    // item, and the chart keeps its move.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        QListWidgetItem* item = list_->item(row);
        if (item != nullptr && item->data(kMoveRole).isValid()) chart_->setCurrent(item->data(kMoveRole).toInt());
    });
    const auto show = [this](QListWidgetItem* item) {
        if (item->data(kMoveRole).isValid()) emit showMove(item->data(kMoveRole).toInt());
    };
    connect(list_, &QListWidget::itemClicked, this, show);
    connect(list_, &QListWidget::itemActivated, this, show);
    connect(tryAgain_, &QPushButton::clicked, this, [this] {
        if (chart_->current() >= 0) emit tryAgain(chart_->current());
    });
    connect(practise_, &QPushButton::clicked, this, [this] {
        if (chart_->current() >= 0) emit practise(chart_->current());
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(showWin_, &QPushButton::clicked, this, &ReviewWindow::startLine);
    connect(next_, &QPushButton::clicked, this, [this] { showLineStep(lineStep_ + 1); });
    connect(back_, &QPushButton::clicked, this, [this] { showLineStep(lineStep_ - 1); });
    connect(toGame_, &QPushButton::clicked, this, [this] {
        leaveLine();
        emit backToGame();
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

// Defined here, where GameReview is complete: the header only declares it, and unique_ptr needs
// the whole type to delete it.
ReviewWindow::~ReviewWindow() = default;

void ReviewWindow::setReview(const review::GameReview& review) {
    *review_ = review;
    list_->clear();
    for (int index = 0; index < review_->count; ++index) {
        const review::ReviewedMove& move = review_->moves[index];
        if (!review::IsTurningPoint(move)) continue;
        auto* item = new QListWidgetItem(reviewSentence(move, index + 1), list_);
        item->setData(kMoveRole, index);
    }
    if (list_->count() == 0) new QListWidgetItem(tr("No turning points: neither side made a mistake."), list_);
    summary_->setText(review_->complete ? reviewSummary(review_->player, review_->computer) : QString());
    chart_->setReview(review_.get());
    chosen_->setText(chart_->accessibleDescription());
    // lineMove_ may still be an index into the review just replaced, so the line is dropped here.
    leaveLine();
    updateTryAgain();
    chart_->setFocus(Qt::OtherFocusReason);
}

void ReviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    chart_->setFocus(Qt::OtherFocusReason);
}

// Closed, the board shows the game again.
void ReviewWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Closing by the button or by Escape ends up here too, so the line is dropped and the board
    // released in one place.
    leaveLine();
    emit backToGame();
}

int ReviewWindow::lineSteps() const {
    if (lineMove_ < 0 || lineMove_ >= review_->count) return 0;
    // Rounded up, as a line may end on the attacker's move with no reply: 5 moves make (5 + 1) / 2
    // = 3 steps.
    return (review_->moves[lineMove_].line.count + 1) / 2;
}

void ReviewWindow::startLine() {
    const int index = chart_->current();
    if (index < 0 || index >= review_->count || review_->moves[index].line.count == 0) return;
    // Set before showLineStep, which returns at once while lineMove_ is -1.
    lineMove_ = index;
    showLineStep(1);
    next_->setFocus(Qt::OtherFocusReason);
}

// Step s shows the attacker's first s moves and the replies to them.
void ReviewWindow::showLineStep(int step) {
    // Next and Back pass the step beside the current one unchecked, so the bounds are kept here; a
    // refused step changes nothing.
    if (lineMove_ < 0 || step < 1 || step > lineSteps()) return;
    lineStep_ = step;
    const review::ReviewedMove& move = review_->moves[lineMove_];
    const bool missed = move.moveClass == review::MoveClass::MissedWin;
    const QChar mover = QChar::fromLatin1(move.sign);
    // The line belongs to the side that wins by it: the mover for a missed win, otherwise the
    // opponent. After a mistake by X the attacker is O.
    const QChar attacker = missed ? mover : (mover == u'X' ? u'O' : u'X');
    // Index of the attacker's move in the line, where the attacker has the even places. With 5
    // moves, step 3 gives index 4, and min(6, 5) below shows 5 moves, the last without a reply.
    const int index = 2 * (step - 1);
    lineWords_->setText(LineWords::step(move.line, index, attacker));
    emit showLine(lineMove_, std::min(index + 2, move.line.count));
    updateLineButtons();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(lineWords_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void ReviewWindow::leaveLine() {
    // Also called when no line is shown, where it only refreshes the buttons. It sends no signal,
    // so a caller that wants the board back emits its own.
    lineMove_ = -1;
    lineStep_ = 0;
    lineWords_->clear();
    updateLineButtons();
}

void ReviewWindow::updateLineButtons() {
    const int index = chart_->current();
    // Asks about the chart's move, not lineMove_: "Show the win" can be pressed again while a line
    // is shown and starts it over from step 1.
    const bool hasLine = index >= 0 && index < review_->count && review_->moves[index].line.count > 0;
    showWin_->setEnabled(hasLine);
    back_->setEnabled(lineMove_ >= 0 && lineStep_ > 1);
    next_->setEnabled(lineMove_ >= 0 && lineStep_ < lineSteps());
    toGame_->setEnabled(true);
    lineWords_->setVisible(lineMove_ >= 0);
}

bool ReviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusIn) enterList();
    return QWidget::eventFilter(watched, event);
}

// The list is entered on a chosen line, which a screen reader reads after
// it names the list: the chosen move's when it is a turning point, else the
// last one before it, else the first.
void ReviewWindow::enterList() {
    // A negative row is tested first, as there is then no current item to ask. Setting a row also
    // moves the chart to that row's move through the list's signal, so entering the list can
    // change the chosen move.
    if (list_->currentRow() < 0 || !list_->currentItem()->isSelected()) list_->setCurrentRow(rowOnEntry());
    // Waits for the event loop, so that the row is announced after the list's own focus handling.
    // Focus or row may have changed by then, so both are tested again.
    QTimer::singleShot(0, list_, [this] {
        if (!QAccessible::isActive() || !list_->hasFocus() || list_->currentRow() < 0) return;
        QAccessibleEvent focus(list_, QAccessible::Focus);
        focus.setChild(list_->currentRow());
        QAccessible::updateAccessibility(&focus);
    });
}

int ReviewWindow::rowOnEntry() const {
    int entry = 0;
    for (int row = 0; row < list_->count(); ++row) {
        const QVariant move = list_->item(row)->data(kMoveRole);
        // Rows stand in move order, so the last one that passes is the nearest at or before the
        // chosen move: rows for moves 4, 9 and 15 with 11 chosen give row 1.
        if (move.isValid() && move.toInt() <= chart_->current()) entry = row;
    }
    return entry;
}

// The chart and the list follow each other; the list's line is chosen only
// for a turning point.
void ReviewWindow::chooseMove(int index) {
    // The index has to be a move of review_, as it goes straight into moves.
    chosen_->setText(reviewSentence(review_->moves[index], index + 1));
    leaveLine();
    emit showMoment(index);
    const int row = listRowOf(index);
    if (row >= 0) {
        list_->setCurrentRow(row);
    } else {
        list_->setCurrentRow(-1);
    }
    updateTryAgain();
}

int ReviewWindow::listRowOf(int index) const {
    for (int row = 0; row < list_->count(); ++row) {
        const QVariant move = list_->item(row)->data(kMoveRole);
        if (move.isValid() && move.toInt() == index) return row;
    }
    return -1;
}

void ReviewWindow::updateTryAgain() {
    const int index = chart_->current();
    tryAgain_->setEnabled(index >= 0 && index < review_->count && review::CanTryAgain(review_->moves[index]));
    // The same moves: the player's own mistakes and missed wins.
    practise_->setEnabled(tryAgain_->isEnabled());
}

}  // namespace talveno
