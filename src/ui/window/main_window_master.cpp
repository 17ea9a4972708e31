// The main window's commands for Master, the searching computer player: the
// "Master Computer" switch and the hint of the player's best move.
#include <QAction>
#include <QLabel>
#include <QString>

#include "game/game.h"
#include "play/hint.h"
#include "search/search.h"
#include "ui/board/client_area.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"
#include "ui/window/master_thinker.h"

namespace talveno {
// The engine's table is a few megabytes, so it is made only once Master is
// wanted, never at start-up for a player who does not ask for it.
search::Engine& MainWindow::masterEngine() {
    if (!master_) master_ = std::make_unique<search::Engine>();
    return *master_;
}

void MainWindow::useMaster(bool on) {
    controller_->SetMaster(on ? &masterEngine() : nullptr);
    // Once made, the runner stays: a think under way must still be stoppable.
    if (on) controller_->SetAnswerRunner(&masterThinker());
    masterAction_->setChecked(on);
}

void MainWindow::setMasterComputer(bool checked) {
    useMaster(checked);
    if (settings_ != nullptr) settings_->StoreFlag(Setting::MasterComputer, checked);
}

// Master thinks for the player with the computer's own budget; the cell is
// marked over the board and the status line says why. Nothing is placed.
void MainWindow::suggestMove() {
    // The engine is busy with Master's own move.
    if (controller_->IsThinking()) return;
    clearHint();
    MasterHint hint;
    if (!FindHintForPlayer(*game_, masterEngine(), hint)) {
        showHint(QString::fromLatin1(kNoHintText));
        return;
    }
    client_->ShowHint(hint.column, hint.row);
    showHint(QString::fromLatin1(hint.text));
}

void MainWindow::showHint(const QString& text) {
    hintMoveCount_ = GetMoveCount(*game_);
    statusBeforeHint_ = statusLine_->text();
    hintText_ = text;
    statusLine_->setText(text);
    statusLine_->repaint();
}

// The marker goes, and the status line gets back its text unless the game
// has written a newer one over the hint's.
void MainWindow::clearHint() {
    if (hintMoveCount_ < 0) return;
    hintMoveCount_ = -1;
    client_->ClearHint();
    if (statusLine_->text() == hintText_) {
        statusLine_->setText(statusBeforeHint_);
        statusLine_->repaint();
    }
}

// A stone placed or taken back makes the hint stale; a click that changed
// nothing (an occupied cell, the margin) leaves it.
void MainWindow::clearHintIfGameMoved() {
    if (hintMoveCount_ >= 0 && hintMoveCount_ != GetMoveCount(*game_)) clearHint();
}

}  // namespace talveno
