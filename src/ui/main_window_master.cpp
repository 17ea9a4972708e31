// The main window's commands for Master, the searching computer player: the
// "Master Computer" switch and the hint of the player's best move.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "engine/master_move.h"
#include "game/game.h"
#include "search/search.h"
#include "ui/client_area.h"
#include "ui/main_window.h"
#include "ui/user_settings.h"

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

// Shown when the player has no move to be advised on: the computer is to move.
constexpr const char* kNoHintText = "Hint: no move to suggest";

}  // namespace

// The engine's table is a few megabytes, so it is made only once Master is
// wanted, never at start-up for a player who does not ask for it.
search::Engine& TForm1::masterEngine() {
    if (!master_) master_ = std::make_unique<search::Engine>();
    return *master_;
}

// The title says who plays against the player, where it is seen at a
// glance and by a screen reader, rather than only in the menu's tick.
void TForm1::useMaster(bool on) {
    controller_->SetMaster(on ? &masterEngine() : nullptr);
    Master1->setChecked(on);
    setWindowTitle(on ? tr("TALVENO - Master") : QStringLiteral("TALVENO"));
}

// H asks for a hint from the board, as in other board games, and the menu
// shows the key. Only the board takes it: in the list of played moves H is
// no replay key and does nothing.
void TForm1::createHintKey() {
    auto* hint = findChild<QAction*>(QStringLiteral("Hint1"));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    hint->setShortcutContext(Qt::WidgetShortcut);
    client_->addAction(hint);
    auto* lettersFirst = new MenuLettersFirst(this);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->installEventFilter(lettersFirst);
}

void TForm1::Master1Click(bool checked) {
    useMaster(checked);
    if (settings_ != nullptr) settings_->StoreFlag(Setting::MasterComputer, checked);
}

// Master thinks for the player with the computer's own budget; the cell is
// marked over the board and the status line says why. Nothing is placed.
// A finished game keeps its outcome ("Computer Win !") on the status line:
// there is nothing to suggest and nothing worth hiding it for.
void TForm1::Hint1Click() {
    clearHint();
    if (GetStatus(*game_) != InProgress) return;
    MasterHint hint;
    if (!IsPlayerToMove(*game_) || !FindMasterHint(*game_, masterEngine(), MasterMoveLimits(), hint)) {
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
    setStatusLine(text);
    Panel2->repaint();
}

// The marker goes, and the status line gets back its text unless the game
// has written a newer one over the hint's.
void TForm1::clearHint() {
    if (hintMoveCount_ < 0) return;
    hintMoveCount_ = -1;
    client_->ClearHint();
    if (Panel2->text() == hintText_) {
        setStatusLine(statusBeforeHint_);
        Panel2->repaint();
    }
}

// A stone placed or taken back makes the hint stale; a click that changed
// nothing (an occupied cell, the margin) leaves it.
void TForm1::clearHintIfGameMoved() {
    if (hintMoveCount_ >= 0 && hintMoveCount_ != GetMoveCount(*game_)) clearHint();
}

}  // namespace talveno
