// The Options dialog's settings and what its "OK" does to the game, the same
// for the window and the tests.
#pragma once

#include <cstdint>

namespace talveno {

struct Game;

// The settings the dialog shows, with GameSettings' values.
struct GameOptions {
    uint8_t gameMode;
    uint8_t yourSign;
    uint8_t firstMove;
    uint8_t thinking;
    uint8_t sounds;
    uint8_t level;
};

GameOptions CurrentOptions(const Game& game);

// Stones on the board: "OK" restarts the game only when the player agrees.
bool IsGameUnderWay(const Game& game);

// The agreed restart begins by emptying the reason, so that the status line
// can follow before the board is cleared.
void BeginRestart(Game& game);

// The options become the game's settings and the game is cleared.
void ApplyOptions(Game& game, const GameOptions& options);

}  // namespace talveno
