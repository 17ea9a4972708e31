/*
 * Runs one think at a time on a std::thread. Start ends any earlier think, copies the position and
 * launches the search; the thread's last act is to queue a call that joins it and emits decided.
 * Stop moves generation_ on, so a call already queued finds its number stale and does nothing.
 */
#include "ui/window/master_thinker.h"

#include <QMetaObject>

#include "game/game.h"
#include "master/master_move.h"

namespace talveno {

MasterThinker::MasterThinker(search::Engine& engine, QObject* parent)
    : QObject(parent), engine_(engine), milliseconds_(kMasterMoveMilliseconds), position_(std::make_unique<Game>()) {}

MasterThinker::~MasterThinker() { Stop(); }

void MasterThinker::Start(const Game& position) {
    // The old thread must be joined before position_ and stop_ are reused; assigning over a
    // joinable std::thread would also terminate the program.
    Stop();
    *position_ = position;
    stop_.store(false);
    const uint64_t generation = ++generation_;
    const search::Limits limits = MasterMoveLimits(milliseconds_);
    thread_ = std::thread([this, generation, limits] {
        ChooseMasterMove(*position_, engine_, limits, nullptr, &stop_);
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation != generation_) return;
                join();
                emit decided();
            },
            Qt::QueuedConnection);
    });
    emit started();
}

void MasterThinker::Stop() {
    ++generation_;
    stop_.store(true);
    join();
}

void MasterThinker::join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace talveno
