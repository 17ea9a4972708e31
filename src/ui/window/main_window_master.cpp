// The main window's commands for Master, the searching computer player: the
// "Master Computer" switch and the hint of the player's best move.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "ui/board/client_area.h"
#include "ui/object_names.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"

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

// The title says who plays against the player, where it is seen at a
// glance and by a screen reader, rather than only in the menu's tick.
void MainWindow::useMaster(bool on) {
    session_->UseMaster(on);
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
void MainWindow::suggestMove() { session_->Hint(); }

}  // namespace talveno
