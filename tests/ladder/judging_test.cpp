// The judging of a five against the catalogue: the ladder used to find a
// five by matching the catalogue's Fives patterns, the computer's before the
// player's, pattern by pattern and corner by corner, and that order fixes the
// win line that is drawn, saved and printed. The catalogue match is kept here
// as the judge the row words are held to.
#include "ladder/judging.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "diagram.h"
#include "ladder/matching.h"

namespace talveno {
namespace {

using test::Diagram;

struct Verdict {
    GameStatus status = InProgress;
    int32_t column = 0;
    int32_t row = 0;
    int32_t direction = 0;
};

// The first Fives pattern that matches, by the cell-by-cell matcher, for one
// side or, with both, for the computer and then the player.
Verdict CatalogueFive(Game& game, std::initializer_list<Side> sides = {Side::Computer, Side::Player}) {
    for (const Side side : sides) {
        for (int p = patternClassFirst[Fives]; p <= patternClassLast[Fives]; ++p) {
            const MatchResult match = MatchPatternByCells(game, side, p);
            if (match.outcome != MatchOutcome::FiveFound) continue;
            return Verdict{side == Side::Computer ? ComputerWin : PlayerWin, match.column, match.row,
                           LineDirection(game.patternCatalogue[p])};
        }
    }
    return Verdict{};
}

// Judges the game and checks the verdict against the catalogue's five.
void ExpectTheCataloguesFive(Game& game, const std::string& where) {
    const Verdict expected = CatalogueFive(game);
    const bool decided = JudgePosition(game);
    if (expected.status == InProgress) {
        // No five: at most the computer completes a four, on a cell.
        const bool fiveClaimed =
            decided && (game.gameSettings.status == PlayerWin ||
                        (game.gameSettings.status == ComputerWin && game.computerMove.column == 0));
        EXPECT_FALSE(fiveClaimed) << where;
        return;
    }
    ASSERT_TRUE(decided) << where;
    EXPECT_EQ(game.gameSettings.status, expected.status) << where;
    EXPECT_EQ(game.computerMove.column, 0) << where;
    EXPECT_EQ(game.computerMove.row, 0) << where;
    EXPECT_STREQ(game.computerMove.reason, "") << where;
    EXPECT_EQ(game.winLine.column, expected.column) << where;
    EXPECT_EQ(game.winLine.row, expected.row) << where;
    EXPECT_EQ(game.winLine.direction, expected.direction) << where;
}

// Random boards, sparse to crowded, the stones' sides by a coin: fives of
// one side or both, in every direction, overlines and crossings. The counts
// make sure the boards did hold what they are meant to test.
TEST(JudgingTest, RandomBoardsGetTheCataloguesFive) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    std::mt19937 random(2312);
    std::uniform_int_distribution<int> stones(6, 120);
    int found[2][4] = {};
    int bothSides = 0;
    int none = 0;
    for (int round = 0; round < 6000; ++round) {
        ClearGame(*game);
        test::AddRandomStones(*game, random, stones(random), test::RandomSides::ByCoin);
        const Verdict computer = CatalogueFive(*game, {Side::Computer});
        const Verdict player = CatalogueFive(*game, {Side::Player});
        if (computer.status != InProgress) ++found[0][computer.direction];
        if (player.status != InProgress) ++found[1][player.direction];
        if (computer.status != InProgress && player.status != InProgress) ++bothSides;
        if (computer.status == InProgress && player.status == InProgress) ++none;
        ExpectTheCataloguesFive(*game, "round " + std::to_string(round));
        if (::testing::Test::HasFailure()) return;
    }
    for (int side = 0; side < 2; ++side) {
        for (int direction = 0; direction < 4; ++direction) {
            EXPECT_GE(found[side][direction], 100) << "side " << side << " direction " << direction;
        }
    }
    EXPECT_GE(bothSides, 500);
    EXPECT_GE(none, 500);
}

// Boards where the order decides which of several fives is the line, with
// the line the game has always drawn for them.
struct OrderCase {
    const char* name;
    Diagram diagram;
    GameStatus status;
    int32_t column;
    int32_t row;
    int32_t direction;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class FiveOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(FiveOrderTest, TheFirstFiveInTheCataloguesOrderIsTheLine) {
    const OrderCase& c = GetParam();
    auto game = test::GameFromDiagram(c.diagram);
    ExpectTheCataloguesFive(*game, c.name);
    EXPECT_EQ(game->gameSettings.status, c.status);
    EXPECT_EQ(game->winLine.column, c.column);
    EXPECT_EQ(game->winLine.row, c.row);
    EXPECT_EQ(game->winLine.direction, c.direction);
}

INSTANTIATE_TEST_SUITE_P(
    SeveralFives, FiveOrderTest,
    ::testing::Values(
        // The player's row comes first in the order, but the computer's
        // fives are looked for first; of those, the column before the diagonals.
        OrderCase{"TheComputersColumnBeforeItsDiagonalsAndThePlayersRow",
                  {"x...x...x...", ".x..x..x....", "..x.x.x.....", "...xxx......", "....x.......", "............",
                   "............", "............", "............", "............", "............", "ooooo......."},
                  ComputerWin,
                  5,
                  1,
                  1},
        OrderCase{"AnUpperRowBeforeALeftOne",
                  {"x...........", "............", "............", "............", ".......ooooo", "............",
                   "............", "............", "ooooo.......", "............", "x...........", "x..x.x...x.."},
                  PlayerWin,
                  8,
                  5,
                  0},
        OrderCase{"TwoFivesInOneRowTheLeftOne",
                  {"x...........", "............", "............", "............", "............", "............",
                   "ooooo.ooooo.", "............", "............", "x...........", "x...........", "x..x.x.....x"},
                  PlayerWin,
                  1,
                  7,
                  0},
        OrderCase{"SevenInTheLastColumnFromItsTop",
                  {"o...........", "...........x", "...........x", "...........x", "...........x", "...........x",
                   "...........x", "...........x", "o...........", "o...........", "............", "o....o.o..o."},
                  ComputerWin,
                  12,
                  2,
                  1},
        OrderCase{"SixOnTheRisingDiagonalFromTheTopRightCorner",
                  {"...........o", "..........o.", ".........o..", "........o...", ".......o....", "......o.....",
                   "............", "............", "x...........", "x...........", "x...........", "x..x...x...x"},
                  PlayerWin,
                  8,
                  1,
                  3},
        OrderCase{"SevenOnTheFallingDiagonalIntoTheBottomRightCorner",
                  {"o..o........", "o...........", "............", "............", "............", ".....x......",
                   "......x.....", ".......x....", "........x...", ".........x..", "..........x.", "o..o.......x"},
                  ComputerWin,
                  6,
                  6,
                  2},
        // One stone, E6, makes both; the column is found before the diagonal.
        OrderCase{"CrossingFivesTheColumnFirst",
                  {"............", "....o...o...", "....o..o....", "....o.o.....", "....oo......", "....o.......",
                   "............", "............", "x.x.........", "............", "x.x.x.......", "x.x.x.x....."},
                  PlayerWin,
                  5,
                  2,
                  1}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talveno
