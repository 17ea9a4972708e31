// The deadline holds whichever step of a search is the long one: the root's
// look for its own win by threats, its look for the opponent's (once for
// every root move), the iterations on a crowded large board, the helper
// threads' end. Each case is a position where that step alone takes far
// longer than the budget when nothing stops it (measured: the looks 0.45 s
// and 1.3 s, the iterations of the crowded 20 x 20 board without end).
//
// The processor time of the searching thread is what is held to the budget:
// it counts only what the search itself did, so that a step that forgets to
// look at the clock shows however busy the machine is, while the time the
// machine takes the processor away does not count against the search.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "search/search.h"
#include "search_diagram.h"

namespace talveno::search {
namespace {

using test::Rows;

// Past the budget: the last 64 nodes before the clock is looked at again and
// the unwinding, which a sanitizer's build makes many times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double kOverrunMs = 30;
#else
constexpr double kOverrunMs = 3;
#endif
// The helpers' end is waited for on the wall clock, which a busy machine
// stretches: the fastest of a few tries counts, as in the engine's tests.
constexpr int kTries = 3;
constexpr uint32_t kWallMarginMs = 25;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct DeadlineCase {
    const char* name;
    Rows rows;
    Rule rule;
    Stone side;
    bool threatLooksAreLong;  // the root's looks run until their share of the budget is spent
};

void PrintTo(const DeadlineCase& c, std::ostream* os) { *os << c.name; }

// X wins by threats in 12 moves; the look finds it only after 340,000 nodes.
const Rows kLongOwnThreatWin = {"...............", "...............", "...............", "...............",
                                ".......x.......", ".......oo......", "...............", ".........o.....",
                                "........o.x....", ".........xx....", "...............", "...............",
                                "...............", "...............", "..............."};
// X, were it to move, would win by threats; O has no such win. Every root
// move of O's is looked at for X's win: 780,000 nodes in all.
const Rows kOpponentsThreatWin = {"...............", "...............", "...............", "....o..........",
                                  "....x.....o....", "....x..x.......", "....x..........", ".......o.......",
                                  ".........o.....", "...............", "...............", "...............",
                                  "...............", "...............", "..............."};
const Rows kCrowded20 = {
    "....................", "....................", "....................", "....................",
    "....................", "...o................", "....x...xo.o........", ".....o....x.........",
    "..xxox..oxox........", "...xoooxxxo.........", "...ooxxoxo.oxo......", ".xoxxxxoxox.........",
    ".o.xxox...o.........", "xoxo.o.xo...........", ".o....o.............", ".o..................",
    ".x..................", "....................", "....................", "...................."};

class DeadlineTest : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(DeadlineTest, EveryStepStopsAtTheBudget) {
    const DeadlineCase& c = GetParam();
    Engine engine;
    for (const uint32_t budget : {2u, 5u, 20u}) {
        test::SetUpEngine(engine, c.rows, c.rule);
        Limits limits;
        limits.timeMs = budget;
        const double before = ThreadMilliseconds();
        const Result result = engine.Think(c.side, limits);
        const double used = ThreadMilliseconds() - before;
        ASSERT_GE(result.x, 0);
        EXPECT_EQ(engine.At(result.x, result.y), Stone::Empty);
        EXPECT_LE(used, budget + kOverrunMs) << budget << " ms: " << result.elapsedMs << " ms by the clock";
        // The fixture still holds a long step: the looks ran out of their
        // share (a quarter of the budget or more) before they were done.
        if (c.threatLooksAreLong) {
            EXPECT_GE(result.threatCheckUs, budget * 1000u / 4) << budget << " ms";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DeadlineTest,
    ::testing::Values(DeadlineCase{"OwnThreatWinLook", kLongOwnThreatWin, Rule::Freestyle, Stone::Black, true},
                      DeadlineCase{"OpponentsThreatWinLook", kOpponentsThreatWin, Rule::Freestyle, Stone::White, true},
                      DeadlineCase{"CrowdedLargeBoard", kCrowded20, Rule::Freestyle, Stone::Black, false},
                      DeadlineCase{"CrowdedLargeBoardExactlyFive", kCrowded20, Rule::ExactlyFive, Stone::White, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With helper threads the caller also waits for them to stop, on the wall
// clock: the slow look of the opponent's win runs on the caller alone while
// the helpers search, and the helpers are started again after it.
TEST(DeadlineThreadsTest, HelpersEndWithinTheBudget) {
    Engine engine;
    ASSERT_TRUE(engine.SetThreads(4));
    for (const uint32_t budget : {5u, 20u}) {
        uint32_t fastest = UINT32_MAX;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            test::SetUpEngine(engine, kOpponentsThreatWin);
            Limits limits;
            limits.timeMs = budget;
            const auto start = std::chrono::steady_clock::now();
            const Result result = engine.Think(Stone::White, limits);
            const auto elapsed = std::chrono::steady_clock::now() - start;
            ASSERT_GE(result.x, 0);
            fastest = std::min(
                fastest, static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
        }
        EXPECT_LE(fastest, budget + kWallMarginMs) << budget << " ms";
    }
}

}  // namespace
}  // namespace talveno::search
