// The move budget against the limits a manager announces, and the hash size
// chosen for a memory limit.
#include "brain/time_budget.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "brain/session.h"

namespace {

using talveno::brain::kMovesToGo;
using talveno::brain::kOverheadMs;
using talveno::brain::MoveBudgetMs;
using talveno::brain::Session;
using talveno::brain::TimeControl;

// Over a grid of turn limits and match clocks: the engine never gets more
// than the turn less the overhead, nor more than its share of the clock, and
// always at least a millisecond.
TEST(BrainMoveBudgetTest, StaysInsideTurnAndShareOfClock) {
    const int64_t turns[] = {1, 10, 25, 50, 100, 250, 1000, 5000, 30000, 600000, INT64_C(1) << 40};
    const int64_t lefts[] = {-1, 0, 1, 19, 100, 2000, 60000, 180000, 1000000000, INT64_C(1) << 50};
    for (const int64_t turn : turns) {
        for (const int64_t left : lefts) {
            const TimeControl time{turn, 0, left};
            const int64_t budget = MoveBudgetMs(time);
            SCOPED_TRACE(testing::Message() << "turn " << turn << ", left " << left << ": budget " << budget);
            EXPECT_GE(budget, 1);
            if (turn > kOverheadMs + 1) {
                EXPECT_LE(budget + kOverheadMs, turn);
            }
            if (left >= kMovesToGo) {
                EXPECT_LE(budget, left / kMovesToGo);
            }
        }
    }
}

struct BudgetCase {
    const char* name;
    TimeControl time;
    uint32_t budgetMs;
};

void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }

class BrainMoveBudgetExampleTest : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(BrainMoveBudgetExampleTest, Budget) { EXPECT_EQ(MoveBudgetMs(GetParam().time), GetParam().budgetMs); }

INSTANTIATE_TEST_SUITE_P(Limits, BrainMoveBudgetExampleTest,
                         ::testing::Values(
                             // Nothing announced: the default turn, less 20 ms and 5 %.
                             BudgetCase{"Defaults", TimeControl{}, 4730},
                             BudgetCase{"OneSecondTurn", TimeControl{1000, 0, -1}, 930},
                             BudgetCase{"TenthOfASecondTurn", TimeControl{100, 0, -1}, 75},
                             // timeout_turn 0 asks for the fastest answer.
                             BudgetCase{"AsFastAsPossible", TimeControl{0, 0, -1}, 5},
                             BudgetCase{"TurnShorterThanOverhead", TimeControl{10, 0, -1}, 1},
                             // A tournament's opening move: a twentieth of the match clock.
                             BudgetCase{"MatchClockRulesLongTurns", TimeControl{30000, 180000, 180000}, 9000},
                             BudgetCase{"ClockNearlyGone", TimeControl{5000, 180000, 300}, 15},
                             BudgetCase{"ClockGone", TimeControl{5000, 180000, 0}, 1}),
                         [](const ::testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

TEST(BrainHashBytesTest, FollowsTheMemoryLimit) {
    using talveno::brain::kProgramBytes;
    using talveno::brain::kSmallestHashBytes;
    EXPECT_EQ(Session::HashBytesFor(0), talveno::brain::kDefaultHashBytes) << "0 means no limit";
    EXPECT_EQ(Session::HashBytesFor(INT64_C(350) << 20), talveno::brain::kDefaultHashBytes);
    for (int64_t limit = 1; limit < (INT64_C(1) << 36); limit = limit * 3 + 7) {
        const std::size_t bytes = Session::HashBytesFor(limit);
        SCOPED_TRACE(testing::Message() << "max_memory " << limit << ": " << bytes);
        if (static_cast<uint64_t>(limit) < kProgramBytes + kSmallestHashBytes) {
            EXPECT_EQ(bytes, 0u) << "too little to work in: refused";
            continue;
        }
        EXPECT_EQ(bytes & (bytes - 1), 0u) << "a power of two";
        EXPECT_LE(bytes, talveno::brain::kDefaultHashBytes);
        EXPECT_GE(bytes, kSmallestHashBytes);
        EXPECT_LE(static_cast<uint64_t>(bytes) + kProgramBytes, static_cast<uint64_t>(limit))
            << "the table and the rest of the program fit together";
        // Each thread beyond the first needs room of its own.
        const int threads = Session::ThreadsFor(8, limit);
        EXPECT_GE(threads, 1);
        EXPECT_LE(threads, 8);
        const std::size_t shared = Session::HashBytesFor(limit, threads);
        EXPECT_GE(shared, kSmallestHashBytes);
        EXPECT_LE(static_cast<uint64_t>(shared) + kProgramBytes +
                      static_cast<uint64_t>(threads - 1) * talveno::search::kThreadBytes,
                  static_cast<uint64_t>(limit))
            << threads << " threads";
    }
    EXPECT_EQ(Session::ThreadsFor(8, 0), 8) << "no limit";
    EXPECT_EQ(Session::ThreadsFor(0, 0), 1) << "0 means one";
    EXPECT_EQ(Session::ThreadsFor(1000, 0), talveno::search::kMaxSearchThreads);
}

}  // namespace
