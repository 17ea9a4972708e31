// Games to save and load in the storage tests, and the folder they live in.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/moves.h"
#include "support/temp_folder.h"

namespace talveno::testing {

inline std::unique_ptr<Game> NewGame() {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    return game;
}

// Records stones alternately as the turn order has them.
inline void PlayMoves(Game& game, const std::vector<std::pair<int, int>>& cells) {
    for (const auto& [column, row] : cells) {
        RecordMove(game, column, row, StoneOfMove(game, game.moveCount + 1));
    }
}

// Every cell of the board, column by column: a full 144-move game.
inline std::vector<std::pair<int, int>> AllCells() {
    std::vector<std::pair<int, int>> cells;
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) cells.emplace_back(column, row);
    }
    return cells;
}

// The stones as drawn: one string per row, '.' empty, 'x' and 'o' by sign.
inline std::vector<std::string> Diagram(const Game& game) {
    std::vector<std::string> rows;
    for (int row = 1; row <= kBoardSize; ++row) {
        std::string line;
        for (int column = 1; column <= kBoardSize; ++column) {
            const int32_t cell = GetCell(game, column, row);
            if (cell < ComputerStone) {
                line += '.';
            } else {
                const bool computer = cell == ComputerStone;
                line += computer == (game.gameSettings.yourSign == 1) ? 'x' : 'o';
            }
        }
        rows.push_back(line);
    }
    return rows;
}

}  // namespace talveno::testing
