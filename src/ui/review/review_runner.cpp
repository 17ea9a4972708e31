/*
 * Runs one review at a time on a worker thread and hands its progress and end back to the thread
 * this object lives on. running_ is a plain bool because only that thread touches it; cancel_ is
 * atomic because the worker is given its address.
 */
#include "ui/review/review_runner.h"

#include <QMetaObject>

#include "game/game.h"
#include "search/search.h"

namespace talveno {

ReviewRunner::ReviewRunner(QObject* parent)
    : QObject(parent), moves_(std::make_unique<review::GameMoves>()), review_(std::make_unique<review::GameReview>()) {}

ReviewRunner::~ReviewRunner() {
    cancel_.store(true);
    if (thread_.joinable()) thread_.join();
}

bool ReviewRunner::start(const Game& game, review::ReviewLimits limits) {
    if (running_) return false;
    if (!review::GameMovesOf(game, *moves_) || moves_->count < 1) return false;
    // The engine's table is large: made for the first review, then kept.
    if (!engine_) engine_ = std::make_unique<search::Engine>();
    if (thread_.joinable()) thread_.join();
    // Cleared only once the earlier thread is joined, so that thread cannot miss its cancel.
    cancel_.store(false);
    running_ = true;
    thread_ = std::thread([this, limits] {
        const auto report = [this](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progress(done, total); }, Qt::QueuedConnection);
        };
        review::ReviewGame(*moves_, *engine_, limits, *review_, report, &cancel_);
        const bool complete = review_->complete;
        QMetaObject::invokeMethod(
            this,
            [this, complete] {
                if (thread_.joinable()) thread_.join();
                // Cleared before the signal, so a slot on finished may call start at once.
                running_ = false;
                emit finished(complete);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void ReviewRunner::cancel() {
    if (running_) cancel_.store(true);
}

}  // namespace talveno
