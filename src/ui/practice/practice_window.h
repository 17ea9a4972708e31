// The Practice window: one position of the deck at a time on a board of its
// own, the question ("Find a better move" or "Find the win"), the player's
// move by click or keys, Master's verdict in words once the worker has
// judged it (the window stays live meanwhile), the player's record on the
// position, and after a wrong answer "Show the win", which plays the other
// side's win on the board one move and its reply at a time. Not modal.
#pragma once

#include <QWidget>
#include <memory>

#include "play/practice_session.h"

class QLabel;
class QPushButton;

namespace talveno {

struct Game;
class PracticeBoard;

class PracticeWindow : public QWidget, public PracticeView {
    Q_OBJECT

public:
    explicit PracticeWindow(QWidget* parent = nullptr);
    ~PracticeWindow() override;

    // The session it shows and asks; it must outlive the window's use of it.
    void setSession(PracticeSession* session) { session_ = session; }
    void ShowPractice(const PracticeShown& shown) override;

    // The words shown now, for the tests and screen readers' checks.
    QString verdictText() const;
    QString promptText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void answer(int column, int row);
    void showLineStep(int step);
    int lineSteps() const;
    void redraw();
    void retranslate();
    void announce(QWidget* widget);

    PracticeSession* session_ = nullptr;
    PracticeShown shown_;
    std::unique_ptr<Game> board_;
    PracticeBoard* boardView_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* lineWords_ = nullptr;
    QLabel* record_ = nullptr;
    QPushButton* showWin_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
    int lineStep_ = 0;  // the other side's moves of its win shown, 0 none
};

}  // namespace talveno
