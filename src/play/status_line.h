// What the status line says, as data: the game's own text (the computer's
// reason or an outcome, in the core's English) or one of the states the
// window words itself. The play session keeps the line shown, so that a
// think, a hint or a review can put back what was there before them.
#pragma once

#include <cstdint>

namespace talveno {

enum class StatusState : uint8_t {
    Reason,           // `text`: the computer's reason or an outcome
    Thinking,         // Master is thinking
    Hint,             // `text`: "Hint: G7, block four" or "Hint: no move to suggest"
    ReviewProgress,   // `move` of `moves` judged
    ReviewChecking,   // every position judged; the longer checks of the mistakes
    ReviewDone,
    ReviewCancelled,
    NothingToReview,
};

struct StatusLine {
    StatusState state = StatusState::Reason;
    char text[64] = {};
    int move = 0;
    int moves = 0;
};

}  // namespace talveno
