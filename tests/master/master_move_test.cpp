// Master over the Game: the ladder's verdict for decided positions, Master's
// cell and reason otherwise, and the hint for the player.
#include "master/master_move.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "diagram.h"
#include "ladder/move_choice.h"
#include "ladder/random.h"
#include "game/game.h"
#include "reason/reason_words.h"
#include "search/reason.h"
#include "support/reason_words.h"

namespace talveno {
namespace {

using test::CellName;
using test::Diagram;
using test::GameFromDiagram;

// Bounds a search by its node count, 20000 unless the caller passes another. The other limits keep
// their defaults.
search::Limits NodeLimits(uint64_t nodes = 20000) {
    search::Limits limits;
    limits.nodes = nodes;
    return limits;
}

// Shared ground for the tests below. gtest builds a new fixture object for each test, so no test
// sees what an earlier one left in the engine, while several calls within one test do share it.
class MasterMoveTest : public ::testing::Test {
protected:
    // A fixed seed makes random choices repeat from run to run, so expected cells and reasons can
    // be written down. TearDown goes back to the clock so the fixed seed does not leak into later
    // tests.
    void SetUp() override { FixRandomSeed(7); }
    void TearDown() override { UseClockSeed(); }
    search::Engine engine_{size_t{2} << 20};
};

// Positions the ladder decides: Master must leave exactly the ladder's verdict.
struct DecidedCase {
    // Becomes the end of the test's name through the lambda at the foot of the suite, so it must
    // be unique there and hold only letters, digits and underscores.
    const char* name;
    // Twelve strings of twelve marks, the top string being row 1 and the first mark column A; 'o'
    // is the player's stone, 'x' the computer's and '.' an empty cell.
    Diagram diagram;
    GameStatus status;
};

// gtest finds this overload by argument type and prints the case's name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const DecidedCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DecidedTest : public MasterMoveTest, public ::testing::WithParamInterface<DecidedCase> {};

// Builds the same position twice, lets the ladder answer one and Master the other, and compares
// everything the verdict leaves behind: status, cell, reason and winning line. The ladder's game
// is the yardstick, so apart from the status no expected value needs to be written in the case.
TEST_P(DecidedTest, LeavesTheLaddersVerdict) {
    const DecidedCase& c = GetParam();
    auto ladder = GameFromDiagram(c.diagram);
    auto master = GameFromDiagram(c.diagram);
    ChooseComputerMove(*ladder);
    MasterInfo info;
    // A value no decided game should leave. The check for 0 at the end then proves that
    // ChooseMasterMove wrote the field, rather than finding a 0 that was there from the start.
    info.depth = 99;
    ChooseMasterMove(*master, engine_, NodeLimits(), &info);
    EXPECT_EQ(master->gameSettings.status, c.status);
    EXPECT_EQ(master->gameSettings.status, ladder->gameSettings.status);
    EXPECT_EQ(master->computerMove.column, ladder->computerMove.column);
    EXPECT_EQ(master->computerMove.row, ladder->computerMove.row);
    EXPECT_STREQ(master->computerMove.reason, ladder->computerMove.reason);
    EXPECT_EQ(master->winLine.column, ladder->winLine.column);
    EXPECT_EQ(master->winLine.row, ladder->winLine.row);
    EXPECT_EQ(master->winLine.direction, ladder->winLine.direction);
    EXPECT_EQ(info.depth, 0) << "no search for a decided game";
}

// Most verdicts rest on a five already on the board, but in ComputerCompletesItsFour it is one
// move away: x holds C5 to F5, o closes B5, and G5 makes the five. When both sides have a five,
// the computer's decides. Six in a row counts as a five. FullBoard has no empty cell left and
// expects NoWinner.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, DecidedTest,
    ::testing::Values(
        DecidedCase{"PlayerFive",
                    {"............", "............", "..ooooo.....", "............", "..xxx.......", "............",
                     "..........x.", "............", "............", "............", "............", "x..........."},
                    PlayerWin},
        DecidedCase{"ComputerFiveOnTheBoard",
                    {"............", "............", "..oooo......", "............", "..xxxxx.....", "............",
                     "............", "..........o.", "............", "............", "............", "o..........."},
                    ComputerWin},
        DecidedCase{"ComputerFiveComesBeforeThePlayers",
                    {"............", ".x..........", "..x.........", "...x........", "....x.......", ".....x......",
                     "..........o.", "..........o.", "..........o.", "..........o.", "..........o.", "............"},
                    ComputerWin},
        DecidedCase{"ComputerCompletesItsFour",
                    {"............", "............", "..oooo......", "............", ".oxxxx......", "............",
                     "............", "..........o.", "............", "............", "............", "o..........."},
                    ComputerWin},
        DecidedCase{"SixOfThePlayerIsAFive",
                    {"............", "............", "............", "............", "............", "oooooo......",
                     "............", "..xxx.......", "............", "x...........", "............", "...........x"},
                    PlayerWin},
        DecidedCase{"FullBoard",
                    {"oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox",
                     "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox"},
                    NoWinner}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions still open: Master's cell and the start of its reason.
struct OpenCase {
    const char* name;
    Diagram diagram;
    std::set<std::string> cells;  // empty: any empty cell
    const char* reason;           // the whole reason must start with it
    // Zero can stand for "not checked" because the cases that do check expect other values: 2 for
    // a win in two moves, -1 for the opening and for the lost position.
    int winIn;                    // MasterInfo's, or 0 for "not checked"
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenTest : public MasterMoveTest, public ::testing::WithParamInterface<OpenCase> {};

// Checks the cell first and the words second. ChooseMasterMove only names its choice in
// computerMove; the stone is not on the board yet, which is why the chosen cell can still be
// tested for being empty.
TEST_P(OpenTest, PlaysMastersCellWithItsReason) {
    const OpenCase& c = GetParam();
    auto game = GameFromDiagram(c.diagram);
    // Planted so that the check for an empty prefix further down fails if ChooseMasterMove merely
    // leaves the field alone.
    std::strcpy(game->computerMove.reasonPrefix, "stale");
    MasterInfo info;
    ChooseMasterMove(*game, engine_, NodeLimits(), &info);
    EXPECT_EQ(game->gameSettings.status, InProgress);
    const int column = game->computerMove.column;
    const int row = game->computerMove.row;
    // An ASSERT, not an EXPECT: a column or row outside 1 to kBoardSize ends the test here, before
    // GetCell and CellName are given it.
    ASSERT_TRUE(column >= 1 && column <= kBoardSize && row >= 1 && row <= kBoardSize) << column << "," << row;
    // Empty cells hold small neighbour counts, below BorderCell, while stones lie above it. This
    // one comparison therefore rules out both the border and an occupied cell.
    EXPECT_LT(GetCell(*game, column, row), BorderCell) << "the chosen cell must be empty";
    if (!c.cells.empty()) {
        EXPECT_EQ(c.cells.count(CellName(column, row)), 1u) << CellName(column, row);
    }
    const std::string reason = game->computerMove.reason;
    // rfind with position 0 can match only at the very start, so a result of 0 means "starts
    // with"; anything else gives npos. The rest of the reason is left open.
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    // The ladder's resign prefix is never Master's.
    EXPECT_STREQ(game->computerMove.reasonPrefix, "");
    EXPECT_EQ(reason.find("Resigns"), std::string::npos) << reason;
    if (c.winIn != 0) {
        EXPECT_EQ(info.winIn, c.winIn);
    }
}

// In BlocksThePlayersFour x closes B6, so G6 is the one cell that stops a five. StopsAnOpenThree
// accepts either side of D6 to F6, next to it or one cell further out. In WinsByFours, F3 makes
// two fours at once: C3 to F3 needs G3, and F3 with F5 to F7 needs F4. The player can block just
// one, hence two moves. In the lost case C6 to F6 is open at B6 and G6, so one block cannot save
// the game.
INSTANTIATE_TEST_SUITE_P(
    Moves, OpenTest,
    ::testing::Values(
        OpenCase{"Opening",
                 {"............", "............", "............", "............", "............", "............",
                  "............", "............", "............", "............", "............", "............"},
                 {"F6", "G6", "F7", "G7"},
                 "Master: ",
                 -1},
        OpenCase{"BlocksThePlayersFour",
                 {"............", "............", "............", "............", "............", ".xoooo......",
                  "............", "............", "............", "x..........x", "............", ".....x......"},
                 {"G6"},
                 "Master: block four",
                 0},
        OpenCase{"StopsAnOpenThree",
                 {"............", "............", "............", "............", "............", "...ooo......",
                  "............", "............", "............", "x..........x", "............", ".....x......"},
                 {"B6", "C6", "G6", "H6"},
                 "Master: stop open three",
                 0},
        OpenCase{"WinsByFours",
                 {"............", "............", ".oxxx.......", "............", ".....x......", ".....x......",
                  ".....x......", ".....o......", "............", "o..........o", "............", "............"},
                 {"F3"},
                 "Master: win in 2 moves",
                 2},
        OpenCase{"SaysItIsLostButStillBlocks",
                 {"............", "............", "............", "............", "............", "..oooo......",
                  "............", "............", "............", "x..........x", "............", ".....x......"},
                 {"B6", "G6"},
                 "Master: lost, defending",
                 -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs two positions through the same Game, so words left over from the first would show in the
// second. The row differs in one stone: x on B6 closes the left end of the four, and blocking G6
// is then enough.
TEST_F(MasterMoveTest, TheLostWordsGoOnceThePositionIsNotLost) {
    auto game = GameFromDiagram({"............", "............", "............", "............", "............",
                                 "..oooo......", "............", "............", "............", "x..........x",
                                 "............", ".....x......"});
    ChooseMasterMove(*game, engine_, NodeLimits());
    EXPECT_STREQ(game->computerMove.reason, "Master: lost, defending");
    EXPECT_EQ(game->computerMove.said.kind, reason::Kind::Lost);
    // Replaces the stones in the existing Game; building a new one would hide a leftover reason or
    // prefix.
    test::SetDiagram(*game,
                     {"............", "............", "............", "............", "............", ".xoooo......",
                      "............", "............", "............", "x..........x", "............", ".....x......"});
    ChooseMasterMove(*game, engine_, NodeLimits());
    EXPECT_STREQ(game->computerMove.reasonPrefix, "");
    EXPECT_STREQ(game->computerMove.reason, "Master: block four");
}

// A move that only builds up tells the player where the player stands, the
// computer's move from the player's side, a hint from the same side. Neither
// side's two stones share a line, so no move can make a three.
TEST_F(MasterMoveTest, BuildingUpSaysWhereThePlayerStands) {
    auto game = GameFromDiagram({"............", "............", "............", "............", "............",
                                 "....xo......", "......x.....", "....o.......", "............", "............",
                                 "............", "............"});
    // Builds the expected words from a score seen from the player's side. An even standing reads
    // "build, even"; any other gets "you are " in front of its words.
    const auto playerWords = [](int playerScore) {
        const std::string standing = reason::StandingWords(search::StandingOf(playerScore));
        return std::string("build, ") + (standing == "even" ? "" : "you are ") + standing;
    };
    MasterInfo info;
    ChooseMasterMove(*game, engine_, NodeLimits(), &info);
    // info.score is from the computer's side, so its sign is turned for the player: 30 for Master
    // is -30 here. The hint's score below is already the player's own and goes in unchanged.
    EXPECT_EQ(std::string(game->computerMove.reason), "Master: " + playerWords(-info.score));

    MasterHint hint;
    ASSERT_TRUE(FindMasterHint(*game, engine_, NodeLimits(), hint));
    EXPECT_EQ(reason::Words(hint.reason), "Master: " + playerWords(hint.info.score));
    // The hint's text names the cell and drops the "Master: " that the words of hint.reason carry.
    EXPECT_EQ(std::string(hint.text), "Hint: " + CellName(hint.column, hint.row) + ", " + playerWords(hint.info.score));
}

struct HintCase {
    const char* name;
    Diagram diagram;
    const char* text;  // nullptr: no hint
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintTest : public MasterMoveTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, NamesThePlayersBestCell) {
    const HintCase& c = GetParam();
    auto game = GameFromDiagram(c.diagram);
    // Taken before the call so the whole Game can be compared byte by byte afterwards. The
    // comparison comes ahead of the early return, so it also covers the cases that give no hint.
    const auto before = std::make_unique<Game>(*game);
    MasterHint hint;
    const bool found = FindMasterHint(*game, engine_, NodeLimits(), hint);
    EXPECT_EQ(std::memcmp(game.get(), before.get(), sizeof(Game)), 0) << "a hint changes nothing in the game";
    if (c.text == nullptr) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_STREQ(hint.text, c.text);
    // "Hint: " is six characters long, so the cell's name starts at index 6: in "Hint: G6, block
    // four" the two characters from there are "G6", which must agree with the column and row
    // fields.
    EXPECT_EQ(std::string(hint.text).substr(6, CellName(hint.column, hint.row).size()),
              CellName(hint.column, hint.row));
    EXPECT_EQ(reason::Words(hint.reason).rfind("Master: ", 0), 0u) << hint.reason;
}

// The sides are swapped against the cases for Master's own move: here o is helped and x is the
// threat. FiveToMake has o on C6 to F6 with B6 closed, so G6 wins at once. The last two cases
// expect no hint, one because the player already has five, the other because no cell is empty.
INSTANTIATE_TEST_SUITE_P(
    Hints, HintTest,
    ::testing::Values(
        HintCase{"BlockTheComputersFour",
                 {"............", "............", "............", "............", "............", ".oxxxx......",
                  "............", "............", "............", "o..........o", "............", ".....o......"},
                 "Hint: G6, block four"},
        HintCase{"FiveToMake",
                 {"............", "............", "............", "............", "............", ".xoooo......",
                  "............", "..x.x.x.....", "............", "x..........x", "............", ".....x......"},
                 "Hint: G6, five"},
        HintCase{"WinByFours",
                 {"............", "............", ".xooo.......", "............", ".....o......", ".....o......",
                  ".....o......", ".....x......", "............", "x..........x", "............", "............"},
                 "Hint: F3, win in 2 moves"},
        HintCase{"GameOver",
                 {"............", "............", "............", "............", "............", ".ooooo......",
                  "............", "..x.x.x.....", "............", "x..........x", "............", ".....x......"},
                 nullptr},
        HintCase{"FullBoard",
                 {"oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox",
                  "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox"},
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talveno
