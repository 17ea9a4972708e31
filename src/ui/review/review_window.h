// The Review window: the chart of the player's winning chances, the turning
// points in words one per line, the summary, and "Try again from here" on
// the player's own mistakes and missed wins. Not modal: the board stays in
// use beside it. It shows and asks; the main window shows positions on the
// board and takes the game back. Each time it opens, the chart has the
// keyboard; under the chart stands the chosen move's sentence. Choosing a
// move shows the board as it stood after it; "Show the win" plays the forced
// line of a mistake or missed win on it, step by step with its words.
#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace talveno {

namespace review {
struct GameReview;
}

class ReviewChart;

class ReviewWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReviewWindow(QWidget* parent = nullptr);
    ~ReviewWindow() override;

    // Shows a copy of the review.
    void setReview(const review::GameReview& review);
    const review::GameReview& review() const { return *review_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Show the position after move `index` (from 0) on the board.
    void showMove(int index);
    // Take the game back to the position before move `index`.
    void tryAgain(int index);
    // The board as it stood after the chosen move `index`, its better move marked.
    void showMoment(int index);
    // The winning line of move `index` on the board, its first `moves` moves played.
    void showLine(int index, int moves);
    // The board shows the game again.
    void backToGame();
    // Practise the position before move `index` (the player's mistake or missed win).
    void practise(int index);

private:
    void chooseMove(int index);
    int listRowOf(int index) const;
    int rowOnEntry() const;
    void enterList();
    void updateTryAgain();
    // "Show the win": the line of the chosen move, one attacker's move and
    // its reply a step; Next and Back walk it, Back to the game leaves it.
    void startLine();
    void showLineStep(int step);
    void leaveLine();
    void updateLineButtons();
    int lineSteps() const;

    std::unique_ptr<review::GameReview> review_;
    ReviewChart* chart_ = nullptr;
    QLabel* chosen_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* tryAgain_ = nullptr;
    QPushButton* practise_ = nullptr;
    QPushButton* showWin_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* toGame_ = nullptr;
    QLabel* lineWords_ = nullptr;
    int lineMove_ = -1;  // the move whose line is shown, -1 none
    int lineStep_ = 0;   // the attacker's moves of it shown, from 1
};

}  // namespace talveno
