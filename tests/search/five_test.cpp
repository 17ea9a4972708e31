// "Is there a five, and where" on boards of every size the engine plays,
// under both rules, held to two plain judges: the line read cell by cell in
// the order the row words promise, and the run-counting scan the engine's
// users judged a five with before the row words.
#include "search/five.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "search_diagram.h"

namespace talveno::search {
namespace {

using test::Rows;

struct Cells {
    int size = 0;
    // Only the first size rows and columns belong to the board; what lies beyond them in the array
    // is never read through Holds.
    Stone cells[kMaxBoardSize][kMaxBoardSize] = {};  // [y][x]

    Stone At(int x, int y) const { return cells[y][x]; }
    // The bounds are tested before the array is read, so a cell off the board holds neither
    // colour. FiveByCells and FiveByRuns rely on this when they step past an edge; At has no such
    // test and needs coordinates on the board.
    bool Holds(int x, int y, Stone stone) const {
        return x >= 0 && x < size && y >= 0 && y < size && cells[y][x] == stone;
    }
};

// The number of rows gives the size for both axes, so each row needs at least that many
// characters. Characters other than 'x' and 'o' become empty cells.
Cells CellsOf(const Rows& rows) {
    Cells board;
    board.size = static_cast<int>(rows.size());
    for (int y = 0; y < board.size; ++y) {
        for (int x = 0; x < board.size; ++x) {
            board.cells[y][x] = rows[y][x] == 'x' ? Stone::Black : rows[y][x] == 'o' ? Stone::White : Stone::Empty;
        }
    }
    return board;
}

// Column x becomes bit x, so a row "ooooo" gives 31 for White and 0 for Black. Words from
// board.size on are not written, and both tests pass an uninitialised array, so only the first
// board.size words may be read.
void RowWords(const Cells& board, Stone stone, uint32_t (&rows)[kMaxBoardSize]) {
    for (int y = 0; y < board.size; ++y) {
        rows[y] = 0;
        for (int x = 0; x < board.size; ++x) rows[y] |= board.Holds(x, y, stone) ? 1u << x : 0u;
    }
}

// The first five of a colour by its definition: directions in order, then
// corners row by row and column by column, each cell looked at.
five::Five FiveByCells(const Cells& board, Stone stone, five::Overline overline) {
    struct Line {
        five::Direction direction;
        // The corner is the top left of the box round the five, and start is the first cell's
        // column within that box. DownLeft needs 4: corner (0, 0) stands for the cells (4, 0), (3,
        // 1), (2, 2), (1, 3), (0, 4) and is reported as column 0, row 0.
        int dx, dy, start;
    };
    constexpr Line kLines[] = {
        {five::Across, 1, 0, 0}, {five::Down, 0, 1, 0}, {five::DownRight, 1, 1, 0}, {five::DownLeft, -1, 1, 4}};
    // Direction is the outermost loop, so a five across low on the board is reported before a five
    // down that starts higher up.
    for (const Line& line : kLines) {
        for (int y = 0; y < board.size; ++y) {
            for (int x = 0; x < board.size; ++x) {
                const auto holds = [&](int i) {
                    return board.Holds(x + line.start + i * line.dx, y + i * line.dy, stone);
                };
                bool five = true;
                for (int i = 0; i < 5; ++i) five = five && holds(i);
                // Both neighbours along the line must lack this colour; an edge or the other
                // colour ends the run just as well as an empty cell. With six stones at columns 1
                // to 6, the start at 1 fails on holds(5) and the start at 2 fails on holds(-1).
                if (five && overline == five::Overline::Nothing) five = !holds(-1) && !holds(5);
                if (five) return five::Five{true, x, y, line.direction};
            }
        }
    }
    return five::Five{};
}

// The scan by runs that judged a five before: each run counted once, from
// its first stone.
bool FiveByRuns(const Cells& board, Rule rule) {
    static constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int x = 0; x < board.size; ++x) {
        for (int y = 0; y < board.size; ++y) {
            const Stone stone = board.At(x, y);
            if (stone == Stone::Empty) continue;
            for (const auto& d : kDirections) {
                // Only a stone with none of its colour behind it starts a run. Without this, six
                // stones at columns 1 to 6 would be measured again from column 2 as a run of 5 and
                // pass as an exact five.
                if (board.Holds(x - d[0], y - d[1], stone)) continue;
                int run = 1;
                while (board.Holds(x + run * d[0], y + run * d[1], stone)) ++run;
                // An overlong run does not end the scan under the exact rule, since a proper five
                // may still lie elsewhere.
                if (rule == Rule::Freestyle ? run >= 5 : run == 5) return true;
            }
        }
    }
    return false;
}

// The ASSERT leaves only this helper, not the test that called it, so a caller that wants to stop
// must ask HasFailure itself.
void ExpectSameFive(const five::Five& found, const five::Five& expected, const std::string& where) {
    ASSERT_EQ(found.found, expected.found) << where;
    // Without a five, the position and direction are not compared.
    if (!expected.found) return;
    EXPECT_EQ(found.column, expected.column) << where;
    EXPECT_EQ(found.row, expected.row) << where;
    EXPECT_EQ(found.direction, expected.direction) << where;
}

// Random boards of 5..20 cells, from a few stones to nearly full, under both
// rules; the counts make sure overlines and exact fives did turn up.
TEST(FiveTest, RandomBoardsAgreeWithTheCellsAndTheRuns) {
    // The fixed seed repeats the same boards from run to run with the same standard library, so
    // the round number in a message is enough to find a failing board again.
    std::mt19937 random(23);
    std::uniform_int_distribution<int> sizes(kMinBoardSize, kMaxBoardSize);
    std::uniform_real_distribution<double> fill(0.1, 0.9);
    int fives = 0;
    int overlinesOnly = 0;
    for (int round = 0; round < 4000; ++round) {
        Cells board;
        board.size = sizes(random);
        // The chance of a stone is drawn once per board, so whole boards come out sparse or dense
        // instead of all being about half full.
        std::bernoulli_distribution stone(fill(random));
        std::bernoulli_distribution black(0.5);
        for (int y = 0; y < board.size; ++y) {
            for (int x = 0; x < board.size; ++x) {
                board.cells[y][x] = !stone(random) ? Stone::Empty : black(random) ? Stone::Black : Stone::White;
            }
        }
        const std::string where = "round " + std::to_string(round) + ", size " + std::to_string(board.size);
        // Index 0 is for overlines that win, which matches Freestyle, and index 1 for exact fives,
        // which matches ExactlyFive. Each entry is true if either colour has such a five.
        bool anyFive[2] = {};
        for (const auto overline : {five::Overline::Wins, five::Overline::Nothing}) {
            for (const Stone colour : {Stone::Black, Stone::White}) {
                uint32_t rows[kMaxBoardSize];
                RowWords(board, colour, rows);
                const five::Five expected = FiveByCells(board, colour, overline);
                ExpectSameFive(five::FirstFive(rows, board.size, overline), expected, where);
                anyFive[overline == five::Overline::Nothing] |= expected.found;
            }
        }
        for (const Rule rule : {Rule::Freestyle, Rule::ExactlyFive}) {
            const bool expected = FiveByRuns(board, rule);
            EXPECT_EQ(HasFive(board.size, rule, [&board](int x, int y) { return board.At(x, y); }), expected)
                << where << (rule == Rule::Freestyle ? ", freestyle" : ", exactly five");
            // This holds the two judges to each other, so a mistake in one of them shows up even
            // where the engine's code agrees with it.
            EXPECT_EQ(expected, anyFive[rule == Rule::ExactlyFive]) << where;
        }
        fives += anyFive[1] ? 1 : 0;
        // Counts boards where each five found is part of a longer run: a win in freestyle, none
        // under the exact rule.
        overlinesOnly += anyFive[0] && !anyFive[1] ? 1 : 0;
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(fives, 500);
    EXPECT_GE(overlinesOnly, 100);
}

// The flags speak for the whole board, whichever colour has the five: in TheSmallestBoardsLastRow
// it is White's.
struct FiveCase {
    const char* name;
    Rows rows;
    bool freestyle;    // a five under Freestyle
    bool exactlyFive;  // under ExactlyFive
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const FiveCase& c, std::ostream* os) { *os << c.name; }

class FiveCaseTest : public ::testing::TestWithParam<FiveCase> {};

TEST_P(FiveCaseTest, JudgesTheBoardUnderBothRules) {
    const FiveCase& c = GetParam();
    const Cells board = CellsOf(c.rows);
    const auto stoneAt = [&board](int x, int y) { return board.At(x, y); };
    EXPECT_EQ(HasFive(board.size, Rule::Freestyle, stoneAt), c.freestyle);
    EXPECT_EQ(HasFive(board.size, Rule::ExactlyFive, stoneAt), c.exactlyFive);
    for (const Stone colour : {Stone::Black, Stone::White}) {
        uint32_t rows[kMaxBoardSize];
        RowWords(board, colour, rows);
        for (const auto overline : {five::Overline::Wins, five::Overline::Nothing}) {
            ExpectSameFive(five::FirstFive(rows, board.size, overline), FiveByCells(board, colour, overline), c.name);
        }
    }
    // The overload that takes an engine has no rule argument, so the rule is given at set-up; only
    // ExactlyFive is tried this way.
    Engine engine(size_t{1} << 20);
    test::SetUpEngine(engine, c.rows, Rule::ExactlyFive);
    EXPECT_EQ(HasFive(engine), c.exactlyFive);
}

// Black takes columns 15 to 19 of row 19, which uses the highest bit of a row word, bit 19. White
// runs from (4, 15) down to (0, 19), the far end of the same row.
const Rows kTwentyEdges = [] {
    Rows rows(20, std::string(20, '.'));
    for (int i = 0; i < 5; ++i) {
        rows[19][15 + i] = 'x';     // the last row's right end
        rows[15 + i][4 - i] = 'o';  // a rising diagonal into the bottom-left corner
    }
    return rows;
}();

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores. In RowsDoNotRunOnIntoTheNext, columns 4 to 6 of one row and 0 to 1 of the next
// would be five in a row if the cells were laid end to end. The six on a falling diagonal comes
// with White's exact five in column 8, so a judge must look past the overline.
INSTANTIATE_TEST_SUITE_P(
    Boards, FiveCaseTest,
    ::testing::Values(
        FiveCase{"TheSmallestBoardsRisingDiagonal", {"....x", "...x.", "..x..", ".x...", "x...."}, true, true},
        FiveCase{"TheSmallestBoardsLastRow", {".....", ".....", ".....", "xxxx.", "ooooo"}, true, true},
        FiveCase{"FourOnTheSmallestBoard", {"xxxx.", "....o", "..o..", ".o...", "o...."}, false, false},
        FiveCase{"TheWidestBoardsEdgesAndCorners", kTwentyEdges, true, true},
        FiveCase{"SixInARow",
                 {"........", "oxxxxxxo", "........", "........", "........", "........", "........", "........"},
                 true,
                 false},
        FiveCase{"SevenDownTheFirstColumn",
                 {"x......", "x......", "x......", "x......", "x......", "x......", "x......"},
                 true,
                 false},
        FiveCase{"SixOnAFallingDiagonalAndAnExactFiveElsewhere",
                 {"x.......o", ".x......o", "..x.....o", "...x....o", "....x...o", ".....x...", ".........",
                  ".........", "........."},
                 true,
                 true},
        FiveCase{"SixOnARisingDiagonal",
                 {"......x", ".....x.", "....x..", "...x...", "..x....", ".x.....", "......."},
                 true,
                 false},
        FiveCase{"AFiveBetweenTheOthersStonesIsExact",
                 {"......", "oxxxxx", "......", "......", "......", "......"},
                 true,
                 true},
        FiveCase{"RowsDoNotRunOnIntoTheNext",
                 {"....xxx", "xx.....", ".......", ".......", ".......", ".......", "......."},
                 false,
                 false}),
    [](const ::testing::TestParamInfo<FiveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talveno::search
