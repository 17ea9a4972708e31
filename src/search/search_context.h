// Everything a search works with, allocated once with the Engine: the board,
// the table, the move lists and the limits.
#pragma once

#include <cstdint>

#include "search/board.h"
#include "search/move_scan.h"
#include "search/search_control.h"
#include "search/transposition_table.h"

namespace talveno::search {

// Mixed into the position's hash so that each kind of result has its own key.
inline constexpr uint64_t kSideToMoveKeys[3] = {0, 0x3C6EF372FE94F82Bull, 0xA54FF53A5F1D36F1ull};
inline constexpr uint64_t kVcfKeys[3] = {0, 0x510E527FADE682D1ull, 0x9B05688C2B3E6C1Full};
inline constexpr uint64_t kVctKeys[3] = {0, 0x1F83D9ABFB41BD6Bull, 0x5BE0CD19137E2179ull};
inline constexpr uint64_t kProofKeys[3] = {0, 0xCBBB9D5DC1059ED8ull, 0x629A292A367CD507ull};

// Scores: a five made `plies` plies from the root scores kWinScore - plies.
inline constexpr int kMaxPly = 120;

// A context has its own table, or shares another's: the helper threads of a
// parallel search all use the main context's.
struct SearchContext {
    SearchContext() = default;
    explicit SearchContext(TranspositionTable& shared) : table(shared) {}
    SearchContext(const SearchContext&) = delete;
    SearchContext& operator=(const SearchContext&) = delete;

    Board board;
    TranspositionTable ownTable;  // empty when the table is shared
    TranspositionTable& table = ownTable;
    MoveArena arena;
    SearchControl control;
};

// Releases the arena back to where it stood when made.
class ArenaMark {
public:
    explicit ArenaMark(MoveArena& arena) : arena_(arena), top_(arena.Top()) {}
    ~ArenaMark() { arena_.Release(top_); }
    ArenaMark(const ArenaMark&) = delete;
    ArenaMark& operator=(const ArenaMark&) = delete;

private:
    MoveArena& arena_;
    int top_;
};

}  // namespace talveno::search
