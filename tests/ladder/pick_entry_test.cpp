/*
 * Tests how one entry is picked from a threat table, how the simple move is found, and how the
 * random source behaves. Entries are built by hand, so a pick can be checked without matching
 * patterns on a board. PickEntry returns a number counted from 1 and, depending on the mode, also
 * writes the play cell and the resign prefix into the game's computerMove. Scripted draws make the
 * random picks exact; the script and the seed are shared state and have to be reset after use.
 */
#include "ladder/pick_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "diagram.h"
#include "ladder/move_choice.h"
#include "ladder/random.h"

namespace talveno {
namespace {

using Cells = std::vector<std::pair<int, int>>;

class PickEntryTest : public ::testing::Test {
protected:
    // Does not fix a seed, unlike the fixture for whole moves: a test whose result depends on a
    // draw has to script it.
    void SetUp() override {
        game_ = std::make_unique<Game>();
        InitGame(*game_);
    }
    void TearDown() override { ClearRandomScript(); }

    // Appends an entry with play cell (column, row) and the given empty cells.
    void Add(int column, int row, const Cells& empty) {
        // Unused places stay 0 and the real number is passed along with the arrays. An entry may
        // list at most kMaxEmptyCells cells, since the loop does not check the size.
        int32_t columns[kMaxEmptyCells] = {};
        int32_t rows[kMaxEmptyCells] = {};
        for (size_t i = 0; i < empty.size(); ++i) {
            columns[i] = empty[i].first;
            rows[i] = empty[i].second;
        }
        AppendEntry(table_, column, row, columns, rows, static_cast<int32_t>(empty.size()));
    }

    std::unique_ptr<Game> game_;
    ThreatTable table_{};
};

// The latest mode takes the entry appended last, here number 3 with the cell (3, 4). It leaves the
// prefix alone, which is how an old one can appear in a later reason.
TEST_F(PickEntryTest, LatestWritesTheNewestPlayCellAndKeepsThePrefix) {
    Add(1, 1, {{1, 1}});
    Add(2, 2, {{2, 2}});
    Add(3, 4, {{3, 4}});
    std::strcpy(game_->computerMove.reasonPrefix, "Computer Resigns, ");
    EXPECT_EQ(PickEntry(*game_, table_, PickMode::PickLatest), 3);
    EXPECT_EQ(game_->computerMove.column, 3);
    EXPECT_EQ(game_->computerMove.row, 4);
    EXPECT_STREQ(game_->computerMove.reasonPrefix, "Computer Resigns, ");
}

// With three entries the draw 0 gives 0 mod 3 + 1 = 1 and the draw 7 gives 1 + 1 = 2. This mode
// only returns the number; the cell (9, 9) set beforehand proves that the move is left to the
// caller.
TEST_F(PickEntryTest, RandomReturnsDrawModCountPlusOneAndMovesNothing) {
    Add(1, 1, {{1, 1}});
    Add(2, 2, {{2, 2}});
    Add(3, 3, {{3, 3}});
    game_->computerMove.column = 9;
    game_->computerMove.row = 9;
    const int draws[] = {0, 7, 32767};
    ScriptRandomDraws(draws, 3);
    EXPECT_EQ(PickEntry(*game_, table_, PickMode::PickRandom), 1);
    EXPECT_EQ(PickEntry(*game_, table_, PickMode::PickRandom), 2);
    EXPECT_EQ(PickEntry(*game_, table_, PickMode::PickRandom), 2);  // 32767 mod 3 = 1
    EXPECT_EQ(game_->computerMove.column, 9);
    EXPECT_EQ(game_->computerMove.row, 9);
}

struct ResignCase {
    const char* name;
    std::vector<Cells> entries;  // the empty cells of each entry
    const char* prefix;
};

void PrintTo(const ResignCase& c, std::ostream* os) { *os << c.name; }

class ResignCheckTest : public PickEntryTest, public ::testing::WithParamInterface<ResignCase> {};

// The prefix appears when no single cell is among the empty cells of every entry, as one stone
// then cannot answer them all. An entry is still drawn and its cell written, resigned or not.
TEST_P(ResignCheckTest, ResignsWhenNoCellAnswersEveryEntry) {
    const ResignCase& c = GetParam();
    int column = 1;
    // The play cell's column is set to the entry's number, so the column written to the move tells
    // which entry was picked. With 50 entries it runs past the board, which does no harm as it is
    // only stored and read back.
    for (const Cells& empty : c.entries) Add(column++, 12, empty);
    const int draws[] = {1};
    ScriptRandomDraws(draws, 1);
    const int picked = PickEntry(*game_, table_, PickMode::PickWithResignCheck);
    EXPECT_STREQ(game_->computerMove.reasonPrefix, c.prefix);
    // The scripted draw is 1, so one entry gives 1 mod 1 + 1 = 1, while two, three or fifty
    // entries give 2.
    EXPECT_EQ(picked, 1 % static_cast<int>(c.entries.size()) + 1);
    EXPECT_EQ(game_->computerMove.column, picked);
    EXPECT_EQ(game_->computerMove.row, 12);
}

// A cell must occur in as many entries as the table has: (5, 5) is in two of three and still leads
// to resignation, while (2, 2) in both of two does not.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, ResignCheckTest,
    ::testing::Values(
        ResignCase{"OneEntry", {{{1, 1}, {2, 2}, {3, 3}}}, ""},
        ResignCase{"TwoEntriesWithoutACommonCell", {{{1, 1}, {2, 2}}, {{3, 3}, {4, 4}}}, "Computer Resigns, "},
        ResignCase{"TwoEntriesSharingOneCell", {{{1, 1}, {2, 2}}, {{3, 3}, {2, 2}}}, ""},
        ResignCase{
            "ACellSharedByAllButOne", {{{5, 5}, {1, 1}}, {{5, 5}, {2, 2}}, {{6, 6}, {3, 3}}}, "Computer Resigns, "},
        // Counting a column or a row alone is not enough.
        ResignCase{"SameColumnDifferentRows", {{{4, 1}}, {{4, 2}}}, "Computer Resigns, "},
        ResignCase{"FullTableSharingOneCell", std::vector<Cells>(50, Cells{{7, 7}, {8, 8}}), ""}),
    [](const ::testing::TestParamInfo<ResignCase>& info) { return std::string(info.param.name); });

// One entry shares its cells with itself, so the check has to write an empty prefix and not just
// skip the writing. The pick cannot vary either, so no draw is scripted.
TEST_F(PickEntryTest, TheResignCheckReplacesAnEarlierPrefix) {
    Add(1, 1, {{1, 1}});
    std::strcpy(game_->computerMove.reasonPrefix, "Computer Resigns, ");
    PickEntry(*game_, table_, PickMode::PickWithResignCheck);
    EXPECT_STREQ(game_->computerMove.reasonPrefix, "");
}

struct SimpleCase {
    const char* name;
    test::Diagram diagram;
    bool recount;  // false: every empty cell holds 0, as after loading a game
    const char* cell;
};

void PrintTo(const SimpleCase& c, std::ostream* os) { *os << c.name; }

class SimpleMoveTest : public ::testing::TestWithParam<SimpleCase> {};

TEST_P(SimpleMoveTest, TakesTheFirstCellWithTheMostNeighbours) {
    const SimpleCase& c = GetParam();
    auto game = test::GameFromDiagram(c.diagram);
    if (!c.recount) {
        for (int column = 1; column <= kBoardSize; ++column) {
            for (int row = 1; row <= kBoardSize; ++row) {
                // Only values below BorderCell are cleared, so stones stay in place and remain
                // barred from being chosen.
                if (GetCell(*game, column, row) < BorderCell) SetCell(*game, column, row, 0);
            }
        }
    }
    std::strcpy(game->computerMove.reasonPrefix, "kept");
    ChooseSimpleMove(*game);
    EXPECT_EQ(test::CellName(game->computerMove.column, game->computerMove.row), c.cell);
    EXPECT_STREQ(game->computerMove.reason, "Simple Move !");
    EXPECT_STREQ(game->computerMove.reasonPrefix, "kept");
}

// With all counts at 0 the answer is still a cell, A1 or C1, so a search that accepted only counts
// above 0 would fail. Stones of both sides count: C6 has six x and two o around it, the highest
// possible eight.
INSTANTIATE_TEST_SUITE_P(
    Cells, SimpleMoveTest,
    ::testing::Values(
        SimpleCase{"AllZeroTakesA1",
                   {"............", "............", "............", "............", "............", "...xo.......",
                    "............", "............", "............", "............", "............", "............"},
                   false,
                   "A1"},
        SimpleCase{"AllZeroSkipsAnOccupiedA1",
                   {"xo..........", "............", "............", "............", "............", "............",
                    "............", "............", "............", "............", "............", "............"},
                   false,
                   "C1"},
        // C4, C5, B6 and D6 count two; C6, later in row-major order, counts three.
        SimpleCase{"TheHighestCountWins",
                   {"............", "............", "............", "............", ".x.x........", "............",
                    "..x.........", "............", "............", "............", "............", "............"},
                   true,
                   "C6"},
        // J2 and A3 both count two: the smaller row wins over the smaller column.
        SimpleCase{"AmongEqualCountsTheSmallerRow",
                   {".........xx.", "............", "............", "xo..........", "............", "............",
                    "............", "............", "............", "............", "............", "............"},
                   true,
                   "J2"},
        SimpleCase{"AmongEqualCountsInOneRowTheSmallerColumn",
                   {"x.x......x.x", "............", "............", "............", "............", "............",
                    "............", "............", "............", "............", "............", "............"},
                   true,
                   "B1"},
        SimpleCase{"EightNeighbours",
                   {"............", "............", "............", "............", ".xxx........", ".o.o........",
                    ".xxx........", "............", "............", "............", "............", "............"},
                   true,
                   "C6"}),
    [](const ::testing::TestParamInfo<SimpleCase>& info) { return std::string(info.param.name); });

// SeedRandom starts the fixed sequence again, so the second run of twenty draws must equal the
// first. This is a plain TEST without a fixture, so it returns to the clock seed itself.
TEST(RandomTest, DrawsStayInRangeAndAFixedSeedRepeats) {
    FixRandomSeed(12345);
    SeedRandom();
    int first[20];
    for (int& draw : first) {
        draw = DrawRandom();
        EXPECT_GE(draw, 0);
        EXPECT_LE(draw, kRandomMax);
    }
    SeedRandom();
    for (const int draw : first) EXPECT_EQ(DrawRandom(), draw);
    UseClockSeed();
}

// The script survives SeedRandom and is used up first. The third draw equals the first one of seed
// 99, which shows that scripted draws do not advance the generator; a scripted value that is too
// large is masked into range.
TEST(RandomTest, ScriptedDrawsComeFirstThenTheGenerator) {
    FixRandomSeed(99);
    SeedRandom();
    const int expected = DrawRandom();
    const int draws[] = {5, 40000};
    ScriptRandomDraws(draws, 2);
    SeedRandom();
    EXPECT_EQ(DrawRandom(), 5);
    EXPECT_EQ(DrawRandom(), 40000 & kRandomMax);
    EXPECT_EQ(DrawRandom(), expected);
    ClearRandomScript();
    UseClockSeed();
}

}  // namespace
}  // namespace talveno
