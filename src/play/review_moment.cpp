/*
 * Rebuilds an earlier moment of a game by copying it whole and taking the later stones off, then
 * plays part of a winning line on top if one is given. The game passed in is only read.
 */
#include "play/review_moment.h"

#include "game/game.h"
#include "game/moves.h"

namespace talveno {

bool GameAtMoment(const Game& game, int shown, const review::WinningLine* line, int lineMoves, Game& moment) {
    const int count = GetMoveCount(game);
    if (shown < 0 || shown > count) return false;
    moment = game;
    for (int move = shown + 1; move <= count; ++move) {
        int column = 0;
        int row = 0;
        if (ParseMoveLineCell(game.moveLines[move], column, row)) SetCell(moment, column, row, 0);
    }
    moment.moveCount = shown;
    SetStatus(moment, InProgress);
    if (line == nullptr) return true;
    const bool playerFirst = game.gameSettings.firstMove == 1;
    for (int step = 0; step < lineMoves && step < line->count; ++step) {
        // Ply `shown + step` from 0: the first mover's when even.
        const bool byPlayer = ((shown + step) % 2 == 0) == playerFirst;
        const review::LineMove& cell = line->moves[step];
        SetCell(moment, cell.column, cell.row, byPlayer ? PlayerStone : ComputerStone);
    }
    return true;
}

}  // namespace talveno
