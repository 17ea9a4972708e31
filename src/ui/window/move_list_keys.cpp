#include "ui/window/move_list_keys.h"

#include <QKeyEvent>
#include <QListWidget>
#include <utility>

namespace talveno {
namespace {

bool IsSelectionKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

MoveListKeys::MoveListKeys(QListWidget* list, std::function<void()> replay)
    : QObject(list), list_(list), replay_(std::move(replay)) {
    list_->installEventFilter(this);
}

// The list moves its selection first (the key goes to it from here, not
// through the filters again), then the move is replayed. A replay blinks
// for about a second; keys pressed meanwhile wait in the queue.
//
// Every key stops here: the list is a child of the board, and a key
// the list left unused would travel on to the board and play, take back or
// move the board's cursor while the list has the focus. Tab and Backtab
// still move the focus.
bool MoveListKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    if (!IsSelectionKey(key->key()) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        key->accept();
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat() && list_->currentRow() != replayedRow_ && list_->currentRow() >= 0) {
            replayedRow_ = list_->currentRow();
            replay_();
        }
        key->accept();
        return true;
    }
    startFromLastMove();
    static_cast<QObject*>(list_)->event(event);
    // Qt passes a key that did not move the selection on to the parent
    // unless it is accepted, whatever the filter returns.
    key->accept();
    // A key that leaves the current line where it was (Home on the first)
    // does not select it; the replay is of the selected line.
    if (QListWidgetItem* current = list_->currentItem(); current != nullptr && !current->isSelected()) {
        list_->setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
    }
    // Qt scrolls only when the current line changes; the line replayed is
    // always the one in view.
    if (QListWidgetItem* current = list_->currentItem()) list_->scrollToItem(current);
    if (!key->isAutoRepeat() && list_->currentRow() >= 0) {
        replayedRow_ = list_->currentRow();
        replay_();
    }
    return true;
}

// Qt makes line 001 current when the list first gets the focus, out of view
// in a long game. With no line selected, the keys start from the last move,
// the one in view: Up goes to the move before it.
void MoveListKeys::startFromLastMove() {
    if (list_->count() == 0 || !list_->selectedItems().isEmpty()) return;
    list_->setCurrentRow(list_->count() - 1, QItemSelectionModel::NoUpdate);
}

}  // namespace talveno
