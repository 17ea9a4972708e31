// Adding a match to one of the computer player's threat tables.
#pragma once

#include <cstdint>

#include "game/analysis_tables.h"

namespace talveno {

// Appends one entry; a full table keeps its first 49 entries and overwrites
// entry 50 with each newer one. Returns the entry number written.
int AppendEntry(ThreatTable& table, int32_t playColumn, int32_t playRow, const int32_t* emptyColumns,
                const int32_t* emptyRows, int32_t emptyCount);

}  // namespace talveno
