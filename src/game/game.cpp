/*
 * Brings the Game object to a known starting state and sets the text and data of the computer's
 * reason. InitGame also resets the settings and copies in the pattern catalogue, while ClearGame
 * leaves both alone except for the status. Board, move lines, bounds, tables, move count and win
 * line start afresh either way.
 */
#include "game/game.h"

#include <cstdio>
#include <cstring>

#include "reason/reason_words.h"

namespace talveno {

namespace {

void ClearReasonsAndWinLine(Game& game) {
    SetReason(game, "");
    game.computerMove.reasonPrefix[0] = '\0';
    game.winLine = WinLine{0, 0, 0, 0};
}

}  // namespace

void InitBoard(Game& game) {
    for (int column = 0; column <= 13; ++column) {
        for (int row = 0; row <= 13; ++row) {
            const bool onBorder = column == 0 || column == 13 || row == 0 || row == 13;
            game.board[column][row] = onBorder ? BorderCell : 0;
        }
    }
}

// Lines 0 to one past the last move, and only their first 14 characters (up
// to the column letter): every line is written in full when its move is
// recorded, so the rest never shows.
constexpr int kLastBlankedLine = kMaxMoves + 1;
constexpr int kBlankedWidth = 14;

void InitMoveList(Game& game) {
    for (int line = 0; line <= kLastBlankedLine; ++line) {
        std::memset(game.moveLines[line], ' ', kBlankedWidth);
    }
}

// The box starts inside out, minimum 12 and maximum 1, so that the first stone sets all four
// sides: a stone at (7, 3) gives columns 7..7 and rows 3..3.
void InitMoveBounds(Game& game) { game.moveBounds = MoveBounds{12, 1, 12, 1}; }

void InitGame(Game& game) {
    game.moveCount = 0;
    GameSettings& settings = game.gameSettings;
    settings.gameMode = 1;
    settings.status = InProgress;
    settings.level = 5;
    settings.yourSign = 1;
    settings.firstMove = 1;
    settings.thinking = 1;
    settings.sounds = 1;
    InitBoard(game);
    InitMoveList(game);
    InitMoveBounds(game);
    ClearAnalysisTables(game);
    BuildPatternCatalogue(game);
    ClearReasonsAndWinLine(game);
}

void ClearGame(Game& game) {
    game.gameSettings.status = InProgress;
    InitBoard(game);
    InitMoveList(game);
    ClearAnalysisTables(game);
    InitMoveBounds(game);
    game.moveCount = 0;
    ClearReasonsAndWinLine(game);
}

void ClearAnalysisTables(Game& game) { std::memset(&game.analysisTables, 0, sizeof game.analysisTables); }

void SetReason(Game& game, const char* text) {
    // snprintf cuts a text too long for the field and still terminates it. The "%s" keeps a
    // percent sign in the text from being read as a format.
    std::snprintf(game.computerMove.reason, sizeof game.computerMove.reason, "%s", text);
    game.computerMove.said = reason::Reason{};
}

void SetComputerReason(Game& game, const reason::Reason& said) {
    reason::ReasonText(said, game.computerMove.reason);
    game.computerMove.said = said;
}

// With firstMove 1 and no moves yet, 0 + 1 is odd and the player begins; with firstMove 0 the
// computer does.
bool IsPlayerToMove(const Game& game) { return (game.moveCount + game.gameSettings.firstMove) % 2 == 1; }

}  // namespace talveno
