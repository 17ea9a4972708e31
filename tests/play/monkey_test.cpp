// Thousands of random clicks, right clicks, New, Reset, settings changes and
// replays: the list, the board and the count of moves must always agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "fake_game_view.h"

namespace talveno::testing {
namespace {

class MonkeyTest : public ::testing::TestWithParam<unsigned> {};

// What the Options dialog's OK does to the game besides the settings.
void ApplyRandomSettings(PlayFixture& play, std::mt19937& random) {
    Game& game = *play.game;
    SetFirstMove(game, static_cast<uint8_t>(random() % 2));
    SetYourSign(game, static_cast<uint8_t>(random() % 2));
    SetThinking(game, static_cast<uint8_t>(random() % 2));
    SetLevel(game, static_cast<uint8_t>(random() % 6));
    ClearGame(game);
    play.view.ClearMoveList();
    play.view.DrawBoard();
}

TEST_P(MonkeyTest, RandomActionsKeepTheGameAndTheListInStep) {
    PlayFixture play;
    std::mt19937 random(GetParam());
    int longestGame = 0;
    int finishedGames = 0;
    for (int action = 0; action < 1500; ++action) {
        const unsigned kind = random() % 100;
        if (kind < 80) {
            // Mostly on the board, sometimes just off it.
            const int column = static_cast<int>(random() % 15) - 1;
            const int row = static_cast<int>(random() % 15) - 1;
            play.controller.MouseDown(MouseButton::Left, column, row);
        } else if (kind < 90) {
            play.controller.MouseDown(random() % 2 ? MouseButton::Right : MouseButton::Middle, 0, 0);
        } else if (kind < 93) {
            play.controller.NewGame();
        } else if (kind < 94) {
            play.controller.ResetSettings();
        } else if (kind < 96) {
            ApplyRandomSettings(play, random);
        } else {
            play.controller.ReplayMove(static_cast<int>(random() % 150) - 2);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectConsistent(*play.game, play.view)) << "after action " << action;
        const GameStatus status = GetStatus(*play.game);
        ASSERT_TRUE(status == InProgress || status == NoWinner || status == ComputerWin || status == PlayerWin);
        longestGame = std::max(longestGame, play.game->moveCount);
        if (status != InProgress) ++finishedGames;
    }
    // The run went deep enough to matter.
    EXPECT_GE(longestGame, 12);
    EXPECT_GT(finishedGames, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace talveno::testing
