// Taking moves back with any button but the left one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "fake_game_view.h"
#include "game/moves.h"

namespace talveno::testing {
namespace {

using ::testing::ElementsAre;

class TakeBackTest : public ::testing::Test, public PlayFixture {};

TEST_F(TakeBackTest, FewerThanTwoMovesAreRefusedWithAMessage) {
    RightClick();
    EXPECT_THAT(view.messages, ElementsAre("Insufficient Number of Moves !"));

    SetFirstMove(*game, 0);
    controller.NewGame();
    ASSERT_EQ(game->moveCount, 1);
    const auto calls = view.calls.size();
    controller.MouseDown(MouseButton::Middle, 0, 0);
    EXPECT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.calls.size(), calls + 1) << "nothing but the message";
    EXPECT_EQ(game->moveCount, 1);
    ExpectConsistent(*game, view);
}

TEST_F(TakeBackTest, AnExchangeIsTakenBackWholeAndThePlayerMovesAgain) {
    ClickCell(7, 7);
    ClickCell(8, 8);
    ASSERT_EQ(game->moveCount, 4);
    const auto from = view.calls.size();
    RightClick();
    EXPECT_EQ(game->moveCount, 2);
    EXPECT_THAT(view.items, ElementsAre("001.Play (O) G-7 ", "002.Comp (X) F-6 "));
    EXPECT_LT(GetCell(*game, 8, 8), BorderCell);
    EXPECT_TRUE(CalledSince(from, "EraseCell 8 8"));
    EXPECT_TRUE(CalledSince(from, "Delete 3"));
    EXPECT_TRUE(CalledSince(from, "Delete 2"));
    EXPECT_EQ(view.calls.back(), "RepaintStatus");
    EXPECT_TRUE(CalledSince(view.calls.size() - 3, "DrawBoard"));
    EXPECT_STREQ(game->computerMove.reason, "");
    EXPECT_TRUE(IsPlayerToMove(*game));
    ExpectConsistent(*game, view);

    RightClick();
    EXPECT_EQ(game->moveCount, 0);
    ExpectConsistent(*game, view);
}

TEST_F(TakeBackTest, AfterThePlayersWinOnlyTheWinningStoneComesBack) {
    SetUpPosition({
        "............",
        "............",
        "............",
        "...o........",
        "....o.......",
        ".....o......",
        "......o.....",
        "............",
        "x..x........",
        "x...........",
        "............",
        "...........x",
    });
    ClickCell(8, 8);
    ASSERT_EQ(GetStatus(*game), PlayerWin);
    ASSERT_EQ(game->moveCount, 9);
    RightClick();
    EXPECT_EQ(game->moveCount, 8);
    EXPECT_LT(GetCell(*game, 8, 8), BorderCell);
    EXPECT_EQ(GetStatus(*game), InProgress);
    EXPECT_TRUE(IsPlayerToMove(*game));
    ExpectConsistent(*game, view);
    // Play goes on from there.
    ClickCell(1, 1);
    EXPECT_EQ(game->moveCount, 10);
}

TEST_F(TakeBackTest, AfterTheComputersWinTwoStonesComeBack) {
    SetUpPosition({
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        ".....o......",
        "............",
        "xxxx........",
        "............",
        ".o......o...",
        "...........o",
    });
    ClickCell(12, 1);
    ASSERT_EQ(GetStatus(*game), ComputerWin);
    ASSERT_EQ(game->moveCount, 10);
    RightClick();
    EXPECT_EQ(game->moveCount, 8);
    EXPECT_LT(GetCell(*game, 12, 1), BorderCell);
    EXPECT_EQ(GetStatus(*game), InProgress);
    ExpectConsistent(*game, view);
}

TEST_F(TakeBackTest, ReadsTheCellOfTwoDigitRowsFromTheList) {
    SetUpPosition({
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "...........o",
        "............",
        "x...........",
    });
    ASSERT_EQ(view.items[1], "002.Comp (X) A-12");
    RightClick();
    EXPECT_EQ(GetCell(*game, 1, 12), 0);
    EXPECT_EQ(GetCell(*game, 12, 10), 0);
    EXPECT_TRUE(CalledSince(0, "EraseCell 1 12"));
    EXPECT_TRUE(CalledSince(0, "EraseCell 12 10"));
    ExpectConsistent(*game, view);
}

TEST_F(TakeBackTest, AMoveLineThatNamesNoStoneChangesNothing) {
    ClickCell(7, 7);
    ASSERT_EQ(game->moveCount, 2);
    std::strcpy(game->moveLines[2], "002.Comp (X) A-1 ");  // (1, 1) holds no stone
    RightClick();
    EXPECT_EQ(game->moveCount, 2);
    EXPECT_EQ(Items(), 2);
    std::strcpy(game->moveLines[2], "garbage");
    RightClick();
    EXPECT_EQ(game->moveCount, 2);
    EXPECT_EQ(Items(), 2);
}

}  // namespace
}  // namespace talveno::testing
