// Master's answer decided away from the turn cycle: while it thinks a click
// on the board does nothing, the answer arrives as if Master had thought in
// place, and every command that changes the game drops the think at once.
// Also "Try again from here": taking the game back to a given move.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fake_game_view.h"
#include "master/master_move.h"
#include "search/search.h"

namespace talveno::testing {
namespace {

// Holds the position it was given; the test decides when Master answers.
class FakeRunner : public AnswerRunner {
public:
    void Start(const Game& position) override {
        ++starts;
        *copy = position;
    }
    void Stop() override { ++stops; }

    std::unique_ptr<Game> copy = std::make_unique<Game>();
    int starts = 0;
    int stops = 0;
};

class AnswerRunnerTest : public ::testing::Test, public PlayFixture {
protected:
    AnswerRunnerTest() {
        controller.SetMaster(&engine);
        controller.SetAnswerRunner(&runner);
    }

    // What the window does once the thread has finished.
    void Decide() {
        search::Limits limits;
        limits.nodes = 20000;
        ChooseMasterMove(*runner.copy, engine, limits);
        controller.FinishAnswer(*runner.copy);
    }

    search::Engine engine;
    FakeRunner runner;
};

TEST_F(AnswerRunnerTest, TheBoardWaitsForTheAnswerAndTakesItAsIfThoughtInPlace) {
    SetThinking(*game, 1);
    ClickCell(6, 6);
    ASSERT_TRUE(controller.IsThinking());
    EXPECT_EQ(runner.starts, 1);
    EXPECT_EQ(GetMoveCount(*game), 1);
    ClickCell(7, 7);
    EXPECT_EQ(GetMoveCount(*game), 1) << "a click while Master thinks does nothing";
    Decide();
    EXPECT_FALSE(controller.IsThinking());
    EXPECT_EQ(GetMoveCount(*game), 2);
    EXPECT_TRUE(IsPlayerToMove(*game));
    EXPECT_EQ(view.statusText.rfind("Master: ", 0), 0u) << view.statusText;
    ExpectConsistent(*game, view);
}

TEST_F(AnswerRunnerTest, MasterOpensANewGameThroughTheRunner) {
    SetFirstMove(*game, 0);
    controller.NewGame();
    ASSERT_TRUE(controller.IsThinking());
    EXPECT_EQ(GetMoveCount(*game), 0);
    Decide();
    EXPECT_EQ(GetMoveCount(*game), 1);
    EXPECT_TRUE(IsPlayerToMove(*game));
    ExpectConsistent(*game, view);
}

struct StopCase {
    const char* name;
    void (*command)(PlayController&);
    int movesLeft;  // after two answered moves and a third awaiting its answer
};

class StopTest : public AnswerRunnerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, DropsTheThinkAtOnceAndALateAnswerChangesNothing) {
    // Cells far apart, so that none is where Master has just answered.
    ClickCell(2, 2);
    Decide();
    ClickCell(10, 2);
    Decide();
    ClickCell(2, 10);
    ASSERT_TRUE(controller.IsThinking());
    GetParam().command(controller);
    EXPECT_FALSE(controller.IsThinking());
    EXPECT_EQ(runner.stops, 1);
    EXPECT_EQ(GetMoveCount(*game), GetParam().movesLeft);
    EXPECT_EQ(GetStatus(*game), InProgress);
    ExpectConsistent(*game, view);
    // The answer to the dropped think arrives after all.
    controller.FinishAnswer(*runner.copy);
    EXPECT_EQ(GetMoveCount(*game), GetParam().movesLeft);
    ExpectConsistent(*game, view);
    ClickCell(10, 10);
    EXPECT_TRUE(controller.IsThinking()) << "the player moves again";
}

INSTANTIATE_TEST_SUITE_P(Commands, StopTest,
                         ::testing::Values(StopCase{"NewGame", [](PlayController& c) { c.NewGame(); }, 0},
                                           StopCase{"ResetSettings", [](PlayController& c) { c.ResetSettings(); }, 0},
                                           // The player's unanswered stone alone goes.
                                           StopCase{"TakeBack", [](PlayController& c) { c.TakeBack(); }, 4},
                                           // Right click and Backspace (a right click on the cursor's
                                           // cell) are Take Back, as is the middle button.
                                           StopCase{"RightClick",
                                                    [](PlayController& c) { c.MouseDown(MouseButton::Right, 0, 0); }, 4},
                                           StopCase{"MiddleClick",
                                                    [](PlayController& c) { c.MouseDown(MouseButton::Middle, 0, 0); }, 4},
                                           StopCase{"TakeBackTo", [](PlayController& c) { c.TakeBackTo(2); }, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnswerRunnerTest, TryAgainTakesTheGameBackToAnyMoveAsTakeBackDoes) {
    const int columns[] = {6, 5, 4, 9, 10};
    for (int column : columns) {
        ClickCell(column, 2);
        Decide();
    }
    ASSERT_EQ(GetMoveCount(*game), 10);
    auto played = std::make_unique<Game>(*game);
    for (int count : {8, 5, 0}) {
        ASSERT_TRUE(controller.TakeBackTo(count)) << count;
        EXPECT_EQ(GetMoveCount(*game), count);
        EXPECT_EQ(Items(), count);
        EXPECT_EQ(GetStatus(*game), InProgress);
        for (int move = 1; move <= count; ++move) {
            EXPECT_STREQ(game->moveLines[move], played->moveLines[move]) << "move " << move;
        }
        ExpectConsistent(*game, view);
    }
    EXPECT_FALSE(controller.TakeBackTo(1)) << "no move 1 to go back to";
    EXPECT_FALSE(controller.TakeBackTo(-1));
}

}  // namespace
}  // namespace talveno::testing
