// The main window's commands for Master, the searching computer player: the
// "Master Computer" switch and the hint of the player's best move.
#include <QAction>
#include <QLabel>
#include <QString>

#include "game/game.h"
#include "play/hint.h"
#include "search/search.h"
#include "ui/client_area.h"
#include "ui/main_window.h"
#include "ui/user_settings.h"

namespace talveno {
// The engine's table is a few megabytes, so it is made only once Master is
// wanted, never at start-up for a player who does not ask for it.
search::Engine& TForm1::masterEngine() {
    if (!master_) master_ = std::make_unique<search::Engine>();
    return *master_;
}

void TForm1::useMaster(bool on) {
    controller_->SetMaster(on ? &masterEngine() : nullptr);
    Master1->setChecked(on);
}

void TForm1::Master1Click(bool checked) {
    useMaster(checked);
    if (settings_ != nullptr) settings_->StoreFlag(Setting::MasterComputer, checked);
}

// Master thinks for the player with the computer's own budget; the cell is
// marked over the board and the status line says why. Nothing is placed.
void TForm1::Hint1Click() {
    clearHint();
    MasterHint hint;
    if (!FindHintForPlayer(*game_, masterEngine(), hint)) {
        showHint(QString::fromLatin1(kNoHintText));
        return;
    }
    client_->ShowHint(hint.column, hint.row);
    showHint(QString::fromLatin1(hint.text));
}

void TForm1::showHint(const QString& text) {
    hintMoveCount_ = GetMoveCount(*game_);
    statusBeforeHint_ = Panel2->text();
    hintText_ = text;
    Panel2->setText(text);
    Panel2->repaint();
}

// The marker goes, and the status line gets back its text unless the game
// has written a newer one over the hint's.
void TForm1::clearHint() {
    if (hintMoveCount_ < 0) return;
    hintMoveCount_ = -1;
    client_->ClearHint();
    if (Panel2->text() == hintText_) {
        Panel2->setText(statusBeforeHint_);
        Panel2->repaint();
    }
}

// A stone placed or taken back makes the hint stale; a click that changed
// nothing (an occupied cell, the margin) leaves it.
void TForm1::clearHintIfGameMoved() {
    if (hintMoveCount_ >= 0 && hintMoveCount_ != GetMoveCount(*game_)) clearHint();
}

}  // namespace talveno
