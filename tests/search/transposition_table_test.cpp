// What the table lets a later search read, and which entry a full bucket
// gives up: a search starts clean unless told to keep the earlier ones, and
// then the oldest entries go first.
#include "search/transposition_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace talveno::search {
namespace {

constexpr uint64_t kKey = 0x9E3779B97F4A7C15ull;

enum class Next { Clean, Keep, ForgetThenKeep };

struct ReadCase {
    const char* name;
    std::vector<Next> searches;  // after the one that stored the entry
    bool readable;
};

class TableReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(TableReadTest, AnEntryOfAnEarlierSearch) {
    const ReadCase& c = GetParam();
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(size_t{1} << 16));
    table.NewSearch();
    table.Store(kKey, 120, 7, 5, kBoundExact);
    for (const Next next : c.searches) {
        if (next == Next::ForgetThenKeep) table.Forget();
        table.NewSearch(next != Next::Clean);
    }
    const TableEntry* entry = table.Probe(kKey);
    ASSERT_EQ(entry != nullptr, c.readable);
    if (entry != nullptr) {
        EXPECT_EQ(entry->score, 120);
        EXPECT_EQ(entry->move, 7);
        EXPECT_EQ(entry->depth, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableReadTest,
    testing::Values(ReadCase{"TheSameSearch", {}, true}, ReadCase{"ACleanSearch", {Next::Clean}, false},
                    ReadCase{"AKeepingSearch", {Next::Keep}, true},
                    ReadCase{"SeveralKeepingSearches", {Next::Keep, Next::Keep, Next::Keep}, true},
                    ReadCase{"KeepingAfterACleanOne", {Next::Clean, Next::Keep}, false},
                    ReadCase{"KeepingAfterForget", {Next::ForgetThenKeep}, false},
                    ReadCase{"ForgetLastsOneSearch", {Next::ForgetThenKeep, Next::Keep}, false}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Entries written over three kept searches; a fifth key must evict one.
TEST(TableReplaceTest, TheOldestGoesFirstThenTheShallowest) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(64));  // one bucket of four ways: every key lands in it
    table.NewSearch();
    table.Store(kKey + 1, 10, 1, 30, kBoundExact);  // oldest, though deepest
    table.NewSearch(true);
    table.Store(kKey + 2, 20, 2, 9, kBoundExact);
    table.Store(kKey + 3, 30, 3, 2, kBoundExact);
    table.NewSearch(true);
    table.Store(kKey + 4, 40, 4, 1, kBoundExact);

    table.Store(kKey + 5, 50, 5, 3, kBoundLower);
    EXPECT_EQ(table.Probe(kKey + 1), nullptr);
    for (const uint64_t key : {kKey + 2, kKey + 3, kKey + 4, kKey + 5}) EXPECT_NE(table.Probe(key), nullptr) << key;

    // Of the two of the middle search, the shallower.
    table.Store(kKey + 6, 60, 6, 3, kBoundLower);
    EXPECT_EQ(table.Probe(kKey + 3), nullptr);
    EXPECT_NE(table.Probe(kKey + 2), nullptr);
}

// This search's deeper result of a position outlives a shallower bound of
// it (threads on different iterations), but an earlier search's gives way.
TEST(TableReplaceTest, ADeeperEntryOfAnEarlierSearchGivesWay) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(size_t{1} << 16));
    table.NewSearch();
    table.Store(kKey, 100, 7, 8, kBoundLower);
    table.Store(kKey, 50, 9, 2, kBoundUpper);
    ASSERT_NE(table.Probe(kKey), nullptr);
    EXPECT_EQ(table.Probe(kKey)->depth, 8);

    table.NewSearch(true);
    table.Store(kKey, 50, 9, 2, kBoundUpper);
    const TableEntry* entry = table.Probe(kKey);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->depth, 2);
    EXPECT_EQ(entry->move, 9);
}

// The search numbers wrap after 65535 searches: an entry kept from before
// must not come back as current then.
TEST(TableReadTest, NothingSurvivesTheNumbersComingRound) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(size_t{1} << 16));
    table.NewSearch();
    table.Store(kKey, 120, 7, 5, kBoundExact);
    for (int search = 0; search < 70000; ++search) table.NewSearch(true);
    EXPECT_EQ(table.Probe(kKey), nullptr);
}

}  // namespace
}  // namespace talveno::search
