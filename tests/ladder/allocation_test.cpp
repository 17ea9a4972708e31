// The move choice must not touch the free store: every global operator new
// of this program is counted, and the count must not move while the
// computer chooses.
#include <gtest/gtest.h>

#include <memory>

#include "diagram.h"
#include "master/master_move.h"
#include "ladder/move_choice.h"
#include "ladder/random.h"
#include "support/counting_new.h"

namespace talveno {
namespace {

using test::Diagram;

class AllocationTest : public ::testing::TestWithParam<Diagram> {};

TEST_P(AllocationTest, ChoosingAMoveAllocatesNothing) {
    auto game = test::GameFromDiagram(GetParam());
    for (int round = 0; round < 2; ++round) {  // the first call also builds the compiled catalogue
        auto copy = std::make_unique<Game>(*game);
        const long before = test::AllocationCount();
        ChooseComputerMove(*copy);
        ChooseComputerMoveWith(*copy, Matcher::ByCells);
        EXPECT_EQ(test::AllocationCount() - before, 0) << "round " << round;
    }
}

// Master too, with its engine made beforehand.
TEST_P(AllocationTest, MastersMoveAndHintAllocateNothing) {
    auto game = test::GameFromDiagram(GetParam());
    search::Engine engine(size_t{1} << 20);
    search::Limits limits;
    limits.nodes = 3000;
    MasterHint hint;
    const long before = test::AllocationCount();
    FindMasterHint(*game, engine, limits, hint);
    ChooseMasterMove(*game, engine, limits);
    EXPECT_EQ(test::AllocationCount() - before, 0);
}

TEST(AllocationCounterTest, CountsAnAllocation) {
    const long before = test::AllocationCount();
    auto probe = std::make_unique<int>(1);
    EXPECT_EQ(test::AllocationCount() - before, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, AllocationTest,
    ::testing::Values(
        // opening
        Diagram{"............", "............", "............", "............", "............", "............",
                "............", "............", "............", "............", "............", "............"},
        // early move
        Diagram{"............", "............", "............", "............", "............", ".....xo.....",
                "............", "............", "............", "............", "............", "............"},
        // a five
        Diagram{"............", "..xxxxx.....", "............", "............", "............", "o.o.o.o.....",
                "............", "............", "............", "............", "............", "............"},
        // the player's open threes: resign check and random pick
        Diagram{"............", "............", "...ooo......", "............", "............", "............",
                "............", "............", "...ooo......", "............", "x..........x", ".....x.....x"},
        // a sparse middle game that scans everything and ends in a near match
        Diagram{"o...........", "......x.....", "..o.......x.", "............", ".x.....o....", "............",
                "....x.....o.", "............", "..o.....x...", "............", "x......o....", "...........x"},
        // the full board
        Diagram{"oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox",
                "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox"}));

}  // namespace
}  // namespace talveno
