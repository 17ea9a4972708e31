// Game > Practice and the Review window's "Practise this": the deck in the
// data folder, opened when first wanted, the Practice window beside the main
// one, and the reviewed games' mistakes joining the deck.
#include <QDateTime>

#include "play/practice_session.h"
#include "ui/dialogs/dialog_placement.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/practice/practice_window.h"
#include "ui/practice/sqlite_deck.h"
#include "ui/review/review_window.h"
#include "ui/window/main_window.h"
#include "ui/window/qt_worker.h"

namespace talveno {

namespace {

int64_t Now() { return QDateTime::currentSecsSinceEpoch(); }

}  // namespace

// A new player's deck starts with the built-in positions; a damaged one is
// said once, when it has been moved aside.
void MainWindow::openDeck() {
    if (deck_) return;
    deck_ = std::make_unique<SqliteDeck>(SqliteDeck::DefaultPath());
    FillNewPracticeDeck(*deck_, Now());
    if (!deck_->MovedAside().isEmpty()) {
        ShowModalMessage(this, tr("The practice deck was damaged. It has been kept as %1, and a new deck has "
                                  "been started.")
                                   .arg(deck_->MovedAside()));
    }
}

void MainWindow::openPractice() {
    if (practice_) return;
    openDeck();
    practiceWindow_ = new PracticeWindow(this);
    practice_ = std::make_unique<PracticeSession>(*deck_, *practiceWindow_, worker_.get(), Now);
    practiceWindow_->setSession(practice_.get());
}

void MainWindow::showPractice() {
    openPractice();
    if (!practiceWindow_->isVisible()) {
        practice_->Next();
        MoveBeside(*practiceWindow_, *this, boardOnScreen());
    }
    practiceWindow_->show();
    practiceWindow_->raise();
    practiceWindow_->activateWindow();
}

void MainWindow::practiseReviewed(int index) {
    if (reviewWindow_ == nullptr) return;
    review::PracticePosition position;
    if (!review::PracticePositionOf(session_->ReviewedMoves(), reviewWindow_->review(), index, position)) return;
    openPractice();
    if (!practice_->Open(position)) return;
    if (!practiceWindow_->isVisible()) MoveBeside(*practiceWindow_, *this, boardOnScreen());
    practiceWindow_->show();
    practiceWindow_->raise();
    practiceWindow_->activateWindow();
}

void MainWindow::addReviewToDeck(const review::GameReview& review) {
    if (!review.complete) return;
    openDeck();
    AddReviewedMistakes(*deck_, session_->ReviewedMoves(), review, Now());
}

}  // namespace talveno
