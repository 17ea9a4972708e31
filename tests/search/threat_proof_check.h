// Checks a claimed win by threats against every answer, on plain cells:
// after each attacking move the defender may play any empty cell of the
// board (only the block, when the attacker has a five to make), and the
// attacker must still win. The solver under test only proposes the attacking
// moves; fives, forced blocks and the defender's choices are all counted here.
#pragma once

#include "search/reference/exhaustive_vcf.h"
#include "search/search_context.h"

namespace talveno::search::test {

// `attacker` is to move in both `position` and context.board (the same
// stones). True when the win stands against every defence within `maxPlies`
// plies; the context's table keeps the solver's work between calls.
bool CheckThreatWin(SearchContext& context, PlainPosition& position, int attacker, int maxPlies);

}  // namespace talveno::search::test
