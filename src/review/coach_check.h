// The coach's look at one move of the player while the game goes on: a
// quick check, on the worker, of whether the move lets the other side win by
// force or lets a forced win of the player's go. Two short searches, the
// position after the move first; only proofs make a warning.
#pragma once

#include <atomic>
#include <cstdint>

#include "review/game_review.h"
#include "search/search.h"

namespace talveno::review {

enum class CoachWarning : uint8_t {
    None,
    LetsWin,    // the other side now wins by force, and the position before was not lost
    MissedWin,  // the player had a forced win before the move and no longer has one
};

struct CoachCheck {
    CoachWarning warning = CoachWarning::None;
    int winIn = -1;  // LetsWin: the other side's moves to its five; MissedWin: the player's, before the move
    int betterColumn = 0, betterRow = 0;  // a move that wins or holds instead, when the search names one
};

// The time the whole check may take, both searches together.
inline constexpr uint32_t kCoachCheckMs = 300;

// Checks the last move of `moves` (the player's) on `engine` within
// `timeMs`. Returns false, with no warning, when there is no such move or
// the check was cancelled. Allocates nothing, throws nothing.
bool CheckPlayerMove(const GameMoves& moves, search::Engine& engine, CoachCheck& check,
                     uint32_t timeMs = kCoachCheckMs, const std::atomic<bool>* cancel = nullptr);

}  // namespace talveno::review
