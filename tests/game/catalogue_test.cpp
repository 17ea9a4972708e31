/*
 * Checks the pattern table that BuildPatternCatalogue fills in three ways: against hand-worked
 * records, against a second run of AddCrossingPatterns, and against rules that hold for each
 * record. A record lists its cells in three parallel strings (column digit, row digit, stone or
 * empty) and adds eight integers for the key cell, the spans and the margins around the stones.
 * One Game is built for the whole suite and the tests only read it, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "game/game.h"

namespace talveno {
namespace {

class CatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game = new Game;
        // With the memory filled with 0x7F first, a field or string terminator the builder forgets
        // to write shows up as garbage instead of passing as zero.
        std::memset(game, 0x7F, sizeof(Game));
        BuildPatternCatalogue(*game);
    }
    static void TearDownTestSuite() { delete game; }
    static const Pattern& At(int index) { return game->patternCatalogue[index]; }
    static Game* game;
};
Game* CatalogueTest::game = nullptr;

// Character k of the three strings describes one cell. In record 11 the first cell is column 4,
// row 0 with a stone, and the last is column 0, row 4, empty, which is also its key cell.
struct Expected {
    int index;
    int cellCount;
    const char* columnOffsets;
    const char* rowOffsets;
    const char* cells;
    int32_t integers[8];  // keyColumn .. marginBottom
};

// Hand-worked records at the edges of every family, plus a few base records.
const Expected kWorkedRecords[] = {
    {0, 5, "01234", "00000", "11111", {0, 0, 5, 1, 0, 0, 0, 0}},
    {11, 5, "43210", "01234", "11110", {0, 4, 5, 5, 1, 0, 0, 1}},
    {23, 5, "43210", "01234", "11011", {2, 2, 5, 5, 0, 0, 0, 0}},
    {39, 6, "543210", "012345", "011010", {2, 3, 6, 6, 1, 1, 1, 1}},
    {40, 9, "444401234", "012344444", "011101110", {4, 4, 5, 5, 1, 0, 1, 0}},
    {41, 9, "444401234", "012344444", "101101110", {4, 4, 5, 5, 1, 0, 0, 0}},
    {44, 9, "444401234", "012344444", "011110110", {4, 4, 5, 5, 0, 0, 1, 0}},
    {2439, 9, "435261708", "011223344", "011111100", {4, 0, 9, 5, 1, 1, 1, 1}},
    {2440, 10, "4444012345", "0123444444", "0111001100", {4, 4, 6, 5, 2, 1, 1, 0}},
    {3879, 10, "3435261708", "0122334455", "0011111000", {4, 1, 9, 6, 1, 2, 2, 1}},
    {3880, 10, "4444012344", "0123444445", "0011011100", {4, 4, 5, 6, 1, 0, 2, 1}},
    {5319, 10, "5435261708", "0122334455", "0011110100", {4, 1, 9, 6, 2, 1, 2, 1}},
    {5320, 11, "44440123454", "01234444445", "00110011000", {4, 4, 6, 6, 2, 1, 2, 1}},
    {6183, 11, "35435261708", "00122334455", "00011110000", {4, 1, 9, 6, 2, 2, 2, 2}},
};

TEST_F(CatalogueTest, WorkedRecordsMatchExactly) {
    for (const Expected& e : kWorkedRecords) {
        const Pattern& p = At(e.index);
        EXPECT_EQ(p.cellCount, e.cellCount) << e.index;
        EXPECT_STREQ(p.columnOffsets, e.columnOffsets) << e.index;
        EXPECT_STREQ(p.rowOffsets, e.rowOffsets) << e.index;
        EXPECT_STREQ(p.cells, e.cells) << e.index;
        // The order here has to match Expected::integers, since the two arrays are compared by
        // position.
        const int32_t actual[8] = {p.keyColumn,  p.keyRow,      p.spanColumns, p.spanRows,
                                   p.marginLeft, p.marginRight, p.marginTop,   p.marginBottom};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(actual[i], e.integers[i]) << e.index << " integer " << i;
    }
}

TEST_F(CatalogueTest, FamiliesFillTheirRangesExactly) {
    auto scratch = std::make_unique<Pattern[]>(kPatternCount);
    // AddCrossingPatterns returns the index after the last record it wrote, so each result must
    // equal the start of the next family. One record too many or too few in a family fails here,
    // before the contents are compared.
    EXPECT_EQ(AddCrossingPatterns(scratch.get(), kFamilyAFirst, LineKind::Four, LineKind::Four), kFamilyBFirst);
    EXPECT_EQ(AddCrossingPatterns(scratch.get(), kFamilyBFirst, LineKind::Four, LineKind::Three), kFamilyCFirst);
    EXPECT_EQ(AddCrossingPatterns(scratch.get(), kFamilyCFirst, LineKind::Three, LineKind::Four), kFamilyDFirst);
    EXPECT_EQ(AddCrossingPatterns(scratch.get(), kFamilyDFirst, LineKind::Three, LineKind::Three), kPatternCount);
    EXPECT_EQ(patternClassLast[MateIn3], kPatternCount - 1);
    // Generating at run time gives the very records the catalogue holds.
    for (int index = kFamilyAFirst; index < kPatternCount; ++index) {
        const Pattern& a = scratch[index];
        const Pattern& b = At(index);
        ASSERT_EQ(a.cellCount, b.cellCount) << index;
        ASSERT_STREQ(a.columnOffsets, b.columnOffsets) << index;
        ASSERT_STREQ(a.rowOffsets, b.rowOffsets) << index;
        ASSERT_STREQ(a.cells, b.cells) << index;
        // Compares all eight integers at once, which relies on keyColumn through marginBottom
        // lying next to each other in Pattern.
        ASSERT_EQ(0, std::memcmp(&a.keyColumn, &b.keyColumn, 8 * sizeof(int32_t))) << index;
    }
    // Classes must follow one another with no gap or overlap: each starts right after the last
    // index of the one before.
    for (int c = 1; c < 4; ++c) EXPECT_EQ(patternClassFirst[c], patternClassLast[c - 1] + 1);
}

// The invariants every record must keep, checked over all 6184.
TEST_F(CatalogueTest, EveryRecordKeepsTheInvariants) {
    std::set<std::tuple<std::string, std::string, std::string, int, int>> seen;
    for (int index = 0; index < kPatternCount; ++index) {
        SCOPED_TRACE(index);
        const Pattern& p = At(index);
        const int n = p.cellCount;
        // The larger counts come from two lines sharing one cell: 5 + 5 - 1 = 9, 5 + 6 - 1 = 10
        // and 6 + 6 - 1 = 11.
        const int expectedCount = index < 24 ? 5 : index < 40 ? 6 : index < kFamilyBFirst ? 9
                                                               : index < kFamilyDFirst  ? 10
                                                                                        : 11;
        ASSERT_EQ(n, expectedCount);
        ASSERT_EQ(std::strlen(p.columnOffsets), static_cast<size_t>(n));
        ASSERT_EQ(std::strlen(p.rowOffsets), static_cast<size_t>(n));
        ASSERT_EQ(std::strlen(p.cells), static_cast<size_t>(n));

        // The starting values lie outside the allowed offsets 0 to 8, so the first cell or stone
        // seen replaces both the minimum and the maximum.
        int stones = 0, minColumn = 9, maxColumn = -1, minRow = 9, maxRow = -1;
        int stoneMinColumn = 9, stoneMaxColumn = -1, stoneMinRow = 9, stoneMaxRow = -1;
        bool keyListedEmpty = false;
        for (int k = 0; k < n; ++k) {
            const int column = p.columnOffsets[k] - '0';
            const int row = p.rowOffsets[k] - '0';
            ASSERT_GE(column, 0);
            ASSERT_LE(column, 8);
            ASSERT_GE(row, 0);
            ASSERT_LE(row, 8);
            ASSERT_TRUE(p.cells[k] == '0' || p.cells[k] == '1');
            minColumn = std::min(minColumn, column);
            maxColumn = std::max(maxColumn, column);
            minRow = std::min(minRow, row);
            maxRow = std::max(maxRow, row);
            if (p.cells[k] == '1') {
                ++stones;
                stoneMinColumn = std::min(stoneMinColumn, column);
                stoneMaxColumn = std::max(stoneMaxColumn, column);
                stoneMinRow = std::min(stoneMinRow, row);
                stoneMaxRow = std::max(stoneMaxRow, row);
            } else if (column == p.keyColumn && row == p.keyRow) {
                // Reached only for a cell without a stone, so the flag means the key cell is both
                // listed and empty.
                keyListedEmpty = true;
            }
            if (k > 0 && index >= 24) {
                // Listed row by row, left to right (the rising diagonals of the
                // base table are listed from their top-right cell instead).
                const int previousRow = p.rowOffsets[k - 1] - '0';
                const int previousColumn = p.columnOffsets[k - 1] - '0';
                ASSERT_TRUE(previousRow < row || (previousRow == row && previousColumn < column));
            }
        }
        ASSERT_EQ(stones, RequiredStones(index));
        // Offsets are counted from the pattern's own top-left corner, so the smallest column and
        // row are 0 and each span is the largest offset plus one.
        ASSERT_EQ(minColumn, 0);
        ASSERT_EQ(minRow, 0);
        ASSERT_EQ(p.spanColumns, maxColumn + 1);
        ASSERT_EQ(p.spanRows, maxRow + 1);
        // Margins count the columns or rows of the span that lie outside the stones. In record
        // 2439 the stones cover columns 1 to 7 of 9 and rows 1 to 3 of 5, so the right margin is 9
        // - 1 - 7 = 1 and the bottom one is 5 - 1 - 3 = 1.
        ASSERT_EQ(p.marginLeft, stoneMinColumn);
        ASSERT_EQ(p.marginRight, p.spanColumns - 1 - stoneMaxColumn);
        ASSERT_EQ(p.marginTop, stoneMinRow);
        ASSERT_EQ(p.marginBottom, p.spanRows - 1 - stoneMaxRow);
        // The first four records have five stones in five cells, so they have no empty cell that
        // could be the key.
        if (index >= 4) {
            ASSERT_TRUE(keyListedEmpty);
        }
        // The key cell is part of the identity: the same stones with another key count as a
        // different record.
        ASSERT_TRUE(seen.emplace(p.columnOffsets, p.rowOffsets, p.cells, p.keyColumn, p.keyRow).second);
    }
}

// Checks both ends of each range, where an off-by-one in a boundary would show. One class can span
// several stone counts: MateIn2 covers records with 3 stones and records with 6.
TEST_F(CatalogueTest, StoneCountsFollowTheIndexRanges) {
    const struct {
        int first, last, stones;
        PatternClass patternClass;
    } ranges[] = {{0, 3, 5, Fives},       {4, 23, 4, Fours},        {24, 39, 3, MateIn2}, {40, 2439, 6, MateIn2},
                  {2440, 3879, 5, MateIn3}, {3880, 5319, 5, MateIn3}, {5320, 6183, 4, MateIn3}};
    for (const auto& range : ranges) {
        for (int index : {range.first, range.last}) {
            EXPECT_EQ(RequiredStones(index), range.stones) << index;
            EXPECT_EQ(ClassOfPattern(index), range.patternClass) << index;
        }
    }
}

}  // namespace
}  // namespace talveno
