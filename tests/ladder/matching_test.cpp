/*
 * Holds the fast matcher, which works from masks of the board, to the cell-by-cell matcher, then
 * pins down results on positions small enough to work out by hand. Both matchers read the
 * catalogue in the Game and add what they find to its analysis tables, where entries gather until
 * ClearAnalysisTables. The later tests cover the corner a five reports, what a computer four
 * leaves behind, and the direction of the first 24 patterns.
 */
#include "ladder/matching.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>

#include "diagram.h"
#include "ladder/pattern_masks.h"
#include "game/moves.h"

namespace talveno {
namespace {

using test::Diagram;
using test::GameFromDiagram;

// A random position: `stones` stones on distinct cells, each side's share
// drawn at random.
std::unique_ptr<Game> RandomPosition(std::mt19937& random, int stones) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    test::AddRandomStones(*game, random, stones, test::RandomSides::ByCoin);
    return game;
}

// Steps through twelve ThreatTables in a row from playerMate2 on, so that starting member and the
// count of 12 must be kept in step with the layout of AnalysisTables. The order of entries
// matters: the same threats in another order fail.
void ExpectSameTables(const AnalysisTables& fast, const AnalysisTables& reference, int patternIndex) {
    const ThreatTable* fastTables = &fast.playerMate2;
    const ThreatTable* referenceTables = &reference.playerMate2;
    for (int t = 0; t < 12; ++t) {
        const ThreatTable& a = fastTables[t];
        const ThreatTable& b = referenceTables[t];
        ASSERT_EQ(a.count, b.count) << "table " << t << " after pattern " << patternIndex;
        // Only slots below count are compared. The equal counts asserted above make a.count the
        // right bound for both tables.
        for (int slot = 0; slot < a.count; ++slot) {
            ASSERT_EQ(a.playColumn[slot], b.playColumn[slot]) << "table " << t << " entry " << slot + 1;
            ASSERT_EQ(a.playRow[slot], b.playRow[slot]) << "table " << t << " entry " << slot + 1;
            ASSERT_EQ(a.emptyCount[slot], b.emptyCount[slot]) << "table " << t << " entry " << slot + 1;
            for (int i = 0; i < a.emptyCount[slot]; ++i) {
                ASSERT_EQ(a.emptyColumn[slot][i], b.emptyColumn[slot][i]) << "table " << t << " entry " << slot + 1;
                ASSERT_EQ(a.emptyRow[slot][i], b.emptyRow[slot][i]) << "table " << t << " entry " << slot + 1;
            }
        }
    }
    // This compares bytes, unused slots included. It can do so because reference starts as a copy
    // of fast, so whatever neither matcher writes is the same in both.
    ASSERT_EQ(0, std::memcmp(&fast.fourCorners, &reference.fourCorners, sizeof fast.fourCorners));
}

// Every pattern for both sides, fast and cell by cell, on positions from
// nearly empty to nearly full: the same results and the same entries in the
// same order, table by table, after every single pattern.
TEST(MatchPatternTest, AgreesEntryByEntryWithTheCellByCellMatcherOnRandomPositions) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> stoneCount(1, 140);
    for (int position = 0; position < 120; ++position) {
        // The first 20 positions run twice through 1 to 10 stones, position 13 having 13 % 10 + 1
        // = 4; the rest draw from 1 to 140, which leaves at least four cells empty.
        auto fast = RandomPosition(random, position < 20 ? position % 10 + 1 : stoneCount(random));
        auto reference = std::make_unique<Game>(*fast);
        // The stones do not change below, so one set of masks serves both sides and every pattern.
        const BoardMasks masks = MasksOfBoard(*fast);
        for (const Side side : {Side::Computer, Side::Player}) {
            ClearAnalysisTables(*fast);
            ClearAnalysisTables(*reference);
            for (int p = 0; p < kPatternCount; ++p) {
                const MatchResult a = MatchPattern(*fast, side, p, masks);
                const MatchResult b = MatchPatternByCells(*reference, side, p);
                ASSERT_EQ(a.outcome, b.outcome) << "position " << position << " pattern " << p;
                ASSERT_EQ(a.column, b.column) << "position " << position << " pattern " << p;
                ASSERT_EQ(a.row, b.row) << "position " << position << " pattern " << p;
                ASSERT_EQ(fast->winLine.patternIndex, reference->winLine.patternIndex);
                // Outcomes are compared after each pattern, the full tables only at indexes
                // divisible by 97 and at the last. Since entries gather between clears, a
                // difference made by an earlier pattern still shows at the next check.
                if (p % 97 == 0 || p == kPatternCount - 1) {
                    // An ASSERT inside the helper only leaves the helper; this macro ends the test
                    // as well.
                    ASSERT_NO_FATAL_FAILURE(ExpectSameTables(fast->analysisTables, reference->analysisTables, p))
                        << "position " << position;
                }
            }
        }
    }
}

TEST(MatchPatternTest, CompiledMasksDescribeTheGamesCatalogue) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    for (int p = 0; p < kPatternCount; ++p) {
        // Compared byte by byte, so a new field in PatternMask is covered without a change here.
        const PatternMask expected = MaskOfPattern(game->patternCatalogue[p]);
        ASSERT_EQ(0, std::memcmp(&expected, &CompiledCatalogue(game->patternCatalogue)[p], sizeof expected))
            << "pattern " << p;
        // RequiredStones is given only the index, so its answer has to agree with the stones in
        // the catalogue's shape.
        ASSERT_EQ(expected.stoneCount, RequiredStones(p)) << "pattern " << p;
    }
}

// The expected entries are counted in the side's Four and FourNear tables, so patternIndex has to
// name a Fours pattern.
struct MatcherCase {
    const char* name;
    Diagram diagram;
    Side side;
    int patternIndex;
    int fullEntries;
    int nearEntries;
};

void PrintTo(const MatcherCase& c, std::ostream* os) { *os << c.name; }

class MatchPatternCaseTest : public ::testing::TestWithParam<MatcherCase> {};

// The Fours pattern 4 is "11110" along a row: four stones, then the key.
TEST_P(MatchPatternCaseTest, RecordsFullAndNearMatches) {
    const MatcherCase& c = GetParam();
    for (const bool fast : {true, false}) {
        auto game = GameFromDiagram(c.diagram);
        ClearAnalysisTables(*game);
        if (fast) {
            MatchPattern(*game, c.side, c.patternIndex);
        } else {
            MatchPatternByCells(*game, c.side, c.patternIndex);
        }
        const AnalysisTables& tables = game->analysisTables;
        const bool computer = c.side == Side::Computer;
        EXPECT_EQ((computer ? tables.computerFour : tables.playerFour).count, c.fullEntries)
            << (fast ? "fast" : "cells");
        EXPECT_EQ((computer ? tables.computerFourNear : tables.playerFourNear).count, c.nearEntries)
            << (fast ? "fast" : "cells");
    }
}

// In the last case the stones fill C6 to F6. From corner C6 all four are there with the key on G6,
// one full match. From B6 the stone on B6 is missing, from D6 the one on G6, which gives two near
// matches. A6 lacks two stones and records nothing.
INSTANTIATE_TEST_SUITE_P(
    Placements, MatchPatternCaseTest,
    ::testing::Values(
        // The key cell holds an opponent stone: a '0' cell rejects the placement too.
        MatcherCase{"OpponentOnTheKeyRejects",
                    {"xxxxo.......", "............", "............", "............", "............", "............",
                     "............", "............", "............", "............", "............", "............"},
                    Side::Computer,
                    4,
                    0,
                    0},
        // An own stone on the key cell neither rejects nor counts: A1 and B1 are full
        // matches (the first with its key on E1), C1 is one stone short.
        MatcherCase{"OwnStoneOnTheKeyStillMatches",
                    {"xxxxx.......", "............", "............", "............", "............", "............",
                     "............", "............", "............", "............", "............", "............"},
                    Side::Computer,
                    4,
                    2,
                    1},
        MatcherCase{"OneStoneShortIsANearMatch",
                    {".xx.x.......", "............", "............", "............", "............", "............",
                     "............", "............", "............", "............", "............", "............"},
                    Side::Computer,
                    4,
                    0,
                    1},
        MatcherCase{"AnOpponentStoneAnywhereStopsTheNearMatch",
                    {".xx.xo......", "............", "............", "............", "............", "............",
                     "............", "............", "............", "............", "............", "............"},
                    Side::Computer,
                    4,
                    0,
                    0},
        MatcherCase{"ThePlayersStonesForThePlayer",
                    {"............", "............", "............", "............", "............", "..oooo......",
                     "............", "............", "............", "............", "............", "............"},
                    Side::Player,
                    4,
                    1,
                    2}),
    [](const ::testing::TestParamInfo<MatcherCase>& info) { return std::string(info.param.name); });

TEST(MatchPatternTest, NothingIsTriedBeforeTheFirstStone) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    for (int p = 0; p < kPatternCount; ++p) {
        MatchPattern(*game, Side::Computer, p);
        MatchPattern(*game, Side::Player, p);
    }
    // The tables are not cleared in this test: the counts of 0 rest on InitGame leaving them empty
    // and on an empty board adding nothing.
    const ThreatTable* tables = &game->analysisTables.playerMate2;
    for (int t = 0; t < 12; ++t) EXPECT_EQ(tables[t].count, 0) << "table " << t;
}

TEST(MatchPatternTest, AFiveReportsItsFirstCornerInRowMajorOrder) {
    auto game = GameFromDiagram({"............", "............", "............", "............", "............",
                                 "............", "............", "............", "............", "............",
                                 "............", ".xxxxxx....."});
    // Six stones from B12 to G12 hold two fives, with corners B12 and C12, and the left one is
    // reported. Pattern 1 runs down a column, so it finds nothing here.
    const MatchResult result = MatchPattern(*game, Side::Computer, 0);
    EXPECT_EQ(result.outcome, MatchOutcome::FiveFound);
    EXPECT_EQ(result.column, 2);
    EXPECT_EQ(result.row, 12);
    EXPECT_EQ(MatchPattern(*game, Side::Player, 0).outcome, MatchOutcome::Nothing);
    EXPECT_EQ(MatchPattern(*game, Side::Computer, 1).outcome, MatchOutcome::Nothing);
}

TEST(MatchPatternTest, AComputerFourRemembersItsCornerAndPattern) {
    auto game = GameFromDiagram({"............", "............", "............", "..x.........", "...x........",
                                 "....x.......", ".....x......", "............", "............", "............",
                                 "............", "............"});
    ClearAnalysisTables(*game);
    MatchPattern(*game, Side::Computer, 8);  // "11110" falling to the right
    ASSERT_EQ(game->analysisTables.computerFour.count, 1);
    EXPECT_EQ(game->analysisTables.computerFour.playColumn[0], 7);
    EXPECT_EQ(game->analysisTables.computerFour.playRow[0], 8);
    // The stones C4, D5, E6 and F7 put the key on G8. Slot 0 of fourCorners belongs to entry 0 of
    // computerFour and keeps the corner C4, not the key.
    EXPECT_EQ(game->analysisTables.fourCorners.column[0], 3);
    EXPECT_EQ(game->analysisTables.fourCorners.row[0], 4);
    EXPECT_EQ(game->winLine.patternIndex, 8);
}

TEST(LineDirectionTest, FollowsTheLineOfEveryFiveAndFour) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    // Per shape: along a row, along a column, falling to the right, rising to the right.
    const int expected[24] = {0, 1, 2, 3, 0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, 0, 1, 2, 3};
    // Patterns 4 to 19 come in pairs of one direction: 8 and 9 both fall to the right, as the test
    // above expects of 8.
    for (int p = 0; p < 24; ++p) EXPECT_EQ(LineDirection(game->patternCatalogue[p]), expected[p]) << "pattern " << p;
}

}  // namespace
}  // namespace talveno
