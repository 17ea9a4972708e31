// Master: a searching computer player for five-in-a-row on square boards of
// 5 to 20 cells. No Qt, no exceptions; every byte it needs is allocated when
// the Engine is made (or resized), never while it thinks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "reason/reason.h"

namespace talveno::search {

inline constexpr int kMinBoardSize = 5;
inline constexpr int kMaxBoardSize = 20;

// Scores at or beyond +-kProvenScore are proven: a five is forced
// (kWinScore - plies to it) or cannot be stopped (the negative).
inline constexpr int kWinScore = 30000;
inline constexpr int kProvenScore = kWinScore - 1000;
inline constexpr bool IsProvenWin(int score) { return score >= kProvenScore; }
inline constexpr bool IsProvenLoss(int score) { return score <= -kProvenScore; }

// Freestyle: five or more in a row wins. ExactlyFive: six or more wins for nobody.
enum class Rule : uint8_t { Freestyle, ExactlyFive };
enum class Stone : uint8_t { Empty = 0, Black = 1, White = 2 };

struct Limits {
    uint32_t timeMs = 0;  // budget for this move, 0 = none; the search never runs past it
    uint64_t nodes = 0;   // node budget, 0 = none; with nodes and no time the result is deterministic
    uint64_t seed = 0;    // varies the choice among equal moves; same seed + same nodes => same move
    int depth = 0;        // deepest iteration in plies, 0 = none (with no limit at all: kDefaultDepth)
};
inline constexpr int kDefaultDepth = 8;

inline constexpr int kMaxSearchThreads = 64;
// What each search thread beyond the first needs: its board, move lists and
// statistics, and the part of its stack a search touches; with room to spare.
inline constexpr size_t kThreadBytes = size_t{2} << 20;

struct Result {
    int x = -1, y = -1;  // 0-based column and row of the chosen move (-1 if the board is full)
    int depth = 0;       // deepest completed iteration
    uint64_t nodes = 0;
    int score = 0;   // from the mover's side, centi-stone-ish units; large = won
    int winIn = -1;  // moves of the mover until its five when a forced win is proven, else -1
    uint32_t elapsedMs = 0;
    uint32_t threatCheckUs = 0;  // of that, the root's looks for threat wins, its own and the opponent's
    reason::Reason reason{};  // what the move is, from the mover's side; worded by reason/reason_words.h
};

class SearchState;

class Engine {
public:
    // Allocates everything here: the board, the move lists and a table of
    // `hashBytes` (halved until it can be had, down to 1 MiB). A fresh engine
    // holds an empty 15 x 15 freestyle board. A `hashBytes` of 0 makes a
    // token table, for callers that size it with ResizeHash before searching.
    explicit Engine(size_t hashBytes = size_t{16} << 20);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Between searches only. The old table is freed before the new one is
    // made; false leaves an empty table of the old size.
    bool ResizeHash(size_t bytes);
    // Between searches only: the threads a timed search runs on (1 to
    // kMaxSearchThreads, the caller's included), sharing the table. Each
    // thread beyond the first brings its own board and move lists (about
    // kThreadBytes). False when not all could be had: as many as could are
    // kept. A search limited by nodes always runs on one thread, so that it
    // repeats exactly. With `yieldToOthers` the threads beyond the caller's
    // run at a lower priority than other work of the machine (where the
    // system allows it): a window thinking on all its cores stays live.
    bool SetThreads(int count, bool yieldToOthers = false);
    int Threads() const;
    // Between searches. With `keep`, each search not limited by nodes reads
    // what the earlier ones stored in the table, as the moves of one game
    // against the clock want: the position after the opponent's answer was
    // already searched two plies deep in the last move's search. The oldest
    // entries are overwritten first. A node-limited search still starts from
    // a clean table, so that it repeats exactly. Off in a new Engine.
    void KeepTable(bool keep);
    // Between searches: the next search starts from a clean table, as at
    // the start of another game.
    void ClearHash();
    // An empty board; false (and nothing changed) if size is outside 5..20.
    // Another size or rule also clears the table: the hash covers the
    // stones alone, and the same stones are then another position.
    bool NewGame(int size, Rule rule);
    bool Place(int x, int y, Stone stone);  // false if off the board, occupied or Empty
    bool Remove(int x, int y);              // false if off the board or empty
    Stone At(int x, int y) const;           // Empty off the board
    int Size() const;
    Rule GetRule() const;

    // The best move for `side`. Returns when a limit is reached or *stop becomes
    // true (both looked at every 64 nodes); the best move found so far is always
    // returned, a legal one whenever a cell is empty. A five is always taken; a
    // lost position gets the longest defence. Unless the table is kept
    // (KeepTable), nothing of an earlier search is used, so the result
    // depends only on the position, `side` and `limits`; a search limited by
    // nodes never uses one.
    // One Think at a time per Engine; `stop` may be set from another thread.
    Result Think(Stone side, const Limits& limits, const std::atomic<bool>* stop = nullptr);

private:
    std::unique_ptr<SearchState> state_;
};

}  // namespace talveno::search
