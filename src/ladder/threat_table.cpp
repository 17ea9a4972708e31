/*
 * Records a match across the table's parallel arrays, with one slot index tying its fields
 * together.
 */
#include "ladder/threat_table.h"

namespace talveno {

int AppendEntry(ThreatTable& table, int32_t playColumn, int32_t playRow, const int32_t* emptyColumns,
                const int32_t* emptyRows, int32_t emptyCount) {
    ++table.count;
    // With 50 entries held, count rises to 51 and drops back, so slot 49 is overwritten.
    if (table.count > kThreatTableSize) table.count = kThreatTableSize;
    const int slot = table.count - 1;
    table.playColumn[slot] = playColumn;
    table.playRow[slot] = playRow;
    table.emptyCount[slot] = emptyCount;
    for (int i = 0; i < emptyCount; ++i) {
        table.emptyColumn[slot][i] = emptyColumns[i];
        table.emptyRow[slot][i] = emptyRows[i];
    }
    return table.count;
}

}  // namespace talveno
