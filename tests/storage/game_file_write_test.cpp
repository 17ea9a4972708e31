/*
 * Calls WriteGameFile and judges it by its result (1 for saved, -1 for refused or failed), the
 * bytes at the path and the names left in the folder. WriteTest gives each test a fresh three-move
 * game and a folder of its own, while RoundTripTest builds games from parameters and compares them
 * after a write and a read. Later tests put modes, owners, links, pipes or a size limit in the way
 * and check what survives. The umask, size limit and working folder belong to the whole process,
 * so tests that change them put them back before checking the result.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "game_helpers.h"
#include "storage/game_file.h"

namespace talveno {
namespace {

using testing::Diagram;
using testing::ReadBytes;
using testing::TempFolder;

// The default game after F6, G7, F7, byte for byte.
const char kExampleFile[] =
    "3\r\n0\r\n0\r\n0\r\n"
    "STATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"
    "LEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n"
    "MOVES=001.Play (O) F-6 \r\nMOVES=002.Comp (X) G-7 \r\nMOVES=003.Play (O) F-7 \r\n"
    "END OF FILE\r\n";

class WriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = testing::NewGame();
        // By default the player starts and has O, so the stones fall to player, computer, player,
        // as in the MOVES lines above.
        testing::PlayMoves(*game, {{6, 6}, {7, 7}, {6, 7}});
    }
    TempFolder folder;
    std::unique_ptr<Game> game;
};

TEST_F(WriteTest, WritesTheExactBytes) {
    const std::string path = folder.Path("game.qgm");
    ASSERT_EQ(WriteGameFile(*game, path.c_str()), 1);
    EXPECT_EQ(ReadBytes(path), kExampleFile);
}

// thinking and sounds count as on only when exactly 1; the other settings
// whenever they are not 0.
TEST_F(WriteTest, SettingsOutsideTheirValuesAreWrittenAsTheWriterReadsThem) {
    // 2 is neither 0 nor 1, so both of these come out as NO, while 7, 3 and 9 are merely not 0 and
    // come out as FIRSTTOWIN, O and PLAYER.
    SetThinking(*game, 2);
    SetSounds(*game, 2);
    SetGameMode(*game, 7);
    SetYourSign(*game, 3);
    SetFirstMove(*game, 9);
    const std::string path = folder.Path("game.qgm");
    ASSERT_EQ(WriteGameFile(*game, path.c_str()), 1);
    const std::string text = ReadBytes(path);
    // The leading line break ties the match to the start of a line, and joining the lines checks
    // their order too.
    EXPECT_NE(text.find("\r\nTHINKING=NO\r\nSOUNDS=NO\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"), std::string::npos) << text;
}

TEST_F(WriteTest, StatesNoFileCanHoldAreRefused) {
    const std::string path = folder.Write("game.qgm", "old");
    game->moveCount = kMaxMoves + 1;
    EXPECT_EQ(WriteGameFile(*game, path.c_str()), -1);
    // Back to the count SetUp played, so that only the status can cause the second refusal.
    game->moveCount = 3;
    game->gameSettings.status = static_cast<GameStatus>(4);
    EXPECT_EQ(WriteGameFile(*game, path.c_str()), -1);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.qgm"});
}

// One saved game: yourSign 1 gives the player O, firstMove 1 lets the player start. The name
// becomes the test's suffix, so it must be unique and hold only letters, digits or underscores.
struct RoundTrip {
    const char* name;
    uint8_t yourSign;
    uint8_t firstMove;
    bool fullBoard;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

// Write, read back and copy the list in as Open does: the same game.
TEST_P(RoundTripTest, ReadingBackRestoresTheGame) {
    const RoundTrip& c = GetParam();
    TempFolder folder;
    auto saved = testing::NewGame();
    SetYourSign(*saved, c.yourSign);
    SetFirstMove(*saved, c.firstMove);
    // These three differ from the defaults seen in kExampleFile, which the loaded game starts
    // with, so a setting the reader skipped would show up below.
    SetLevel(*saved, 3);
    SetSounds(*saved, 0);
    SetGameMode(*saved, 0);
    if (c.fullBoard) {
        testing::PlayMoves(*saved, testing::AllCells());
        SetStatus(*saved, NoWinner);
    } else {
        testing::PlayMoves(*saved, {{1, 12}, {12, 1}, {10, 10}, {2, 9}});
        SetStatus(*saved, PlayerWin);
        // Set by hand and not derived from the four stones. Column, row and direction are compared
        // after loading, the remaining member is not.
        saved->winLine = WinLine{8, 2, 3, 44};
    }
    const std::string path = folder.Path("game.qgm");
    ASSERT_EQ(WriteGameFile(*saved, path.c_str()), 1);

    auto loaded = testing::NewGame();
    ASSERT_EQ(ReadGameFile(*loaded, path.c_str()), ReadLoaded);
    // The read leaves the move list staged, so this has to run before moveLines is compared.
    CopyStagedMoveLines(*loaded);
    // Comparing the whole struct covers a setting added later without a new line here, but padding
    // bytes count as well.
    EXPECT_EQ(std::memcmp(&loaded->gameSettings, &saved->gameSettings, sizeof(GameSettings)), 0);
    EXPECT_EQ(loaded->moveCount, saved->moveCount);
    EXPECT_EQ(loaded->winLine.column, saved->winLine.column);
    EXPECT_EQ(loaded->winLine.row, saved->winLine.row);
    EXPECT_EQ(loaded->winLine.direction, saved->winLine.direction);
    EXPECT_EQ(Diagram(*loaded), Diagram(*saved));
    for (int n = 1; n <= saved->moveCount; ++n) EXPECT_STREQ(loaded->moveLines[n], saved->moveLines[n]) << n;
    EXPECT_EQ(std::memcmp(&loaded->moveBounds, &saved->moveBounds, sizeof(MoveBounds)), 0);

    // Writing the loaded game gives the same bytes again.
    const std::string again = folder.Path("again.qgm");
    ASSERT_EQ(WriteGameFile(*loaded, again.c_str()), 1);
    EXPECT_EQ(ReadBytes(again), ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(
    Games, RoundTripTest,
    ::testing::Values(RoundTrip{"XComputerFirst", 0, 0, false}, RoundTrip{"OComputerFirst", 1, 0, false},
                      RoundTrip{"XPlayerFirst", 0, 1, false}, RoundTrip{"OPlayerFirst", 1, 1, false},
                      RoundTrip{"FullBoardComputerFirst", 1, 0, true}, RoundTrip{"FullBoardPlayerFirst", 0, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Replacing files safely -------------------------------------------------

TEST_F(WriteTest, ANewFileGetsTheUsualPermissions) {
    // A new file normally asks for 0666, and 0666 without the bits of 027 is the 0640 expected
    // below. A writer that kept the 0600 of a private temporary file would fail.
    const mode_t old = umask(027);
    const std::string path = folder.Path("game.qgm");
    const int result = WriteGameFile(*game, path.c_str());
    umask(old);
    ASSERT_EQ(result, 1);
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.qgm"});
}

TEST_F(WriteTest, AnExistingFileKeepsItsPermissionBits) {
    // None of these is 0644, the mode of a new file under the common umask 022, so there a writer
    // that did not carry the old bits over would fail in each round.
    for (const mode_t mode : {0600u, 0640u, 0604u, 0755u}) {
        const std::string path = folder.Write("game.qgm", "old contents");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        ASSERT_EQ(WriteGameFile(*game, path.c_str()), 1);
        struct stat status;
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(ReadBytes(path), kExampleFile);
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.qgm"});
}

// Root saving a user's game must not hand the file over to root.
TEST_F(WriteTest, AnExistingFileKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "changing the owner needs root";
    const std::string path = folder.Write("game.qgm", "old contents");
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(WriteGameFile(*game, path.c_str()), 1);
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // A file created by root starts out as root's, so these ids show that the old owner and group
    // were carried over.
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(path), kExampleFile);
}

TEST_F(WriteTest, APathUnderARegularFileFails) {
    const std::string file = folder.Write("plain", "not a folder");
    const std::string path = file + "/game.qgm";
    EXPECT_EQ(WriteGameFile(*game, path.c_str()), -1);
    EXPECT_EQ(ReadBytes(file), "not a folder");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain"});
}

TEST_F(WriteTest, AFolderOrPipeIsNeverReplaced) {
    const std::string sub = folder.Path("sub");
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    const std::string fifo = folder.Path("pipe");
    // Nobody reads from this pipe, so a writer that simply opened it for writing would block here
    // instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(WriteGameFile(*game, sub.c_str()), -1);
    EXPECT_EQ(WriteGameFile(*game, fifo.c_str()), -1);
    EXPECT_EQ(WriteGameFile(*game, (sub + "/").c_str()), -1);
    EXPECT_EQ(WriteGameFile(*game, ""), -1);
    struct stat status;
    // A rename over the pipe would succeed and leave a regular file, so the type is checked as
    // well as the result.
    ASSERT_EQ(lstat(sub.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    ASSERT_EQ(lstat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"pipe", "sub"}));
}

// A file size limit makes the write itself fail part way (root is not
// stopped by permission bits): the old file must survive whole.
TEST_F(WriteTest, AFailedWriteLeavesTheExistingFileIntact) {
    testing::PlayMoves(*game, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}});
    const std::string path = folder.Write("game.qgm", "the old game");
    // The default action of SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG,
    // which is checked below.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit small = previous;
    // Only the soft limit is lowered, so it can be raised again without root. The lines before the
    // first move already take 121 bytes in kExampleFile, so 100 cannot hold the game.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = WriteGameFile(*game, path.c_str());
    // Copied at once, because the calls that restore the limit and the handler may overwrite
    // errno.
    const int error = errno;
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadBytes(path), "the old game");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.qgm"});
}

TEST_F(WriteTest, ASymbolicLinkIsFollowedToItsTarget) {
    const std::string games = folder.Path("games");
    const std::string links = folder.Path("links");
    ASSERT_EQ(mkdir(games.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(links.c_str(), 0755), 0);
    const std::string target = folder.Write("games/game.qgm", "old");
    ASSERT_EQ(chmod(target.c_str(), 0604), 0);
    // A relative link counts from its own folder; a chain is followed too.
    const std::string link = links + "/link.qgm";
    // Resolved from links this leads to games/game.qgm. Resolved from the folder of chain.qgm it
    // would lead outside the test's folder.
    ASSERT_EQ(symlink("../games/game.qgm", link.c_str()), 0);
    const std::string chain = folder.Path("chain.qgm");
    ASSERT_EQ(symlink(link.c_str(), chain.c_str()), 0);

    ASSERT_EQ(WriteGameFile(*game, chain.c_str()), 1);
    struct stat status;
    // lstat looks at the link itself, where stat would follow it, so a link replaced by a regular
    // file is noticed.
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(lstat(chain.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadBytes(target), kExampleFile);
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(testing::TempFolder::ListOf(games), std::vector<std::string>{"game.qgm"});
}

TEST_F(WriteTest, ADanglingLinkGetsItsTargetCreated) {
    const std::string link = folder.Path("link.qgm");
    // The target does not exist yet and is relative, so it must appear beside the link and not in
    // the working folder.
    ASSERT_EQ(symlink("new.qgm", link.c_str()), 0);
    ASSERT_EQ(WriteGameFile(*game, link.c_str()), 1);
    EXPECT_EQ(ReadBytes(folder.Path("new.qgm")), kExampleFile);
    struct stat status;
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

TEST_F(WriteTest, ALinkLoopFails) {
    const std::string a = folder.Path("a.qgm");
    const std::string b = folder.Path("b.qgm");
    // symlink does not check its target, so the first link can be made before the second exists.
    ASSERT_EQ(symlink(b.c_str(), a.c_str()), 0);
    ASSERT_EQ(symlink(a.c_str(), b.c_str()), 0);
    EXPECT_EQ(WriteGameFile(*game, a.c_str()), -1);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.qgm", "b.qgm"}));
}

TEST_F(WriteTest, ARelativePathInTheWorkingFolderWorks) {
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.Root().c_str()), 0);
    // With no slash in the path, the writer has to take the working folder as the place for the
    // file.
    const int result = WriteGameFile(*game, "game.qgm");
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadBytes(folder.Path("game.qgm")), kExampleFile);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.qgm"});
}

}  // namespace
}  // namespace talveno
