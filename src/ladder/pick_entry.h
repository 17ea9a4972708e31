// Taking one entry of a threat table as the computer's move.
#pragma once

#include "ladder/threat_table.h"

namespace talveno {

struct Game;

enum class PickMode {
    PickLatest,           // the newest entry; writes its play cell to ComputerMove
    PickRandom,           // a random entry; the caller copies its play cell
    PickWithResignCheck,  // sets reasonPrefix, then plays a random entry's play cell
};

// Returns the number of the entry taken, 1..count. The table must have at least one entry.
int PickEntry(Game& game, const ThreatTable& table, PickMode mode);

// A random entry number 1..count, drawn from a freshly seeded generator.
int PickRandomEntry(const ThreatTable& table);

// "Computer Resigns, " when no single cell lies among the empty cells of every
// entry (one stone cannot answer all the threats), else the empty text.
const char* ResignPrefix(const ThreatTable& table);

}  // namespace talveno
