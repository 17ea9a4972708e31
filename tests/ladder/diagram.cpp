/*
 * Builds test positions, either by writing a drawn board straight into a Game or by playing stones
 * on random cells through RecordMove. The first way has to set up by itself what RecordMove keeps
 * up to date: the move count, the box and the neighbour counts.
 */
#include "diagram.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ladder/threat_table.h"
#include "game/moves.h"
#include "game/neighbours.h"

namespace talveno::test {

void SetDiagram(Game& game, const Diagram& diagram) {
    InitBoard(game);
    InitMoveBounds(game);
    game.moveCount = 0;
    for (int row = 1; row <= kBoardSize; ++row) {
        const char* text = diagram[row - 1];
        // A failed ASSERT leaves only this function, with the board half filled; GameFromDiagram
        // still returns that game.
        ASSERT_EQ(std::strlen(text), 12u) << "row " << row;
        for (int column = 1; column <= kBoardSize; ++column) {
            const char mark = text[column - 1];
            ASSERT_TRUE(mark == '.' || mark == 'x' || mark == 'o') << "row " << row << " column " << column;
            if (mark == '.') continue;
            SetCell(game, column, row, mark == 'x' ? ComputerStone : PlayerStone);
            ExtendMoveBounds(game, column, row);
            ++game.moveCount;
        }
    }
    UpdateNeighbourCounts(game);
}

std::unique_ptr<Game> GameFromDiagram(const Diagram& diagram, DiagramSettings settings) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    SetFirstMove(*game, settings.firstMove);
    SetLevel(*game, settings.level);
    SetDiagram(*game, diagram);
    return game;
}

void AddRandomStones(Game& game, std::mt19937& random, int stones, RandomSides sides) {
    std::uniform_int_distribution<int> cell(1, kBoardSize);
    std::bernoulli_distribution computer(0.5);
    // Occupied cells are drawn again, so stones must not exceed the 144 cells of the board or the
    // loop never ends.
    while (game.moveCount < stones) {
        const int column = cell(random);
        const int row = cell(random);
        // A value below BorderCell is a neighbour count, which means the cell is empty.
        if (GetCell(game, column, row) >= BorderCell) continue;
        const int32_t stone = sides == RandomSides::ByTurn ? StoneOfMove(game, game.moveCount + 1)
                              : computer(random)          ? ComputerStone
                                                          : PlayerStone;
        RecordMove(game, column, row, stone);
    }
}

std::string CellName(int column, int row) {
    std::string name(1, static_cast<char>('A' + column - 1));
    return name + std::to_string(row);
}

}  // namespace talveno::test
