// A game's review on a thread of its own, with an engine of its own, so the
// window stays live for the seconds it takes. The thread works on a copy of
// the moves; progress and the end come back to the window's thread as
// queued signals, and the review is read there only once it has ended.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "review/game_review.h"

namespace talveno {

struct Game;

namespace search {
class Engine;
}

class ReviewRunner : public QObject {
    Q_OBJECT

public:
    explicit ReviewRunner(QObject* parent = nullptr);
    // Cancels a review under way and waits for its thread.
    ~ReviewRunner() override;

    // Starts reviewing the game's moves; false when one is under way or the
    // game has no move that names a cell.
    bool start(const Game& game, review::ReviewLimits limits = {});
    // Stops the review under way; `finished(false)` follows.
    void cancel();
    bool running() const { return running_; }

    // The last review, valid after `finished`.
    const review::GameReview& result() const { return *review_; }

signals:
    // Positions judged so far, on the window's thread.
    void progress(int done, int total);
    void finished(bool complete);

private:
    std::unique_ptr<search::Engine> engine_;
    std::unique_ptr<review::GameMoves> moves_;
    std::unique_ptr<review::GameReview> review_;
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
};

}  // namespace talveno
