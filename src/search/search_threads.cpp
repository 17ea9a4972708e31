#include "search/search_threads.h"

#include <algorithm>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace talveno::search {

SearchThreads::~SearchThreads() { Resize(0); }

bool SearchThreads::Resize(int helpers, bool yield) {
    WaitIdle();
    if (helpers < 0) helpers = 0;
    if (helpers > kMaxThreads - 1) helpers = kMaxThreads - 1;
    // A thread's priority is set as it starts: another priority makes them anew.
    if (helpers < count_ || yield != yield_) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (int i = 0; i < count_; ++i) helpers_[i]->thread.join();
        for (int i = 0; i < count_; ++i) helpers_[i].reset();
        count_ = 0;
        started_ = 0;
        quit_ = false;
    }
    yield_ = yield;
    bool made = true;
    while (count_ < helpers) {
        std::unique_ptr<Helper> helper(new (std::nothrow) Helper(table_));
        if (!helper) {
            made = false;
            break;
        }
        Helper& fresh = *helper;
        // Its move lists touched once here, between searches: a search then
        // takes no page faults, which on a busy machine hold up every
        // thread of the process that needs memory meanwhile.
        std::memset(static_cast<void*>(fresh.context.arena.At(0)), 0, sizeof(ScanMove) * MoveArena::kCapacity);
        const int index = count_;
        // Threads that cannot be had are simply fewer helpers; a thread's
        // start is the one place here that may throw.
        // A new helper waits for the next search, not one already over.
        const uint64_t current = job_;
        try {
            fresh.thread = std::thread([this, &fresh, index, current] { Work(fresh, index, current); });
        } catch (...) {
            made = false;
            break;
        }
        helpers_[count_++] = std::move(helper);
    }
    // Each at its priority before the first search: a busy machine may not
    // run a new thread for a while.
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return started_ == count_; });
    return made;
}

void SearchThreads::Start(const Board& board, int side, const RootMove* moves, int moveCount, uint32_t timeMs,
                          int maxDepth) {
    if (count_ == 0) return;
    WaitIdle();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Copies: the caller goes on changing its own board and moves.
        for (int i = 0; i < count_; ++i) {
            Helper& helper = *helpers_[i];
            helper.context.board = board;
            std::copy(moves, moves + moveCount, helper.moves);
            const int start = (i + 1) * moveCount / (count_ + 1);
            std::rotate(helper.moves, helper.moves + start, helper.moves + moveCount);
            helper.searcher.TakeRootMoves(helper.moves, moveCount);
        }
        side_ = side;
        timeMs_ = timeMs;
        maxDepth_ = maxDepth;
        stop_.store(false, std::memory_order_relaxed);
        depths_.Reset(count_ + 1);
        running_ = count_;
        ++job_;
    }
    wake_.notify_all();
}

bool SearchThreads::Stop(std::chrono::steady_clock::time_point latest) {
    if (count_ == 0) return true;
    stop_.store(true, std::memory_order_relaxed);
    std::unique_lock<std::mutex> lock(mutex_);
    return done_.wait_until(lock, latest, [this] { return running_ == 0; });
}

bool SearchThreads::WaitIdle(std::chrono::steady_clock::time_point latest) {
    stop_.store(true, std::memory_order_relaxed);
    std::unique_lock<std::mutex> lock(mutex_);
    const auto idle = [this] { return running_ == 0; };
    if (latest == std::chrono::steady_clock::time_point::max()) {
        done_.wait(lock, idle);
        return true;
    }
    return done_.wait_until(lock, latest, idle);
}

// On Linux a thread has a priority of its own: five steps below the
// process's leaves the processor to a window's thread whenever it wakes.
void SearchThreads::Work(Helper& helper, int index, uint64_t seen) {
#ifdef __linux__
    if (yield_) {
        const id_t thread = static_cast<id_t>(syscall(SYS_gettid));
        setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + 5);
    }
#endif
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++started_;
    }
    done_.notify_all();
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this, seen] { return quit_ || job_ != seen; });
            if (quit_) return;
            seen = job_;
        }
        helper.outcome = helper.searcher.Help(side_, timeMs_, maxDepth_, index + 1, &depths_, &stop_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            --running_;
        }
        done_.notify_all();
    }
}

}  // namespace talveno::search
