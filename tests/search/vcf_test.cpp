// The solvers for forced wins on small hand-made positions, and the
// continuous-fours solver against the exhaustive one on random positions.
#include "search/vcf.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "search/reference/exhaustive_vcf.h"
#include "search/search_context.h"
#include "search/vct.h"
#include "search_diagram.h"
#include "support/random_rows.h"

namespace talveno::search {
namespace {

std::unique_ptr<SearchContext> ContextFor(const test::Rows& rows, Rule rule = Rule::Freestyle) {
    auto context = std::make_unique<SearchContext>();
    EXPECT_TRUE(context->table.Allocate(size_t{1} << 20));
    test::SetUpBoard(context->board, rows, rule);
    context->table.NewSearch();
    context->control.Start(0, 0, nullptr);
    return context;
}

struct SolverCase {
    const char* name;
    test::Rows rows;        // Black ('x') is to move and attacks
    int vcfLength;          // Black's moves to its five by fours, 0 when there is no such win
    const char* firstMove;  // the one winning first move, or nullptr
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

class VcfTest : public ::testing::TestWithParam<SolverCase> {};

TEST_P(VcfTest, FindsTheWinOrRefusesIt) {
    const SolverCase& c = GetParam();
    auto context = ContextFor(c.rows);
    int move = -1;
    EXPECT_EQ(SolveVcf(*context, 1, kMaxVcfDepth, &move), c.vcfLength);
    if (c.firstMove != nullptr) {
        EXPECT_EQ(test::CellName(Board::XOf(move), Board::YOf(move)), c.firstMove);
    }
    // The exhaustive search agrees on whether there is a win.
    test::PlainPosition plain = test::PlainFromRows(c.rows, Rule::Freestyle);
    EXPECT_EQ(test::ExhaustiveVcf(plain, 1, 8), c.vcfLength > 0);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, VcfTest,
                         ::testing::Values(SolverCase{"FiveOnTheBoardToMake",
                                                      {".........", ".........", "..xxxx...", ".........", ".........",
                                                       ".........", ".........", "....o.o..", "...o.o..."},
                                                      1,
                                                      nullptr},
                                           // Two closed threes cross at f3: one stone makes two fours.
                                           SolverCase{"DoubleFour",
                                                      {".........", ".........", ".oxxx....", ".........", ".....x...",
                                                       ".....x...", ".....x...", ".....o...", "........."},
                                                      2,
                                                      "f3"},
                                           // g5 makes a four along row 5 (White must take f5) and an open
                                           // three g4..g6 up the column, which g3 or g7 turns into an open four.
                                           SolverCase{"FourThenOpenFour",
                                                      {".........", ".........", ".........", ".........", ".oxxx....",
                                                       "......x..", "......x..", ".........", "........."},
                                                      3,
                                                      "g5"},
                                           // As before, but White holds g8: the column is a closed three and
                                           // every four is blocked.
                                           SolverCase{"ColumnBlockedFromBelow",
                                                      {".........", ".........", ".........", ".........", ".oxxx....",
                                                       "......x..", "......x..", "......o..", "........."},
                                                      0,
                                                      nullptr},
                                           // White has a four (a9..d9 with e9 open) that Black must block at
                                           // e9 first; the block is no four, so Black's own double four does not count.
                                           SolverCase{"DefenderFourComesFirst",
                                                      {".........", ".........", ".oxxx....", ".........", ".....x...",
                                                       ".....x...", ".....x...", ".....o...", "oooo....."},
                                                      0,
                                                      nullptr},
                                           // The same, but Black's block at e9 is itself a four (with e6..e8
                                           // above it), so after White's block at e5 the double four wins.
                                           SolverCase{"BlockThatIsAFour",
                                                      {".........", ".........", ".oxxx....", ".........", ".....x...",
                                                       "....xx...", "....xx...", "....xo...", "oooo....."},
                                                      3,
                                                      "e9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An open three is not a four: no win by fours, but one by threats.
TEST(VctTest, OpenThreesWinWhereFoursCannot) {
    // Black's d4,e4 and f5,f6: f4 makes two open threes at once.
    const test::Rows rows = {".........", ".........", ".........", "...xx....", ".....x...",
                             ".....x...", ".........", ".........", "........."};
    auto context = ContextFor(rows);
    EXPECT_EQ(SolveVcf(*context, 1, kMaxVcfDepth, nullptr), 0);
    int move = -1;
    const int length = SolveVct(*context, 1, 3, &move);
    EXPECT_GT(length, 0);
    EXPECT_EQ(test::CellName(Board::XOf(move), Board::YOf(move)), "f4");
}

TEST(VctTest, TheDefendersOpenThreeComesFirst) {
    // As above, but White has an open three c9..e9: after Black's double
    // three White makes an open four, and Black has no four to stop it.
    const test::Rows rows = {".........", ".........", ".........", "...xx....", ".....x...",
                             ".....x...", ".........", ".........", "..ooo...."};
    auto context = ContextFor(rows);
    EXPECT_EQ(SolveVct(*context, 1, 3, nullptr), 0);
}

// Random middle games: whatever the exhaustive search wins, the solver wins
// too, and every win the solver claims starts with a move that truly wins.
TEST(VcfTest, AgreesWithTheExhaustiveSearchOnRandomPositions) {
    std::mt19937 random(77);
    int wins = 0;
    for (int round = 0; round < 60; ++round) {
        const Rule rule = round % 3 == 0 ? Rule::ExactlyFive : Rule::Freestyle;
        // Up to a few dozen stones in the board's middle 6 x 6, the sides in turn.
        const test::Rows rows = testing::DropStones(random, 12, {3, 8}, 14 + static_cast<int>(random() % 20));
        test::PlainPosition plain = test::PlainFromRows(rows, rule);
        // Positions where either side already has five are of no interest.
        if (test::EitherSideHasFive(plain)) continue;
        constexpr int kFours = 6;
        auto context = ContextFor(rows, rule);
        int move = -1;
        const int length = SolveVcf(*context, 1, kFours, &move);
        const bool exhaustive = test::ExhaustiveVcf(plain, 1, kFours);
        if (exhaustive) {
            EXPECT_GT(length, 0) << "round " << round;
        }
        if (length > 0) {
            ++wins;
            EXPECT_TRUE(test::IsVcfWinningMove(plain, 1, Board::XOf(move), Board::YOf(move), length - 1))
                << "round " << round << " move " << test::CellName(Board::XOf(move), Board::YOf(move));
        }
    }
    EXPECT_GT(wins, 5) << "too few wins among the random positions to show anything";
}

}  // namespace
}  // namespace talveno::search
