// The Review window: the chart of the player's winning chances, the turning
// points in words one per line, the summary, and "Try again from here" on
// the player's own mistakes and missed wins. Not modal: the board stays in
// use beside it. It shows and asks; the main window shows positions on the
// board and takes the game back. Each time it opens, the chart has the
// keyboard; under the chart stands the chosen move's sentence.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Show the position after move `index` (from 0) on the board.
    void showMove(int index);
    // Take the game back to the position before move `index`.
    void tryAgain(int index);

private:
    void chooseMove(int index);
    int listRowOf(int index) const;
    int rowOnEntry() const;
    void enterList();
    void updateTryAgain();

    std::unique_ptr<review::GameReview> review_;
    ReviewChart* chart_ = nullptr;
    QLabel* chosen_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* tryAgain_ = nullptr;
};

}  // namespace talveno
