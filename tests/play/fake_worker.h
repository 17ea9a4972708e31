// A worker that keeps each job until the test runs it: the notes a job posts
// run within it, as they would soon after on the window's thread.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "play/worker.h"

namespace talveno::testing {

class FakeWorker : public Worker {
public:
    void Run(Job job, std::function<void()> work, std::function<void()> done) override {
        jobs.push_back({job, std::move(work), std::move(done)});
    }
    void Post(std::function<void()> note) override { note(); }
    void Wait(Job job) override {
        ++waits;
        for (auto& queued : jobs) {
            if (queued.job == job) queued.done = nullptr;
        }
    }
    // Runs the jobs waiting, in order; a job waited for still runs its work
    // (a thread would have), but not its end.
    void RunJobs() {
        while (!jobs.empty()) {
            Queued next = std::move(jobs.front());
            jobs.pop_front();
            next.work();
            if (next.done) next.done();
        }
    }

    struct Queued {
        Job job;
        std::function<void()> work;
        std::function<void()> done;
    };
    std::deque<Queued> jobs;
    int waits = 0;
};

}  // namespace talveno::testing
