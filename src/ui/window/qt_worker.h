// Play's background jobs on Qt's thread pool: each job runs through
// QtConcurrent::run, a QFutureWatcher brings its end back to the window's
// thread, and notes from within a job arrive there as queued calls.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>

#include "play/worker.h"

template <typename T>
class QFutureWatcher;

namespace talveno {

class QtWorker final : public QObject, public Worker {
    Q_OBJECT

public:
    explicit QtWorker(QObject* parent = nullptr);
    // Waits for every job still running.
    ~QtWorker() override;

    void Run(Job job, std::function<void()> work, std::function<void()> done) override;
    void Post(std::function<void()> note) override;
    void Wait(Job job) override;

private:
    struct Lane {
        QFutureWatcher<void>* watcher = nullptr;
        // Moves on with every Run and Wait: a job's end is delivered only
        // while its ticket is the lane's.
        uint64_t ticket = 0;
    };
    std::array<Lane, kJobKinds> lanes_;
};

}  // namespace talveno
