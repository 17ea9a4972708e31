/*
 * Checks what ChooseComputerMove answers for positions drawn as twelve strings, where x is a
 * computer stone, o a player stone and a dot an empty cell. GameFromDiagram turns a drawing into a
 * Game, the choice runs on it, and the tests read move, reason, status, win line and threat tables
 * back from that same Game. Parameterized cases cover the rungs, their order, finished games,
 * levels and the start of the scan; plain tests cover the opening, the resign prefix and the two
 * matchers. The random generator is state shared between tests, so the fixture sets it before each
 * one and resets it afterwards.
 */
#include "ladder/move_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "diagram.h"
#include "ladder/random.h"
#include "game/moves.h"

namespace talveno {
namespace {

using test::CellName;
using test::Diagram;
using test::DiagramSettings;
using test::GameFromDiagram;

// Fixes the generator so that the random rungs are reproducible; the cases
// below only ask that the cell comes from the right table.
class MoveChoiceTest : public ::testing::Test {
protected:
    // Some rungs draw among several play cells, and the generator's state outlives a single test,
    // so it has to be set before a position is played. A test that scripts its draws or fixes
    // another seed does so in its own body, which runs after this and takes precedence.
    void SetUp() override { FixRandomSeed(7); }
    void TearDown() override {
        // Scripted draws are served before the generator's own, so one left over would steer a
        // move in a later test, and a fixed seed would stay in force in the same way. gtest calls
        // TearDown even when an ASSERT has left the test body early.
        ClearRandomScript();
        UseClockSeed();
    }
};

// Tells whether (column, row) is the play cell of an entry in the table. The two arrays are
// parallel, so both values must match in the same slot: with play cells (4,6) and (7,3), the cell
// (4,3) is not found. Slots from count on are not read, and an empty table gives false, so a case
// fails if its rung answered without a match in the named table.
bool IsPlayCellOf(const ThreatTable& table, int column, int row) {
    for (int slot = 0; slot < table.count; ++slot) {
        if (table.playColumn[slot] == column && table.playRow[slot] == row) return true;
    }
    return false;
}

// One rung of the ladder: the position, what the computer answers, and where
// the cell must come from: a named cell, or any play cell of `table`.
struct RungCase {
    // Ends up in the gtest name through the generator at the end of the suite, so it may hold only
    // letters, digits and underscores and must be unique within its instantiation.
    const char* name;
    // Twelve strings with row 1 first; the character at index i stands for column i + 1. With
    // ".xoooo......" as the sixth string, the x is on B6 and the player's four covers C6 to F6,
    // which leaves G6 as its open end.
    Diagram diagram;
    GameStatus status;
    // Compared as a whole. The empty string is a real expectation too: it goes with a winning move
    // and with the computer's silent mate in three.
    const char* reason;
    const char* cell;                    // nullptr: any play cell of `table`
    // A pointer to member rather than to a table, because the tables belong to the Game that the
    // test body creates later. It is applied to that game with .* once the move has been chosen.
    ThreatTable AnalysisTables::*table;  // nullptr: `cell` says it all
};

// gtest finds this overload by argument-dependent lookup when it prints the parameter, so a
// failing case shows its name instead of a dump of the struct's bytes.
void PrintTo(const RungCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture with the parameter interface, so SetUp and TearDown run around each case. Two
// instantiations share this class, and their prefixes Rungs and RungOrder keep the test names
// apart.
class LadderTest : public MoveChoiceTest, public ::testing::WithParamInterface<RungCase> {};

// Plays one position and judges the answer in two steps: status and reason show which rung spoke,
// then cell or table shows whether it chose a proper place. A case names a cell where the choice
// is fixed and a table where a draw decides, so a different seed must not change the outcome.
TEST_P(LadderTest, AnswersWithTheRungsReasonAndCell) {
    const RungCase& c = GetParam();
    auto game = GameFromDiagram(c.diagram);
    ChooseComputerMove(*game);
    // A win is settled while its cell is still empty, because choosing a move does not place the
    // stone. With computer stones on C2 to F2 the answer is B2, and the status is ComputerWin
    // although only four stones are on the board.
    EXPECT_EQ(game->gameSettings.status, c.status);
    // The whole text has to match, so an unwanted resign prefix fails the case as well. The
    // player's single open three on D6 to F6 must give "Avoid mate in 2 moves" alone, as one stone
    // can still answer it.
    EXPECT_STREQ(game->computerMove.reason, c.reason);
    const int column = game->computerMove.column;
    const int row = game->computerMove.row;
    if (c.cell != nullptr) {
        // For the simple move the named cell is the first one, row by row, with the most
        // neighbouring stones. With "xoooox......" in row 6, A5 touches two stones (A6, B6) and B5
        // touches three (A6, B6, C6). C5 also touches three but comes later, so the answer is B5.
        EXPECT_EQ(CellName(column, row), c.cell);
    }
    // The tables are still filled after the call, since ChooseComputerMove leaves its matches in
    // the game, so the chosen cell can be looked up in the very entries the rung picked from.
    if (c.table != nullptr) {
        EXPECT_TRUE(IsPlayCellOf(game->analysisTables.*c.table, column, row)) << CellName(column, row);
    }
    // These bounds use ASSERT so that a move off the board ends the test here, before GetCell is
    // asked for a cell that does not exist.
    ASSERT_GE(column, 1);
    ASSERT_LE(column, 12);
    ASSERT_GE(row, 1);
    ASSERT_LE(row, 12);
    // An empty cell holds its count of neighbouring stones, a number below BorderCell, so the
    // comparison is with that limit and not with zero.
    EXPECT_LT(GetCell(*game, column, row), BorderCell) << "the chosen cell must be empty";
}

// Stones far from the action (rows 10..12, corners) only make up the
// move count; they form no shape of their own.
INSTANTIATE_TEST_SUITE_P(
    Rungs, LadderTest,
    ::testing::Values(
        RungCase{"PlayerFourIsBlocked",
                 {"............", "............", "............", "............", "............", ".xoooo......",
                  "............", "............", "............", "x..........x", "............", ".....x......"},
                 InProgress,
                 "Avoid mate in 1 move",
                 "G6",
                 nullptr},
        RungCase{"PlayerFourBlockedAtBothEndsIsNoThreat",
                 {"............", "............", "............", "............", "............", "xoooox......",
                  "............", "............", "............", "...........x", "............", ".....x.....x"},
                 InProgress,
                 "Simple Move !",
                 "B5",
                 nullptr},
        RungCase{"ComputerFourBlockedAtBothEndsIsNoWin",
                 {"............", "............", "............", "............", "oxxxxo......", "............",
                  "............", "............", "............", "...........o", "............", ".....o.....o"},
                 InProgress,
                 "Simple Move !",
                 "B4",
                 nullptr},
        RungCase{"ComputerOpenThree",
                 {"............", "............", "............", "............", "............", "...xxx......",
                  "............", "............", "............", "o..........o", "............", ".....o.....o"},
                 InProgress,
                 "Mate in 2 moves",
                 nullptr,
                 &AnalysisTables::computerMate2},
        RungCase{"ComputerThreeBlockedAtOneEnd",
                 {"............", "............", "............", "............", "............", "..oxxx......",
                  "............", "............", "............", "o..........o", "............", ".....o......"},
                 InProgress,
                 "Set Mate in 2 Moves",
                 nullptr,
                 &AnalysisTables::computerMate2Near},
        RungCase{"PlayerOpenThree",
                 {"............", "............", "............", "............", "............", "...ooo......",
                  "............", "............", "............", "x..........x", "............", ".....x.....x"},
                 InProgress,
                 "Avoid mate in 2 moves",
                 nullptr,
                 &AnalysisTables::playerMate2},
        RungCase{"PlayerThreeBlockedAtOneEnd",
                 {"............", "............", "............", "............", "............", "..xooo......",
                  "............", "............", "............", "x..........x", "............", ".....x......"},
                 InProgress,
                 "Break Set Mate in 2 Moves",
                 nullptr,
                 &AnalysisTables::playerMate2Near},
        RungCase{"ComputerTwoCrossingTwos",
                 {"............", "............", "............", ".....x......", ".....x......", "...xx.......",
                  "............", "............", "............", "o..........o", "............", ".....o.....o"},
                 InProgress,
                 "Mate in 3 moves",
                 "F6",
                 nullptr},
        RungCase{"ComputerMateInThreeIsSilentWhilePlayerIsShortOfAFour",
                 {"............", "............", "............", ".....x......", ".....x......", "...xx.......",
                  "............", "............", "............", "o.o.o.......", "............", "...........o"},
                 InProgress,
                 "",
                 "F6",
                 nullptr},
        RungCase{"ComputerOneStoneShortOfTwoCrossingTwos",
                 {"............", "............", "............", "............", ".....x......", "...xx.......",
                  "............", "............", "............", "o..........o", "............", ".....o.....o"},
                 InProgress,
                 "Set Mate in 3 Moves",
                 nullptr,
                 &AnalysisTables::computerMate3Near},
        RungCase{"PlayerTwoCrossingTwos",
                 {"............", "............", "............", ".....o......", ".....o......", "...oo.......",
                  "............", "............", "............", "x..........x", "............", ".....x.....x"},
                 InProgress,
                 "Avoid mate in 3 moves",
                 "F6",
                 nullptr},
        RungCase{"PlayerOneStoneShortOfTwoCrossingTwos",
                 {"............", "............", "............", "............", ".....o......", "...oo.......",
                  "............", "............", "............", "x..........x", "............", ".....x.....x"},
                 InProgress,
                 "Break Set Mate in 3 Moves",
                 nullptr,
                 &AnalysisTables::playerMate3Near},
        RungCase{"ComputerThreeAtTheEdge",
                 {"............", "............", "............", "............", "............", "xxx..o......",
                  "............", "............", "............", "o..........o", "............", ".....o......"},
                 InProgress,
                 "Set Mate in 1 Move",
                 nullptr,
                 &AnalysisTables::computerFourNear},
        RungCase{"ComputerTwoAtTheEdgeIsNothing",
                 {"............", "............", "............", "............", "............", "xx...o......",
                  "............", "............", "............", "o..........o", "............", ".....o......"},
                 InProgress,
                 "Simple Move !",
                 "A5",
                 nullptr},
        RungCase{"PlayerThreeAtTheEdge",
                 {"............", "............", "............", "............", "............", "ooo..x......",
                  "............", "............", "............", "x..........x", "............", ".....x......"},
                 InProgress,
                 "Break Set Mate in 1 Move",
                 nullptr,
                 &AnalysisTables::playerFourNear},
        RungCase{"OnlySingleStones",
                 {"............", "............", "............", "............", "............", "x....o......",
                  "............", "............", "............", "o..........x", "............", ".....o......"},
                 InProgress,
                 "Simple Move !",
                 "A5",
                 nullptr}),
    [](const ::testing::TestParamInfo<RungCase>& info) { return std::string(info.param.name); });

// Which rung wins when several apply: a lower class before a higher one, the
// computer's threat before the player's of the same class, full matches
// before near ones, and the near tables in their fixed order.
INSTANTIATE_TEST_SUITE_P(
    RungOrder, LadderTest,
    ::testing::Values(
        RungCase{"ComputerFourBeatsPlayerFour",
                 {"............", "..xxxx......", "............", "............", "............", ".xoooo......",
                  "............", "............", "............", "............", "............", "............"},
                 ComputerWin,
                 "",
                 "B2",
                 nullptr},
        RungCase{"PlayerFourBeatsComputerOpenThree",
                 {"............", "..xxx.......", "............", "............", "............", ".xoooo......",
                  "............", "............", "............", "............", "............", "............"},
                 InProgress,
                 "Avoid mate in 1 move",
                 "G6",
                 nullptr},
        RungCase{"ComputerOpenThreeBeatsPlayerOpenThree",
                 {"............", "...xxx......", "............", "............", "............", "...ooo......",
                  "............", "............", "............", "............", "............", "............"},
                 InProgress,
                 "Mate in 2 moves",
                 nullptr,
                 &AnalysisTables::computerMate2},
        RungCase{"PlayerOpenThreeBeatsComputerMateInThree",
                 {"............", "............", "............", ".....x......", ".....x......", "...xx.......",
                  "............", "............", "............", "....ooo.....", "............", "............"},
                 InProgress,
                 "Avoid mate in 2 moves",
                 nullptr,
                 &AnalysisTables::playerMate2},
        RungCase{"PlayerOpenThreeBeatsComputerNearFour",
                 {"............", "xxx..o......", "............", "............", "............", "...ooo......",
                  "............", "............", "............", "............", "............", "...........x"},
                 InProgress,
                 "Avoid mate in 2 moves",
                 nullptr,
                 &AnalysisTables::playerMate2},
        RungCase{"ComputerMateInThreeBeatsPlayerMateInThree",
                 {"............", ".....x......", ".....x......", "...xx.......", "............", "............",
                  "............", ".......o....", ".......o....", ".....oo.....", "............", "............"},
                 InProgress,
                 "Mate in 3 moves",
                 "F4",
                 nullptr},
        RungCase{"NearMateInThreeBeatsNearFour",
                 {"............", "............", "............", "............", ".....x......", "..oxx.x.....",
                  "............", "............", "............", "o..........o", "............", "............"},
                 InProgress,
                 "Set Mate in 3 Moves",
                 nullptr,
                 &AnalysisTables::computerMate3Near},
        RungCase{"PlayerNearMateInThreeBeatsComputerNearMateInTwo",
                 {"............", "............", "............", "............", ".....o......", "...oo.......",
                  "............", "............", "............", ".xx.........", "............", "...........x"},
                 InProgress,
                 "Break Set Mate in 3 Moves",
                 nullptr,
                 &AnalysisTables::playerMate3Near},
        RungCase{"ComputerNearMateInTwoBeatsPlayerNearMateInTwo",
                 {"............", "..oxxx......", "............", "............", "............", "..xooo......",
                  "............", "............", "............", "............", "............", "............"},
                 InProgress,
                 "Set Mate in 2 Moves",
                 "G2",
                 nullptr},
        RungCase{"PlayerNearMateInTwoBeatsComputerNearFour",
                 {"............", "xxx..o......", "............", "............", "............", "..xooo......",
                  "............", "............", "............", "............", "............", "............"},
                 InProgress,
                 "Break Set Mate in 2 Moves",
                 "G6",
                 nullptr},
        RungCase{"ComputerNearFourBeatsPlayerNearFour",
                 {"............", "xxx..o......", "............", "............", "............", "ooo..x......",
                  "............", "............", "............", "............", "............", "............"},
                 InProgress,
                 "Set Mate in 1 Move",
                 nullptr,
                 &AnalysisTables::computerFourNear},
        // Fours at B2..E2 (open at A2 and F2) and L8..L11 (open at L7): the
        // column pattern comes later in the catalogue, so L7 is blocked.
        RungCase{"OnlyTheLatestOfTwoPlayerFoursIsBlocked",
                 {"............", ".oooo.......", "x...........", "............", "............", "............",
                  "............", "...........o", "...........o", "...........o", "...........o", "........x..x"},
                 InProgress,
                 "Avoid mate in 1 move",
                 "L7",
                 nullptr}),
    [](const ::testing::TestParamInfo<RungCase>& info) { return std::string(info.param.name); });

// A decided game: who won, and the corner and direction of the five.
struct FiveCase {
    const char* name;
    // Drawn like a rung's position. Some cases already contain a five, others hold four computer
    // stones that one more completes; both must end with the same kind of win line.
    Diagram diagram;
    GameStatus status;
    // CellName maps column 1 to A, so column 0 gives the character before it, @. The text "@0"
    // therefore means that column and row are both 0 and no move was made.
    const char* cell;  // the stone that completes the five, or "@0" for none
    // Column and row together give the smallest column and smallest row that the five touches. For
    // a rising diagonal this corner is not one of its stones: the five L1, K2, J3, I4, H5 has the
    // corner (8, 1), which is H1.
    int32_t winColumn;
    int32_t winRow;
    // 0 runs right along a row, 1 down a column, 2 down and to the right, and 3 is the rising
    // diagonal, which starts at the bottom left of its five by five box. A position without a five
    // also expects 0, so the direction means something only when the column is not 0.
    int32_t winDirection;
};

void PrintTo(const FiveCase& c, std::ostream* os) { *os << c.name; }

class FiveTest : public MoveChoiceTest, public ::testing::WithParamInterface<FiveCase> {};

// Covers both ways a game gets decided by this call. If a five is on the board already, or the
// board is full, only status and win line are set and the move stays at (0, 0); if the computer
// can complete a four, the move is the missing cell and the win line covers it.
TEST_P(FiveTest, DecidesTheGameAndMarksTheFive) {
    const FiveCase& c = GetParam();
    auto game = GameFromDiagram(c.diagram);
    // Plants an old text so that the check for an empty reason proves the call clears it. A fresh
    // game might have an empty reason anyway, and the check would then show nothing.
    std::strcpy(game->computerMove.reason, "stale");
    ChooseComputerMove(*game);
    EXPECT_EQ(game->gameSettings.status, c.status);
    EXPECT_EQ(CellName(game->computerMove.column, game->computerMove.row), c.cell);
    EXPECT_STREQ(game->computerMove.reason, "");
    // The line includes the cell just chosen, even though no stone is there yet. In the column
    // case the stones are A2 to A5 and the move is A1, so the five starts at (1, 1) and not at (1,
    // 2).
    EXPECT_EQ(game->winLine.column, c.winColumn);
    EXPECT_EQ(game->winLine.row, c.winRow);
    EXPECT_EQ(game->winLine.direction, c.winDirection);
}

// The cases touch the edges and corners in each direction, where an index that is off by one would
// miss a five or read the border. Six stones on B12 to G12 must report (2, 12), the five from B to
// F, and not the one from C to G. On a full board a five still has to win over the tie: changing
// the first row to start with "ooooo" turns NoWinner into PlayerWin at (1, 1).
INSTANTIATE_TEST_SUITE_P(
    OnTheBoard, FiveTest,
    ::testing::Values(
        FiveCase{"ComputerRowFromTheTopLeftCorner",
                 {"xxxxx.......", "............", "............", "............", "............", "............",
                  "............", "o..........o", "............", "............", "............", "o....o......"},
                 ComputerWin,
                 "@0",
                 1,
                 1,
                 0},
        FiveCase{"PlayerColumnToTheBottomRightCorner",
                 {"x...........", "............", "............", "............", "............", "x...........",
                  "............", "...........o", "...........o", "...........o", "...........o", "x....x.....o"},
                 PlayerWin,
                 "@0",
                 12,
                 8,
                 1},
        FiveCase{"ComputerFallingDiagonalIntoTheBottomRightCorner",
                 {"o...........", "............", "............", "o...........", "............", "............",
                  "............", ".......x....", "........x...", ".........x..", "..........x.", "o......o...x"},
                 ComputerWin,
                 "@0",
                 8,
                 8,
                 2},
        FiveCase{"PlayerRisingDiagonalFromTheTopRightCorner",
                 {"x..........o", "..........o.", ".........o..", "........o...", ".......o....", "............",
                  "............", "............", "............", "............", "x...........", "x..........x"},
                 PlayerWin,
                 "@0",
                 8,
                 1,
                 3},
        FiveCase{"PlayerRisingDiagonalInTheMiddle",
                 {"x...........", "...........o", "..........o.", ".........o..", "........o...", ".......o....",
                  "............", "............", "............", "............", "x...........", "x..........x"},
                 PlayerWin,
                 "@0",
                 8,
                 2,
                 3},
        FiveCase{"ComputerRisingDiagonalIntoTheBottomLeftCorner",
                 {"o..........o", "............", "............", "............", "............", "............",
                  "............", "....x.......", "...x........", "..x.........", ".x..........", "x..........o"},
                 ComputerWin,
                 "@0",
                 1,
                 8,
                 3},
        FiveCase{"SixInARowIsAFiveFromItsFirstCorner",
                 {"o..........o", "............", "............", "............", "............", "............",
                  "............", "............", "............", "............", "o...........", ".xxxxxx....o"},
                 ComputerWin,
                 "@0",
                 2,
                 12,
                 0},
        FiveCase{"TheComputersFiveIsFoundFirst",
                 {"............", "............", "..ooooo.....", "............", "............", "............",
                  "............", "............", "............", ".xxxxx......", "............", "............"},
                 ComputerWin,
                 "@0",
                 2,
                 10,
                 0},
        // A gap at either end: the column pattern with the gap on top is
        // found after the one with the gap below, so A1 completes it.
        FiveCase{"ComputerCompletesTheLatestFourAlongAColumn",
                 {"............", "x...........", "x...........", "x...........", "x...........", "............",
                  "............", "...........o", "............", "o...........", "............", ".....o.....o"},
                 ComputerWin,
                 "A1",
                 1,
                 1,
                 1},
        FiveCase{"ComputerCompletesAFourInTheBottomRow",
                 {"o...........", "............", "............", "............", "o...........", "............",
                  "............", "............", "............", "............", "o...........", "........xxxx"},
                 ComputerWin,
                 "H12",
                 8,
                 12,
                 0},
        FiveCase{"ComputerFillsTheGapOfAFallingFour",
                 {"............", "............", "..x.........", "...x........", "............", ".....x......",
                  "......x.....", "............", "............", "............", "o..o........", "o....o......"},
                 ComputerWin,
                 "E5",
                 3,
                 3,
                 2},
        FiveCase{"ComputerCompletesARisingFourAtItsTop",
                 {"o..o........", "............", "............", "............", "............", "............",
                  "............", "............", "...x........", "..x.........", ".x..........", "x..........o"},
                 ComputerWin,
                 "E8",
                 1,
                 8,
                 3},
        FiveCase{"PlayersFiveOnTheFullBoard",
                 {"oooooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox",
                  "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox"},
                 PlayerWin,
                 "@0",
                 1,
                 1,
                 0},
        FiveCase{"FullBoardWithoutAFive",
                 {"oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox",
                  "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox"},
                 NoWinner,
                 "@0",
                 0,
                 0,
                 0}),
    [](const ::testing::TestParamInfo<FiveCase>& info) { return std::string(info.param.name); });

// A MateIn3 pattern p takes part only when p mod 6 <= level, and the class's
// rungs are looked at only after its last index, 6183 (6183 mod 6 = 3).
struct LevelCase {
    const char* name;
    Diagram diagram;
    int lowestAnsweringLevel;  // "Avoid mate in 3 moves" from this level on
    // Kept apart from the answering level because a pattern can match, and so fill the table, at a
    // level where its rung is not yet looked at.
    int lowestMatchingLevel;   // playerMate3 has entries from this level on
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelTest : public MoveChoiceTest, public ::testing::WithParamInterface<LevelCase> {};

// Plays one position at the six levels from 0 to 5 and finds the level where the answer changes.
// Both limits are lower bounds: once a level answers or matches, each higher one must do so too.
TEST_P(LevelTest, MateInThreeIsAnsweredOnlyFromItsLevel) {
    const LevelCase& c = GetParam();
    for (uint8_t level = 0; level <= 5; ++level) {
        // A new game for each level, so that tables, reason and prefix from the level before
        // cannot reach the next check. The first setting is the firstMove value that the early
        // cases vary; the second is the level.
        auto game = GameFromDiagram(c.diagram, DiagramSettings{1, level});
        ChooseComputerMove(*game);
        // The reason is a character buffer, so its text is compared and not its address. A text
        // that began with the resign prefix would count as not answered.
        const bool answered = std::strcmp(game->computerMove.reason, "Avoid mate in 3 moves") == 0;
        EXPECT_EQ(answered, level >= c.lowestAnsweringLevel) << "level " << int{level};
        if (!answered) {
            // Below the answering level the position is not ignored: it falls through to the near
            // rung of the same class, which does not wait for the last index. The level is cast to
            // int because a uint8_t would be printed as a character.
            EXPECT_STREQ(game->computerMove.reason, "Break Set Mate in 3 Moves") << "level " << int{level};
        }
        // Separates the two reasons for a missing answer. At level 2 the cross has entries but no
        // answer, while the shape of level four at level 3 has neither.
        EXPECT_EQ(game->analysisTables.playerMate3.count > 0, level >= c.lowestMatchingLevel) << "level " << int{level};
    }
}

// In these cases the answering level is the higher of 3 and the matching level: 0 gives 3, 4 gives
// 4 and 5 gives 5. The lone x on L12 is far from the player's stones and leaves their shapes open.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTest,
    ::testing::Values(
        // Matched at every level, yet the rung waits for level 3.
        LevelCase{"CrossMatchedAtEveryLevel",
                  {"............", "............", "............", "............", ".....o......", "....o.o.....",
                   ".....o......", "............", "............", "............", "............", "...........x"},
                  3,
                  0},
        LevelCase{"ShapeOfLevelFour",
                  {"............", "............", "..o.o.......", "............", ".....o......", ".....o......",
                   "............", "............", "............", "............", "............", "...........x"},
                  4,
                  4},
        LevelCase{"ShapeOfLevelFive",
                  {"............", "............", ".....o......", "............", ".....o......", "..oo........",
                   "............", "............", "............", "............", "............", "...........x"},
                  5,
                  5}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// Runs the opening with many seeds and collects the cells. The columns and rows 5 to 8 make 4
// times 4, or 16 cells; the test asks that nothing falls outside them and that none is left out.
TEST_F(MoveChoiceTest, TheOpeningMoveIsOneOfTheSixteenCentralCells) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    std::set<std::string> cells;
    bool columnDiffersFromRow = false;
    // One game serves all 400 seeds. That works because choosing a move leaves the board empty, so
    // the next call is again an opening and must say "Random move". The seeds are the same in each
    // run, so the collected set does not vary.
    for (uint32_t seed = 0; seed < 400; ++seed) {
        FixRandomSeed(seed);
        // Replaces the seed from SetUp, which would otherwise give the same opening 400 times.
        ChooseComputerMove(*game);
        const int column = game->computerMove.column;
        const int row = game->computerMove.row;
        ASSERT_GE(column, 5);
        ASSERT_LE(column, 8);
        ASSERT_GE(row, 5);
        ASSERT_LE(row, 8);
        EXPECT_STREQ(game->computerMove.reason, "Random move");
        EXPECT_EQ(game->gameSettings.status, InProgress);
        cells.insert(CellName(column, row));
        // Compares the two offsets, each from 0 to 3, and stays true once they have differed. F7
        // has the offsets 1 and 2 and sets it; F6 has 1 and 1 and does not.
        columnDiffersFromRow = columnDiffersFromRow || (column - 5) != (row - 5);
    }
    EXPECT_EQ(cells.size(), 16u);
    // One seed for both draws: re-seeding in between would repeat the first
    // draw and keep every opening on the diagonal.
    EXPECT_TRUE(columnDiffersFromRow);
}

// Pins down how draws become a cell: the first gives the column, the second the row, each as 5
// plus the draw modulo 4.
TEST_F(MoveChoiceTest, TheOpeningMoveTakesTwoDrawsModFour) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    // 7 mod 4 is 3, so the column is 5 + 3 = 8. 32766 mod 4 is 2, so the row is 5 + 2 = 7. The
    // remainders differ, so a swap of column and row would be noticed.
    const int draws[] = {7, 32766};
    ScriptRandomDraws(draws, 2);
    ChooseComputerMove(*game);
    EXPECT_EQ(game->computerMove.column, 8);
    EXPECT_EQ(game->computerMove.row, 7);
}

struct EarlyCase {
    uint8_t firstMove;
    int stones;
    // Whether the threat scan should run at this number of stones. The limit depends on firstMove:
    // five stones when it is 1, four when it is 0.
    bool scanned;
};

class EarlyMoveTest : public MoveChoiceTest, public ::testing::WithParamInterface<EarlyCase> {};

// Three computer stones in a row would be "Mate in 2 moves" once the
// scan runs; before that the answer is the simple move.
TEST_P(EarlyMoveTest, ScanStartsAfterFourOrFiveStones) {
    const EarlyCase& c = GetParam();
    // One version of row 6 for 3, 4 and 5 stones, picked by stones - 3, so a case may use only
    // these three counts. The extra stones start at H6 and leave G6 empty, which keeps the
    // computer's three on D6 to F6 open at both ends.
    const char* rows[] = {"...xxx......", "...xxx.o....", "...xxx.oo..."};
    Diagram diagram = {"............", "............", "............", "............", "............", "............",
                       "............", "............", "............", "............", "............", "............"};
    diagram[5] = rows[c.stones - 3];
    auto game = GameFromDiagram(diagram, DiagramSettings{c.firstMove, 5});
    // Guards the setup: the limit is about the number of moves, so a drawing that gave another
    // count would make the result meaningless.
    ASSERT_EQ(game->moveCount, c.stones);
    ChooseComputerMove(*game);
    // The reason shows whether the scan ran, as the three is on the board in each case and only
    // the number of stones changes.
    EXPECT_STREQ(game->computerMove.reason, c.scanned ? "Mate in 2 moves" : "Simple Move !");
    EXPECT_EQ(game->gameSettings.status, InProgress);
}

// The cases sit on both sides of each limit: 4 and 5 stones for firstMove 1, 3 and 4 stones for
// firstMove 0. The same four stones give a simple move in one setting and a mate in the other.
INSTANTIATE_TEST_SUITE_P(Early, EarlyMoveTest,
                         ::testing::Values(EarlyCase{1, 3, false}, EarlyCase{1, 4, false}, EarlyCase{1, 5, true},
                                           EarlyCase{0, 3, false}, EarlyCase{0, 4, true}));

// Two open threes of the player far apart: no single stone stops both.
const Diagram kTwoPlayerThrees = {"............", "............", "...ooo......", "............",
                                  "............", "............", "............", "............",
                                  "...ooo......", "............", "x..........x", ".....x.....x"};

// Resigning is only a remark in the text. The status stays InProgress, a normal blocking cell is
// chosen, and a caller that wants to end the game cannot learn it from the status.
TEST_F(MoveChoiceTest, TheComputerResignsButStillPlays) {
    auto game = GameFromDiagram(kTwoPlayerThrees);
    ChooseComputerMove(*game);
    EXPECT_EQ(game->gameSettings.status, InProgress);
    // The reason is the prefix followed by the rung's own text. The prefix is also kept in a field
    // of its own, and that stored copy is what can show up in a later answer.
    EXPECT_STREQ(game->computerMove.reason, "Computer Resigns, Avoid mate in 2 moves");
    EXPECT_STREQ(game->computerMove.reasonPrefix, "Computer Resigns, ");
    EXPECT_TRUE(IsPlayCellOf(game->analysisTables.playerMate2, game->computerMove.column, game->computerMove.row));
}

// "Avoid mate in 1 move" does not check again: it shows the prefix of the
// latest resign check, until a new game empties it.
TEST_F(MoveChoiceTest, BlockingAFourShowsThePrefixOfTheLatestResignCheck) {
    auto game = GameFromDiagram(kTwoPlayerThrees);
    ChooseComputerMove(*game);
    // Makes sure the first move really left a prefix behind; without it the second half of the
    // test would have nothing to show.
    ASSERT_STREQ(game->computerMove.reasonPrefix, "Computer Resigns, ");

    const Diagram playerFour = {"............", "............", "...oooo.....", "............",
                                "............", "............", "............", "............",
                                "..x.........", "............", "x..........x", ".....x.....x"};
    // Changes the stones but not the stored move, so the prefix survives into the next choice.
    // Here the player has D3 to G3, a four, and that rung puts the old prefix in front of its text
    // without testing whether it still holds.
    test::SetDiagram(*game, playerFour);
    ChooseComputerMove(*game);
    EXPECT_STREQ(game->computerMove.reason, "Computer Resigns, Avoid mate in 1 move");

    // ClearGame has to come before the drawing is set again, as it starts a new game. The same
    // position now gives the plain text, which shows that the prefix came from the earlier move
    // and not from the board.
    ClearGame(*game);
    test::SetDiagram(*game, playerFour);
    ChooseComputerMove(*game);
    EXPECT_STREQ(game->computerMove.reason, "Avoid mate in 1 move");
}

// The computer's own mate check sets the prefix too, although its reason
// does not show it.
TEST_F(MoveChoiceTest, TheComputersMateCheckAlsoLeavesAPrefix) {
    // Two open threes of the computer in rows 3 and 9, the mirror image of the resign position.
    // The check only asks whether one cell lies in every entry of the table, not whose threat it
    // is, so here it sets the prefix although the computer is the one about to win.
    auto game = GameFromDiagram({"............", "............", "...xxx......", "............", "............",
                                 "............", "............", "............", "...xxx......", "............",
                                 "o..........o", ".....o.....o"});
    ChooseComputerMove(*game);
    // The text carries no prefix, yet the field below holds one. Code that shows the two
    // separately would announce a resignation on a winning move.
    EXPECT_STREQ(game->computerMove.reason, "Mate in 2 moves");
    EXPECT_STREQ(game->computerMove.reasonPrefix, "Computer Resigns, ");
}

// Runs the mask matcher and the cell by cell matcher on copies of the same random positions and
// demands equal results down to the tables. A change to one matcher or to the pattern data that
// the other does not follow shows up here.
TEST_F(MoveChoiceTest, ReferenceMatcherChoosesTheSameMoves) {
    std::mt19937 random(4711);
    for (int position = 0; position < 60; ++position) {
        auto game = std::make_unique<Game>();
        InitGame(*game);
        // Sixty positions over six levels give ten for each level. Position 7, for example, is
        // played at level 1 with 5 + 14 = 19 stones.
        SetLevel(*game, static_cast<uint8_t>(position % 6));
        // The counts run from 5 to 123 of the 144 cells, so sparse and crowded boards both occur.
        // These stones come from their own generator with a fixed seed, apart from the one that
        // the moves draw from.
        test::AddRandomStones(*game, random, 5 + position * 2, test::RandomSides::ByTurn);
        // Copied after the stones are set and before a move is chosen, so both matchers start from
        // the same state, old move and tables included.
        auto reference = std::make_unique<Game>(*game);
        ChooseComputerMoveWith(*game, Matcher::Masks);
        // The seed fixed in SetUp matters here: a random rung must draw the same number in both
        // runs, or equal tables could still lead to different cells.
        ChooseComputerMoveWith(*reference, Matcher::ByCells);
        EXPECT_EQ(0, std::memcmp(&game->computerMove, &reference->computerMove, sizeof game->computerMove))
            << "position " << position;
        EXPECT_EQ(0, std::memcmp(&game->winLine, &reference->winLine, sizeof game->winLine));
        EXPECT_EQ(game->gameSettings.status, reference->gameSettings.status);
        // Compares bytes, so the order of the entries and whatever lies in the slots past count
        // must agree too. That is stricter than comparing sets of matches, and it is needed
        // because the latest entry and the draw both depend on the order.
        EXPECT_EQ(0, std::memcmp(&game->analysisTables, &reference->analysisTables, sizeof game->analysisTables));
    }
}

}  // namespace
}  // namespace talveno
