// What a stone makes along a line, checked on the board itself in all four
// directions, in the open and against the edge, for both colours and both
// rules; and the board's incremental keys, candidates and totals against
// ones built from scratch, with the scans the search makes from them.
#include "search/line_patterns.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "search/board.h"
#include "search/move_scan.h"
#include "search/threat.h"
#include "search_diagram.h"

namespace talveno::search {
namespace {

// A line of cells; '?' is the empty cell asked about. Where the line lies:
// in the middle of the board, or with its first or last cell on the edge.
enum class Edge { None, Before, After };

// In the line, 'x' is a stone of the side asked about and 'o' one of its opponent, so the same
// text serves both colours. The two classes are what the side would get by playing at '?', one for
// each rule.
struct LineCase {
    const char* name;
    const char* line;
    Edge edge;
    LineClass freestyle;
    LineClass exactlyFive;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// In these cases a four is open when two cells would complete it and plain when only one would.
// "..x.x?x.x.." has no four stones in a row, yet after '?' at index 5 either gap completes a five,
// 2 to 6 or 4 to 8, so it counts as open. "..x.xx?..." is completed only by its gap at index 3.
// Where opponents or an edge leave fewer than five cells, as in "..ox?xo..", the class is none
// however many stones stand there.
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

// The longest lines have 11 cells. Laid from coordinate 2 they end at 12, so two more cells remain
// before the edge and the edge cannot affect an Edge::None case.
constexpr int kSize = 15;
// The index is passed to the board as its direction number, so the order here must match the
// board's own: across, down, down-right, down-left.
constexpr int kStep[kDirectionCount][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// The start of a line of `length` cells along `dir`: away from the edges, or
// with its first (or last) cell on the edge the line runs into.
void LineStart(int dir, int length, Edge edge, int& x, int& y) {
    // The results go into x and y. Each step has dy of 0 or 1, so a line never runs upwards; only
    // dx can be negative, and then the line starts on the right and runs left.
    const int dx = kStep[dir][0];
    const int dy = kStep[dir][1];
    // The open position, used as it stands for Edge::None: column 2 or, for the direction that
    // runs left, column 12, both in row 2.
    x = dx < 0 ? kSize - 3 : 2;
    y = 2;
    // The first cell goes on the edge, so that one step back leaves the board: (0, 2) across, (2,
    // 0) down, (0, 3) down-right and (14, 3) down-left. The diagonals start from a side edge in
    // row 3, not from a corner.
    if (edge == Edge::Before) {
        if (dx > 0) x = 0;
        if (dx < 0) x = kSize - 1;
        if (dx == 0 || dy == 0) y = dy > 0 ? 0 : 2;
        if (dx != 0 && dy != 0) y = 3;
    }
    // One step past the last cell must leave the board. For 9 cells, across starts at (6, 2), down
    // at (2, 6), down-right at (6, 3) and down-left at (8, 3); the diagonals then end at (14, 11)
    // and (0, 11). As they start in row 3, a diagonal has room for at most 12 cells.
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
        // Side 1 is Black and side 2 is White, here and in the board's calls.
        for (const int own : {1, 2}) {
            for (const Rule rule : {Rule::Freestyle, Rule::ExactlyFive}) {
                SCOPED_TRACE(::testing::Message() << "direction " << dir << (own == 1 ? ", Black" : ", White")
                                                  << (rule == Rule::Freestyle ? ", Freestyle" : ", ExactlyFive"));
                int x = 0;
                int y = 0;
                LineStart(dir, length, c.edge, x, y);
                // One board serves all combinations, so it must be emptied here each time; this
                // also sets the rule the classes are judged by.
                board->Reset(kSize, rule);
                // Stays negative if the line has no '?', and the assertion after the loop then
                // stops the test before the board is asked about a cell that was never set.
                int asked = -1;
                for (int i = 0; i < length; ++i) {
                    const int cx = x + i * kStep[dir][0];
                    const int cy = y + i * kStep[dir][1];
                    // Checked before the cell index is worked out, so a line too long for its
                    // position stops the test instead of putting stones on wrong cells.
                    ASSERT_TRUE(board->Contains(cx, cy)) << "cell " << i << " of the line is off the board";
                    const int cell = board->Index(cx, cy);
                    // The asked cell is left empty: LineClassAt tells what a stone there would
                    // make, without the stone being played.
                    if (line[i] == '?') asked = cell;
                    if (line[i] == 'x') board->Put(cell, own);
                    if (line[i] == 'o') board->Put(cell, Other(own));
                }
                ASSERT_GE(asked, 0);
                const LineClass expected = rule == Rule::Freestyle ? c.freestyle : c.exactlyFive;
                EXPECT_EQ(board->LineClassAt(own, asked, dir), expected);
                // The other three directions meet the line only at the asked cell and so see no
                // stones at all. A class other than none there would mean that stones had been
                // entered under the wrong direction.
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
    // The coordinates name the empty cell where side 1 would play, and the level is what all four
    // lines through it give together.
    const char* name;
    test::Rows rows;
    int x, y;
    ThreatLevel level;
};

void PrintTo(const ThreatCase& c, std::ostream* os) { *os << c.name; }

class ThreatLevelTest : public ::testing::TestWithParam<ThreatCase> {};

// The board is asked about side 1 only, and the cell itself stays empty, as in the line cases.
TEST_P(ThreatLevelTest, LinesThroughTheCellAddUp) {
    const ThreatCase& c = GetParam();
    auto board = std::make_unique<Board>();
    test::SetUpBoard(*board, c.rows);
    EXPECT_EQ(ThreatAt(*board, 1, board->Index(c.x, c.y)).level, c.level);
}

// Each case asks about (5, 2). In TwoFours the row is blocked at column 1 and needs column 6,
// while the column has stones in rows 4 to 6, an opponent in row 7, and needs row 3. That leaves
// two cells that complete a five, so two plain fours rank as an open four. In TwoOpenThrees the
// column three has a gap at row 3 and still counts as open. FiveBeatsEverything adds a four in the
// column, which must not change the level.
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

// A scan the plain way: every cell of the board in order, empty with a
// neighbour, its threats read one by one.
struct ReferenceScan {
    // Only the sums and counters are filled in. The fields begin and count describe a place in a
    // MoveArena, which this scan does not use, and ExpectSameTotals leaves them out.
    Scan totals;
    std::vector<ScanMove> moves;
};
ReferenceScan ScanFromScratch(const Board& board, int side) {
    ReferenceScan reference;
    Scan& scan = reference.totals;
    // Row by row, then column by column. The order matters, since ExpectSameMoves compares the
    // lists place by place and the two five cells below depend on which one is met first or last.
    for (int y = 0; y < board.Size(); ++y) {
        for (int x = 0; x < board.Size(); ++x) {
            const int cell = board.Index(x, y);
            // An occupied cell or one without neighbours is no candidate, so an empty board gives
            // no moves and totals that stay at their starting values.
            if (!board.IsEmpty(cell) || board.Neighbours(cell) == 0) continue;
            const CellThreat& own = ThreatAt(board, side, cell);
            const CellThreat& opp = ThreatAt(board, Other(side), cell);
            // Keeps the first winning cell in board order; a negative value means none has been
            // found yet.
            if (own.level == kThreatFive && scan.ownFive < 0) scan.ownFive = cell;
            // Unlike ownFive, this keeps the last such cell. When oppFives is 1 it is the one cell
            // where the opponent would complete a five.
            if (opp.level == kThreatFive) {
                ++scan.oppFives;
                scan.oppFiveCell = cell;
            }
            // The comparisons and flags add 0 or 1 each, so these are numbers of cells, not of
            // lines.
            scan.ownOpenFours += own.level == kThreatOpenFour;
            scan.oppOpenFours += opp.level == kThreatOpenFour;
            scan.ownFourCells += own.makesFour;
            scan.oppFourCells += opp.makesFour;
            // A cell where two lines combine counts as one fork, whether it is a double three or a
            // four with a three.
            scan.ownForks += own.level == kThreatDoubleThree || own.level == kThreatFourThree;
            // The same cell is worth a different amount to the side to move and to the side that
            // waits, so the two sums read different entries of worth. Swapping the sides therefore
            // does not simply swap the sums.
            scan.ownSum += own.worth[kMoverRole];
            scan.oppSum += opp.worth[kWaitingRole];
            ++scan.candidates;
            // The cast is needed because braces do not allow narrowing from int. The last field is
            // set to 0 here and is not compared by ExpectSameMoves.
            reference.moves.push_back(ScanMove{static_cast<int16_t>(cell), own.level, opp.level, own.makesFour,
                                               opp.makesFour, own.value, opp.value, 0});
        }
    }
    return reference;
}

// Each check is an EXPECT, so one failure does not hide the others and a message shows which
// totals went wrong together.
void ExpectSameTotals(const Scan& expected, const Scan& actual, const std::string& where) {
    EXPECT_EQ(actual.candidates, expected.candidates) << where;
    EXPECT_EQ(actual.ownFive, expected.ownFive) << where;
    EXPECT_EQ(actual.oppFives, expected.oppFives) << where;
    EXPECT_EQ(actual.oppFiveCell, expected.oppFiveCell) << where;
    EXPECT_EQ(actual.ownOpenFours, expected.ownOpenFours) << where;
    EXPECT_EQ(actual.oppOpenFours, expected.oppOpenFours) << where;
    EXPECT_EQ(actual.ownFourCells, expected.ownFourCells) << where;
    EXPECT_EQ(actual.oppFourCells, expected.oppFourCells) << where;
    EXPECT_EQ(actual.ownForks, expected.ownForks) << where;
    EXPECT_EQ(actual.ownSum, expected.ownSum) << where;
    EXPECT_EQ(actual.oppSum, expected.oppSum) << where;
}

void ExpectSameMoves(const std::vector<ScanMove>& expected, const ScanMove* actual, int count,
                     const std::string& where) {
    // Must come before the loop and must be an ASSERT: with a larger count the loop would read
    // past the end of expected. It leaves only this helper.
    ASSERT_EQ(count, static_cast<int>(expected.size())) << where;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(actual[i].cell, expected[i].cell) << where << " move " << i;
        EXPECT_EQ(actual[i].ownLevel, expected[i].ownLevel) << where << " move " << i;
        EXPECT_EQ(actual[i].oppLevel, expected[i].oppLevel) << where << " move " << i;
        EXPECT_EQ(actual[i].ownFour, expected[i].ownFour) << where << " move " << i;
        EXPECT_EQ(actual[i].oppFour, expected[i].oppFour) << where << " move " << i;
        EXPECT_EQ(actual[i].ownValue, expected[i].ownValue) << where << " move " << i;
        EXPECT_EQ(actual[i].oppValue, expected[i].oppValue) << where << " move " << i;
    }
}

// The scans a node makes from the board's running state, against the plain
// scan: the totals, the moves in the same order, the fours alone.
void ExpectScansAsFromScratch(const Board& board, MoveArena* arena, const std::string& where) {
    // Both sides are scanned on the same position, since each cell's threats take different roles
    // when the other side is to move.
    for (int side = 1; side <= 2; ++side) {
        const std::string of = where + " side " + std::to_string(side);
        const ReferenceScan reference = ScanFromScratch(board, side);
        // ScanBoard gives totals and moves in one call; begin and count in its result tell where
        // the moves lie in the arena.
        const Scan scanned = ScanBoard(board, side, *arena);
        ExpectSameTotals(reference.totals, scanned, of + " ScanBoard");
        ExpectSameMoves(reference.moves, arena->At(scanned.begin), scanned.count, of + " ScanBoard");
        // The same work in two steps: first the totals alone, then the moves. PushMoves receives
        // these totals, and their begin and count are read only after that call.
        Scan totals = ScanTotals(board, side);
        ExpectSameTotals(reference.totals, totals, of + " ScanTotals");
        PushMoves(board, side, *arena, totals);
        ExpectSameMoves(reference.moves, arena->At(totals.begin), totals.count, of + " PushMoves");
        std::vector<ScanMove> fours;
        // Filtering the full list keeps its order, so PushFours must deliver the fours in board
        // order as well.
        for (const ScanMove& move : reference.moves) {
            if (move.ownFour) fours.push_back(move);
        }
        // PushFours returns only a number, so the place where its moves will start has to be noted
        // before the call.
        const int begin = arena->Top();
        const int fourCount = PushFours(board, side, *arena);
        ExpectSameMoves(fours, arena->At(begin), fourCount, of + " PushFours");
        // Clears the moves of all three scans. Without it they would pile up in the arena, which
        // is shared by every step, size and rule of the test.
        arena->Release(0);
    }
}

// Playing, undoing, putting and taking stones in any order leaves the same
// keys, line classes, neighbour counts, hash, search box, candidates and
// totals as a board built afresh, on every size and under both rules; so do
// the stones of a search by fours (PlayLinesOnly) once they are undone.
TEST(BoardTest, IncrementalStateMatchesAFreshBoard) {
    // The standard fixes the output of this generator, and plain remainders are used instead of
    // distributions, so the same steps are played on every platform. Four numbers are drawn per
    // step whether or not they are used.
    std::mt19937 random(2024);
    auto arena = std::make_unique<MoveArena>();
    for (const Rule rule : {Rule::Freestyle, Rule::ExactlyFive}) {
        for (int size = kMinBoardSize; size <= kMaxBoardSize; ++size) {
            auto board = std::make_unique<Board>();
            auto fresh = std::make_unique<Board>();
            board->Reset(size, rule);
            // A stack of the stones that may still be undone, the latest on top. Each entry is a
            // stone now on the board, so the array cannot hold more entries than there are stones.
            int played[kMaxStones];
            int playedCount = 0;
            int linesOnly = 0;  // stones of PlayLinesOnly among the played, all on top
            for (int step = 0; step < 300; ++step) {
                const int x = static_cast<int>(random() % size);
                const int y = static_cast<int>(random() % size);
                const int cell = board->Index(x, y);
                const int action = static_cast<int>(random() % 5);
                const int side = 1 + static_cast<int>(random() % 2);
                // An ordinary stone may not go on top of one from PlayLinesOnly, so while
                // linesOnly is above 0 only further such stones and undos change the board.
                // Otherwise an empty cell is played on for 0 and 1, played for lines only for 4,
                // and filled by Put for 3, or for 2 when there is nothing to undo. An occupied
                // cell leads to Take for 3 and to nothing for 0, 1 and 4.
                if (board->IsEmpty(cell) && action < 2 && linesOnly == 0) {
                    board->Play(cell, side);
                    played[playedCount++] = cell;
                } else if (board->IsEmpty(cell) && action == 4) {
                    board->PlayLinesOnly(cell, side);
                    played[playedCount++] = cell;
                    ++linesOnly;
                } else if (action == 2 && playedCount > 0) {
                    // One Undo serves both ways of playing, and it must take back the latest stone
                    // first.
                    board->Undo(played[--playedCount]);
                    if (linesOnly > 0) --linesOnly;
                } else if (board->IsEmpty(cell) && linesOnly == 0) {
                    // Out of search order: the played stones become permanent.
                    board->Put(cell, side);
                    // The stones below can no longer be taken back in the order they were played,
                    // so the stack is emptied; they stay on the board.
                    playedCount = 0;
                } else if (action == 3 && !board->IsEmpty(cell) && linesOnly == 0) {
                    // The stone taken may be one of the played ones. Were the stack kept, a later
                    // Undo could name a cell that is already empty.
                    board->Take(cell);
                    playedCount = 0;
                }
                // The same stones are put down afresh in board order, so equality shows that the
                // running state depends only on the position and not on how it came about. Both
                // boards have the same size, so a cell index from one is valid for the other.
                fresh->Reset(size, rule);
                for (int yy = 0; yy < size; ++yy) {
                    for (int xx = 0; xx < size; ++xx) {
                        const int c = board->Index(xx, yy);
                        if (!board->IsEmpty(c)) fresh->Put(c, board->At(c));
                    }
                }
                const std::string where = "size " + std::to_string(size) + " step " + std::to_string(step);
                // From here to the packed classes, everything is compared after every step, even
                // while stones of PlayLinesOnly are on the board, so that call has to keep all of
                // it up to date too.
                ASSERT_EQ(board->Hash(), fresh->Hash()) << where;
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
                            for (int s = 1; s <= 2; ++s) {
                                ASSERT_EQ(board->LineKey(s, c, dir), fresh->LineKey(s, c, dir))
                                    << test::CellName(xx, yy) << " direction " << dir << " side " << s;
                            }
                        }
                        // The packed classes the scans read follow the keys.
                        for (int s = 1; s <= 2; ++s) {
                            // Each direction takes three bits, with direction 0 lowest and the
                            // others at bits 3, 6 and 9. A class must therefore stay below 8, or
                            // it would spill into its neighbour.
                            int packed = 0;
                            for (int dir = 0; dir < kDirectionCount; ++dir) {
                                packed |= board->LineClassAt(s, c, dir) << (3 * dir);
                            }
                            ASSERT_EQ(board->PackedClasses(s, c), packed) << test::CellName(xx, yy) << " side " << s;
                        }
                    }
                }
                if (linesOnly > 0) continue;  // the candidates and totals wait for the undo
                for (int yy = 0; yy < size; ++yy) {
                    // Bit x of the word stands for column x, and both forms of the question must
                    // agree for every cell of the row.
                    const uint32_t row = board->CandidateRow(yy);
                    for (int xx = 0; xx < size; ++xx) {
                        ASSERT_EQ((row >> xx & 1) != 0, board->IsCandidate(board->Index(xx, yy)))
                            << where << " " << test::CellName(xx, yy);
                    }
                    // No bit may be set beyond the last column: on a board of 5 only bits 0 to 4
                    // are allowed, so the word is at most 31. A stray bit would name a cell that
                    // is not on the board.
                    ASSERT_EQ(row >> size, 0u) << where << " row " << yy;
                }
                // The fresh board reached its totals by Put alone, while the running one has also
                // added and removed stones, so anything left behind by an undo shows here.
                for (int s = 1; s <= 2; ++s) ASSERT_EQ(board->Totals(s), fresh->Totals(s)) << where << " side " << s;
                ExpectScansAsFromScratch(*board, arena.get(), where);
                // The helpers only record their failures or leave themselves, so the test has to
                // stop here; otherwise one wrong update would be reported again at each later
                // step.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

}  // namespace
}  // namespace talveno::search
