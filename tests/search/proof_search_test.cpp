// The proof-number threat search: its proofs are checked against every
// defence on plain cells, it never misses a win by fours that the exhaustive
// search finds, and it refuses positions where the defence holds.
#include "search/reference/proof_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "search/reference/exhaustive_vcf.h"
#include "search/reference/threat_proof_check.h"
#include "search_diagram.h"
#include "support/random_rows.h"

namespace talveno::search {
namespace {

std::unique_ptr<SearchContext> ContextFor(const test::Rows& rows, Rule rule = Rule::Freestyle) {
    auto context = std::make_unique<SearchContext>();
    EXPECT_TRUE(context->table.Allocate(size_t{1} << 22));
    test::SetUpBoard(context->board, rows, rule);
    context->table.NewSearch();
    context->control.Start(0, 0, nullptr);
    return context;
}

struct ProofCase {
    const char* name;
    test::Rows rows;        // Black ('x') is to move and attacks
    bool wins;              // Black wins by threats
    const char* firstMove;  // the one winning first move, or nullptr
};

void PrintTo(const ProofCase& c, std::ostream* os) { *os << c.name; }

class ProofSearchTest : public ::testing::TestWithParam<ProofCase> {};

TEST_P(ProofSearchTest, ProvesOnlyWinsThatHoldAgainstEveryDefence) {
    const ProofCase& c = GetParam();
    auto context = ContextFor(c.rows);
    const auto start = std::chrono::steady_clock::now();
    const ProofResult proof = ProveThreatWin(*context, 1, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %llu nodes, %.2f ms, %d moves\n", c.name, static_cast<unsigned long long>(proof.nodes), ms,
                proof.length);
    ASSERT_EQ(proof.outcome, c.wins ? ProofOutcome::kProven : ProofOutcome::kDisproven);
    if (!c.wins) return;
    if (c.firstMove != nullptr) {
        EXPECT_EQ(test::CellName(Board::XOf(proof.firstMove), Board::YOf(proof.firstMove)), c.firstMove);
    }
    test::PlainPosition plain = test::PlainFromRows(c.rows, Rule::Freestyle);
    EXPECT_TRUE(test::CheckThreatWin(*context, plain, 1, 61));
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, ProofSearchTest,
    ::testing::Values(
        // d4,e4 and f5,f6: f4 makes two open threes at once (other first moves win too).
        ProofCase{"DoubleThree",
                  {".........", ".........", ".........", "...xx....", ".....x...", ".....x...", ".........",
                   ".........", "........."},
                  true,
                  nullptr},
        // As above, but White's open three c9..e9 becomes an open four as soon
        // as Black plays a mere three.
        ProofCase{"TheDefendersOpenThreeComesFirst",
                  {".........", ".........", ".........", "...xx....", ".....x...", ".....x...", ".........",
                   ".........", "..ooo...."},
                  false,
                  nullptr},
        // Middle games from random stones where the win takes ten threats or more.
        ProofCase{"LongWinThroughThrees",
                  {"............", "............", "............", ".....x......", "......o.x...", ".....x..o...",
                   ".....x.o....", "...x.ox.....", "............", "............", "............", "............"},
                  true,
                  nullptr},
        ProofCase{"LongWinAmongWhiteStones",
                  {"............", "............", "............", ".....x......", "...ox.o.....", ".......x....",
                   "....x..o....", ".....ox.x...", "...x...oo...", "............", "............", "............"},
                  true,
                  nullptr},
        ProofCase{"LongWinFromAColumnOfTwo",
                  {"............", "............", "............", ".......x....", ".......x....", ".......oo...",
                   "...o.x..o...", "........x...", "............", "............", "............", "............"},
                  true,
                  nullptr},
        // Scattered stones with no two in a row: nothing to threaten with.
        ProofCase{"NothingToBuildOn",
                  {".........", ".........", "..x...x..", ".........", "....o....", ".........", "..x...x..",
                   ".........", "........."},
                  false,
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Random middle games: every proof stands against every defence, and every
// win by fours that the exhaustive search finds is proven too.
TEST(ProofSearchRandomTest, ProofsHoldAndWinsByFoursAreFound) {
    std::mt19937 random(2026);
    int proofs = 0;
    int longProofs = 0;
    uint64_t totalNodes = 0;
    std::vector<double> proofMs;
    for (int round = 0; round < 80; ++round) {
        const Rule rule = round % 3 == 0 ? Rule::ExactlyFive : Rule::Freestyle;
        // Up to a few dozen stones in the board's middle 6 x 6, the sides in turn.
        const test::Rows rows = testing::DropStones(random, 12, {3, 8}, 10 + static_cast<int>(random() % 18));
        test::PlainPosition plain = test::PlainFromRows(rows, rule);
        // Positions where either side already has five are of no interest.
        if (test::EitherSideHasFive(plain)) continue;
        auto context = ContextFor(rows, rule);
        const auto start = std::chrono::steady_clock::now();
        const ProofResult proof = ProveThreatWin(*context, 1, 2000000);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (test::ExhaustiveVcf(plain, 1, 5)) {
            EXPECT_EQ(proof.outcome, ProofOutcome::kProven) << "round " << round;
        }
        if (proof.outcome != ProofOutcome::kProven) continue;
        ++proofs;
        if (proof.length >= 5) proofMs.push_back(ms);
        if (proof.length >= 5) ++longProofs;
        totalNodes += proof.nodes;
        EXPECT_TRUE(test::CheckThreatWin(*context, plain, 1, 61)) << "round " << round;
    }
    std::sort(proofMs.begin(), proofMs.end());
    if (!proofMs.empty()) {
        std::printf("time to proof of 9 plies or more: median %.2f ms, slowest %.2f ms\n", proofMs[proofMs.size() / 2],
                    proofMs.back());
    }
    std::printf("%d proofs, %d of 9 plies or more, %llu nodes in all\n", proofs, longProofs,
                static_cast<unsigned long long>(totalNodes));
    EXPECT_GT(proofs, 5) << "too few wins among the random positions to show anything";
}

// The lengths the suite tools report: the plies to the five against the
// longest defence, from the position and after a given first move. A first
// move that lets the defender blunt the only threat must count as no win.
struct LengthCase {
    const char* name;
    test::Rows rows;  // Black ('x') is to move and attacks
    int x, y;         // a first move for Black
    int pliesWithMove;
    int shortestPlies;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class ThreatWinLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ThreatWinLengthTest, CountsThePliesToTheFive) {
    const LengthCase& c = GetParam();
    auto context = ContextFor(c.rows);
    test::PlainPosition plain = test::PlainFromRows(c.rows, Rule::Freestyle);
    EXPECT_EQ(test::ShortThreatWinPlies(*context, plain, 1, 31), c.shortestPlies);
    EXPECT_EQ(test::ThreatWinPliesAfterMove(*context, plain, 1, c.x, c.y, 31), c.pliesWithMove);
    EXPECT_EQ(plain.cells, test::PlainFromRows(c.rows, Rule::Freestyle).cells) << "the position was not restored";
}

const test::Rows kDoubleThree = {".........", ".........", ".........", "...xx....", ".....x...",
                                 ".....x...", ".........", ".........", "........."};
const test::Rows kOpenThree = {".........", ".........", ".........", ".........", "...xxx...",
                               ".........", ".........", ".........", "o........"};

INSTANTIATE_TEST_SUITE_P(Diagrams, ThreatWinLengthTest,
                         ::testing::Values(
                             // f4 makes two open threes: a block, an open four, any answer, five.
                             LengthCase{"DoubleThreeAtItsCell", kDoubleThree, 5, 3, 5, 5},
                             // The open four, any answer, five.
                             LengthCase{"OpenThreeToFour", kOpenThree, 6, 4, 3, 3},
                             // A stone far away lets White block the three, and Black has nothing else.
                             LengthCase{"OpenThreeBlunted", kOpenThree, 8, 8, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talveno::search
