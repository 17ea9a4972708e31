// The catalogue in the form the fast matcher reads: the stone cells and the
// empty cells of each pattern as small offset lists, next to its box and
// margins.
#pragma once

#include <cstdint>

#include "game/pattern.h"

namespace talveno {

inline constexpr int kMaxStoneCells = 6;  // family A crossings
inline constexpr int kMaxSpaceCells = 7;  // family D crossings

struct PatternMask {
    uint8_t stoneCount;
    uint8_t spaceCount;
    uint8_t stoneColumn[kMaxStoneCells];  // offsets from the corner, in cell order
    uint8_t stoneRow[kMaxStoneCells];
    uint8_t spaceColumn[kMaxSpaceCells];  // the '0' cells, in cell order
    uint8_t spaceRow[kMaxSpaceCells];
    int8_t keyColumn;
    int8_t keyRow;
    int8_t spanColumns;
    int8_t spanRows;
    int8_t marginLeft;
    int8_t marginRight;
    int8_t marginTop;
    int8_t marginBottom;
};

// Compiles one catalogue record.
PatternMask MaskOfPattern(const Pattern& pattern);

// The compiled records of a whole catalogue, indexed like it. The first call
// compiles `catalogue` into static storage and later calls return that copy:
// every Game builds the same catalogue from the same rules, and reading the
// digit strings afresh for every placement would cost more than matching.
// Nothing is allocated.
const PatternMask* CompiledCatalogue(const Pattern* catalogue);

}  // namespace talveno
