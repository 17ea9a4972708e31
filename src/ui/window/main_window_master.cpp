// The main window's commands for Master, the searching computer player: the
// "Master Computer" switch and the hint of the player's best move.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "game/game.h"
#include "play/hint.h"
#include "search/search.h"
#include "ui/board/client_area.h"
#include "ui/language/reason_translation.h"
#include "ui/object_names.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"
#include "ui/window/master_thinker.h"

namespace talveno {
namespace {

// An open menu takes the plain letter keys for its items' underlined
// letters first: without this, H in the open Help menu would ask for a hint
// (the board keeps the focus while a menu is open) instead of opening Help.
class MenuLettersFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier && !key->text().isEmpty()) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// The engine's table is a few megabytes, so it is made only once Master is
// wanted, never at start-up for a player who does not ask for it. It thinks
// on the machine's cores but one.
search::Engine& MainWindow::masterEngine() {
    if (!master_) {
        master_ = std::make_unique<search::Engine>();
        master_->SetThreads(MasterThreadCount());
    }
    return *master_;
}

// The title says who plays against the player, where it is seen at a
// glance and by a screen reader, rather than only in the menu's tick.
void MainWindow::useMaster(bool on) {
    controller_->SetMaster(on ? &masterEngine() : nullptr);
    // Once made, the runner stays: a think under way must still be stoppable.
    if (on) controller_->SetAnswerRunner(&masterThinker());
    masterAction_->setChecked(on);
    setWindowTitle(on ? tr("TALVENO - Master") : QStringLiteral("TALVENO"));
}

// H asks for a hint from the board, as in other board games, and the menu
// shows the key. Only the board takes it: in the list of played moves H is
// no replay key and does nothing.
void MainWindow::createHintKey() {
    auto* hint = findChild<QAction*>(QString::fromLatin1(names::HintItem));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    hint->setShortcutContext(Qt::WidgetShortcut);
    client_->addAction(hint);
    auto* lettersFirst = new MenuLettersFirst(this);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->installEventFilter(lettersFirst);
}

void MainWindow::setMasterComputer(bool checked) {
    useMaster(checked);
    if (settings_ != nullptr) settings_->StoreFlag(Setting::MasterComputer, checked);
}

// Master thinks for the player with the computer's own budget; the cell is
// marked over the board and the status line says why. Nothing is placed,
// and a finished game keeps its outcome on the status line.
void MainWindow::suggestMove() {
    // The engine is busy with Master's own move.
    if (controller_->IsThinking()) return;
    clearHint();
    if (!HintHasAnswer(*game_)) return;
    MasterHint hint;
    if (!FindHintForPlayer(*game_, masterEngine(), hint)) {
        showHint(translateReason(kNoHintText));
        return;
    }
    client_->ShowHint(hint.column, hint.row);
    showHint(translateReason(hint.text));
}

void MainWindow::showHint(const QString& text) {
    hintMoveCount_ = GetMoveCount(*game_);
    statusBeforeHint_ = statusLine_->text();
    hintText_ = text;
    setStatusLine(text);
    statusLine_->repaint();
}

// The marker goes, and the status line gets back its text unless the game
// has written a newer one over the hint's.
void MainWindow::clearHint() {
    if (hintMoveCount_ < 0) return;
    hintMoveCount_ = -1;
    client_->ClearHint();
    if (statusLine_->text() == hintText_) {
        setStatusLine(statusBeforeHint_);
        statusLine_->repaint();
    }
}

// A stone placed or taken back makes the hint stale; a click that changed
// nothing (an occupied cell, the margin) leaves it.
void MainWindow::clearHintIfGameMoved() {
    if (hintMoveCount_ >= 0 && hintMoveCount_ != GetMoveCount(*game_)) clearHint();
}

}  // namespace talveno
