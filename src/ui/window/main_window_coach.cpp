// Settings > Coach: with it on, each move of the player is checked while the
// game goes on, and a move that lets the computer win by force, or lets a
// win go, is said on the status line and in a small prompt with "Take back"
// and "Play on". Off by default; off, no check runs and no prompt is made.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QString>

#include "ui/board/client_area.h"
#include "ui/object_names.h"
#include "ui/settings/user_settings.h"
#include "ui/window/coach_prompt.h"
#include "ui/window/main_window.h"

namespace talveno {
namespace {

constexpr bool kCoachByDefault = false;

}  // namespace

void MainWindow::createCoachItem(QMenu* settings) {
    coachAction_ = translatedAction(settings->addAction(QString()), QT_TR_NOOP("&Coach"));
    coachAction_->setObjectName(QString::fromLatin1(names::CoachItem));
    coachAction_->setCheckable(true);
    connect(coachAction_, &QAction::triggered, this, &MainWindow::setCoachOn);
    useCoach(settings_ != nullptr ? settings_->Flag(Setting::Coach, kCoachByDefault) : kCoachByDefault);
}

void MainWindow::setCoachOn(bool on) {
    useCoach(on);
    if (settings_ != nullptr) settings_->StoreFlag(Setting::Coach, on);
}

// Reset! forgets the choice with the other settings: the coach is off.
void MainWindow::resetCoach() { useCoach(kCoachByDefault); }

void MainWindow::useCoach(bool on) {
    coachAction_->setChecked(on);
    session_->UseCoach(on);
}

// Made by the first warning, so that a player without the coach never has one.
void MainWindow::ShowCoachWarning(const review::CoachCheck& check) {
    if (coachPrompt_ == nullptr) {
        coachPrompt_ = new CoachPrompt(client_);
        connect(coachPrompt_, &CoachPrompt::takeBackChosen, this, &MainWindow::takeBack);
        connect(coachPrompt_, &CoachPrompt::playOnChosen, this, [this] { session_->DismissCoachWarning(); });
        // The list it covers moves and grows with the window.
        connect(client_, &ClientArea::zoomChanged, coachPrompt_,
                [this] { coachPrompt_->placeOver(moveList_->geometry()); });
    }
    coachPrompt_->showWarning(check, moveList_->geometry());
}

// A prompt closed from the keys gives the focus back to the board.
void MainWindow::ClearCoachWarning() {
    if (coachPrompt_ == nullptr || !coachPrompt_->isVisible()) return;
    const bool hadFocus = coachPrompt_->isAncestorOf(focusWidget());
    coachPrompt_->hide();
    if (hadFocus) client_->setFocus();
}

}  // namespace talveno
