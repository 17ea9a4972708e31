// The coach's quick check of the player's move, on small hand-made games.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "review/coach_check.h"
#include "moves_of.h"
#include "support/run_queue_wait.h"

namespace talveno::review {
namespace {

struct CoachCase {
    const char* cells;  // the game up to and including the player's move
    CoachWarning warning;
    int winIn;
    const char* better;  // "" when none is expected
};

TEST(CoachCheckTest, WarnsOnlyOnProofsAndWithinItsTime) {
    const CoachCase cases[] = {
        // The player's four D6..G6 is closed at C6; A1 instead of the five at H6.
        {"D6 C6 E6 J10 F6 J11 G6 A12 A1", CoachWarning::MissedWin, 1, "H6"},
        // The player's J12 leaves X the four and open three at F3.
        {"C3 B3 D3 D2 E3 G6 F5 E5 F4 J12", CoachWarning::LetsWin, 3, "F3"},
        // A quiet opening move.
        {"F6 G7 G6", CoachWarning::None, -1, ""},
        // The five itself.
        {"D6 C6 E6 J10 F6 J11 G6 A12 H6", CoachWarning::None, -1, ""},
    };
    // One thread searches, the calling one: the time it stood ready while the
    // processors ran other programs is no overrun of the check's, and is left
    // out of its time.
    auto engine = std::make_unique<search::Engine>();
    for (const CoachCase& c : cases) {
        CoachCheck check;
        const auto start = std::chrono::steady_clock::now();
        const int64_t readyBefore = talveno::testing::RunQueueWaitNs();
        ASSERT_TRUE(CheckPlayerMove(MovesOf(c.cells), *engine, check)) << c.cells;
        const std::chrono::nanoseconds ready(testing::RunQueueWaitNs() - readyBefore);
        EXPECT_LE(std::chrono::steady_clock::now() - start - ready, std::chrono::milliseconds(kCoachCheckMs + 50))
            << c.cells << ", " << std::chrono::duration_cast<std::chrono::milliseconds>(ready).count()
            << " ms of it ready to run";
        EXPECT_EQ(check.warning, c.warning) << c.cells;
        EXPECT_EQ(check.winIn, c.winIn) << c.cells;
        if (c.better[0] != '\0') {
            const std::string better{static_cast<char>('A' + check.betterColumn - 1)};
            EXPECT_EQ(better + std::to_string(check.betterRow), c.better) << c.cells;
        }
    }
    CoachCheck none;
    EXPECT_FALSE(CheckPlayerMove(GameMoves{}, *engine, none));
}

}  // namespace
}  // namespace talveno::review
