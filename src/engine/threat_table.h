// The computer player's working tables.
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

// Appends one entry; a full table keeps its first 49 entries and overwrites
// entry 50 with each newer one. Returns the entry number written.
int AppendEntry(ThreatTable& table, int32_t playColumn, int32_t playRow, const int32_t* emptyColumns,
                const int32_t* emptyRows, int32_t emptyCount);

void ClearAnalysisTables(Game& game);

}  // namespace talveno
