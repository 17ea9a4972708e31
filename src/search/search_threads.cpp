#include "search/search_threads.h"

#include <algorithm>
#include <new>

namespace talveno::search {

SearchThreads::~SearchThreads() { Resize(0); }

bool SearchThreads::Resize(int helpers) {
    WaitIdle();
    if (helpers < 0) helpers = 0;
    if (helpers > kMaxThreads - 1) helpers = kMaxThreads - 1;
    if (helpers < count_) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (int i = 0; i < count_; ++i) helpers_[i]->thread.join();
        for (int i = 0; i < count_; ++i) helpers_[i].reset();
        count_ = 0;
        quit_ = false;
    }
    while (count_ < helpers) {
        std::unique_ptr<Helper> helper(new (std::nothrow) Helper(table_));
        if (!helper) return false;
        Helper& made = *helper;
        const int index = count_;
        // Threads that cannot be had are simply fewer helpers; a thread's
        // start is the one place here that may throw.
        // A new helper waits for the next search, not one already over.
        const uint64_t current = job_;
        try {
            made.thread = std::thread([this, &made, index, current] { Work(made, index, current); });
        } catch (...) {
            return false;
        }
        helpers_[count_++] = std::move(helper);
    }
    return true;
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
            // The first move stays first: it sets the bound the others are
            // searched against. The rest start at this helper's share of them.
            std::copy(moves, moves + moveCount, helper.moves);
            if (moveCount > 2) {
                const int start = 1 + (i + 1) * (moveCount - 1) / (count_ + 1);
                std::rotate(helper.moves + 1, helper.moves + start, helper.moves + moveCount);
            }
            helper.searcher.TakeRootMoves(helper.moves, moveCount);
        }
        side_ = side;
        timeMs_ = timeMs;
        maxDepth_ = maxDepth;
        stop_.store(false, std::memory_order_relaxed);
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

void SearchThreads::Work(Helper& helper, int index, uint64_t seen) {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this, seen] { return quit_ || job_ != seen; });
            if (quit_) return;
            seen = job_;
        }
        helper.outcome = helper.searcher.Help(side_, timeMs_, maxDepth_, index + 1, &stop_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            --running_;
        }
        done_.notify_all();
    }
}

}  // namespace talveno::search
