/*
 * Checks the bookkeeping around a move: the line of text written for it, what recording and taking
 * back a stone change in a Game, and how such a line is read back into a cell. The board tests
 * lean on one encoding: a cell holds a stone, BorderCell outside the board or, when empty, the
 * number of stones touching it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "game/moves.h"
#include "game/neighbours.h"

namespace talveno {
namespace {

std::unique_ptr<Game> NewGame() {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    return game;
}

// firstMove 1 gives the player the odd move numbers, 0 gives them to the computer; yourSign 1
// gives the player O, 0 gives X. So {0, 1, 144, 12, 1} has the player on the even move 144, with
// O, in column L: "144.Play (O) L-1 ", the space padding a one-digit row.
struct LineCase {
    int firstMove;
    int yourSign;
    int moveNumber;
    int column;
    int row;
    const char* text;  // all 17 visible characters
};

class MoveLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(MoveLineTest, FormatsSeventeenCharactersAndATerminator) {
    const LineCase& c = GetParam();
    auto game = NewGame();
    game->gameSettings.firstMove = static_cast<uint8_t>(c.firstMove);
    game->gameSettings.yourSign = static_cast<uint8_t>(c.yourSign);
    // The count is set by hand, with no stone on the board: FormatMoveLine is passed only the cell
    // and takes number and mover from the game, so this must come before the call.
    game->moveCount = c.moveNumber;
    FormatMoveLine(*game, c.column, c.row);
    EXPECT_EQ(std::string(game->moveLines[c.moveNumber]), c.text);
    EXPECT_EQ(std::strlen(game->moveLines[c.moveNumber]), 17u);
}

INSTANTIATE_TEST_SUITE_P(
    SignsMoversAndNumbers, MoveLineTest,
    ::testing::Values(LineCase{1, 1, 1, 7, 7, "001.Play (O) G-7 "},    // player first, player on O
                      LineCase{1, 1, 2, 3, 10, "002.Comp (X) C-10"},   // the computer answers with X
                      LineCase{0, 0, 1, 1, 1, "001.Comp (O) A-1 "},    // computer first, player on X
                      LineCase{0, 0, 2, 12, 12, "002.Play (X) L-12"},  //
                      LineCase{0, 1, 1, 5, 9, "001.Comp (X) E-9 "},    // computer first, player on O
                      LineCase{1, 0, 1, 2, 11, "001.Play (X) B-11"},   // player first, player on X
                      LineCase{1, 1, 7, 4, 4, "007.Play (O) D-4 "},    //
                      LineCase{1, 1, 100, 8, 3, "100.Comp (X) H-3 "},  //
                      LineCase{0, 1, 144, 12, 1, "144.Play (O) L-1 "}));

TEST(MovesTest, RecordMoveWritesCountLineCellCountsAndBounds) {
    auto game = NewGame();
    RecordMove(*game, 1, 1, PlayerStone);
    EXPECT_EQ(game->moveCount, 1);
    EXPECT_STREQ(game->moveLines[1], "001.Play (O) A-1 ");
    EXPECT_EQ(GetCell(*game, 1, 1), PlayerStone);
    // A1 has three neighbours on the board and each gains one; C3 is two steps away and keeps 0.
    // The border cells touching A1 must keep their marker.
    EXPECT_EQ(GetCell(*game, 2, 1), 1);
    EXPECT_EQ(GetCell(*game, 1, 2), 1);
    EXPECT_EQ(GetCell(*game, 2, 2), 1);
    EXPECT_EQ(GetCell(*game, 3, 3), 0);
    EXPECT_EQ(GetCell(*game, 0, 0), BorderCell);
    EXPECT_EQ(GetCell(*game, 0, 1), BorderCell);
    EXPECT_EQ(GetCell(*game, 1, 0), BorderCell);
    // The first stone makes the box exactly its cell.
    EXPECT_EQ(game->moveBounds.minColumn, 1);
    EXPECT_EQ(game->moveBounds.maxColumn, 1);
    EXPECT_EQ(game->moveBounds.minRow, 1);
    EXPECT_EQ(game->moveBounds.maxRow, 1);

    RecordMove(*game, 4, 9, ComputerStone);
    EXPECT_STREQ(game->moveLines[2], "002.Comp (X) D-9 ");
    EXPECT_EQ(game->moveBounds.maxColumn, 4);
    EXPECT_EQ(game->moveBounds.maxRow, 9);
    EXPECT_EQ(game->moveBounds.minRow, 1);
}

TEST(MovesTest, TakeBackMoveRestoresCountsButKeepsLineBoundsAndWinLine) {
    auto game = NewGame();
    RecordMove(*game, 1, 1, PlayerStone);
    // Filled by hand so that the clearing by TakeBackMove shows; the win line gets values for the
    // opposite reason, to show that it is left alone.
    std::strcpy(game->computerMove.reason, "Simple Move !");
    game->winLine = WinLine{2, 3, 1, 9};
    TakeBackMove(*game, 1, 1);
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_EQ(GetCell(*game, 1, 1), 0);
    EXPECT_EQ(GetCell(*game, 2, 2), 0);
    EXPECT_STREQ(game->computerMove.reason, "");
    // The text of the undone move stays, so moveCount and not the text tells which lines are
    // current. The box does not shrink either and still covers A1.
    EXPECT_STREQ(game->moveLines[1], "001.Play (O) A-1 ");
    EXPECT_EQ(game->moveBounds.minColumn, 1);
    EXPECT_EQ(game->moveBounds.maxRow, 1);
    EXPECT_EQ(game->winLine.column, 2);
    EXPECT_EQ(game->winLine.patternIndex, 9);
}

TEST(NeighbourCountsTest, CountsStonesOfBothSidesOnTheBoardOnly) {
    auto game = NewGame();
    // A ring of eight stones around (5, 5); corner and edge stones elsewhere.
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            // An odd dc + dr, also when % gives -1, puts computer stones on the four sides of the
            // ring and player stones on its corners, so the 8 expected at (5, 5) needs both sides
            // counted.
            if (dc != 0 || dr != 0) SetCell(*game, 5 + dc, 5 + dr, (dc + dr) % 2 ? ComputerStone : PlayerStone);
        }
    }
    SetCell(*game, 12, 12, ComputerStone);
    SetCell(*game, 1, 12, PlayerStone);
    SetCell(*game, 12, 6, PlayerStone);
    SetCell(*game, 3, 3, 7);  // a stale count is recomputed
    UpdateNeighbourCounts(*game);
    EXPECT_EQ(GetCell(*game, 5, 5), 8);
    EXPECT_EQ(GetCell(*game, 3, 3), 1);     // next to (4, 4)
    EXPECT_EQ(GetCell(*game, 11, 11), 1);   // next to the corner stone
    EXPECT_EQ(GetCell(*game, 12, 11), 1);   // edge cell: (12,12) only
    EXPECT_EQ(GetCell(*game, 12, 5), 1);    // edge cell next to (12, 6)
    EXPECT_EQ(GetCell(*game, 11, 6), 1);
    EXPECT_EQ(GetCell(*game, 2, 11), 1);
    EXPECT_EQ(GetCell(*game, 6, 7), 2);     // (5, 6) and (6, 6)
    EXPECT_EQ(GetCell(*game, 12, 12), ComputerStone);
    EXPECT_EQ(GetCell(*game, 13, 12), BorderCell);
    EXPECT_EQ(GetCell(*game, 12, 13), BorderCell);
    EXPECT_EQ(GetCell(*game, 0, 12), BorderCell);
}

TEST(MoveLineCellTest, ReadsOnlyTheTextsTheProgramWrites) {
    struct Case {
        const char* text;
        bool ok;
        int column, row;
    };
    // Several rejects sit just past a limit: M follows L, 13 follows 12, and ':' follows '9' in
    // ASCII, so a digit check without an upper bound would read it as 10. A row has one spelling,
    // so "07" fails.
    for (const Case c : {Case{"001.Play (O) G-7 ", true, 7, 7}, Case{"002.Comp (X) C-10", true, 3, 10},
                         Case{"002.Comp (X) L-12", true, 12, 12}, Case{"002.Comp (X) A-1 ", true, 1, 1},
                         Case{"002.Comp (X) M-1 ", false, 0, 0}, Case{"002.Comp (X) G-07", false, 0, 0},
                         Case{"002.Comp (X) G-: ", false, 0, 0}, Case{"002.Comp (X) G-13", false, 0, 0},
                         Case{"002.Comp (X) G-0 ", false, 0, 0}, Case{"002.Comp (X) g-1 ", false, 0, 0},
                         Case{"002.Comp (X) G-1x", false, 0, 0}}) {
        int column = 0, row = 0;
        EXPECT_EQ(ParseMoveLineCell(c.text, column, row), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(column, c.column) << c.text;
            EXPECT_EQ(row, c.row) << c.text;
        }
    }
}

}  // namespace
}  // namespace talveno
