// What a stone makes along a line, checked on the board itself in all four
// directions, in the open and against the edge, for both colours and both
// rules; and the board's incremental keys against keys built from scratch.
#include "search/line_patterns.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "search/board.h"
#include "search/threat.h"
#include "search_diagram.h"

namespace talveno::search {
namespace {

// A line of cells; '?' is the empty cell asked about. Where the line lies:
// in the middle of the board, or with its first or last cell on the edge.
enum class Edge { None, Before, After };

struct LineCase {
    const char* name;
    const char* line;
    Edge edge;
    LineClass freestyle;
    LineClass exactlyFive;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const LineCase kLineCases[] = {
    {"FourMakesFive", "..xxxx?..", Edge::None, kLineFive, kLineFive},
    {"GapMakesFive", "..xx?xx..", Edge::None, kLineFive, kLineFive},
    {"SixIsFiveOnlyInFreestyle", "..xxx?xx..", Edge::None, kLineFive, kLineNone},
    {"SevenIsFiveOnlyInFreestyle", "..xxxx?xx..", Edge::None, kLineFive, kLineNone},
    {"OpenFour", "...xxx?...", Edge::None, kLineOpenFour, kLineOpenFour},
    {"FourBlockedByOpponent", "..oxxx?...", Edge::None, kLineFour, kLineFour},
    {"SplitFour", "..x.xx?...", Edge::None, kLineFour, kLineFour},
    // x.xxxx.: the gap would make six, so only the far end completes exactly five.
    {"FourThatWouldMakeSix", "..x.xxx?...", Edge::None, kLineOpenFour, kLineFour},
    {"TwoGapsBothComplete", "..x.x?x.x..", Edge::None, kLineOpenFour, kLineOpenFour},
    {"OpenThree", "...xx?....", Edge::None, kLineOpenThree, kLineOpenThree},
    {"SplitOpenThree", "...x.x?...", Edge::None, kLineOpenThree, kLineOpenThree},
    {"ThreeBlockedByOpponent", "..oxx?....", Edge::None, kLineThree, kLineThree},
    {"OpenTwo", "....x?....", Edge::None, kLineOpenTwo, kLineOpenTwo},
    {"TwoBlockedByOpponent", "...ox?....", Edge::None, kLineTwo, kLineTwo},
    {"LoneStone", "....?....", Edge::None, kLineNone, kLineNone},
    {"NoRoomForFive", "..ox?xo..", Edge::None, kLineNone, kLineNone},
    {"FourAgainstTheEdgeBefore", "xxx?.....", Edge::Before, kLineFour, kLineFour},
    {"FiveAtTheEdgeBefore", "?xxxx....", Edge::Before, kLineFive, kLineFive},
    {"FourAgainstTheEdgeAfter", ".....xxx?", Edge::After, kLineFour, kLineFour},
    {"ThreeAgainstTheEdge", "xx?......", Edge::Before, kLineThree, kLineThree},
    {"NoRoomAtTheEdge", "x?xo.....", Edge::Before, kLineNone, kLineNone},
};

constexpr int kSize = 15;
constexpr int kStep[kDirectionCount][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// The start of a line of `length` cells along `dir`: away from the edges, or
// with its first (or last) cell on the edge the line runs into.
void LineStart(int dir, int length, Edge edge, int& x, int& y) {
    const int dx = kStep[dir][0];
    const int dy = kStep[dir][1];
    x = dx < 0 ? kSize - 3 : 2;
    y = 2;
    if (edge == Edge::Before) {
        if (dx > 0) x = 0;
        if (dx < 0) x = kSize - 1;
        if (dx == 0 || dy == 0) y = dy > 0 ? 0 : 2;
        if (dx != 0 && dy != 0) y = 3;
    }
    if (edge == Edge::After) {
        // The last cell on the edge the line runs into.
        if (dx > 0) x = kSize - length;
        if (dx < 0) x = length - 1;
        if (dy > 0) y = dx == 0 ? kSize - length : 3;
        if (dy > 0 && dx != 0) x = dx > 0 ? kSize - length : length - 1;
    }
}

// Every case is laid out in all four directions, for both colours, under both rules.
class LineClassTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineClassTest, StoneMakesTheLinesClass) {
    const LineCase& c = GetParam();
    const std::string line = c.line;
    const int length = static_cast<int>(line.size());
    auto board = std::make_unique<Board>();
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        for (const int own : {1, 2}) {
            for (const Rule rule : {Rule::Freestyle, Rule::ExactlyFive}) {
                SCOPED_TRACE(::testing::Message() << "direction " << dir << (own == 1 ? ", Black" : ", White")
                                                  << (rule == Rule::Freestyle ? ", Freestyle" : ", ExactlyFive"));
                int x = 0;
                int y = 0;
                LineStart(dir, length, c.edge, x, y);
                board->Reset(kSize, rule);
                int asked = -1;
                for (int i = 0; i < length; ++i) {
                    const int cx = x + i * kStep[dir][0];
                    const int cy = y + i * kStep[dir][1];
                    ASSERT_TRUE(board->Contains(cx, cy)) << "cell " << i << " of the line is off the board";
                    const int cell = board->Index(cx, cy);
                    if (line[i] == '?') asked = cell;
                    if (line[i] == 'x') board->Put(cell, own);
                    if (line[i] == 'o') board->Put(cell, Other(own));
                }
                ASSERT_GE(asked, 0);
                const LineClass expected = rule == Rule::Freestyle ? c.freestyle : c.exactlyFive;
                EXPECT_EQ(board->LineClassAt(own, asked, dir), expected);
                for (int other = 0; other < kDirectionCount; ++other) {
                    if (other == dir) continue;
                    EXPECT_EQ(board->LineClassAt(own, asked, other), kLineNone) << "across, direction " << other;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineClassTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines crossing at the cell add up to one threat level.
struct ThreatCase {
    const char* name;
    test::Rows rows;
    int x, y;
    ThreatLevel level;
};

void PrintTo(const ThreatCase& c, std::ostream* os) { *os << c.name; }

class ThreatLevelTest : public ::testing::TestWithParam<ThreatCase> {};

TEST_P(ThreatLevelTest, LinesThroughTheCellAddUp) {
    const ThreatCase& c = GetParam();
    auto board = std::make_unique<Board>();
    test::SetUpBoard(*board, c.rows);
    EXPECT_EQ(ThreatAt(*board, 1, board->Index(c.x, c.y)).level, c.level);
}

INSTANTIATE_TEST_SUITE_P(Crossings, ThreatLevelTest,
                         ::testing::Values(ThreatCase{"FourAndOpenThree",
                                                      {".........", ".........", ".oxxx....", ".....x...", ".....x...",
                                                       ".........", ".........", ".........", "........."},
                                                      5,
                                                      2,
                                                      kThreatFourThree},
                                           ThreatCase{"TwoOpenThrees",
                                                      {".........", ".........", "...xx....", ".........", ".....x...",
                                                       ".....x...", ".........", ".........", "........."},
                                                      5,
                                                      2,
                                                      kThreatDoubleThree},
                                           ThreatCase{"TwoFours",
                                                      {".........", ".........", ".oxxx....", ".........", ".....x...",
                                                       ".....x...", ".....x...", ".....o...", "........."},
                                                      5,
                                                      2,
                                                      kThreatOpenFour},
                                           ThreatCase{"FourAlone",
                                                      {".........", ".........", ".oxxx....", ".........", ".........",
                                                       ".........", ".........", ".........", "........."},
                                                      5,
                                                      2,
                                                      kThreatFour},
                                           ThreatCase{"OpenThreeAlone",
                                                      {".........", ".........", "...xx....", ".........", ".........",
                                                       ".........", ".........", ".........", "........."},
                                                      5,
                                                      2,
                                                      kThreatOpenThree},
                                           ThreatCase{"FiveBeatsEverything",
                                                      {".........", ".........", ".xxxx....", ".........", ".....x...",
                                                       ".....x...", ".....x...", ".........", "........."},
                                                      5,
                                                      2,
                                                      kThreatFive}),
                         [](const auto& info) { return std::string(info.param.name); });

// Playing, undoing, putting and taking stones in any order leaves the same
// keys, line classes, neighbour counts, hash and search box as a board built afresh.
TEST(BoardTest, IncrementalStateMatchesAFreshBoard) {
    std::mt19937 random(2024);
    for (const int size : {5, 12, 20}) {
        auto board = std::make_unique<Board>();
        auto fresh = std::make_unique<Board>();
        board->Reset(size, Rule::ExactlyFive);
        int played[kMaxStones];
        int playedCount = 0;
        for (int step = 0; step < 400; ++step) {
            const int x = static_cast<int>(random() % size);
            const int y = static_cast<int>(random() % size);
            const int cell = board->Index(x, y);
            const int action = static_cast<int>(random() % 4);
            if (board->IsEmpty(cell) && action < 2) {
                board->Play(cell, 1 + static_cast<int>(random() % 2));
                played[playedCount++] = cell;
            } else if (action == 2 && playedCount > 0) {
                board->Undo(played[--playedCount]);
            } else if (board->IsEmpty(cell)) {
                // Out of search order: the played stones become permanent.
                board->Put(cell, 1 + static_cast<int>(random() % 2));
                playedCount = 0;
            } else if (action == 3) {
                board->Take(cell);
                playedCount = 0;
            }
            fresh->Reset(size, Rule::ExactlyFive);
            for (int yy = 0; yy < size; ++yy) {
                for (int xx = 0; xx < size; ++xx) {
                    const int c = board->Index(xx, yy);
                    if (!board->IsEmpty(c)) fresh->Put(c, board->At(c));
                }
            }
            ASSERT_EQ(board->Hash(), fresh->Hash()) << "size " << size << " step " << step;
            ASSERT_EQ(board->StoneCount(), fresh->StoneCount());
            ASSERT_EQ(board->FirstX(), fresh->FirstX());
            ASSERT_EQ(board->LastX(), fresh->LastX());
            ASSERT_EQ(board->FirstY(), fresh->FirstY());
            ASSERT_EQ(board->LastY(), fresh->LastY());
            for (int yy = 0; yy < size; ++yy) {
                for (int xx = 0; xx < size; ++xx) {
                    const int c = board->Index(xx, yy);
                    ASSERT_EQ(board->Neighbours(c), fresh->Neighbours(c)) << test::CellName(xx, yy);
                    for (int dir = 0; dir < kDirectionCount; ++dir) {
                        for (int side = 1; side <= 2; ++side) {
                            ASSERT_EQ(board->LineKey(side, c, dir), fresh->LineKey(side, c, dir))
                                << test::CellName(xx, yy) << " direction " << dir << " side " << side;
                        }
                    }
                    // The packed classes the scans read follow the keys.
                    for (int side = 1; side <= 2; ++side) {
                        int packed = 0;
                        for (int dir = 0; dir < kDirectionCount; ++dir) {
                            packed |= board->LineClassAt(side, c, dir) << (3 * dir);
                        }
                        ASSERT_EQ(board->PackedClasses(side, c), packed) << test::CellName(xx, yy) << " side " << side;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace talveno::search
