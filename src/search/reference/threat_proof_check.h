// Checks a claimed win by threats against every answer, on plain cells:
// after each attacking move the defender may play any empty cell of the
// board (only the block, when the attacker has a five to make), and the
// attacker must still win. The engine's proof search only proposes the
// attacking moves; fives, forced blocks and the defender's choices are all
// counted here, so a wrong proposal can make a check fail but never pass.
#pragma once

#include <cstdint>

#include "search/reference/exhaustive_vcf.h"
#include "search/search_context.h"

namespace talveno::search::test {

// `attacker` is to move in both `position` and context.board (the same
// stones). True when the win stands against every defence within `maxPlies`
// plies; the context's table keeps the solver's work between calls.
bool CheckThreatWin(SearchContext& context, PlainPosition& position, int attacker, int maxPlies);

// As CheckThreatWin, but the length of the win: the plies up to and
// including the attacker's five on the longest line a defence can force
// against the proposed attack, or 0 when the win does not stand within
// `maxPlies`. The proposals are not the shortest attack, so a position may
// hold a shorter win than this. Each proposal comes from the proof search
// with `proposalNodes` nodes, or where it proves nothing from the
// depth-limited threat search.
int ThreatWinPlies(SearchContext& context, PlainPosition& position, int attacker, int maxPlies,
                   uint64_t proposalNodes = 200000);

// As ThreatWinPlies, with the attack proposed by the depth-limited threat
// search under a limit of plies raised two at a time: slower, but the length
// comes close to the shortest win by threats (those of its move choice).
int ShortThreatWinPlies(SearchContext& context, PlainPosition& position, int attacker, int maxPlies);

// The same after the attacker's stone at the empty (x, y), the defender to
// move: the plies counted include that stone, and 0 when the defence holds.
// Position and board are as they were on return.
int ThreatWinPliesAfterMove(SearchContext& context, PlainPosition& position, int attacker, int x, int y, int maxPlies,
                            uint64_t proposalNodes = 200000);

}  // namespace talveno::search::test
