// Game > Review: the game reviewed on its own thread while the window stays
// live, its progress on the status line, Escape to cancel, then the Review
// window, whose chosen moves are shown on the board as a replay shows them
// and whose "Try again from here" takes the game back as Take Back does.
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QString>

#include "game/game.h"
#include "ui/review/review_runner.h"
#include "ui/review/review_window.h"
#include "ui/window/main_window.h"

namespace talveno {

void MainWindow::createReview() {
    reviewRunner_ = new ReviewRunner(this);
    connect(reviewRunner_, &ReviewRunner::progress, this, &MainWindow::reviewProgress);
    connect(reviewRunner_, &ReviewRunner::finished, this, &MainWindow::reviewFinished);
    // Escape means "stop reviewing" only while a review runs.
    cancelReview_ = new QAction(this);
    cancelReview_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelReview_->setEnabled(false);
    connect(cancelReview_, &QAction::triggered, this, &MainWindow::cancelReview);
    addAction(cancelReview_);
}

void MainWindow::reviewGame() {
    if (reviewRunner_->running()) return;
    if (GetMoveCount(*game_) < 1 || !reviewRunner_->start(*game_)) {
        setStatusLine(tr("There is no move to review."));
        statusLine_->repaint();
        return;
    }
    cancelReview_->setEnabled(true);
    reviewProgress(0, GetMoveCount(*game_));
}

void MainWindow::cancelReview() { reviewRunner_->cancel(); }

// After the last position come a few longer searches that make sure of the
// mistakes; the line says so rather than standing still at "40 of 40".
void MainWindow::reviewProgress(int done, int total) {
    if (!reviewRunner_->running()) return;
    setStatusLine(done < total ? tr("Reviewing: move %1 of %2").arg(done).arg(total)
                                      : tr("Reviewing: checking the mistakes"));
    statusLine_->repaint();
}

void MainWindow::reviewFinished(bool complete) {
    cancelReview_->setEnabled(false);
    if (!complete) {
        setStatusLine(tr("Review cancelled."));
        statusLine_->repaint();
        return;
    }
    setStatusLine(tr("Review done."));
    statusLine_->repaint();
    if (reviewWindow_ == nullptr) {
        reviewWindow_ = new ReviewWindow(this);
        connect(reviewWindow_, &ReviewWindow::showMove, this, &MainWindow::showReviewedMove);
        connect(reviewWindow_, &ReviewWindow::tryAgain, this, &MainWindow::tryAgainFrom);
    }
    reviewWindow_->setReview(reviewRunner_->result());
    reviewWindow_->show();
    reviewWindow_->raise();
    reviewWindow_->activateWindow();
}

// As a replay does: the move's line chosen in the list and its sign blinked.
void MainWindow::showReviewedMove(int index) {
    if (index < 0 || index >= moveList_->count() || controller_->IsThinking()) return;
    moveList_->setCurrentRow(index);
    controller_->ReplayMove(index);
}

void MainWindow::tryAgainFrom(int index) {
    if (!controller_->TakeBackTo(index)) return;
    endThinkingStatus();
    clearHintIfGameMoved();
    activateWindow();
}

}  // namespace talveno
