// Thinking must not touch the free store: every global operator new of this
// program is counted, and the count must not move during Think.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "search/search.h"
#include "search_diagram.h"
#include "support/counting_new.h"

namespace talveno::search {
namespace {

// Each case sets up one position and runs two searches in a row on one engine, Black's and then
// White's, reading the allocation counter around each. Building the engine, starting its threads
// and placing the stones come before the first reading, so they are free to allocate. A separate
// test shows that the counter does move, without which a difference of zero would prove nothing.
struct AllocationCase {
    const char* name;
    test::Rows rows;
    Limits limits;
    int threads = 1;
    bool keepTable = false;  // the second side's search reads the first one's entries
};

// Neither side has a forced win here: the whole search runs.
const test::Rows kMiddleGame = {"............", "............", "............", "............",
                                "............", ".....o...x..", "...ox.xoo...", "..xx.xoox...",
                                "...xo.ox....", "....xoo.....", "....xoo.....", "......x....."};

class SearchAllocationTest : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(SearchAllocationTest, ThinkingAllocatesNothing) {
    const AllocationCase& c = GetParam();
    Engine engine(size_t{2} << 20);
    ASSERT_TRUE(engine.SetThreads(c.threads));
    engine.KeepTable(c.keepTable);
    test::SetUpEngine(engine, c.rows);
    for (const Stone side : {Stone::Black, Stone::White}) {
        // Read anew for each side, so that a failure message built for Black is not charged to
        // White's search.
        const long before = talveno::test::AllocationCount();
        const Result result = engine.Think(side, c.limits);
        EXPECT_EQ(talveno::test::AllocationCount() - before, 0) << (side == Stone::Black ? "Black" : "White");
        // Checked instead of the move's coordinates, since the full board has no move to give.
        EXPECT_NE(result.reason.kind, reason::Kind::None);
    }
}

TEST(AllocationCounterTest, CountsAnAllocation) {
    const long before = talveno::test::AllocationCount();
    // A unique_ptr has no control block, so this makes exactly one allocation.
    auto probe = std::make_unique<int>(1);
    EXPECT_EQ(talveno::test::AllocationCount() - before, 1);
}

Limits Nodes(uint64_t nodes) {
    Limits limits;
    limits.nodes = nodes;
    return limits;
}

// The threaded cases need a time limit: a node-limited search stays on one thread, and the helpers
// would go unmeasured.
Limits Milliseconds(uint32_t timeMs) {
    Limits limits;
    limits.timeMs = timeMs;
    return limits;
}

// In ForcedWin, X at f3 makes two fours at once, completed at g3 and at f4, and O can block only
// one.
INSTANTIATE_TEST_SUITE_P(
    Positions, SearchAllocationTest,
    ::testing::Values(AllocationCase{"EmptyBoard", test::Rows(15, std::string(15, '.')), Nodes(2000)},
                      AllocationCase{"MiddleGame", kMiddleGame, Nodes(20000)},
                      AllocationCase{"MiddleGameOnTheClock", kMiddleGame, Milliseconds(20)},
                      AllocationCase{"MiddleGameOnFourThreads", kMiddleGame, Milliseconds(20), 4},
                      AllocationCase{"MiddleGameWithAKeptTable", kMiddleGame, Milliseconds(20), 4, true},
                      AllocationCase{"ForcedWin",
                                     {".........", ".........", ".oxxx....", ".........", ".....x...", ".....x...",
                                      ".....x...", ".....o...", "........o"},
                                     Nodes(5000)},
                      AllocationCase{"FullBoard", {"xxoox", "ooxxo", "xxoox", "ooxxo", "xxoox"}, Nodes(100)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talveno::search
