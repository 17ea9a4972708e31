// Victory by continuous fours: the attacker plays a four at every move, so
// every answer of the defender is forced, until a five or a four that cannot
// be blocked. A four of the defender on the way must be blocked, and only
// with a stone that is itself a four.
#pragma once

#include "search/search_context.h"

namespace talveno::search {

inline constexpr int kMaxVcfDepth = 40;  // fours of the attacker on one line of play

// The attacker's moves up to and including its five, or 0 when no win within
// `maxFours` fours was found (or the search ran out). `attacker` is to move.
// `firstMove` (may be null) gets the winning first cell.
int SolveVcf(SearchContext& context, int attacker, int maxFours, int* firstMove);

// The same from a position just scanned for the attacker (`moves`, the scan's
// cells, with ScanMove::ownFour set on its fours) in which neither side has
// a five to make: the scan is not made again. `firstMove` as above.
int SolveVcfScanned(SearchContext& context, int attacker, int maxFours, const ScanMove* moves, int count,
                    int* firstMove = nullptr);

}  // namespace talveno::search
