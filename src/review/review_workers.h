// The engines a review judges its positions with, each on a thread of its
// own: the positions of a game are independent, so a review on several cores
// takes a fraction of the time. Made once by the caller (the engines' tables
// and the threads are allocated here), then lent to one review at a time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "search/search.h"

namespace talveno::review {

// All cores but one, so that the machine stays usable; at least one, at
// most eight (each engine's table takes 16 MiB).
int DefaultWorkerCount();

class ReviewWorkers {
public:
    // `count` engines, at least one; the first searches on the thread that
    // calls ForEach, the others on threads started here. Fewer when a thread
    // cannot be started or an engine's table cannot be had.
    explicit ReviewWorkers(int count, size_t hashBytes = size_t{16} << 20);
    ~ReviewWorkers();
    ReviewWorkers(const ReviewWorkers&) = delete;
    ReviewWorkers& operator=(const ReviewWorkers&) = delete;

    int Count() const { return static_cast<int>(engines_.size()); }
    search::Engine& EngineAt(int index) { return *engines_[static_cast<size_t>(index)]; }

    // job(task, engine) for every task of 0..tasks-1, each on one engine;
    // returns when all are done. Tasks are taken in order, so a job that
    // depends only on its task gives the same results on any number of
    // engines. Allocates nothing.
    template <typename Job>
    void ForEach(int tasks, Job& job) {
        Run(tasks, [](void* context, int task, search::Engine& engine) { (*static_cast<Job*>(context))(task, engine); },
            &job);
    }

private:
    using Call = void (*)(void* context, int task, search::Engine& engine);
    void Run(int tasks, Call call, void* context);
    void TakeTasks(search::Engine& engine);
    void Work(int worker);

    std::vector<std::unique_ptr<search::Engine>> engines_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Call call_ = nullptr;
    void* context_ = nullptr;
    int tasks_ = 0;
    std::atomic<int> next_{0};
    int working_ = 0;         // threads still on the current batch
    uint64_t batch_ = 0;      // counts the batches, so that a thread takes each once
    bool quit_ = false;
};

}  // namespace talveno::review
