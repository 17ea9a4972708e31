/*
 * Turns the catalogue's digit strings into numeric offset lists, once per program run, so that
 * matching can shift whole rows by them. MaskOfPattern converts one record and CompiledCatalogue
 * keeps the results under the same indices.
 */
#include "ladder/pattern_masks.h"

namespace talveno {

PatternMask MaskOfPattern(const Pattern& pattern) {
    PatternMask mask{};
    for (int k = 0; k < pattern.cellCount; ++k) {
        const auto column = static_cast<uint8_t>(pattern.columnOffsets[k] - '0');
        const auto row = static_cast<uint8_t>(pattern.rowOffsets[k] - '0');
        // Both lists keep the cell order of the record, so the empty cells reach the threat tables
        // in the same order as from the cell-by-cell matcher.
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

const PatternMask* CompiledCatalogue(const Pattern* catalogue) {
    static PatternMask compiled[kPatternCount];
    // The initializer of a local static runs once, even with concurrent first callers. The
    // catalogue must be completely built before that call, because later arguments are ignored.
    static const bool built = [catalogue] {
        for (int index = 0; index < kPatternCount; ++index) compiled[index] = MaskOfPattern(catalogue[index]);
        return true;
    }();
    (void)built;
    return compiled;
}

}  // namespace talveno
