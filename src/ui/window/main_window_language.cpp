// A change of language while the window is open (Settings > Language): the
// menus, the move list's title and lines, the status line and the window's
// title are worded again, the parts placed for the new language's texts and
// the hidden dialogs made again in it when next wanted. Only an open Review window keeps the
// words it was made with, which the player is told at once.
#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

#include "ui/board/board_accessible.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/object_names.h"
#include "ui/review/review_window.h"
#include "ui/window/coach_prompt.h"
#include "ui/window/main_window.h"
#include "ui/window/move_list_delegate.h"

namespace talveno {

QAction* MainWindow::translatedAction(QAction* action, const char* caption) {
    action->setText(tr(caption));
    captions_.push_back({action, nullptr, caption});
    return action;
}

// The menu opened on its own is read by its caption, as its title is.
void MainWindow::translatedMenu(QMenu* menu, const char* caption) {
    menu->setTitle(tr(caption));
    menu->setAccessibleName(tr(caption).remove(QLatin1Char('&')));
    captions_.push_back({nullptr, menu, caption});
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && session_ != nullptr) retranslate();
}

void MainWindow::retranslate() {
    const QSize clientBefore = client_->size();
    for (const TranslatedCaption& caption : captions_) {
        if (caption.action != nullptr) caption.action->setText(tr(caption.caption));
        if (caption.menu != nullptr) {
            caption.menu->setTitle(tr(caption.caption));
            caption.menu->setAccessibleName(tr(caption.caption).remove(QLatin1Char('&')));
        }
    }
    setWindowTitle(session_->UsesMaster() ? tr("TALVENO - Master") : QStringLiteral("TALVENO"));
    placeLabel();
    placeListBox();
    for (int index = 0; index < moveList_->count(); ++index) {
        QListWidgetItem* item = moveList_->item(index);
        item->setText(ShownMoveLine(item->data(kMoveLineRole).toString()));
    }
    moveList_->viewport()->update();
    placeStatusLine();
    setStatusLine(statusText(session_->ShownStatusLine()));
    if (coachPrompt_ != nullptr) coachPrompt_->retranslate();
    dropDialogs();
    keepBoardSize(clientBefore);
    moveList_->setAccessibleName(QString());
    NameSilentControls(*this);
    // Its sentences were made for the review it shows; the next one speaks
    // the new language. Told after the change has been drawn.
    if (reviewWindow_ != nullptr && reviewWindow_->isVisible()) {
        QTimer::singleShot(0, this, [this] {
            ShowModalMessage(this, tr("The Review window shows the new language from the next review."));
        });
    }
}

// The menu bar may be of another height in the new language (Arabic's
// letters are taller): the board keeps its size, so that a window that
// goes to another language and back is what it was. A maximised or
// full-screen window is the window manager's to size.
void MainWindow::keepBoardSize(QSize client) {
    if (isMaximized() || isFullScreen() || layout() == nullptr) return;
    layout()->activate();
    const QSize change = client - client_->size();
    if (!change.isNull()) resize(size() + change);
}

// The dialogs are hidden whenever the menu can be reached, and each is
// made, laid out and fitted to its texts for one language: the next one
// wanted is made anew, in the new language.
void MainWindow::dropDialogs() {
    for (const char* name : {names::OptionsDialog, names::AboutBox, names::HelpWindow, names::KeysHelpWindow}) {
        delete findChild<QDialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
}

}  // namespace talveno
