// The engine as its users see it: setting up positions, the moves it must
// make, repeatable node-limited searches, the deadline and the stop flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#endif

#include "search/five.h"
#include "search/search.h"
#include "search_diagram.h"
#include "support/reason_words.h"
#include "support/run_queue_wait.h"

namespace talveno::search {
namespace {

using test::CellName;
using test::Rows;

TEST(EngineSetupTest, BoardSizesAndStones) {
    Engine engine(size_t{1} << 20);
    EXPECT_FALSE(engine.NewGame(4, Rule::Freestyle));
    EXPECT_FALSE(engine.NewGame(21, Rule::Freestyle));
    ASSERT_TRUE(engine.NewGame(20, Rule::ExactlyFive));
    EXPECT_EQ(engine.Size(), 20);
    EXPECT_EQ(engine.GetRule(), Rule::ExactlyFive);
    ASSERT_TRUE(engine.NewGame(5, Rule::Freestyle));
    EXPECT_EQ(engine.Size(), 5);
    EXPECT_EQ(engine.GetRule(), Rule::Freestyle);

    EXPECT_TRUE(engine.Place(0, 0, Stone::Black));
    EXPECT_TRUE(engine.Place(4, 4, Stone::White));
    EXPECT_FALSE(engine.Place(0, 0, Stone::White)) << "occupied";
    EXPECT_FALSE(engine.Place(5, 0, Stone::Black)) << "off the board";
    EXPECT_FALSE(engine.Place(-1, 2, Stone::Black)) << "off the board";
    EXPECT_FALSE(engine.Place(2, 2, Stone::Empty)) << "not a stone";
    EXPECT_EQ(engine.At(0, 0), Stone::Black);
    EXPECT_EQ(engine.At(4, 4), Stone::White);
    EXPECT_EQ(engine.At(2, 2), Stone::Empty);
    EXPECT_EQ(engine.At(7, 7), Stone::Empty) << "off the board reads empty";

    EXPECT_TRUE(engine.Remove(0, 0));
    EXPECT_FALSE(engine.Remove(0, 0)) << "already empty";
    EXPECT_FALSE(engine.Remove(9, 9)) << "off the board";
    EXPECT_EQ(engine.At(0, 0), Stone::Empty);

    EXPECT_TRUE(engine.NewGame(5, Rule::Freestyle));
    EXPECT_EQ(engine.At(4, 4), Stone::Empty) << "a new game is empty";
}

TEST(EngineSetupTest, ResizingTheTableKeepsTheEngineWorking) {
    Engine engine(size_t{1} << 20);
    EXPECT_TRUE(engine.ResizeHash(size_t{2} << 20));
    EXPECT_FALSE(engine.ResizeHash(std::numeric_limits<size_t>::max())) << "no such memory";
    ASSERT_TRUE(engine.NewGame(9, Rule::Freestyle));
    engine.Place(4, 4, Stone::Black);
    Limits limits;
    limits.nodes = 2000;
    const Result result = engine.Think(Stone::White, limits);
    EXPECT_GE(result.x, 0);
    EXPECT_EQ(engine.At(result.x, result.y), Stone::Empty);
}

// A position, the side to move and what it must play: one of `cells` (empty
// for "any empty cell"), with a reason that starts with `reason`.
struct MoveCase {
    const char* name;
    Rows rows;
    Rule rule;
    Stone side;
    std::set<std::string> cells;
    const char* reason;
    int winIn;  // -1: no forced win may be claimed; 0: not checked
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class EngineMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(EngineMoveTest, PlaysTheMoveThePositionCallsFor) {
    const MoveCase& c = GetParam();
    Engine engine(size_t{2} << 20);
    test::SetUpEngine(engine, c.rows, c.rule);
    Limits limits;
    limits.nodes = 30000;
    const Result result = engine.Think(c.side, limits);
    ASSERT_GE(result.x, 0);
    EXPECT_EQ(engine.At(result.x, result.y), Stone::Empty);
    if (!c.cells.empty()) {
        EXPECT_TRUE(c.cells.count(CellName(result.x, result.y)) == 1) << CellName(result.x, result.y);
    }
    EXPECT_EQ(reason::Words(result.reason).rfind(c.reason, 0), 0u) << result.reason;
    EXPECT_LE(reason::Words(result.reason).size(), 63u);
    if (c.winIn != 0) {
        EXPECT_EQ(result.winIn, c.winIn) << result.reason;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, EngineMoveTest,
    ::testing::Values(
        MoveCase{"FiveIsPlayed",
                 {".........", ".........", "..xxxx...", ".........", "..oooo...", ".........", ".........",
                  ".........", "........."},
                 Rule::Freestyle,
                 Stone::Black,
                 {"b3", "g3"},
                 "Master: five",
                 1},
        MoveCase{"OwnFiveBeforeTheBlock",
                 {".........", ".........", "..xxxx...", ".........", "..oooo...", ".........", ".........",
                  ".........", "........."},
                 Rule::Freestyle,
                 Stone::White,
                 {"b5", "g5"},
                 "Master: five",
                 1},
        MoveCase{"FourIsBlocked",
                 {".........", ".........", ".oxxxx...", ".........", "...o.....", "....o....", ".........",
                  ".........", "........."},
                 Rule::Freestyle,
                 Stone::White,
                 {"g3"},
                 "Master: block four",
                 0},
        MoveCase{"LostPositionStillBlocks",
                 {".........", ".........", "..xxxx...", ".........", "...o.....", "....o....", ".........",
                  ".........", "........."},
                 Rule::Freestyle,
                 Stone::White,
                 {"b3", "g3"},
                 "Master: block four",
                 -1},
        MoveCase{"OpenThreeIsStopped",
                 {"...........", "...........", "...........", "...........", "....xxx....", "...........",
                  "......o....", ".....o.....", "...........", "...........", "..........."},
                 Rule::Freestyle,
                 Stone::White,
                 {"c5", "d5", "h5", "i5"},
                 "Master: stop open three",
                 0},
        // White's twos d4-e4 and f5-f6 meet at f4, where one stone makes two
        // open threes and wins: Black must spoil that before anything else.
        // (Without Black's d6 White has longer threat wins that no move stops.)
        MoveCase{"ThreatsAreStopped",
                 {"x..........", "...........", "..x........", "...oo......", ".....o.....", "...x.o.....",
                  "...........", "...........", "...........", "...........", "..........."},
                 Rule::Freestyle,
                 Stone::Black,
                 {},
                 "Master: stop threats",
                 -1},
        MoveCase{"DoubleFourWinsInTwo",
                 {".........", ".........", ".oxxx....", ".........", ".....x...", ".....x...", ".....x...",
                  ".....o...", "........o"},
                 Rule::Freestyle,
                 Stone::Black,
                 {"f3"},
                 "Master: win in 2 moves",
                 2},
        // The gap would make six: a win only under Freestyle.
        MoveCase{"SixWinsInFreestyle",
                 {"...........", "...........", "...........", "...........", "..xxxx.x...", "...........",
                  "...........", "....o.o....", "...o.o.....", "...........", "..........."},
                 Rule::Freestyle,
                 Stone::Black,
                 {"g5", "b5"},
                 "Master: five",
                 1},
        MoveCase{"SixIsNoWinUnderExactlyFive",
                 {"...........", "...........", "...........", "...........", "..xxxx.x...", "...........",
                  "...........", "....o.o....", "...o.o.....", "...........", "..........."},
                 Rule::ExactlyFive,
                 Stone::Black,
                 {"b5"},
                 "Master: five",
                 1},
        MoveCase{"EmptyBoardTakesTheCentre",
                 {"...............", "...............", "...............", "...............", "...............",
                  "...............", "...............", "...............", "...............", "...............",
                  "...............", "...............", "...............", "...............", "..............."},
                 Rule::Freestyle,
                 Stone::Black,
                 {"h8"},
                 "Master: build",
                 -1},
        MoveCase{"SmallestBoard",
                 {".....", ".xo..", "..x..", "...o.", "....."},
                 Rule::Freestyle,
                 Stone::White,
                 {},
                 "Master:",
                 0},
        MoveCase{"LastEmptyCell",
                 {"xxoox", "ooxxo", "xxoox", "ooxxo", "xxo.x"},
                 Rule::Freestyle,
                 Stone::White,
                 {"d5"},
                 "Master:",
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineMoveTest, AFullBoardHasNoMove) {
    Engine engine(size_t{1} << 20);
    test::SetUpEngine(engine, {"xxoox", "ooxxo", "xxoox", "ooxxo", "xxoox"});
    const Result result = engine.Think(Stone::Black, Limits{});
    EXPECT_EQ(result.x, -1);
    EXPECT_EQ(result.y, -1);
}

// A middle game on 12 x 12 in which neither side has a forced win: the
// search has to use all the time it is given.
const Rows kMiddleGame = {"............", "............", "............", "............",
                          "............", ".....o...x..", "...ox.xoo...", "..xx.xoox...",
                          "...xo.ox....", "....xoo.....", "....xoo.....", "......x....."};

TEST(EngineSearchTest, NodeLimitedSearchesRepeat) {
    Engine engine(size_t{4} << 20);
    test::SetUpEngine(engine, kMiddleGame);
    Limits limits;
    limits.nodes = 20000;
    limits.seed = 3;
    const Result first = engine.Think(Stone::Black, limits);
    // Another search in between must leave no trace.
    Limits other;
    other.nodes = 5000;
    engine.Think(Stone::White, other);
    const Result second = engine.Think(Stone::Black, limits);
    EXPECT_EQ(first.x, second.x);
    EXPECT_EQ(first.y, second.y);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.depth, second.depth);
    EXPECT_EQ(first.nodes, second.nodes);
    EXPECT_EQ(reason::Words(first.reason), reason::Words(second.reason));
    EXPECT_LE(first.nodes, limits.nodes);
}

TEST(EngineSearchTest, TheSeedChoosesAmongEqualMoves) {
    // One stone in the middle: its eight neighbours are equally good.
    Engine engine(size_t{1} << 20);
    ASSERT_TRUE(engine.NewGame(15, Rule::Freestyle));
    engine.Place(7, 7, Stone::Black);
    std::set<std::pair<int, int>> answers;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Limits limits;
        limits.nodes = 3000;
        limits.seed = seed;
        const Result result = engine.Think(Stone::White, limits);
        answers.emplace(result.x, result.y);
    }
    EXPECT_GE(answers.size(), 2u);
}

// Wall-clock time of one Think.
template <typename Think>
uint32_t MillisecondsOf(Think think) {
    const auto start = std::chrono::steady_clock::now();
    think();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// Another program on a busy machine can take the processor away for a
// while, so the fastest of three tries is what shows the engine's own care.
constexpr int kTries = 3;
constexpr uint32_t kMarginMs = 25;

// One thread searches here, the calling one: the time it stood ready while
// the processors ran other programs is no overrun of the engine's, and is
// left out of both clocks. What the engine does past its budget, searching
// or waiting, still counts whole.
TEST(EngineSearchTest, ReturnsWithinItsTimeBudget) {
    Engine engine;
    test::SetUpEngine(engine, kMiddleGame);
    Limits limits;
    limits.timeMs = 50;
    uint32_t fastest = UINT32_MAX;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        Result result;
        const int64_t readyBefore = talveno::testing::RunQueueWaitNs();
        const uint32_t wall = MillisecondsOf([&] { result = engine.Think(Stone::Black, limits); });
        const auto ready = static_cast<uint32_t>((talveno::testing::RunQueueWaitNs() - readyBefore) / 1000000);
        fastest = std::min(fastest, wall - std::min(wall, ready));
        EXPECT_GE(result.x, 0);
        EXPECT_LE(result.elapsedMs - std::min(result.elapsedMs, ready), limits.timeMs + kMarginMs)
            << result.elapsedMs << " ms in real time, " << ready << " ms of them ready to run";
    }
    EXPECT_LE(fastest, limits.timeMs + kMarginMs);
}

TEST(EngineSearchTest, StopsWhenAskedFromAnotherThread) {
    Engine engine;
    test::SetUpEngine(engine, kMiddleGame);
    Limits limits;
    limits.depth = 40;  // far more than the time allows
    uint32_t fastest = UINT32_MAX;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::atomic<bool> stop{false};
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            stop = true;
        });
        Result result;
        fastest = std::min(fastest, MillisecondsOf([&] { result = engine.Think(Stone::Black, limits, &stop); }));
        stopper.join();
        EXPECT_GE(result.x, 0);
        EXPECT_EQ(engine.At(result.x, result.y), Stone::Empty);
    }
    EXPECT_LE(fastest, 30 + kMarginMs);
}

// Threads: a timed search runs on all of them and still keeps its deadline
// and its stop flag; a node-limited one stays on one thread and repeats the
// single-threaded search exactly.
TEST(EngineThreadsTest, NodeLimitedSearchesIgnoreTheThreads) {
    Engine alone(size_t{4} << 20);
    Engine threaded(size_t{4} << 20);
    ASSERT_TRUE(threaded.SetThreads(4));
    EXPECT_EQ(threaded.Threads(), 4);
    test::SetUpEngine(alone, kMiddleGame);
    test::SetUpEngine(threaded, kMiddleGame);
    Limits limits;
    limits.nodes = 20000;
    limits.seed = 5;
    const Result one = alone.Think(Stone::White, limits);
    const Result four = threaded.Think(Stone::White, limits);
    EXPECT_EQ(one.x, four.x);
    EXPECT_EQ(one.y, four.y);
    EXPECT_EQ(one.score, four.score);
    EXPECT_EQ(one.nodes, four.nodes);
}

TEST(EngineThreadsTest, TimedSearchesKeepTheirBudget) {
    Engine engine;
    ASSERT_TRUE(engine.SetThreads(4));
    test::SetUpEngine(engine, kMiddleGame);
    Limits limits;
    limits.timeMs = 50;
    uint32_t fastest = UINT32_MAX;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        Result result;
        fastest = std::min(fastest, MillisecondsOf([&] { result = engine.Think(Stone::Black, limits); }));
        ASSERT_GE(result.x, 0);
        EXPECT_EQ(engine.At(result.x, result.y), Stone::Empty);
        EXPECT_GE(result.depth, 1);
    }
    // Four threads on a busy machine wait longer for a processor: only the
    // fastest try counts here.
    EXPECT_LE(fastest, limits.timeMs + kMarginMs);
}

TEST(EngineThreadsTest, StopsWhenAskedAndChangesThreadsBetweenSearches) {
    Engine engine;
    test::SetUpEngine(engine, kMiddleGame);
    for (const int threads : {3, 8, 1, 2}) {
        ASSERT_TRUE(engine.SetThreads(threads));
        EXPECT_EQ(engine.Threads(), threads);
        Limits limits;
        limits.depth = 40;  // far more than the time allows
        uint32_t fastest = UINT32_MAX;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            std::atomic<bool> stop{false};
            std::thread stopper([&stop] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                stop = true;
            });
            Result result;
            fastest = std::min(fastest, MillisecondsOf([&] { result = engine.Think(Stone::Black, limits, &stop); }));
            stopper.join();
            ASSERT_GE(result.x, 0);
            EXPECT_EQ(engine.At(result.x, result.y), Stone::Empty);
        }
        EXPECT_LE(fastest, 30 + 2 * kMarginMs) << threads << " threads";
    }
    engine.SetThreads(0);
    EXPECT_EQ(engine.Threads(), 1) << "the caller's thread at least";
}

#ifdef __linux__
// The nice value of each thread of this process, from /proc.
std::vector<int> ThreadNiceValues() {
    std::vector<int> values;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The fields after the command's closing parenthesis: the nice value is the 17th.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        for (int i = 0; i < 17 && fields >> field; ++i) {
        }
        values.push_back(std::stoi(field));
    }
    return values;
}

// Helpers asked to yield run below the caller's priority, and go back to it
// when asked again without.
TEST(EngineThreadsTest, YieldingHelpersRunBelowTheCaller) {
    Engine engine(size_t{4} << 20);
    test::SetUpEngine(engine, kMiddleGame);
    const int own = getpriority(PRIO_PROCESS, 0);
    Limits limits;
    limits.timeMs = 30;
    for (const bool yield : {true, false}) {
        ASSERT_TRUE(engine.SetThreads(3, yield));
        engine.Think(Stone::Black, limits);  // every helper has started by its end
        const std::vector<int> nice = ThreadNiceValues();
        ASSERT_EQ(nice.size(), 3u);
        const auto lower = std::count_if(nice.begin(), nice.end(), [own](int value) { return value > own; });
        EXPECT_EQ(lower, yield ? 2 : 0) << (yield ? "yielding" : "not yielding");
    }
}
#endif

// A threaded search finds what a single one does where the position forces it.
TEST(EngineThreadsTest, ThreadsFindTheForcedMoves) {
    Engine engine(size_t{4} << 20);
    ASSERT_TRUE(engine.SetThreads(4));
    // White must block Black's four at its one open end.
    test::SetUpEngine(engine, {".........", ".........", ".oxxxx...", ".........", ".........", ".........",
                               "....o....", ".........", "........."});
    Limits limits;
    limits.timeMs = 60;
    const Result result = engine.Think(Stone::White, limits);
    EXPECT_EQ(CellName(result.x, result.y), "g3") << result.reason;
}

TEST(EngineSearchTest, AStopSetBeforehandStillGivesAMove) {
    Engine engine(size_t{1} << 20);
    test::SetUpEngine(engine, kMiddleGame);
    const std::atomic<bool> stop{true};
    const Result result = engine.Think(Stone::White, Limits{}, &stop);
    ASSERT_GE(result.x, 0);
    EXPECT_EQ(engine.At(result.x, result.y), Stone::Empty);
}


// A table kept between searches: depth-limited ones, which repeat, so that
// their node counts compare. The second search of a position costs far fewer
// nodes when the first one's entries are read, and exactly as many when
// something between made the table start clean.
struct KeptTableCase {
    const char* name;
    void (*between)(Engine& engine);
    bool warm;
};

void PrintTo(const KeptTableCase& c, std::ostream* os) { *os << c.name; }

class EngineKeptTableTest : public ::testing::TestWithParam<KeptTableCase> {};

Limits ToDepth(int depth) {
    Limits limits;
    limits.depth = depth;
    limits.seed = 7;
    return limits;
}

TEST_P(EngineKeptTableTest, TheSecondSearchOfAPosition) {
    const KeptTableCase& c = GetParam();
    Engine engine(size_t{4} << 20);
    engine.KeepTable(true);
    test::SetUpEngine(engine, kMiddleGame);
    const Result first = engine.Think(Stone::Black, ToDepth(4));
    c.between(engine);
    const Result second = engine.Think(Stone::Black, ToDepth(4));
    EXPECT_EQ(second.depth, first.depth);
    if (c.warm) {
        EXPECT_LT(second.nodes * 2, first.nodes);
    } else {
        EXPECT_EQ(second.nodes, first.nodes);
        EXPECT_EQ(CellName(second.x, second.y), CellName(first.x, first.y));
        EXPECT_EQ(second.score, first.score);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Between, EngineKeptTableTest,
    ::testing::Values(KeptTableCase{"Nothing", [](Engine&) {}, true},
                      KeptTableCase{"AStoneTakenBackAndPlayedAgain",
                                    [](Engine& e) {
                                        ASSERT_TRUE(e.Remove(9, 5));
                                        ASSERT_TRUE(e.Place(9, 5, Stone::Black));
                                    },
                                    true},
                      KeptTableCase{"ASearchForTheOtherSide", [](Engine& e) { e.Think(Stone::White, ToDepth(3)); },
                                    true},
                      KeptTableCase{"ANewGameOnTheSameBoard", [](Engine& e) { test::SetUpEngine(e, kMiddleGame); },
                                    true},
                      KeptTableCase{"ClearHash", [](Engine& e) { e.ClearHash(); }, false},
                      KeptTableCase{"TheTableNoLongerKept", [](Engine& e) { e.KeepTable(false); }, false},
                      KeptTableCase{"AnotherBoardSizeAndBack",
                                    [](Engine& e) {
                                        ASSERT_TRUE(e.NewGame(13, Rule::Freestyle));
                                        test::SetUpEngine(e, kMiddleGame);
                                    },
                                    false},
                      KeptTableCase{"AnotherRuleAndBack",
                                    [](Engine& e) {
                                        test::SetUpEngine(e, kMiddleGame, Rule::ExactlyFive);
                                        test::SetUpEngine(e, kMiddleGame);
                                    },
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// With the table kept, a node-limited search still gives exactly what it
// gives on a new engine, whatever was searched before it.
TEST(EngineSearchTest, NodeLimitedSearchesRepeatWithAKeptTable) {
    Engine fresh(size_t{4} << 20);
    test::SetUpEngine(fresh, kMiddleGame);
    Engine kept(size_t{4} << 20);
    kept.KeepTable(true);
    test::SetUpEngine(kept, kMiddleGame);
    Limits limits;
    limits.nodes = 20000;
    limits.seed = 3;
    const Result expected = fresh.Think(Stone::Black, limits);
    Limits timed;
    timed.timeMs = 30;
    kept.Think(Stone::Black, timed);
    kept.Think(Stone::White, ToDepth(3));
    const Result result = kept.Think(Stone::Black, limits);
    EXPECT_EQ(CellName(result.x, result.y), CellName(expected.x, expected.y));
    EXPECT_EQ(result.score, expected.score);
    EXPECT_EQ(result.depth, expected.depth);
    EXPECT_EQ(result.nodes, expected.nodes);
}

// Proven scores are kept counted from their own position, not from the root
// of the search that found them: a win found with a table kept over a game's
// moves still comes true in the moves it said, each later search of the
// winner still proving it, while the loser defends with the same table.
TEST(EngineSearchTest, AWinFoundWithAKeptTableComesTrue) {
    Engine engine(size_t{4} << 20);
    engine.KeepTable(true);
    // White's twos d4-e4 and f5-f6 meet at f4: White wins by threats.
    const Rows rows = {"x..........", "...........", "..x........", "...oo......", ".....o.....", "...x.o.....",
                       "...........", "...........", "...........", "...........", "..........."};
    test::SetUpEngine(engine, rows);
    int announced = -1;
    int movesLeft = -1;
    Stone mover = Stone::White;
    for (int ply = 0; ply < 40; ++ply) {
        const Result result = engine.Think(mover, ToDepth(5));
        ASSERT_GE(result.x, 0);
        if (mover == Stone::White) {
            ASSERT_GT(result.winIn, 0) << "move " << ply << ": " << result.reason;
            if (announced < 0) announced = movesLeft = result.winIn;
            EXPECT_LE(result.winIn, movesLeft) << "move " << ply;
            movesLeft = result.winIn - 1;
        }
        ASSERT_TRUE(engine.Place(result.x, result.y, mover));
        if (HasFive(engine)) {
            EXPECT_EQ(mover, Stone::White);
            EXPECT_EQ(movesLeft, 0) << "announced " << announced;
            return;
        }
        mover = mover == Stone::White ? Stone::Black : Stone::White;
    }
    FAIL() << "no five after 40 moves";
}

}  // namespace
}  // namespace talveno::search
