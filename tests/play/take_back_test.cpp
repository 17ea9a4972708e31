// Taking moves back with any button but the left one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fake_game_view.h"
#include "game/moves.h"

namespace talveno::testing {
namespace {

using ::testing::ElementsAre;

// Each test plays on a fresh game with a recording view. A move shows up in three places that must
// change together: the board cell, the numbered line in the game and the item in the view's list.
class TakeBackTest : public ::testing::Test, public PlayFixture {};

TEST_F(TakeBackTest, FewerThanTwoMovesAreRefusedWithAMessage) {
    RightClick();
    EXPECT_THAT(view.messages, ElementsAre("Insufficient Number of Moves !"));

    // With the computer first, NewGame plays the opening at once. Taking that single stone back
    // would leave the computer to move on an empty board, so one move is refused just as none is.
    SetFirstMove(*game, 0);
    controller.NewGame();
    ASSERT_EQ(game->moveCount, 1);
    const auto calls = view.calls.size();
    // The cell 0, 0 lies off the board, which shows that the refusal does not depend on where the
    // button was pressed.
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
    // An empty cell is recognised by a value below BorderCell; these tests do not count on it
    // being 0 after play.
    EXPECT_LT(GetCell(*game, 8, 8), BorderCell);
    EXPECT_TRUE(CalledSince(from, "EraseCell 8 8"));
    // List items count from 0, so moves 4 and 3 are items 3 and 2. The higher one has to go first,
    // or the lower one's removal would shift it.
    EXPECT_TRUE(CalledSince(from, "Delete 3"));
    EXPECT_TRUE(CalledSince(from, "Delete 2"));
    EXPECT_EQ(view.calls.back(), "RepaintStatus");
    // The board is redrawn after the stones are gone, within the last three calls, and the status
    // line follows.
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
    // Completes the diagonal from (4, 4) to (8, 8). The win ends the turn before the computer
    // answers, so the count goes from 8 to 9 and not to 10.
    ClickCell(8, 8);
    ASSERT_EQ(GetStatus(*game), PlayerWin);
    ASSERT_EQ(game->moveCount, 9);
    RightClick();
    // Taking back one stone already makes it the player's turn. A second one would remove the
    // computer's move 8 and leave the wrong side to move.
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
    // A stone far from row 9 leaves (5, 9) open, the one cell that turns the computer's four at
    // the left edge into five. Its winning answer is move 10, so both moves 9 and 10 must go.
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
    // A row of two digits fills the place where a shorter one has a space. Reading one digit would
    // turn A-12 into row 1 and leave the stone standing.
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
    // Lines count from 1 here, so this is move 2, whose stone really stands on (6, 6). The cell
    // named in the text must hold a stone before anything is removed.
    std::strcpy(game->moveLines[2], "002.Comp (X) A-1 ");  // (1, 1) holds no stone
    RightClick();
    EXPECT_EQ(game->moveCount, 2);
    EXPECT_EQ(Items(), 2);
    // Text that yields no cell is refused as well. Count and list are still at 2 from the first
    // attempt, so both refusals can be checked in one game.
    std::strcpy(game->moveLines[2], "garbage");
    RightClick();
    EXPECT_EQ(game->moveCount, 2);
    EXPECT_EQ(Items(), 2);
}

// Redo puts back what Take Back took, one Take Back at a time, and the
// game is then the one it was: board, list, outcome and status line.
TEST_F(TakeBackTest, RedoPutsBackEachTakeBackAsOneStep) {
    ClickCell(7, 7);
    ClickCell(8, 8);
    ClickCell(9, 9);
    ASSERT_EQ(game->moveCount, 6);
    const std::vector<std::string> items = view.items;
    int32_t board[14][14];
    // The whole array is copied, so the later comparison also covers the values kept in empty
    // cells.
    std::memcpy(board, game->board, sizeof board);
    EXPECT_FALSE(controller.CanRedo());
    EXPECT_FALSE(controller.Redo());

    // Two steps, from 6 moves to 4 and then to 2. Redo returns them in reverse order, the last one
    // taken first.
    RightClick();
    RightClick();
    ASSERT_EQ(game->moveCount, 2);
    ASSERT_TRUE(controller.CanRedo());
    ASSERT_TRUE(controller.Redo());
    EXPECT_EQ(game->moveCount, 4) << "the player's stone and the answer together";
    EXPECT_TRUE(IsPlayerToMove(*game));
    ExpectConsistent(*game, view);
    ASSERT_TRUE(controller.Redo());
    EXPECT_EQ(view.items, items);
    EXPECT_EQ(std::memcmp(board, game->board, sizeof board), 0);
    EXPECT_EQ(GetStatus(*game), InProgress);
    ExpectConsistent(*game, view);
    // Both steps are used up, so Redo now returns false and the count stays at 6.
    EXPECT_FALSE(controller.CanRedo());
    EXPECT_FALSE(controller.Redo());
    EXPECT_EQ(game->moveCount, 6);
}

TEST_F(TakeBackTest, RedoGivesBackTheOutcomeAndItsFive) {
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
    // Copies of the line and the text are taken now, because the take back clears the outcome that
    // they are compared with later.
    const WinLine line = game->winLine;
    const std::string outcome = game->computerMove.reason;
    RightClick();
    ASSERT_EQ(game->moveCount, 8);
    // Redo must restore the status, the winning line and the reason as well as the stone, or the
    // finished game would accept clicks again.
    ASSERT_TRUE(controller.Redo());
    EXPECT_EQ(game->moveCount, 9) << "the winning stone alone, as it was taken";
    EXPECT_EQ(GetCell(*game, 8, 8), PlayerStone);
    EXPECT_EQ(GetStatus(*game), PlayerWin);
    EXPECT_EQ(game->winLine.column, line.column);
    EXPECT_EQ(game->winLine.direction, line.direction);
    EXPECT_EQ(game->computerMove.reason, outcome);
    ExpectConsistent(*game, view);
    // The game is over again: a click places nothing.
    ClickCell(1, 1);
    EXPECT_EQ(game->moveCount, 9);
}

// A new stone, New! and Reset! each end what could be put back; a refused
// Take Back keeps it.
TEST_F(TakeBackTest, ANewMoveOrAnotherGameForgetsTheRedo) {
    // The first entry does nothing on purpose: the redo then survives to the check below, where
    // the click on (10, 10) ends it. The other two have ended it by then, so no click follows
    // them.
    const std::function<void(PlayController&)> ends[] = {
        [](PlayController&) {},  // the new stone, below
        [](PlayController& c) { c.NewGame(); },
        [](PlayController& c) { c.ResetSettings(); },
    };
    for (const auto& end : ends) {
        controller.NewGame();
        ClickCell(7, 7);
        ClickCell(8, 8);
        RightClick();
        ASSERT_TRUE(controller.CanRedo());
        end(controller);
        if (controller.CanRedo()) ClickCell(10, 10);
        EXPECT_FALSE(controller.CanRedo());
        const int count = game->moveCount;
        EXPECT_FALSE(controller.Redo());
        EXPECT_EQ(game->moveCount, count);
        ExpectConsistent(*game, view);
    }
    // The last pass ended with a reset, so this starts from an empty board with the player first.
    // One exchange is taken back, and the second click finds no moves and is refused.
    ClickCell(7, 7);
    RightClick();
    RightClick();
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_TRUE(controller.CanRedo()) << "the refused Take Back put nothing on top";
    ASSERT_TRUE(controller.Redo());
    EXPECT_EQ(game->moveCount, 2);
}

}  // namespace
}  // namespace talveno::testing
