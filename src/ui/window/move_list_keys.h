// The keys of the list of played moves: Up, Down, Home, End, Page Up and
// Page Down move the selection as usual and then replay the selected move,
// just as a click on it does. A key held down moves the selection without
// replaying every line on the way; the line it stops at is replayed when
// the key is let go. With no line selected they start from the last move.
// No other key goes past the list to the board behind it.
#pragma once

#include <QObject>
#include <functional>

class QListWidget;

namespace talveno {

class MoveListKeys : public QObject {
    Q_OBJECT

public:
    // Watches `list` and calls `replay` for each move to replay.
    MoveListKeys(QListWidget* list, std::function<void()> replay);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startFromLastMove();

    QListWidget* list_;
    std::function<void()> replay_;
    int replayedRow_ = -1;
};

}  // namespace talveno
