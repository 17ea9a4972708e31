// The sample game shipped with the package must load and be the player's
// turn: a game the computer is to move in ignores every click after Open.
#include <gtest/gtest.h>

#include "game_helpers.h"
#include "storage/game_file.h"

namespace talveno {
namespace {

TEST(SampleGameTest, LoadsWithThePlayerToMove) {
    auto game = testing::NewGame();
    ASSERT_EQ(ReadGameFile(*game, TALVENO_SAMPLE_GAME), ReadLoaded);
    EXPECT_EQ(game->gameSettings.status, InProgress);
    EXPECT_GT(game->moveCount, 0);
    EXPECT_TRUE(IsPlayerToMove(*game));
}

}  // namespace
}  // namespace talveno
