// Master's answers on a thread of their own, so that a think of seconds
// leaves the window live. The thread works on a copy of the Game; the
// decided copy comes back to the window's thread through a queued call and
// goes to the turn cycle there, so the one Game is only ever touched by the
// window's thread.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "play/play_controller.h"

namespace talveno {

namespace search {
class Engine;
}

struct Game;

class MasterThinker : public QObject, public AnswerRunner {
    Q_OBJECT

public:
    // `engine` is used by the thread while a think runs and must outlive this.
    MasterThinker(search::Engine& engine, QObject* parent = nullptr);
    ~MasterThinker() override;

    void setMilliseconds(uint32_t milliseconds) { milliseconds_ = milliseconds; }
    uint32_t milliseconds() const { return milliseconds_; }

    // AnswerRunner
    void Start(const Game& position) override;
    // Sets the stop flag and waits for the thread: the search checks it
    // often, so this takes a few milliseconds at most.
    void Stop() override;

    // The position decided by the last think, valid after `decided`.
    const Game& position() const { return *position_; }

signals:
    void started();
    void decided();

private:
    void join();

    search::Engine& engine_;
    uint32_t milliseconds_;
    std::unique_ptr<Game> position_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    // Counts the thinks, so that a result queued before a Stop is dropped.
    uint64_t generation_ = 0;
};

}  // namespace talveno
