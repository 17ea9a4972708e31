/*
 * Recounts the stones around every empty cell by letting each stone add one to its empty
 * neighbours.
 */
#include "game/neighbours.h"

#include "game/game.h"

namespace talveno {

void UpdateNeighbourCounts(Game& game) {
    static constexpr int kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) {
            // Old counts are cleared in a pass of their own, since a reset during the counting
            // would wipe what earlier stones had added.
            if (game.board[column][row] < BorderCell) game.board[column][row] = 0;
        }
    }
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) {
            if (game.board[column][row] <= BorderCell) continue;
            for (const auto& offset : kNeighbours) {
                const int c = column + offset[0];
                const int r = row + offset[1];
                // A stone at (1, 1) adds only to (2, 1), (2, 2) and (1, 2), where those are empty.
                if (c >= 1 && c <= kBoardSize && r >= 1 && r <= kBoardSize && game.board[c][r] < BorderCell) {
                    ++game.board[c][r];
                }
            }
        }
    }
}

}  // namespace talveno
