// The coach's word on the player's last move: a small panel over the foot of
// the move list saying what the move did, the better move when the check
// names one, with "Take back" and "Play on". Not modal: the board stays
// live, and the next move or a take-back closes it.
#pragma once

#include <QFrame>
#include <QString>

#include "play/status_line.h"
#include "review/coach_check.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace talveno {

// The coach's sentence for a status line state (CoachLetsWin, CoachMissedWin),
// one home for the status line and the prompt.
QString CoachWarningText(StatusState state);

class CoachPrompt : public QFrame {
    Q_OBJECT

public:
    explicit CoachPrompt(QWidget* parent);

    // Shows the warning over the lower part of `area` (the move list), as wide as it.
    void showWarning(const review::CoachCheck& check, const QRect& area);
    // Placed again over `area`, after the window's zoom changed.
    void placeOver(const QRect& area);
    // The texts again, in the language now installed.
    void retranslate();

signals:
    void takeBackChosen();
    void playOnChosen();

private:
    void place();

    QLabel* text_ = nullptr;
    QPushButton* takeBack_ = nullptr;
    QPushButton* playOn_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    review::CoachCheck check_{};
    QRect area_;
};

}  // namespace talveno
