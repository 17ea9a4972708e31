/*
 * Stores matches in fixed-size threat tables and rebuilds the neighbour counts held in the board's
 * empty cells. Zeroing the tables empties them, because a table holds just the entries its count
 * covers. Neighbour counts share the board array with stones and border, and are told apart by
 * value alone.
 */
#include "engine/threat_table.h"

#include <cstring>

#include "game/game.h"

namespace talveno {

int AppendEntry(ThreatTable& table, int32_t playColumn, int32_t playRow, const int32_t* emptyColumns,
                const int32_t* emptyRows, int32_t emptyCount) {
    ++table.count;
    if (table.count > kThreatTableSize) table.count = kThreatTableSize;
    const int slot = table.count - 1;
    table.playColumn[slot] = playColumn;
    table.playRow[slot] = playRow;
    table.emptyCount[slot] = emptyCount;
    // The caller keeps emptyCount within kMaxEmptyCells (9), as the loop does not check it.
    for (int i = 0; i < emptyCount; ++i) {
        table.emptyColumn[slot][i] = emptyColumns[i];
        table.emptyRow[slot][i] = emptyRows[i];
    }
    return table.count;
}

void ClearAnalysisTables(Game& game) { std::memset(&game.analysisTables, 0, sizeof game.analysisTables); }

void UpdateNeighbourCounts(Game& game) {
    static constexpr int kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                              {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
    // Empty cells are zeroed before any stone is counted, since a stone also adds to cells the
    // scan has already passed. With eight neighbours at most, a count stays below BorderCell (9).
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) {
            if (game.board[column][row] < BorderCell) game.board[column][row] = 0;
        }
    }
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) {
            if (game.board[column][row] <= BorderCell) continue;
            for (const auto& offset : kNeighbours) {
                const int c = column + offset[0];
                const int r = row + offset[1];
                if (c >= 1 && c <= kBoardSize && r >= 1 && r <= kBoardSize && game.board[c][r] < BorderCell) {
                    ++game.board[c][r];
                }
            }
        }
    }
}

}  // namespace talveno
