// Victory by continuous threats, searched shallowly: the attacker plays fours
// and open threes; after a four the defender's answer is forced, after an
// open three the defender may block at any cell where the attacker would make
// a four, or play a four of its own. A win must hold against every answer.
#pragma once

#include "search/search_context.h"

namespace talveno::search {

// The attacker's moves up to and including its five against the longest
// defence, or 0 when no win with at most `maxThreats` threats (open threes or
// fours, not counting forced blocks) was found or the search ran out.
// `attacker` is to move; `firstMove` (may be null) gets the first cell.
int SolveVct(SearchContext& context, int attacker, int maxThreats, int* firstMove);

}  // namespace talveno::search
