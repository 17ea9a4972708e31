// The helper threads of a parallel search ("lazy SMP"): each searches the
// same root moves on its own copy of the board, with its own move lists and
// move-ordering statistics, and they share only the table. What one thread
// stores steers the others, so together they reach deeper than one alone.
// Each helper takes the root moves after the first in another order, so that
// the threads begin an iteration on different moves and find each other's
// results in the table instead of all searching the same ones at once.
// The threads are made by Resize, between searches; a search starts them,
// lets them run and stops them without allocating anything. A search never
// waits past its deadline for a helper the machine has not yet run again:
// that one finishes on its own, and the next search, Resize or the table's
// resizing wait for it first.
#pragma once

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

class SearchThreads {
public:
    explicit SearchThreads(TranspositionTable& table) : table_(table) {}
    ~SearchThreads();
    SearchThreads(const SearchThreads&) = delete;
    SearchThreads& operator=(const SearchThreads&) = delete;

    // `helpers` threads besides the caller's (0 .. kMaxThreads - 1); false if
    // they could not all be made, leaving as many as were.
    bool Resize(int helpers);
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
    std::unique_ptr<Helper> helpers_[kMaxThreads];
    int count_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    uint64_t job_ = 0;  // numbers the searches; a change starts the helpers
    int running_ = 0;
    bool quit_ = false;
    std::atomic<bool> stop_{false};
    // The search every helper runs next.
    int side_ = 0;
    uint32_t timeMs_ = 0;
    int maxDepth_ = 0;
};

}  // namespace talveno::search
