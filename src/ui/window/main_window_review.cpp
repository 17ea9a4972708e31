// Game > Review: the play session reviews the game on the worker while the
// window stays live, its progress on the status line, Escape to cancel, then
// the Review window, whose chosen moves are shown on the board as a replay
// shows them and whose "Try again from here" takes the game back as Take
// Back does, both only while the game is the one reviewed.
#include <QAction>
#include <QKeySequence>
#include <QListWidget>

#include "ui/review/review_window.h"
#include "ui/window/main_window.h"

namespace talveno {

void MainWindow::createReview() {
    cancelReview_ = new QAction(this);
    cancelReview_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelReview_->setEnabled(false);
    connect(cancelReview_, &QAction::triggered, this, &MainWindow::cancelReview);
    addAction(cancelReview_);
}

void MainWindow::reviewGame() { session_->StartReview(); }

void MainWindow::cancelReview() { session_->CancelReview(); }

void MainWindow::ShowReview(const review::GameReview& review) {
    if (reviewWindow_ == nullptr) {
        reviewWindow_ = new ReviewWindow(this);
        connect(reviewWindow_, &ReviewWindow::showMove, this, &MainWindow::showReviewedMove);
        connect(reviewWindow_, &ReviewWindow::tryAgain, this, &MainWindow::tryAgainFrom);
    }
    reviewWindow_->setReview(review);
    reviewWindow_->show();
    reviewWindow_->raise();
    reviewWindow_->activateWindow();
}

// The game is no longer the one reviewed: the window goes with its board actions.
void MainWindow::CloseReview() {
    if (reviewWindow_ != nullptr) reviewWindow_->hide();
}

// As a replay does: the move's line chosen in the list and its sign blinked.
void MainWindow::showReviewedMove(int index) {
    if (!session_->ReviewFits(index) || index >= moveList_->count() || session_->IsThinking()) return;
    moveList_->setCurrentRow(index);
    session_->ShowReviewedMove(index);
}

void MainWindow::tryAgainFrom(int index) {
    if (!session_->TryAgainFrom(index)) return;
    activateWindow();
}

}  // namespace talveno
