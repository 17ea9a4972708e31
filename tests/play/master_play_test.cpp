// Whole games against Master through the turn cycle: its answers keep the
// game consistent, every answer comes well inside the quarter second a window
// may stop answering, and it finishes a careless player off.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "fake_game_view.h"
#include "ladder/judging.h"
#include "search/search.h"

namespace talveno::testing {
namespace {

class MasterPlayTest : public ::testing::Test, public PlayFixture {
protected:
    MasterPlayTest() { controller.SetMaster(&engine); }

    // The first empty cell of a fixed walk that starts in the middle and
    // spirals outwards: a player who never blocks anything.
    bool ClickCarelessMove() {
        for (int ring = 0; ring < 7; ++ring) {
            for (int row = 7 - ring; row <= 6 + ring; ++row) {
                for (int column = 7 - ring; column <= 6 + ring; ++column) {
                    if (column < 1 || column > 12 || row < 1 || row > 12) continue;
                    if (GetCell(*game, column, row) > 8) continue;
                    ClickCell(column, row);
                    return true;
                }
            }
        }
        return false;
    }

    search::Engine engine;
};

TEST_F(MasterPlayTest, BeatsACarelessPlayerAnsweringEachMoveInTime) {
    SetThinking(*game, 1);
    int answers = 0;
    while (GetStatus(*game) == InProgress && GetMoveCount(*game) < kMaxMoves) {
        const int before = GetMoveCount(*game);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(ClickCarelessMove());
        const auto took = std::chrono::steady_clock::now() - start;
        // The blink costs nothing on the fake clock: this is the thinking.
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 250) << "move " << before + 1;
        ASSERT_GT(GetMoveCount(*game), before);
        if (GetStatus(*game) == InProgress) {
            ++answers;
            EXPECT_EQ(view.statusText.rfind("Master: ", 0), 0u) << view.statusText;
        }
        ExpectConsistent(*game, view);
    }
    EXPECT_EQ(GetStatus(*game), ComputerWin);
    EXPECT_EQ(view.statusText, kComputerWinText);
    EXPECT_GT(answers, 2);
    EXPECT_LT(GetMoveCount(*game), 40);
}

TEST_F(MasterPlayTest, OpensANewGameWhenItMovesFirst) {
    SetFirstMove(*game, 0);
    controller.NewGame();
    ASSERT_EQ(GetMoveCount(*game), 1);
    EXPECT_TRUE(IsPlayerToMove(*game));
    ExpectConsistent(*game, view);
}

TEST_F(MasterPlayTest, TheLadderAnswersAgainOnceMasterIsDropped) {
    controller.SetMaster(nullptr);
    SetThinking(*game, 1);
    ClickCell(7, 7);
    EXPECT_EQ(view.statusText, "Simple Move !");
}

}  // namespace
}  // namespace talveno::testing
