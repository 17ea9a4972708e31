// What runs away from the turn cycle, so that seconds of searching leave the
// window live: Master's answer, the hint, the review of a game, the coach's
// check of the player's move and the judging of a practice answer. Play says
// what runs and what follows it; the window runs it with its toolkit's threads, the
// tests run it when they choose.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace talveno {

enum class Job : uint8_t { Answer, Hint, Review, Coach, Practice };
inline constexpr int kJobKinds = static_cast<int>(Job::Practice) + 1;

class Worker {
public:
    virtual ~Worker() = default;
    // Runs `work` on another thread; once it has returned, `done` runs on the
    // thread of the turn cycle. One job of each kind at a time: the caller
    // waits for the last before it starts the next.
    virtual void Run(Job job, std::function<void()> work, std::function<void()> done) = 0;
    // Called from within `work`: `note` runs soon on the turn cycle's thread.
    virtual void Post(std::function<void()> note) = 0;
    // Returns once the job of that kind has returned; its `done` never runs.
    virtual void Wait(Job job) = 0;
};

// Without a worker a job runs in place, blocking the caller: `work`, then `done`.
inline void RunJob(Worker* worker, Job job, std::function<void()> work, std::function<void()> done) {
    if (worker != nullptr) {
        worker->Run(job, std::move(work), std::move(done));
    } else {
        work();
        done();
    }
}

inline void WaitForJob(Worker* worker, Job job) {
    if (worker != nullptr) worker->Wait(job);
}

}  // namespace talveno
