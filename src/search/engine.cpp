/*
 * Holds the engine's public calls over one private state: a context with the board and the table,
 * the searcher working on that context, and the helper threads sharing its table. Each call first
 * checks the state, which is null when its allocation failed, and then does nothing or returns a
 * plain default. Callers set up a position with NewGame, Place and Remove, and Think searches it
 * for the side given.
 */
#include <algorithm>
#include <new>

#include "search/search.h"
#include "search/search_context.h"
#include "search/search_threads.h"
#include "search/searcher.h"

namespace talveno::search {

class SearchState {
public:
    // Declared first because the two members below are built from references to it; it is also
    // destroyed last, after the threads that use its table.
    SearchContext context;
    Searcher searcher{context};
    SearchThreads threads{context.table};
};

namespace {

constexpr int kDefaultSize = 15;
constexpr size_t kSmallestHash = size_t{1} << 20;

}  // namespace

// Falls back to smaller tables when the requested one cannot be had.
Engine::Engine(size_t hashBytes) : state_(new (std::nothrow) SearchState) {
    if (!state_) return;
    state_->context.board.Reset(kDefaultSize, Rule::Freestyle);
    // Halves until a size fits or the one that failed was no more than 1 MiB: 3 MiB is followed by
    // 1.5 MiB and 0.75 MiB, then no more.
    size_t bytes = hashBytes;
    while (!state_->context.table.Allocate(bytes) && bytes > kSmallestHash) bytes /= 2;
}

Engine::~Engine() = default;

bool Engine::ResizeHash(size_t bytes) {
    if (!state_) return false;
    state_->threads.WaitIdle();  // a helper may still be finishing the last search in the table
    return state_->context.table.Allocate(bytes);
}

bool Engine::SetThreads(int count, bool yieldToOthers) {
    if (!state_) return false;
    // The count includes the searcher itself: 4 asks for 3 helpers, and 0 is raised to 1, which
    // asks for none.
    const bool made = state_->threads.Resize(std::clamp(count, 1, kMaxThreads) - 1, yieldToOthers);
    state_->searcher.UseThreads(state_->threads.Helpers() > 0 ? &state_->threads : nullptr);
    return made;
}

int Engine::Threads() const { return state_ ? state_->threads.Helpers() + 1 : 1; }

void Engine::KeepTable(bool keep) {
    if (state_) state_->searcher.KeepTable(keep);
}

void Engine::ClearHash() {
    if (state_) state_->context.table.Forget();
}

bool Engine::NewGame(int size, Rule rule) {
    if (!state_ || size < kMinBoardSize || size > kMaxBoardSize) return false;
    if (rule != Rule::Freestyle && rule != Rule::ExactlyFive) return false;
    // Compared before Reset overwrites the old size and rule; a new game with both unchanged keeps
    // the table's entries.
    if (size != state_->context.board.Size() || rule != state_->context.board.GetRule()) ClearHash();
    state_->context.board.Reset(size, rule);
    return true;
}

bool Engine::Place(int x, int y, Stone stone) {
    if (!state_ || stone == Stone::Empty) return false;
    Board& board = state_->context.board;
    if (!board.Contains(x, y) || !board.IsEmpty(board.Index(x, y))) return false;
    // Put rather than Play, since Remove may take stones off in any order.
    board.Put(board.Index(x, y), static_cast<int>(stone));
    return true;
}

bool Engine::Remove(int x, int y) {
    if (!state_) return false;
    Board& board = state_->context.board;
    if (!board.Contains(x, y) || board.IsEmpty(board.Index(x, y))) return false;
    board.Take(board.Index(x, y));
    return true;
}

Stone Engine::At(int x, int y) const {
    if (!state_) return Stone::Empty;
    const Board& board = state_->context.board;
    if (!board.Contains(x, y)) return Stone::Empty;
    return static_cast<Stone>(board.At(board.Index(x, y)));
}

int Engine::Size() const { return state_ ? state_->context.board.Size() : 0; }

Rule Engine::GetRule() const { return state_ ? state_->context.board.GetRule() : Rule::Freestyle; }

Result Engine::Think(Stone side, const Limits& limits, const std::atomic<bool>* stop) {
    if (!state_ || side == Stone::Empty || state_->context.table.Bytes() == 0) return Result{};
    return state_->searcher.Think(static_cast<int>(side), limits, stop);
}

}  // namespace talveno::search
