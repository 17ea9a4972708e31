// The player's click, the computer's answer and every outcome, through the
// PlayController against a recording view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_game_view.h"
#include "game/moves.h"

namespace talveno::testing {
namespace {

using ::testing::ElementsAre;

// The turn cycle runs inside a single call: a left click on a free cell records the player's
// stone, checks for an end, and otherwise lets the computer answer before MouseDown returns. The
// order of the calls in the recording view is therefore the order in which a user sees things
// happen.
class TurnCycleTest : public ::testing::Test, public PlayFixture {};

TEST_F(TurnCycleTest, FirstClickPlacesTheRingAndTheComputerAnswersWithinTheClick) {
    controller.MouseDown(MouseButton::Left, 7, 7);

    EXPECT_THAT(view.items, ElementsAre("001.Play (O) G-7 ", "002.Comp (X) F-6 "));
    EXPECT_EQ(GetCell(*game, 7, 7), PlayerStone);
    EXPECT_EQ(GetCell(*game, 6, 6), ComputerStone);
    // Thinking is on by default, so the reason for the computer's move appears although it is no
    // outcome.
    EXPECT_EQ(view.statusText, "Simple Move !");
    // The player's sign is drawn before its line is listed, the computer's
    // blinks three times and stays, then its line, then the status line.
    EXPECT_THAT(view.calls,
                ElementsAre("DrawRing 7 7", "Append 001.Play (O) G-7 ", "DrawCross 6 6", "EraseCell 6 6",
                            "DrawCross 6 6", "EraseCell 6 6", "DrawCross 6 6", "EraseCell 6 6", "DrawCross 6 6",
                            "Append 002.Comp (X) F-6 ", "SetStatusText Simple Move !", "RepaintStatus"));
    ExpectConsistent(*game, view);
}

TEST_F(TurnCycleTest, TheComputersStoneIsStillOffTheBoardWhileItBlinks) {
    // A repaint during the blink must not show a half-recorded stone: the
    // count already includes it (for its sign) but the cell is still empty.
    struct PeekingView : FakeGameView {
        using FakeGameView::FakeGameView;
        // Set after construction, because the inherited constructors do not fill it. It must point
        // to the game before the first click, since UpdateWindow reads through it.
        const Game* game = nullptr;
        std::vector<int> cellDuringBlink;
        // Called again and again while the blink waits, so it samples the cell at the moments when
        // a repaint could happen. (6, 6) is the computer's known answer to (7, 7).
        void UpdateWindow() override { cellDuringBlink.push_back(GetCell(*game, 6, 6)); }
    };
    PeekingView peeking(*game);
    peeking.game = game.get();
    // A second controller shares the game and the clock but reports to the peeking view, so the
    // fixture's own controller and view take no part.
    PlayController local(*game, peeking, clock);
    local.MouseDown(MouseButton::Left, 7, 7);
    // Needed because all_of is true for an empty vector, and the check would pass without a single
    // sample.
    ASSERT_FALSE(peeking.cellDuringBlink.empty());
    EXPECT_TRUE(std::all_of(peeking.cellDuringBlink.begin(), peeking.cellDuringBlink.end(),
                            [](int cell) { return cell < BorderCell; }));
    EXPECT_EQ(GetCell(*game, 6, 6), ComputerStone);
}

// The window turns pixels into cells (tests/ui/board_cells_test.cpp); a
// cell beside the board is ignored.
struct ClickCase {
    int x;  // the cell pressed
    int y;
    int column;  // 0: the click is ignored
    int row;
};

class ClickMappingTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickMappingTest, TakesTheCellsOfTheBoardOnly) {
    PlayFixture play;
    const ClickCase& click = GetParam();
    play.controller.MouseDown(MouseButton::Left, click.x, click.y);
    // An ignored click leaves no trace: no move, and no call to the view either.
    if (click.column == 0) {
        EXPECT_EQ(play.game->moveCount, 0);
        EXPECT_TRUE(play.view.calls.empty());
        return;
    }
    ASSERT_GE(play.Items(), 1);
    int column = 0;
    int row = 0;
    // The cell is read back from the listed text, so this checks the letter and number in the line
    // as well as the stone on the board.
    ASSERT_TRUE(ParseMoveLineCell(play.view.items[0].c_str(), column, row));
    EXPECT_EQ(column, click.column);
    EXPECT_EQ(row, click.row);
    EXPECT_EQ(GetCell(*play.game, click.column, click.row), PlayerStone);
}

// The pairs (2, 1) and (1, 2) would expose swapped columns and rows. 0 and 13 lie just outside the
// playing cells; -1 and 20 lie outside even the 14 by 14 array, so the range must be checked
// before the cell is read.
INSTANTIATE_TEST_SUITE_P(Cells, ClickMappingTest,
                         ::testing::Values(ClickCase{1, 1, 1, 1}, ClickCase{2, 1, 2, 1}, ClickCase{1, 2, 1, 2},
                                           ClickCase{12, 12, 12, 12}, ClickCase{12, 1, 12, 1},
                                           ClickCase{12, 11, 12, 11}, ClickCase{0, 6, 0, 0}, ClickCase{6, 0, 0, 0},
                                           ClickCase{13, 6, 0, 0}, ClickCase{6, 13, 0, 0}, ClickCase{-1, -1, 0, 0},
                                           ClickCase{20, 3, 0, 0}));

TEST_F(TurnCycleTest, IgnoresAClickOnAStone) {
    ClickCell(7, 7);
    const auto calls = view.calls.size();
    // First the player's own stone, then the computer's on (6, 6). Neither click may reach the
    // view or the count.
    ClickCell(7, 7);
    ClickCell(6, 6);
    EXPECT_EQ(view.calls.size(), calls);
    EXPECT_EQ(game->moveCount, 2);
}

TEST_F(TurnCycleTest, IgnoresClicksWhileTheComputerIsToMoveUntilNew) {
    SetFirstMove(*game, 0);
    // Unlike NewGame, ClearGame does not play the computer's opening. That leaves an empty board
    // with the computer to move, the state in which a click must wait.
    ClearGame(*game);
    ClickCell(7, 7);
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_TRUE(view.calls.empty());

    controller.NewGame();
    ASSERT_EQ(game->moveCount, 1);
    ClickCell(1, 1);
    // The opening, the player's stone and the computer's answer make three.
    EXPECT_EQ(game->moveCount, 3);
}

TEST_F(TurnCycleTest, IgnoresClicksWhenTheGameIsOver) {
    for (GameStatus over : {NoWinner, ComputerWin, PlayerWin}) {
        // The board stays empty, so the status alone must stop the click. As no stone is placed,
        // the three outcomes can share one game.
        SetStatus(*game, over);
        ClickCell(7, 7);
        EXPECT_EQ(game->moveCount, 0) << int(over);
        EXPECT_TRUE(view.calls.empty()) << int(over);
    }
}

TEST_F(TurnCycleTest, PlayerCompletesFiveAndWins) {
    SetUpPosition({
        "............",
        "..oooo......",
        "............",
        "............",
        "...x........",
        "....x.......",
        ".........x..",
        "..........x.",
        "............",
        "............",
        "............",
        "............",
    });
    const auto from = view.calls.size();
    // Extends columns 3 to 6 of row 2 to a five. The win line is reported by its first cell and
    // direction, here column 3, row 2 and direction 0, along the row. The game ends at move 9
    // without an answer.
    ClickCell(7, 2);
    EXPECT_EQ(GetStatus(*game), PlayerWin);
    EXPECT_EQ(game->moveCount, 9);
    EXPECT_TRUE(CalledSince(from, "DrawWinLine 3 2 0"));
    EXPECT_EQ(view.statusText, "Player Win !");
    EXPECT_STREQ(game->computerMove.reason, "Player Win !");
    ExpectConsistent(*game, view);
}

TEST_F(TurnCycleTest, ComputerCompletesItsFourWithABlinkingStone) {
    SetUpPosition({
        "............",
        ".xxxx.......",
        "............",
        "............",
        "............",
        "............",
        "..o.....o...",
        "............",
        "............",
        "..o.....o...",
        "............",
        "............",
    });
    ClickCell(12, 12);
    EXPECT_EQ(GetStatus(*game), ComputerWin);
    EXPECT_EQ(game->moveCount, 10);
    const int column = GetComputerMoveColumn(*game);
    const int row = GetComputerMoveRow(*game);
    // The four covers columns 2 to 5 and is open at both ends, so either end wins and the test
    // accepts both.
    EXPECT_TRUE(column == 6 || column == 1) << column;
    EXPECT_EQ(row, 2);
    EXPECT_EQ(GetCell(*game, column, row), ComputerStone);
    // An erase of the winning cell can be seen only if the stone blinked before it stayed.
    EXPECT_TRUE(CalledSince(0, "EraseCell " + std::to_string(column) + " 2"));
    const WinLine& line = game->winLine;
    // The start of the five depends on the end chosen: column 1 if the stone went there, column 2
    // if it went to 6. It is therefore taken from the game.
    EXPECT_TRUE(CalledSince(0, "DrawWinLine " + std::to_string(line.column) + " 2 0"));
    EXPECT_EQ(view.statusText, "Computer Win !");
    ExpectConsistent(*game, view);
}

TEST_F(TurnCycleTest, AFiveOfTheComputerAlreadyOnTheBoardWinsWithoutAStone) {
    // As after opening a game saved before its end was noticed.
    SetUpPosition({
        "x...........",
        ".x..........",
        "..x.........",
        "...x........",
        "....x.......",
        "............",
        "............",
        "..o.o.o.o...",
        "............",
        "............",
        "............",
        "......o.....",
    });
    ClickCell(12, 1);
    EXPECT_EQ(GetStatus(*game), ComputerWin);
    // Column and row 0 stand for no move, as playing cells count from 1. The count of 11 is the
    // ten stones set up plus the player's click, with nothing added for the computer.
    EXPECT_EQ(GetComputerMoveColumn(*game), 0);
    EXPECT_EQ(GetComputerMoveRow(*game), 0);
    EXPECT_EQ(game->moveCount, 11);
    // The five runs from (1, 1) down to the right, which is direction 2.
    EXPECT_TRUE(CalledSince(0, "DrawWinLine 1 1 2"));
    EXPECT_EQ(view.statusText, "Computer Win !");
    ExpectConsistent(*game, view);
}

// Runs of at most two in every direction, so neither side ever has five:
// a cell is the player's when column / 2 + row is even.
Diagram FullBoardWithout(int emptyColumn, int emptyRow, int otherColumn = 0, int otherRow = 0) {
    // Static, so the text outlives the call even if the diagram only refers to it.
    static char rows[12][13];
    Diagram diagram{};
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 12; ++column) {
            // The second cell is optional: its default of 0, 0 matches nothing, because both loops
            // start at 1.
            const bool empty = (column == emptyColumn && row == emptyRow) || (column == otherColumn && row == otherRow);
            // The integer division pairs columns 2 and 3, 4 and 5, and so on, so row 1 reads
            // xooxxooxxoox. Down a column the stones alternate. Each row holds six of either kind,
            // 72 each on the full board, which fits two sides moving in turn.
            rows[row - 1][column - 1] = empty ? '.' : ((column / 2 + row) % 2 == 0 ? 'o' : 'x');
        }
        rows[row - 1][12] = '\0';
        diagram[static_cast<std::size_t>(row - 1)] = rows[row - 1];
    }
    return diagram;
}

TEST_F(TurnCycleTest, PlayersStoneFillingTheBoardEndsWithNoWinner) {
    SetFirstMove(*game, 0);         // so that move 144 is the player's
    ASSERT_EQ((2 / 2 + 1) % 2, 0);  // (2, 1) is one of the player's cells
    SetUpPosition(FullBoardWithout(2, 1));
    // Leaving out one ring gives 72 crosses and 71 rings, the right balance when the computer
    // opened. Move 144 is then the player's, with no cell left for an answer.
    ASSERT_EQ(game->moveCount, 143);
    ClickCell(2, 1);
    EXPECT_EQ(game->moveCount, 144);
    EXPECT_EQ(GetStatus(*game), NoWinner);
    EXPECT_EQ(view.statusText, "No Winner !");
    ExpectConsistent(*game, view);

    // Only the player's stone comes back; the player may move again.
    RightClick();
    EXPECT_EQ(game->moveCount, 143);
    EXPECT_EQ(GetStatus(*game), InProgress);
    EXPECT_TRUE(IsPlayerToMove(*game));
    ExpectConsistent(*game, view);
}

TEST_F(TurnCycleTest, ComputersStoneFillingTheBoardSaysNoWinnerButPlayGoesOn) {
    SetUpPosition(FullBoardWithout(2, 1, 1, 1));  // (1, 1) is one of the computer's cells
    // One stone of each side is missing, 71 and 71, so with the player first move 143 is the
    // player's and 144 the computer's, in the one cell left.
    ASSERT_EQ(game->moveCount, 142);
    ClickCell(2, 1);
    EXPECT_EQ(game->moveCount, 144);
    EXPECT_EQ(GetCell(*game, 1, 1), ComputerStone);
    // The outcome text comes from the computer's move, while the status field stays at InProgress.
    // Whatever asks if play can go on must therefore look at the move count too.
    EXPECT_EQ(GetStatus(*game), InProgress);
    EXPECT_EQ(view.statusText, "No Winner !");
    ExpectConsistent(*game, view);

    RightClick();
    EXPECT_EQ(game->moveCount, 142);
    ExpectConsistent(*game, view);
}

TEST_F(TurnCycleTest, NewGameWithTheComputerFirstOpensBlinksShowsTheReasonThenListsIt) {
    SetFirstMove(*game, 0);
    controller.NewGame();
    ASSERT_EQ(game->moveCount, 1);
    const int column = GetComputerMoveColumn(*game);
    const int row = GetComputerMoveRow(*game);
    // The opening is random but stays within the middle four by four cells, so the test checks a
    // range and reads the actual cell from the game.
    EXPECT_GE(column, 5);
    EXPECT_LE(column, 8);
    EXPECT_GE(row, 5);
    EXPECT_LE(row, 8);
    EXPECT_EQ(GetCell(*game, column, row), ComputerStone);
    ASSERT_EQ(Items(), 1);
    // The first 13 characters are the number, the side and the sign; the cell after them varies.
    EXPECT_EQ(view.items[0].substr(0, 13), "001.Comp (X) ");
    const auto status = std::find(view.calls.begin(), view.calls.end(), "SetStatusText Random move");
    const auto listed = std::find(view.calls.begin(), view.calls.end(), "Append " + view.items[0]);
    // Searching backwards finds the last erase, and base() points to the call after it. Being
    // before the status text means that the final drawing of the sign lies between the two.
    const auto lastErase = std::find(view.calls.rbegin(), view.calls.rend(),
                                     "EraseCell " + std::to_string(column) + " " + std::to_string(row));
    ASSERT_NE(status, view.calls.end());
    // The opening shows its reason before its line is listed, the reverse of an answer to a click.
    EXPECT_LT(status, listed);
    EXPECT_LT(lastErase.base(), status);
    ExpectConsistent(*game, view);
}

TEST_F(TurnCycleTest, NewGameClearsTheBoardAndTheListAndKeepsTheSettings) {
    // Both values differ from the defaults, 5 and 1, so NewGame would be caught if it reset the
    // settings along with the board.
    SetLevel(*game, 2);
    SetYourSign(*game, 0);
    ClickCell(7, 7);
    controller.NewGame();
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_TRUE(view.items.empty());
    EXPECT_EQ(GetLevel(*game), 2);
    EXPECT_EQ(GetYourSign(*game), 0);
    EXPECT_TRUE(CalledSince(2, "DrawBoard"));
    ExpectConsistent(*game, view);
}

TEST_F(TurnCycleTest, ResetBringsBackTheDefaultsAndAnEmptyGame) {
    SetThinking(*game, 0);
    SetYourSign(*game, 0);
    SetLevel(*game, 1);
    SetGameMode(*game, 0);
    SetSounds(*game, 0);
    ClickCell(7, 7);
    // Changed only after the click: with the computer first, a click on the empty board would have
    // been ignored and there would be no game to clear.
    SetFirstMove(*game, 0);
    controller.ResetSettings();
    const GameSettings& settings = game->gameSettings;
    EXPECT_EQ(settings.status, InProgress);
    EXPECT_EQ(settings.firstMove, 1);
    EXPECT_EQ(settings.yourSign, 1);
    EXPECT_EQ(settings.thinking, 1);
    EXPECT_EQ(settings.level, 5);
    EXPECT_EQ(settings.gameMode, 1);
    EXPECT_EQ(settings.sounds, 1);
    // The player moves first again after the reset, so no opening is played and the game stays
    // empty.
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_TRUE(view.items.empty());
    EXPECT_EQ(view.statusText, "");
    EXPECT_EQ(view.calls.back(), "RepaintStatus");
    EXPECT_TRUE(CalledSince(view.calls.size() - 3, "DrawBoard"));
    ExpectConsistent(*game, view);
}

TEST_F(TurnCycleTest, AWholeGameThroughClicksEndsWithItsOutcomeShown) {
    // The player always takes the first empty cell nearest the centre.
    for (int turn = 0; turn < 80 && GetStatus(*game) == InProgress && game->moveCount < kMaxMoves; ++turn) {
        int best = 1000;
        int bestColumn = 0;
        int bestRow = 0;
        for (int row = 1; row <= 12; ++row) {
            for (int column = 1; column <= 12; ++column) {
                // Squared distance from (6, 7), at most 72 on this board and so always below the
                // starting 1000. On a tie the strict comparison keeps the cell found first, going
                // row by row: (6, 6) comes before (5, 7).
                const int distance = (column - 6) * (column - 6) + (row - 7) * (row - 7);
                if (GetCell(*game, column, row) < BorderCell && distance < best) {
                    best = distance;
                    bestColumn = column;
                    bestRow = row;
                }
            }
        }
        ClickCell(bestColumn, bestRow);
        // Checked after each turn, so a mismatch between game and view is reported at the move
        // that caused it.
        ExpectConsistent(*game, view);
    }
    ASSERT_NE(GetStatus(*game), InProgress) << "the game should have ended";
    const char* expected = GetStatus(*game) == ComputerWin ? "Computer Win !"
                           : GetStatus(*game) == PlayerWin ? "Player Win !"
                                                           : "No Winner !";
    EXPECT_EQ(view.statusText, expected);
    const auto count = game->moveCount;
    ClickCell(1, 12);
    EXPECT_EQ(game->moveCount, count) << "clicks after the end are ignored";
}

}  // namespace
}  // namespace talveno::testing
