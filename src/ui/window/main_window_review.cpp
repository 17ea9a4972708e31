// Game > Review: the play session reviews the game on the worker while the
// window stays live, its progress on the status line, Escape to cancel, then
// the Review window, whose chosen moves are shown on the board as a replay
// shows them and whose "Try again from here" takes the game back as Take
// Back does, both only while the game is the one reviewed.
#include <QAction>
#include <QKeySequence>
#include <QListWidget>
#include <memory>

#include "game/game.h"
#include "review/review_curve.h"
#include "ui/board/board_accessible.h"
#include "ui/board/board_drawing.h"
#include "ui/board/client_area.h"
#include "ui/board/board_geometry.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/dialog_placement.h"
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
        connect(reviewWindow_, &ReviewWindow::showMoment, this, [this](int index) { showReviewMoment(index, -1); });
        connect(reviewWindow_, &ReviewWindow::showLine, this, &MainWindow::showReviewMoment);
        connect(reviewWindow_, &ReviewWindow::backToGame, this, &MainWindow::backToGame);
        connect(reviewWindow_, &ReviewWindow::practise, this, &MainWindow::practiseReviewed);
    }
    reviewWindow_->setReview(review);
    addReviewToDeck(review);
    // Beside the main window, so that the stone it shows is not under it;
    // a window already open stays where the player has put it.
    if (!reviewWindow_->isVisible()) MoveBeside(*reviewWindow_, *this, boardOnScreen());
    reviewWindow_->show();
    reviewWindow_->raise();
    reviewWindow_->activateWindow();
}

QRect MainWindow::boardOnScreen() const {
    const QRect cells = client_->LayoutToWidget(QRect(kBoardFirstPixel, kBoardFirstPixel, kBoardExtent, kBoardExtent));
    return QRect(client_->mapToGlobal(cells.topLeft()), cells.size());
}

// The game is no longer the one reviewed: the window goes with its board actions.
void MainWindow::CloseReview() {
    if (reviewWindow_ != nullptr) reviewWindow_->hide();
    backToGame();
}

// The move's line chosen in the list, and the board as it stood after it.
void MainWindow::showReviewedMove(int index) {
    if (!session_->ReviewFits(index) || index >= moveList_->count() || session_->IsThinking()) return;
    moveList_->setCurrentRow(index);
    showReviewMoment(index, -1);
}

void MainWindow::showReviewMoment(int index, int lineMoves) {
    if (!moment_) moment_ = std::make_unique<Game>();
    if (reviewWindow_ == nullptr || session_->IsThinking() || !session_->ReviewMoment(index, lineMoves, *moment_)) {
        backToGame();
        return;
    }
    momentShown_ = true;
    client_->SetGame(moment_.get());
    talveno::DrawBoard(client_->GetCanvas(), *moment_);
    showDrawing();
    client_->ClearBetterMove();
    const review::ReviewedMove& move = reviewWindow_->review().moves[index];
    if (lineMoves < 0 && review::IsTurningPoint(move) && move.bestColumn > 0) {
        client_->ShowBetterMove(move.bestColumn, move.bestRow);
    }
    AnnounceBoardChanges(*client_);
}

void MainWindow::backToGame() {
    if (!momentShown_) return;
    DrawBoard();
}

void MainWindow::endMoment() {
    if (!momentShown_) return;
    momentShown_ = false;
    client_->ClearBetterMove();
    client_->SetGame(&game());
}

void MainWindow::tryAgainFrom(int index) {
    if (!session_->TryAgainFrom(index)) return;
    activateWindow();
}

}  // namespace talveno
