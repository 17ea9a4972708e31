// The helper threads of a parallel search ("lazy SMP"): each searches the
// same root moves on its own copy of the board, with its own move lists and
// move-ordering statistics, and they share only the table. What one thread
// stores steers the others, so together they reach deeper than one alone.
// Each helper takes the root moves after the first in another order, so that
// the threads begin an iteration on different moves and find each other's
// results in the table instead of all searching the same ones at once.
// A helper passes over a depth that half the threads already search, so
// that they spread over two iterations instead of repeating one together,
// and the move played is the one of the thread that saw furthest.
// The threads are made by Resize, between searches; a search starts them,
// lets them run and stops them without allocating anything. A search never
// waits past its deadline for a helper the machine has not yet run again:
// that one finishes on its own, and the next search, Resize or the table's
// resizing wait for it first.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "search/search_context.h"
#include "search/searcher.h"

namespace talveno::search {

inline constexpr int kMaxThreads = kMaxSearchThreads;

// What a helper reached by the time it was stopped.
struct HelperOutcome {
    int depth = 0;  // deepest completed iteration
    int cell = -1;
    int score = 0;
    uint64_t nodes = 0;
};

// Whether a thread that reached `depth` with `score` knows better than one
// that reached `thanDepth` with `thanScore`: a proven win first (the shorter
// the better), then the deeper completed iteration, then the better score.
inline bool KnowsBetter(int depth, int score, int thanDepth, int thanScore) {
    const bool wins = score >= kProvenScore;
    const bool thanWins = thanScore >= kProvenScore;
    if (wins != thanWins) return wins;
    if (wins) return score > thanScore;
    if (depth != thanDepth) return depth > thanDepth;
    return score > thanScore;
}

// How many threads search each depth of the iterative deepening right now.
// The counts are the only writes the threads share besides the table's,
// one pair an iteration.
class DepthShare {
public:
    static constexpr int kDepths = kMaxPly / 2 + 1;

    // Between searches, for `threads` threads in all.
    void Reset(int threads) {
        threads_ = threads;
        for (std::atomic<int>& count : counts_) count.store(0, std::memory_order_relaxed);
    }
    // Half the threads or more are on `depth` already.
    bool Crowded(int depth) const { return 2 * counts_[Slot(depth)].load(std::memory_order_relaxed) >= threads_; }
    void Enter(int depth) { counts_[Slot(depth)].fetch_add(1, std::memory_order_relaxed); }
    void Leave(int depth) { counts_[Slot(depth)].fetch_sub(1, std::memory_order_relaxed); }

private:
    static int Slot(int depth) { return depth < 0 ? 0 : depth >= kDepths ? kDepths - 1 : depth; }
    std::atomic<int> counts_[kDepths] = {};
    int threads_ = 1;
};

class SearchThreads {
public:
    explicit SearchThreads(TranspositionTable& table) : table_(table) {}
    ~SearchThreads();
    SearchThreads(const SearchThreads&) = delete;
    SearchThreads& operator=(const SearchThreads&) = delete;

    // `helpers` threads besides the caller's (0 .. kMaxThreads - 1), at a
    // lower priority when `yield`; false if they could not all be made,
    // leaving as many as were.
    bool Resize(int helpers, bool yield = false);
    int Helpers() const { return count_; }

    // Every helper searches `side`'s root moves from `board` until Stop or
    // the budget of `timeMs` runs out.
    void Start(const Board& board, int side, const RootMove* moves, int moveCount, uint32_t timeMs, int maxDepth);
    // Stops the helpers and waits until each has left its search, but not
    // past `latest`; true when they all have (their outcomes are then ready).
    bool Stop(std::chrono::steady_clock::time_point latest);
    // Stops any helper still searching and waits until none is, but not past
    // `latest`; true when none is.
    bool WaitIdle(std::chrono::steady_clock::time_point latest = std::chrono::steady_clock::time_point::max());
    const HelperOutcome& Outcome(int helper) const { return helpers_[helper]->outcome; }
    // The depths the threads of the running search are on; the caller's
    // thread enters its own too.
    DepthShare& Depths() { return depths_; }

private:
    struct Helper {
        explicit Helper(TranspositionTable& table) : context{table}, searcher(context) {}
        SearchContext context;
        Searcher searcher;
        RootMove moves[kMaxStones];  // the root moves in this helper's order, before it takes them
        HelperOutcome outcome;
        std::thread thread;
    };
    void Work(Helper& helper, int index, uint64_t seen);

    TranspositionTable& table_;
    DepthShare depths_;
    std::unique_ptr<Helper> helpers_[kMaxThreads];
    int count_ = 0;
    bool yield_ = false;  // the helpers run at a lower priority

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    uint64_t job_ = 0;  // numbers the searches; a change starts the helpers
    int running_ = 0;
    int started_ = 0;  // helpers that have set their priority
    bool quit_ = false;
    std::atomic<bool> stop_{false};
    // The search every helper runs next.
    int side_ = 0;
    uint32_t timeMs_ = 0;
    int maxDepth_ = 0;
};

}  // namespace talveno::search
