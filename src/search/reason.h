// The words that explain a chosen move: "Master: block four",
// "Master: win in 7 moves", "Master: build (+35)".
#pragma once

#include <cstdint>

namespace talveno::search {

struct MoveFacts {
    bool five = false;        // the move completes a five
    int winIn = -1;           // the mover's moves to a forced five, or -1
    bool blocksFour = false;  // the opponent had a five to complete here
    bool stopsThree = false;  // the opponent could make an open four, and this answers it
    uint8_t ownLevel = 0;     // ThreatLevel the move makes
    uint8_t oppLevel = 0;     // ThreatLevel the opponent would have made here
    int score = 0;
};

// Writes at most 63 characters and the terminating NUL.
void DescribeMove(const MoveFacts& facts, char (&reason)[64]);

}  // namespace talveno::search
