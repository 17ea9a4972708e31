// How long one move may think, from the limits the manager announced.
#pragma once

#include <cstdint>

namespace talveno::brain {

// When the manager never says: a pause a person at a terminal can bear.
inline constexpr int64_t kDefaultTurnMs = 5000;
// timeout_turn 0 asks for moves as fast as possible; the engine still needs a moment.
inline constexpr int64_t kFastestMoveMs = 5;
// Kept back from every turn for reading the command, starting the search,
// the engine's deadline check granularity and writing the answer.
inline constexpr int64_t kOverheadMs = 20;
// A move may use this share of what is left of the match (1 / kMovesToGo):
// the allowance shrinks as the clock runs down and never empties it.
inline constexpr int64_t kMovesToGo = 20;

struct TimeControl {
    int64_t turnMs = kDefaultTurnMs;  // timeout_turn; 0 = as fast as possible
    int64_t matchMs = 0;              // timeout_match; 0 = no limit
    int64_t leftMs = -1;              // time left in the match; -1 = unknown or unlimited
};

// The engine's budget for the next move in milliseconds, at least 1: inside
// the turn limit less the overhead, and at most a share of the match time left.
uint32_t MoveBudgetMs(const TimeControl& time);

}  // namespace talveno::brain
