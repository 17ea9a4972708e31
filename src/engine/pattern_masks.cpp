/*
 * Compiles pattern records into short lists of stone and empty offsets that a matcher can walk
 * without decoding characters. The first lookup builds the whole catalogue and compiles each
 * entry; later lookups only index the finished array.
 */
#include "engine/pattern_masks.h"

#include <cstring>

namespace talveno {

namespace {

struct CompiledCatalogue {
    PatternMask masks[kPatternCount];
};

// The catalogue is the same in every Game (it depends on nothing but the
// generation rules), so one compiled copy serves them all. Both live in
// static storage: they are too large for the stack and must not allocate.
bool BuildCompiledCatalogue(CompiledCatalogue& compiled) {
    static Pattern catalogue[kPatternCount];
    std::memcpy(catalogue, BasePatterns, sizeof BasePatterns);
    // The base patterns fill the front of the array and each family is added from its own first
    // index. All of this must precede the loop, which compiles every entry.
    AddCrossingPatterns(catalogue, kFamilyAFirst, LineKind::Four, LineKind::Four);
    AddCrossingPatterns(catalogue, kFamilyBFirst, LineKind::Four, LineKind::Three);
    AddCrossingPatterns(catalogue, kFamilyCFirst, LineKind::Three, LineKind::Four);
    AddCrossingPatterns(catalogue, kFamilyDFirst, LineKind::Three, LineKind::Three);
    for (int index = 0; index < kPatternCount; ++index) compiled.masks[index] = MaskOfPattern(catalogue[index]);
    return true;
}

}  // namespace

PatternMask MaskOfPattern(const Pattern& pattern) {
    // Zeroed because the two counts double as the next free index of their lists.
    PatternMask mask{};
    for (int k = 0; k < pattern.cellCount; ++k) {
        // Offsets are stored as digit characters: '3' becomes 3.
        const auto column = static_cast<uint8_t>(pattern.columnOffsets[k] - '0');
        const auto row = static_cast<uint8_t>(pattern.rowOffsets[k] - '0');
        // Any cell other than '1' counts as empty. A record may have at most kMaxStoneCells stones
        // and kMaxSpaceCells others, the sizes of the lists.
        if (pattern.cells[k] == '1') {
            mask.stoneColumn[mask.stoneCount] = column;
            mask.stoneRow[mask.stoneCount] = row;
            ++mask.stoneCount;
        } else {
            mask.spaceColumn[mask.spaceCount] = column;
            mask.spaceRow[mask.spaceCount] = row;
            ++mask.spaceCount;
        }
    }
    mask.keyColumn = static_cast<int8_t>(pattern.keyColumn);
    mask.keyRow = static_cast<int8_t>(pattern.keyRow);
    mask.spanColumns = static_cast<int8_t>(pattern.spanColumns);
    mask.spanRows = static_cast<int8_t>(pattern.spanRows);
    mask.marginLeft = static_cast<int8_t>(pattern.marginLeft);
    mask.marginRight = static_cast<int8_t>(pattern.marginRight);
    mask.marginTop = static_cast<int8_t>(pattern.marginTop);
    mask.marginBottom = static_cast<int8_t>(pattern.marginBottom);
    return mask;
}

const PatternMask& PatternMaskAt(int index) {
    static CompiledCatalogue compiled;
    // Initialising a static runs the build exactly once, and C++ makes other threads wait until it
    // is done. The bool exists only to give that initialisation a value.
    static const bool built = BuildCompiledCatalogue(compiled);
    (void)built;
    return compiled.masks[index];
}

}  // namespace talveno
