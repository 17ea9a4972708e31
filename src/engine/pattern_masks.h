// The catalogue in the form the fast matcher reads: the stone cells and the
// empty cells of each pattern as small offset lists, next to its box and
// margins. Built once, from the same rules as the catalogue, into fixed
// static storage.
#pragma once

#include <cstdint>

#include "engine/pattern.h"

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

// The compiled record of catalogue entry `index` (0..6183). The first call
// builds all of them; nothing is allocated.
const PatternMask& PatternMaskAt(int index);

}  // namespace talveno
