// What the threads of a parallel search share: which thread's move is played
// and what the table keeps when two of them store the same position.
#include "search/search_threads.h"

#include <gtest/gtest.h>

#include "search/transposition_table.h"

namespace talveno::search {
namespace {

struct ChoiceCase {
    const char* name;
    int depth, score;          // the thread asked about
    int thanDepth, thanScore;  // the one it is compared with
    bool knowsBetter;
};

class ThreadChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ThreadChoiceTest, TheThreadThatSawFurthestIsBelieved) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(KnowsBetter(c.depth, c.score, c.thanDepth, c.thanScore), c.knowsBetter);
}

constexpr int kWinIn3 = kWinScore - 5;
constexpr int kWinIn5 = kWinScore - 9;

INSTANTIATE_TEST_SUITE_P(Cases, ThreadChoiceTest,
                         testing::Values(ChoiceCase{"Deeper", 6, -40, 5, 300, true},
                                         ChoiceCase{"Shallower", 5, 300, 6, -40, false},
                                         ChoiceCase{"SameDepthBetterScore", 5, 120, 5, 80, true},
                                         ChoiceCase{"SameDepthSameScore", 5, 80, 5, 80, false},
                                         ChoiceCase{"ShallowerProvenWin", 3, kWinIn5, 7, 900, true},
                                         ChoiceCase{"DeeperWithoutTheWin", 7, 900, 3, kWinIn5, false},
                                         ChoiceCase{"ShorterWin", 3, kWinIn3, 7, kWinIn5, true},
                                         ChoiceCase{"LongerWinDeeper", 7, kWinIn5, 3, kWinIn3, false},
                                         ChoiceCase{"DeeperProvenLoss", 6, -kWinIn3, 5, 0, true}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

struct KeepCase {
    const char* name;
    int heldDepth;
    Bound heldBound;
    int newDepth;
    Bound newBound;
    int keptDepth;
};

class TableKeepTest : public testing::TestWithParam<KeepCase> {};

// Threads on different iterations store the same positions: a shallow bound
// must not wipe out a deeper result, but an exact score always lands.
TEST_P(TableKeepTest, ASecondStoreOfThePosition) {
    const KeepCase& c = GetParam();
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(size_t{1} << 16));
    table.NewSearch();
    constexpr uint64_t kKey = 0x9E3779B97F4A7C15ull;
    table.Store(kKey, 100, 7, c.heldDepth, c.heldBound);
    table.Store(kKey, 50, 9, c.newDepth, c.newBound);
    const TableEntry* entry = table.Probe(kKey);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->depth, c.keptDepth);
    EXPECT_EQ(entry->move, c.keptDepth == c.newDepth ? 9 : 7);
    // The next search sees neither.
    table.NewSearch();
    EXPECT_EQ(table.Probe(kKey), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableKeepTest,
                         testing::Values(KeepCase{"ShallowerBoundKeepsTheDeeper", 6, kBoundLower, 2, kBoundUpper, 6},
                                         KeepCase{"ShallowerExactReplaces", 6, kBoundLower, 2, kBoundExact, 2},
                                         KeepCase{"DeeperReplaces", 2, kBoundExact, 6, kBoundUpper, 6},
                                         KeepCase{"SameDepthReplaces", 4, kBoundUpper, 4, kBoundLower, 4}),
                         [](const testing::TestParamInfo<KeepCase>& info) { return info.param.name; });

}  // namespace
}  // namespace talveno::search
