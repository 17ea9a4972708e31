// Master, the searching computer player, over the one Game: the same verdict
// as the ladder's move choice, with Master's cell and reason; and a hint of
// the player's best move.
#pragma once

#include <atomic>
#include <cstdint>

#include "reason/reason.h"
#include "search/search.h"

namespace talveno {

struct Game;

// What the search did for one move.
struct MasterInfo {
    int depth = 0;       // deepest completed iteration
    uint64_t nodes = 0;  // positions looked at
    int score = 0;       // from the mover's side; beyond +-search::kProvenScore a proven win or loss
    int winIn = -1;      // the mover's moves to a forced five, or -1
    uint32_t elapsedMs = 0;
};

// Master's time for one move in the game and the default of the command line:
// well inside the quarter second a window may stop answering.
inline constexpr uint32_t kMasterMoveMilliseconds = 100;

// The threads Master thinks on in the game: every core of the machine but
// two, one left to the window and one to the coach's check that runs beside
// Master's think and the rest of the desktop; at least one. With a core but
// one, the window's event loop was kept waiting over 50 ms now and then.
int MasterThreadCount();

// Master's budget in the game, for its own moves and the player's hints:
// kMasterMoveMilliseconds unless the player chose longer, seeded from the
// clock so games vary.
search::Limits MasterMoveLimits(uint32_t milliseconds = kMasterMoveMilliseconds);

// The engine's reason for the mover as the player reads it: a reason that
// only builds up says where the player stands, from `playerScore`, the
// player's side of the score ("you are behind" after the computer's move,
// "you are ahead" in a hint). Any other reason is kept as it is.
reason::Reason ReasonForPlayer(const reason::Reason& said, int playerScore);

// Judges the position exactly as ChooseComputerMove does (a five of either
// side, a full board, a four the computer completes) and leaves that verdict.
// Otherwise status is InProgress and ComputerMove is Master's cell for the
// computer, who is to move, with Master's reason (SetMasterReason), or
// reason::Kind::Lost when Master has proven that the player wins whatever it
// does; it still plays its best defence. reasonPrefix is always empty: the
// ladder's resign prefix is not Master's. Allocates nothing and throws nothing.
// With `stop`, setting it from another thread ends the think early; the game
// is then left with whatever move the search had, and the caller drops it.
void ChooseMasterMove(Game& game, search::Engine& engine, const search::Limits& limits, MasterInfo* info = nullptr,
                      const std::atomic<bool>* stop = nullptr);

struct MasterHint {
    int column = 0;  // 1..12
    int row = 0;
    MasterInfo info;
    reason::Reason reason{};          // Master's reason, for the player
    char text[reason::kCapacity] = {};  // in English: reason::HintText for the cell
};

// Master's choice for the player, as if the player were to move now. False
// (and the hint untouched) when the game is over: a five on the board or no
// empty cell.
bool FindMasterHint(const Game& game, search::Engine& engine, const search::Limits& limits, MasterHint& hint);

// Puts the Game's stones into the engine on a fresh 12 x 12 freestyle board:
// the computer's as Black, the player's as White.
void LoadMasterPosition(const Game& game, search::Engine& engine);

}  // namespace talveno
