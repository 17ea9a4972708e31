// The status line with and without the computer's thinking, the blinks and
// the replay of a listed move.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_game_view.h"

namespace talveno::testing {
namespace {

using ::testing::ElementsAre;

// One row of the table below. A shown value of "before" means that ShowStatus must leave the text
// alone; another value must replace it.
struct StatusCase {
    int thinking;
    const char* reason;
    const char* shown;  // the status text afterwards, starting from "before"
};

class ShowStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ShowStatusTest, ShowsTheReasonOnlyWithThinkingOrForAnOutcome) {
    PlayFixture play;
    const StatusCase& status = GetParam();
    SetThinking(*play.game, static_cast<uint8_t>(status.thinking));
    std::strcpy(play.game->computerMove.reason, status.reason);
    // No case has "before" as its reason, so finding it afterwards proves that the text was not
    // set at all.
    play.view.statusText = "before";
    play.controller.ShowStatus();
    EXPECT_EQ(play.view.statusText, status.shown);
    EXPECT_EQ(play.view.calls.back(), "RepaintStatus") << "repainted in every case";
}

// With thinking on, even an empty reason replaces the old text. With it off, just the three
// outcome texts get through, and they must match whole: "Player Win" without its " !" leaves
// "before" standing.
INSTANTIATE_TEST_SUITE_P(Texts, ShowStatusTest,
                         ::testing::Values(StatusCase{1, "Simple Move !", "Simple Move !"}, StatusCase{1, "", ""},
                                           StatusCase{1, "Player Win !", "Player Win !"},
                                           StatusCase{0, "Simple Move !", "before"}, StatusCase{0, "", "before"},
                                           StatusCase{0, "No Winner !", "No Winner !"},
                                           StatusCase{0, "Computer Win !", "Computer Win !"},
                                           StatusCase{0, "Player Win !", "Player Win !"},
                                           StatusCase{0, "Player Win", "before"}));

class StatusLineTest : public ::testing::Test, public PlayFixture {};

// The first click leaves the line empty because "Simple Move !" is no outcome. Neither NewGame nor
// the next ordinary move then clears the old outcome, since with thinking hidden nothing but
// another outcome replaces the text.
TEST_F(StatusLineTest, WithThinkingHiddenAnOutcomeStaysThroughNew) {
    SetThinking(*game, 0);
    ClickCell(7, 7);
    EXPECT_EQ(view.statusText, "");
    SetReason(*game, "Player Win !");
    controller.ShowStatus();
    controller.NewGame();
    EXPECT_EQ(view.statusText, "Player Win !");
    ClickCell(7, 7);
    EXPECT_EQ(view.statusText, "Player Win !");
}

TEST_F(StatusLineTest, BlinkShowsAndHidesThreeTimesFor160MillisecondsEach) {
    const uint32_t start = clock.now;
    game->moveCount = 2;  // move 2 with the defaults: the computer's X
    controller.BlinkLastMoveSign(3, 4);
    // Three pairs of draw and erase plus a last draw, so the sign stays visible. A wait follows
    // each of the first six calls, none the seventh.
    EXPECT_THAT(view.calls, ElementsAre("DrawCross 3 4", "EraseCell 3 4", "DrawCross 3 4", "EraseCell 3 4",
                                        "DrawCross 3 4", "EraseCell 3 4", "DrawCross 3 4"));
    EXPECT_EQ(clock.now - start, 6 * 160u);
    // Sixteen updates in each wait of 160 ms come to one for every 10 ms.
    EXPECT_EQ(view.updates, 6 * 16) << "the window may repaint on every look at the clock";
}

TEST_F(StatusLineTest, AWaitSurvivesTheWrapOfTheTickCounter) {
    // The counter reaches 0 after 101 ms, in the middle of the first wait. That wait must measure
    // elapsed time by unsigned subtraction: its end, start + 160, wraps to 59, which a plain
    // comparison with the start would take as already past.
    clock.now = 0xFFFFFFFFu - 100;
    clock.step = 7;
    game->moveCount = 1;
    controller.BlinkLastMoveSign(1, 1);
    // Each wait ends at its first look at least 160 ms on: 23 pauses of 7 ms.
    EXPECT_EQ(clock.pauses, 6 * 23);
    EXPECT_EQ(view.calls.back(), "DrawRing 1 1");
}

TEST_F(StatusLineTest, DrawLastMoveSignFollowsTheMoveNumberAndTheSigns) {
    struct Case {
        int firstMove;
        int yourSign;
        int moveCount;
        const char* call;
    };
    // Odd moves belong to whoever moves first. In {0, 1, 2} the computer opened, so move 2 is the
    // player's, and yourSign 1 makes it a ring. With yourSign 0 the signs change sides.
    const Case cases[] = {{1, 1, 1, "DrawRing 2 2"},  {1, 1, 2, "DrawCross 2 2"}, {1, 0, 1, "DrawCross 2 2"},
                          {0, 1, 1, "DrawCross 2 2"}, {0, 1, 2, "DrawRing 2 2"},  {0, 0, 2, "DrawCross 2 2"}};
    for (const Case& c : cases) {
        SetFirstMove(*game, static_cast<uint8_t>(c.firstMove));
        SetYourSign(*game, static_cast<uint8_t>(c.yourSign));
        game->moveCount = c.moveCount;
        controller.DrawLastMoveSign(2, 2);
        EXPECT_EQ(view.calls.back(), c.call) << c.firstMove << c.yourSign << c.moveCount;
    }
}

TEST_F(StatusLineTest, ReplayBlinksTheListedSignInItsCellThenRepaints) {
    SetUpPosition({
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        ".o..........",
        "............",
        "..........x.",
    });
    // Setting up the position may record calls of its own, which would upset the exact list below.
    view.calls.clear();
    // The index counts list items from 0, so item 0 is move 1, the ring in column 2 of row 10.
    controller.ReplayMove(0);
    EXPECT_THAT(view.calls,
                ElementsAre("DrawRing 2 10", "EraseCell 2 10", "DrawRing 2 10", "EraseCell 2 10", "DrawRing 2 10",
                            "EraseCell 2 10", "DrawRing 2 10", "DrawBoard", "SetStatusText ", "RepaintStatus"));
    view.calls.clear();
    controller.ReplayMove(1);
    EXPECT_EQ(view.calls.front(), "DrawCross 11 12");
    EXPECT_EQ(game->moveCount, 2) << "the replay changes nothing";

    view.calls.clear();
    // With two moves listed, 2 is the first index past the end and -1 lies before the start.
    controller.ReplayMove(2);
    controller.ReplayMove(-1);
    EXPECT_TRUE(view.calls.empty()) << "no item, no replay";
}

}  // namespace
}  // namespace talveno::testing
