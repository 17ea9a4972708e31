/*
 * Records and takes back moves, and converts between a board cell and its text in the move list.
 * BeginMove has to come before CompleteMove, because the move count picks both the line to write
 * and the side named in it. Neighbour counts are rebuilt from the board, so they are updated after
 * the cell has changed.
 */
#include "game/moves.h"

#include "game/cell_name.h"
#include "game/neighbours.h"
#include "game/stone_sign.h"

namespace talveno {

// The parity is the reverse of IsPlayerToMove because this move is already counted: with firstMove
// 1, move 1 gives 2, which is even, so the stone is the player's.
int32_t StoneOfMove(const Game& game, int moveNumber) {
    return (moveNumber + game.gameSettings.firstMove) % 2 == 1 ? ComputerStone : PlayerStone;
}

void FormatMoveLine(Game& game, int column, int row) {
    char* line = game.moveLines[game.moveCount];
    line[3] = '.';
    line[8] = ' ';
    line[9] = '(';
    line[11] = ')';
    line[12] = ' ';
    line[14] = '-';
    line[0] = line[1] = line[2] = '0';
    line[15] = '1';
    line[16] = ' ';
    line[17] = '\0';

    const int32_t stone = StoneOfMove(game, game.moveCount);
    line[10] = SignLetter(SignOfStone(game, stone));
    const char* label = stone == ComputerStone ? "Comp" : "Play";
    for (int i = 0; i < 4; ++i) line[4 + i] = label[i];

    int number = game.moveCount;
    for (int position = 2; position >= 0 && number > 0; --position) {
        line[position] = static_cast<char>('0' + number % 10);
        number /= 10;
    }

    // "G-7 " or "C-10": the cell fills columns 13..16.
    const CellText cell = MoveListCellName(column, row);
    // The copy stops at the terminator, so with "G-7" position 16 keeps the space set above, while
    // "C-10" overwrites it with its last digit.
    for (int i = 0; cell.text[i] != '\0'; ++i) line[13 + i] = cell.text[i];
}

void ExtendMoveBounds(Game& game, int column, int row) {
    MoveBounds& bounds = game.moveBounds;
    if (column < bounds.minColumn) bounds.minColumn = column;
    if (column > bounds.maxColumn) bounds.maxColumn = column;
    if (row < bounds.minRow) bounds.minRow = row;
    if (row > bounds.maxRow) bounds.maxRow = row;
}

void BeginMove(Game& game) { ++game.moveCount; }

void CompleteMove(Game& game, int column, int row, int32_t stone) {
    FormatMoveLine(game, column, row);
    SetCell(game, column, row, stone);
    UpdateNeighbourCounts(game);
    ExtendMoveBounds(game, column, row);
}

void RecordMove(Game& game, int column, int row, int32_t stone) {
    BeginMove(game);
    CompleteMove(game, column, row, stone);
}

void TakeBackMove(Game& game, int column, int row) {
    // The 0 marks the cell as empty, so the recount below gives it a neighbour count again.
    SetCell(game, column, row, 0);
    UpdateNeighbourCounts(game);
    --game.moveCount;
    SetReason(game, "");
}

bool ParseMoveLineCell(const char* text, int& column, int& row) {
    const char letter = text[13];
    if (letter < 'A' || letter > 'L') return false;
    const char tens = text[15];
    const char units = text[16];
    // A one-digit row stands at 15 with a space after it. Two digits are accepted just for 10 to
    // 12, so "C-13" fails. On failure column and row keep their old values.
    if (units == ' ' && tens >= '1' && tens <= '9') {
        row = tens - '0';
    } else if (tens == '1' && units >= '0' && units <= '2') {
        row = 10 + (units - '0');
    } else {
        return false;
    }
    column = letter - 64;
    return true;
}

}  // namespace talveno
