/*
 * Fills one analysis table past its 50 slots and checks which entries survive, then checks that a
 * single clearing call zeroes both this table and another one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "ladder/threat_table.h"

namespace talveno {
namespace {

TEST(ThreatTableTest, AFullTableKeepsTheFirstFortyNineAndTheNewestEntry) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    ThreatTable& table = game->analysisTables.playerMate2Near;
    for (int i = 1; i <= 60; ++i) {
        const int32_t columns[2] = {i, i + 100};
        const int32_t rows[2] = {-i, -i - 100};
        const int written = AppendEntry(table, i, 1000 + i, columns, rows, 2);
        EXPECT_EQ(written, i <= 50 ? i : 50);
    }
    EXPECT_EQ(table.count, 50);
    for (int entry = 1; entry <= 49; ++entry) {
        EXPECT_EQ(table.playColumn[entry - 1], entry);
        EXPECT_EQ(table.playRow[entry - 1], 1000 + entry);
    }
    // The last slot, index 49, holds entry 60: its columns were 60 and 160 and its rows -60 and
    // -160, so column index 1 gives 160 and row index 0 gives -60.
    EXPECT_EQ(table.playColumn[49], 60);
    EXPECT_EQ(table.emptyCount[49], 2);
    EXPECT_EQ(table.emptyColumn[49][1], 160);
    EXPECT_EQ(table.emptyRow[49][0], -60);

    game->analysisTables.fourCorners.column[3] = 7;
    ClearAnalysisTables(*game);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.playColumn[0], 0);
    EXPECT_EQ(game->analysisTables.fourCorners.column[3], 0);
}

}  // namespace
}  // namespace talveno
