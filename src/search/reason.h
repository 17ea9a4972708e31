// The words that explain a chosen move: "Master: block four",
// "Master: win in 7 moves", "Master: build, slightly ahead".
#pragma once

#include <cstdint>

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

// Writes at most 63 characters and the terminating NUL. A move with no
// tactical word says where the mover stands instead of a bare score.
void DescribeMove(const MoveFacts& facts, char (&reason)[64]);

// The start of every reason that only builds up: "Master: build, ahead".
inline constexpr const char* kBuildReason = "Master: build";

// Where an unproven score leaves the side it belongs to, in words a player
// reads: "even", "slightly ahead", "ahead", "well ahead", "slightly behind",
// "behind", "well behind".
const char* StandingWords(int score);

}  // namespace talveno::search
