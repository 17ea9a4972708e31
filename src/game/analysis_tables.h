// The computer player's working tables, which the Game holds so that play
// never allocates: for each side and shape, the matches found on the board.
#pragma once

#include <cstddef>
#include <cstdint>

namespace talveno {

struct Game;

inline constexpr int kThreatTableSize = 50;
inline constexpr int kMaxEmptyCells = 9;

// A counted list of matches. Entries are numbered 1..count, so entry n lives
// in slot n - 1 of each array; use the Entry* helpers rather than raw slots.
struct ThreatTable {
    int32_t playColumn[kThreatTableSize];
    int32_t playRow[kThreatTableSize];
    int32_t count;
    int32_t emptyColumn[kThreatTableSize][kMaxEmptyCells];
    int32_t emptyRow[kThreatTableSize][kMaxEmptyCells];
    int32_t emptyCount[kThreatTableSize];
};

// Corners of the placements behind the computerFour entries, same numbering.
struct FourCorners {
    int32_t column[kThreatTableSize];
    int32_t row[kThreatTableSize];
};

struct AnalysisTables {
    ThreatTable playerMate2;
    ThreatTable playerFour;
    ThreatTable playerMate2Near;
    ThreatTable playerFourNear;
    ThreatTable computerMate2;
    ThreatTable computerFour;
    ThreatTable computerMate2Near;
    ThreatTable computerFourNear;
    ThreatTable computerMate3;
    ThreatTable computerMate3Near;
    ThreatTable playerMate3;
    ThreatTable playerMate3Near;
    FourCorners fourCorners;
};
static_assert(offsetof(ThreatTable, count) == 2 * kThreatTableSize * sizeof(int32_t));

// Every table empty, as at the start of each move choice and of each game.
void ClearAnalysisTables(Game& game);

}  // namespace talveno
