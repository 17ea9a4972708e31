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
bool MoveListKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsSelectionKey(key->key()) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (event->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat() && list_->currentRow() != replayedRow_ && list_->currentRow() >= 0) {
            replayedRow_ = list_->currentRow();
            replay_();
        }
        return false;
    }
    static_cast<QObject*>(list_)->event(event);
    // A key that leaves the current line where it was (Home on the first)
    // does not select it; the replay is of the selected line.
    if (QListWidgetItem* current = list_->currentItem(); current != nullptr && !current->isSelected()) {
        list_->setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
    }
    if (!key->isAutoRepeat() && list_->currentRow() >= 0) {
        replayedRow_ = list_->currentRow();
        replay_();
    }
    return true;
}

}  // namespace talveno
