// The search for a win by continuous fours as it was before its nodes were
// worked out from their parents: every node makes a pass over the board for
// the fours and the defender's fives, and every four is played out. The
// engine's solver must give the same answers.
#pragma once

#include "search/search_context.h"

namespace talveno::search::test {

// As SolveVcf and SolveVcfScanned (search/vcf.h).
int SolveVcfByScans(SearchContext& context, int attacker, int maxFours, int* firstMove);
int SolveVcfScannedByScans(SearchContext& context, int attacker, int maxFours, const ScanMove* moves, int count,
                           int* firstMove);

}  // namespace talveno::search::test
