/*
 * Checks what InitGame and ClearGame write and what they leave alone, and how the side to move is
 * worked out. InitGame sets the default settings, the empty board and the catalogue; ClearGame
 * resets the play but keeps the player's settings. Neither is expected to touch the column and row
 * of the computer's move. Each test gets its own Game, so none depends on what another did.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/game.h"

namespace talveno {
namespace {

// Since each byte is 0x5A before InitGame runs, a zero or default found later proves it was
// written, and a surviving 0x5A proves it was not touched.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Game>();
        std::memset(game.get(), 0x5A, sizeof(Game));  // garbage, as fresh heap memory may hold
        InitGame(*game);
    }
    std::unique_ptr<Game> game;
};

void ExpectEmptyBoardWithBorder(const Game& game) {
    for (int column = 0; column <= 13; ++column) {
        for (int row = 0; row <= 13; ++row) {
            const bool border = column == 0 || column == 13 || row == 0 || row == 13;
            EXPECT_EQ(GetCell(game, column, row), border ? BorderCell : 0) << column << "," << row;
        }
    }
}

TEST_F(GameTest, InitGameSetsDefaultsAndEmptiesEverything) {
    const GameSettings& s = game->gameSettings;
    EXPECT_EQ(s.status, InProgress);
    EXPECT_EQ(s.firstMove, 1);
    EXPECT_EQ(s.gameMode, 1);
    EXPECT_EQ(s.yourSign, 1);
    EXPECT_EQ(s.thinking, 1);
    EXPECT_EQ(s.sounds, 1);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_TRUE(IsPlayerToMove(*game));
    ExpectEmptyBoardWithBorder(*game);
    // The box starts inside out, minimum 12 and maximum 1, which stands for no moves yet; a box of
    // zeros would look like a real position on the frame.
    EXPECT_EQ(game->moveBounds.minColumn, 12);
    EXPECT_EQ(game->moveBounds.maxColumn, 1);
    EXPECT_EQ(game->moveBounds.minRow, 12);
    EXPECT_EQ(game->moveBounds.maxRow, 1);
    EXPECT_STREQ(game->computerMove.reason, "");
    EXPECT_STREQ(game->computerMove.reasonPrefix, "");
    EXPECT_EQ(game->winLine.column, 0);
    EXPECT_EQ(game->winLine.row, 0);
    EXPECT_EQ(game->winLine.direction, 0);
    EXPECT_EQ(game->winLine.patternIndex, 0);
    EXPECT_EQ(game->analysisTables.playerMate3Near.count, 0);
    EXPECT_EQ(game->analysisTables.computerFour.count, 0);
}

// Only the first 14 characters of each line are blanked; the rest of a line
// is written whole when its move is recorded.
TEST_F(GameTest, InitMoveListBlanksOnlyTheFirstFourteenCharacters) {
    for (int line = 0; line <= 145; ++line) {
        for (int position = 0; position < 14; ++position) EXPECT_EQ(game->moveLines[line][position], ' ');
        EXPECT_EQ(game->moveLines[line][14], 0x5A);
    }
    EXPECT_EQ(game->moveLines[146][0], 0x5A);
}

TEST_F(GameTest, ClearGameKeepsSettingsAndComputerCellButResetsThePlay) {
    GameSettings& s = game->gameSettings;
    // The settings are moved away from InitGame's defaults, so a ClearGame that reset them would
    // be noticed. Status is the exception: it must go back to InProgress.
    s.status = ComputerWin;
    s.firstMove = 0;
    s.gameMode = 0;
    s.yourSign = 0;
    s.thinking = 0;
    s.sounds = 0;
    s.level = 2;
    game->moveCount = 9;
    game->board[4][5] = PlayerStone;
    game->winLine = WinLine{3, 4, 2, 17};
    game->computerMove.column = 6;
    game->computerMove.row = 7;
    std::strcpy(game->computerMove.reason, "Mate in 2 moves");
    std::strcpy(game->computerMove.reasonPrefix, "Computer Resigns, ");
    game->moveBounds = MoveBounds{2, 9, 3, 8};
    game->analysisTables.playerFour.count = 3;

    ClearGame(*game);

    EXPECT_EQ(s.status, InProgress);
    EXPECT_EQ(s.firstMove, 0);
    EXPECT_EQ(s.gameMode, 0);
    EXPECT_EQ(s.yourSign, 0);
    EXPECT_EQ(s.thinking, 0);
    EXPECT_EQ(s.sounds, 0);
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_FALSE(IsPlayerToMove(*game));  // the computer opens
    ExpectEmptyBoardWithBorder(*game);
    EXPECT_EQ(game->winLine.column, 0);
    EXPECT_EQ(game->winLine.patternIndex, 0);
    // Only the two texts of the computer's move are emptied; its cell stays.
    EXPECT_EQ(game->computerMove.column, 6);
    EXPECT_EQ(game->computerMove.row, 7);
    EXPECT_STREQ(game->computerMove.reason, "");
    EXPECT_STREQ(game->computerMove.reasonPrefix, "");
    EXPECT_EQ(game->moveBounds.minColumn, 12);
    EXPECT_EQ(game->analysisTables.playerFour.count, 0);

    // InitGame on the same object does restore the default settings, yet still leaves the
    // computer's cell at 6.
    InitGame(*game);
    EXPECT_EQ(s.firstMove, 1);
    EXPECT_EQ(s.yourSign, 1);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(game->computerMove.column, 6);
}

TEST_F(GameTest, TurnFollowsMoveCountParity) {
    struct Case {
        int firstMove, moveCount;
        bool playerToMove;
    };
    // The player moves on even counts when firstMove is 1 and on odd counts when it is 0. With
    // firstMove 0 and 143 moves made, the count is odd, so the last free cell of the 12 by 12
    // board is the player's.
    for (const Case c : {Case{1, 0, true}, Case{1, 1, false}, Case{1, 2, true}, Case{0, 0, false},
                         Case{0, 1, true}, Case{0, 143, true}}) {
        game->gameSettings.firstMove = static_cast<uint8_t>(c.firstMove);
        game->moveCount = c.moveCount;
        EXPECT_EQ(IsPlayerToMove(*game), c.playerToMove) << c.firstMove << "/" << c.moveCount;
    }
}

TEST_F(GameTest, InitGameRebuildsTheSameCatalogue) {
    auto other = std::make_unique<Game>();
    // Zeros here and 0x5A in the fixture give the two games different starting memory, so equal
    // catalogues show that the result does not depend on it.
    std::memset(other.get(), 0, sizeof(Game));
    InitGame(*other);
    // Wiping the catalogue forces the second InitGame to build it again; records left from SetUp
    // would otherwise pass the comparison.
    std::memset(game->patternCatalogue, 0, sizeof game->patternCatalogue);
    InitGame(*game);
    for (int i = 0; i < kPatternCount; ++i) {
        const Pattern& a = game->patternCatalogue[i];
        const Pattern& b = other->patternCatalogue[i];
        ASSERT_STREQ(a.cells, b.cells) << i;
        ASSERT_STREQ(a.columnOffsets, b.columnOffsets) << i;
        ASSERT_STREQ(a.rowOffsets, b.rowOffsets) << i;
        ASSERT_EQ(0, std::memcmp(&a.keyColumn, &b.keyColumn, 8 * sizeof(int32_t))) << i;
    }
}

}  // namespace
}  // namespace talveno
