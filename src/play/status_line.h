// What the status line says, as data: the game's own text (the computer's
// reason or an outcome, in the core's English) or one of the states the
// window words itself. The play session keeps the line shown, so that a
// think, a hint or a review can put back what was there before them.
#pragma once

#include <cstdint>

#include "reason/reason.h"

namespace talveno {

enum class StatusState : uint8_t {
    Reason,          // `said`, Master's reason, or else `text`: the ladder's reason or an outcome
    Thinking,        // Master is thinking
    Hint,            // `said` for the cell `column`, `row`, or else `text`: "Hint: no move to suggest"
    ReviewProgress,  // `move` of `moves` judged
    ReviewChecking,  // every position judged; the longer checks of the mistakes
    ReviewDone,
    ReviewCancelled,
    NothingToReview,
    CoachLetsWin,    // the player's move lets the computer win in `moves`; `column`, `row` a better move, or 0
    CoachMissedWin,  // the player had a win in `moves` before the move; `column`, `row` its first move, or 0
};

struct StatusLine {
    StatusState state = StatusState::Reason;
    reason::Reason said{};  // Kind::None unless the line is Master's
    int column = 0, row = 0;
    char text[reason::kCapacity] = {};  // in English, as the core wrote it
    int move = 0;
    int moves = 0;
};

}  // namespace talveno
