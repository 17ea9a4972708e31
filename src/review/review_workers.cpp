#include "review/review_workers.h"

#include <new>
#include <system_error>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace talveno::review {

namespace {

// More engines than this would only share the cores and the memory thinner.
constexpr int kMostWorkers = 64;
// How much lower the review's own threads run than the program's others.
[[maybe_unused]] constexpr int kBackgroundNice = 5;
// By default, at most this many: each engine's table takes 16 MiB.
constexpr int kMostDefaultWorkers = 8;

}  // namespace

int DefaultWorkerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    const int count = cores > 1 ? static_cast<int>(cores) - 1 : 1;
    return count < kMostDefaultWorkers ? count : kMostDefaultWorkers;
}

ReviewWorkers::ReviewWorkers(int count, size_t hashBytes) {
    if (count < 1) count = 1;
    if (count > kMostWorkers) count = kMostWorkers;
    engines_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<search::Engine> engine(new (std::nothrow) search::Engine(hashBytes));
        if (!engine || engine->Size() == 0) break;
        engines_.push_back(std::move(engine));
    }
    // The first engine is the caller's; a review needs at least that one.
    if (engines_.empty()) engines_.push_back(std::make_unique<search::Engine>(hashBytes));
    threads_.reserve(engines_.size() - 1);
    for (size_t i = 1; i < engines_.size(); ++i) {
        try {
            threads_.emplace_back([this, i] { Work(static_cast<int>(i)); });
        } catch (const std::system_error&) {
            // No more threads on this machine: the engines that have one are enough.
            engines_.resize(i);
            break;
        }
    }
}

ReviewWorkers::~ReviewWorkers() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ReviewWorkers::TakeTasks(search::Engine& engine) {
    for (int task = next_.fetch_add(1); task < tasks_; task = next_.fetch_add(1)) call_(context_, task, engine);
}

void ReviewWorkers::Run(int tasks, Call call, void* context) {
    if (tasks <= 0) return;
    if (threads_.empty() || tasks == 1) {
        for (int task = 0; task < tasks; ++task) call(context, task, *engines_[0]);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        call_ = call;
        context_ = context;
        tasks_ = tasks;
        next_.store(0);
        working_ = static_cast<int>(threads_.size());
        ++batch_;
    }
    wake_.notify_all();
    TakeTasks(*engines_[0]);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return working_ == 0; });
}

void ReviewWorkers::Work(int worker) {
#ifdef __linux__
    // A review is background work: the window's own thread comes first.
    // On Linux a thread's nice value is its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kBackgroundNice);
#endif
    uint64_t seen = 0;
    search::Engine& engine = *engines_[static_cast<size_t>(worker)];
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this, seen] { return quit_ || batch_ != seen; });
            if (quit_) return;
            seen = batch_;
        }
        TakeTasks(engine);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            --working_;
        }
        done_.notify_all();
    }
}

}  // namespace talveno::review
