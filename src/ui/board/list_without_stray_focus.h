// A list widget that tells assistive tools of its current line's focus only
// while it has the keyboard. Qt 6.4's list view tells of it on every change
// of the current line, so that a screen reader hears the move list or the
// turning points take the focus when the board or the chart only chose a
// line in them, and two objects claim the focus at once.
#pragma once

#include <QListWidget>

namespace talveno {

class ListWithoutStrayFocus : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        // QListView's own step does nothing but tell of the focus.
        if (hasFocus()) {
            QListWidget::currentChanged(current, previous);
        } else {
            QAbstractItemView::currentChanged(current, previous);
        }
    }
};

}  // namespace talveno
