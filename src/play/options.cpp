/*
 * Carries the settings from the Game into a GameOptions value and back again, with the way back
 * also clearing the game.
 */
#include "play/options.h"

#include "game/game.h"

namespace talveno {

GameOptions CurrentOptions(const Game& game) {
    const GameSettings& settings = game.gameSettings;
    // The values are positional and must follow GameOptions' field order; all are uint8_t, so a
    // swap could compile unnoticed.
    return GameOptions{settings.gameMode, settings.yourSign, settings.firstMove,
                       settings.thinking, settings.sounds,   settings.level};
}

bool IsGameUnderWay(const Game& game) { return game.moveCount != 0; }

void BeginRestart(Game& game) { SetReason(game, ""); }

void ApplyOptions(Game& game, const GameOptions& options) {
    GameSettings& settings = game.gameSettings;
    settings.firstMove = options.firstMove;
    settings.yourSign = options.yourSign;
    settings.gameMode = options.gameMode;
    settings.thinking = options.thinking;
    settings.sounds = options.sounds;
    settings.level = options.level;
    ClearGame(game);
}

}  // namespace talveno
