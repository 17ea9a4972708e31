// What the search found about its chosen move, as a reason::Reason: the
// kind of move, the threat it makes, a proven win's length, the standing.
#pragma once

#include <cstdint>

#include "reason/reason.h"

namespace talveno::search {

struct MoveFacts {
    bool five = false;          // the move completes a five
    int winIn = -1;             // the mover's moves to a forced five, or -1
    bool lost = false;          // the opponent's five is forced whatever the mover plays
    bool blocksFour = false;    // the opponent had a five to complete here
    bool stopsThree = false;    // the opponent could make an open four, and this answers it
    bool stopsThreats = false;  // the opponent would win by threats after most other moves
    uint8_t ownLevel = 0;       // ThreatLevel the move makes
    uint8_t oppLevel = 0;       // ThreatLevel the opponent would have made here
    int score = 0;
};

// The first kind that fits, strongest first: a proven win says how long it
// takes; otherwise a defence is named before an attack, and the threat the
// move makes is kept beside it. A move of no tactical kind says where the
// mover stands instead of a bare score.
reason::Reason ReasonOf(const MoveFacts& facts);

// Where an unproven score leaves the side it belongs to, as a standing of
// reason::Reason: 0 even, 1..3 slightly ahead to well ahead, -1..-3 behind.
int StandingOf(int score);

}  // namespace talveno::search
