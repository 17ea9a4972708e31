// Victory by continuous threats, searched deep with depth-first proof-number
// search (df-pn): the attacker plays fours and open threes; after a four the
// defender must block (or make its own five), after an open three it may take
// any cell where the attacker would make a four, or play a four of its own.
// Proof and disproof numbers live in the transposition table, so the search
// goes where the proof looks cheapest and has no threat count to stop at:
// it proves 20-ply and longer wins (in some thousands of nodes).
#pragma once

#include <cstdint>

#include "search/search_context.h"

namespace talveno::search {

enum class ProofOutcome : uint8_t {
    kUnknown,    // the node budget, the deadline or the stop flag came first
    kProven,     // the attacker wins by threats
    kDisproven,  // no threat sequence wins (others may: this search is narrow)
};

struct ProofResult {
    ProofOutcome outcome = ProofOutcome::kUnknown;
    int firstMove = -1;  // the attacker's winning first cell when proven
    int length = 0;      // the attacker's moves up to its five against the defences tried, when proven
    uint64_t nodes = 0;  // nodes this search visited
};

// `attacker` is to move. Visits at most `maxNodes` nodes (0: no limit of its
// own) and gives up as soon as context.control says so. Never allocates.
// The length of a proof costs a walk over it: asked for only when wanted.
ProofResult ProveThreatWin(SearchContext& context, int attacker, uint64_t maxNodes, bool measureLength = true);

}  // namespace talveno::search
