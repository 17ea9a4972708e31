/*
 * Guards the hint search in layers: FindHintForPlayer checks the turn and supplies the default
 * time budget, then FindHint checks that the game is still in progress before Master searches.
 */
#include "play/hint.h"

#include "game/game.h"
#include "master/master_move.h"
#include "search/search.h"

namespace talveno {

bool HintHasAnswer(const Game& game) { return GetStatus(game) == InProgress; }

bool FindHint(const Game& game, search::Engine& engine, const search::Limits& limits, MasterHint& hint) {
    if (!HintHasAnswer(game)) return false;
    return FindMasterHint(game, engine, limits, hint);
}

bool FindHintForPlayer(const Game& game, search::Engine& engine, MasterHint& hint) {
    if (!IsPlayerToMove(game)) return false;
    return FindHint(game, engine, MasterMoveLimits(), hint);
}

}  // namespace talveno
