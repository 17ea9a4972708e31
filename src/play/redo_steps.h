// The moves taken back, kept so that Redo can put them back: one step per
// Take Back (the player's stone and the computer's answer together, as they
// went), newest last. A game never holds more stones than the board has
// cells, and the moves kept here were that game's, so fixed arrays of that
// size hold every step without allocating.
#pragma once

#include <cstdint>

#include "game/game.h"

namespace talveno {

struct TakenMove {
    int8_t column = 0;
    int8_t row = 0;
};

// What the game was before a step was taken back: its outcome, the five that
// won it, and the status line's reason.
struct RedoStep {
    int16_t moveCount = 0;
    GameStatus status = InProgress;
    WinLine winLine{};
    ComputerMove computerMove{};
};

struct RedoSteps {
    // A stack in the order of taking back: the move taken back last, the
    // earliest in the game, is put back first.
    TakenMove moves[kMaxMoves];
    RedoStep steps[kMaxMoves];
    int moveCount = 0;
    int stepCount = 0;
    bool Empty() const { return stepCount == 0 && moveCount == 0; }
    void Clear() {
        moveCount = 0;
        stepCount = 0;
    }
};

}  // namespace talveno
