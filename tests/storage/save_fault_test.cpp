// Save under faults: killed at random moments, racing another save, in a
// folder where no temporary file can be made or filled. Whatever happens,
// the target holds the old game or the new one, whole, and a failure is
// reported. Every case runs with an unnamed temporary file (O_TMPFILE) and
// with the named one used on file systems without it. Cases that need root
// or mounts skip where they are not permitted.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game_helpers.h"
#include "storage/atomic_file.h"
#include "storage/game_file.h"

namespace talveno {

// Names the staging in failure messages (found by gtest through ADL).
void PrintTo(StagingFile staging, std::ostream* out) { *out << (staging == StagingFile::Named ? "Named" : "Unnamed"); }

namespace {

using testing::ReadBytes;
using testing::TempFolder;

// The saved bytes of a game with these moves; the two games below differ in
// length, so a mixture or a cut is never mistaken for either.
std::string GameBytes(const std::vector<std::pair<int, int>>& moves) {
    TempFolder folder;
    auto game = testing::NewGame();
    testing::PlayMoves(*game, moves);
    const std::string path = folder.Path("game.qgm");
    EXPECT_EQ(WriteGameFile(*game, path.c_str()), 1);
    return ReadBytes(path);
}

const std::string& OldGame() {
    static const std::string bytes = GameBytes({{6, 6}, {7, 7}, {6, 7}});
    return bytes;
}

const std::string& NewGame() {
    static const std::string bytes =
        GameBytes({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}, {11, 6}});
    return bytes;
}

bool IsWholeGame(const std::string& bytes) { return bytes == OldGame() || bytes == NewGame(); }

std::string StagingName(StagingFile staging) { return staging == StagingFile::Named ? "Named" : "Unnamed"; }

// Runs `body` in a child process and returns its exit code (128 + signal if
// killed), so that limits or a user it takes on stay in the child.
int InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool SupportsUnnamedFiles(const std::string& folder) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// --- Folders where nothing new can be written -------------------------------

// The folder of one fault case and what undoes the fault afterwards.
struct Scene {
    explicit Scene(const TempFolder& root) : folder(root.Path("games")), target(folder + "/game.qgm") {
        mkdir(folder.c_str(), 0755);
    }
    ~Scene() {
        for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) (*undo)();
    }
    void PutOldGame() const { std::ofstream(target, std::ios::binary) << OldGame(); }
    // Mounts a small tmpfs on the folder; false where mounting is refused.
    bool MountTmpfs(const char* options) {
        if (mount("talveno-test", folder.c_str(), "tmpfs", 0, options) != 0) return false;
        undos.push_back([this] { umount2(folder.c_str(), MNT_DETACH); });
        return true;
    }

    std::string folder;
    std::string target;
    std::vector<std::function<void()>> undos;
};

struct Fault {
    const char* name;
    // Puts the old game in the folder and makes the folder hostile; returns
    // why that cannot be done here, or "".
    std::string (*stage)(Scene& scene);
    // Runs in the saving process first; false when the fault does not hold.
    bool (*restrict)(const Scene& scene);
    int expectedErrno;
};

std::ostream& operator<<(std::ostream& out, const Fault& fault) { return out << fault.name; }

std::string ImmutableFolder(Scene& scene) {
    scene.PutOldGame();
    const int fd = open(scene.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        close(fd);
        return "no file attributes on this file system";
    }
    const int immutable = flags | FS_IMMUTABLE_FL;
    if (ioctl(fd, FS_IOC_SETFLAGS, &immutable) != 0) {
        close(fd);
        return "the immutable attribute needs root";
    }
    scene.undos.push_back([fd, flags] {
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
        close(fd);
    });
    return "";
}

std::string NoInodesLeft(Scene& scene) {
    if (!scene.MountTmpfs("size=1m,nr_inodes=8")) return "mounting a tmpfs needs root";
    scene.PutOldGame();
    for (int i = 0; i < 100; ++i) {
        const int fd = open((scene.folder + "/filler-" + std::to_string(i)).c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) return errno == ENOSPC ? "" : "could not use up the inodes";
        close(fd);
    }
    return "the inodes did not run out";
}

std::string NoSpaceLeft(Scene& scene) {
    if (!scene.MountTmpfs("size=64k,nr_inodes=64")) return "mounting a tmpfs needs root";
    scene.PutOldGame();
    const int fd = open((scene.folder + "/filler").c_str(), O_CREAT | O_WRONLY, 0644);
    const std::string block(4096, 'x');
    while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    if (fd >= 0) close(fd);
    return full ? "" : "could not fill the file system";
}

std::string JustTheOldGame(Scene& scene) {
    scene.PutOldGame();
    return "";
}

// A folder we may not write in, holding a file we may: the file could be
// written in place, which must not happen.
std::string ReadOnlyFolderWithWritableFile(Scene& scene) {
    scene.PutOldGame();
    // Another user must reach the folder: mkdtemp made its parent private.
    const std::string parent = scene.folder.substr(0, scene.folder.rfind('/'));
    if (chmod(parent.c_str(), 0755) != 0 || chmod(scene.target.c_str(), 0666) != 0 ||
        chmod(scene.folder.c_str(), 0555) != 0) {
        return "cannot set the permissions";
    }
    scene.undos.push_back([&scene] { chmod(scene.folder.c_str(), 0755); });
    return "";
}

bool NoLimits(const Scene&) { return true; }

// The programs ignore SIGXFSZ so that such a write fails with EFBIG.
bool SmallFileSizeLimit(const Scene&) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    return NewGame().size() > 100 && setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Root may write anywhere, so the save runs as an ordinary user.
bool AsUserWhoCanWriteOnlyTheFile(const Scene& scene) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) return false;
    return access(scene.target.c_str(), W_OK) == 0 && access(scene.folder.c_str(), W_OK) != 0;
}

const Fault kFaults[] = {
    {"ImmutableFolder", ImmutableFolder, NoLimits, EPERM},
    {"NoInodesLeft", NoInodesLeft, NoLimits, ENOSPC},
    {"NoSpaceLeft", NoSpaceLeft, NoLimits, ENOSPC},
    {"FileSizeLimit", JustTheOldGame, SmallFileSizeLimit, EFBIG},
    {"ReadOnlyFolderWithWritableFile", ReadOnlyFolderWithWritableFile, AsUserWhoCanWriteOnlyTheFile, EACCES},
};

class SaveFaultTest : public ::testing::TestWithParam<std::tuple<Fault, StagingFile>> {};

TEST_P(SaveFaultTest, FailsAndLeavesTheOldFileAsItWas) {
    // Named copies, not a structured binding: clang refuses to capture a binding in the lambda below.
    const Fault& fault = std::get<0>(GetParam());
    const StagingFile staging = std::get<1>(GetParam());
    const std::string& bytes = NewGame();  // made here: the saving process may not write it
    TempFolder root;
    Scene scene(root);
    const std::string skip = fault.stage(scene);
    if (!skip.empty()) GTEST_SKIP() << skip;
    const std::vector<std::string> before = TempFolder::ListOf(scene.folder);

    constexpr int kNotStaged = 255;
    const int result = InChild([&] {
        if (!fault.restrict(scene)) return kNotStaged;
        if (WriteFileAtomically(scene.target.c_str(), bytes.data(), bytes.size(), staging)) return 0;
        return errno != 0 ? errno : 254;
    });
    if (result == kNotStaged) GTEST_SKIP() << "the fault does not hold for the saving process";

    EXPECT_EQ(result, fault.expectedErrno) << "0 is a save that succeeded; otherwise errno, " << std::strerror(result);
    EXPECT_EQ(ReadBytes(scene.target), OldGame());
    EXPECT_EQ(TempFolder::ListOf(scene.folder), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kFaults),
                                            ::testing::Values(StagingFile::UnnamedWhereSupported, StagingFile::Named)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + StagingName(std::get<1>(info.param));
                         });

// --- Killed, racing, long paths ----------------------------------------------

// Saves in a folder of their own; on a tmpfs where we may mount one, so the
// many saves below do not wait for the disk (what a kill can leave behind is
// the same on any file system).
class SaveTest : public ::testing::TestWithParam<StagingFile> {
protected:
    void SetUp() override {
        folder = temp.Path("games");
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        if (mount("talveno-test", folder.c_str(), "tmpfs", 0, "size=4m") == 0) mounted = true;
    }
    void TearDown() override {
        if (mounted) umount2(folder.c_str(), MNT_DETACH);
    }

    std::string Path(const std::string& name) const { return folder + "/" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    std::vector<std::string> Names() const { return TempFolder::ListOf(folder); }
    bool Save(const std::string& path, const std::string& bytes) const {
        return WriteFileAtomically(path.c_str(), bytes.data(), bytes.size(), GetParam());
    }
    bool Unnamed() const { return GetParam() == StagingFile::UnnamedWhereSupported && SupportsUnnamedFiles(folder); }

    TempFolder temp;
    std::string folder;
    bool mounted = false;
};

// kill -9 at random moments of a program that saves over and over: the
// target is always the old or the new game. With an unnamed temporary file
// the only thing a kill can leave is a complete file caught between getting
// its name and the rename; the named kind may leave a cut one. Either kind of
// leftover is removed by the next save.
TEST_P(SaveTest, AKillAtAnyMomentLeavesTheOldOrTheNewGame) {
    const std::string target = Write("game.qgm", OldGame());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Save(target, i % 2 == 0 ? NewGame() : OldGame()));
    const auto oneSave = (std::chrono::steady_clock::now() - start) / 10;

    std::random_device device;
    const unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Within the next few saves after the saver has made its first one.
    const long longest = std::chrono::duration_cast<std::chrono::nanoseconds>(oneSave * 3).count();
    std::uniform_int_distribution<long> delay(0, longest);

    constexpr int kRounds = 300;
    int newGames = 0;
    int roundsWithLeftovers = 0;
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0;; ++i) {
                Save(target, i % 2 == 0 ? NewGame() : OldGame());
                if (i == 0) (void)!write(ready[1], "!", 1);
            }
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        const timespec pause{0, delay(random)};
        nanosleep(&pause, nullptr);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        const std::string bytes = ReadBytes(target);
        ASSERT_TRUE(IsWholeGame(bytes)) << "round " << round << ": " << bytes.size() << " bytes";
        newGames += bytes == NewGame();
        std::vector<std::string> leftovers = Names();
        leftovers.erase(std::find(leftovers.begin(), leftovers.end(), "game.qgm"));
        roundsWithLeftovers += !leftovers.empty();
        for (const std::string& name : leftovers) {
            ASSERT_EQ(name.rfind(".talveno-save-", 0), 0u) << name;
            if (Unnamed()) {
                ASSERT_TRUE(IsWholeGame(ReadBytes(Path(name)))) << "round " << round;
            }
        }
    }
    ASSERT_TRUE(Save(target, NewGame()));
    EXPECT_EQ(Names(), std::vector<std::string>{"game.qgm"});
    EXPECT_EQ(ReadBytes(target), NewGame());
    RecordProperty("rounds", kRounds);
    RecordProperty("roundsWithLeftovers", roundsWithLeftovers);
    std::printf("%d kills, %d left the new game, %d left a temporary file until the next save\n", kRounds, newGames,
                roundsWithLeftovers);
}

// Two programs saving their own game over the same file at once: a reader
// meanwhile and the file afterwards see one whole game, every save succeeds
// and nothing is left beside it.
TEST_P(SaveTest, RacingSavesLeaveOneWholeGame) {
    const std::string target = Write("game.qgm", OldGame());
    constexpr int kSaves = 200;
    auto saver = [&](const std::string& bytes) {
        const pid_t pid = fork();
        if (pid == 0) {
            int failures = 0;
            for (int i = 0; i < kSaves; ++i) failures += !Save(target, bytes);
            _exit(std::min(failures, 100));
        }
        return pid;
    };
    // The first saver writes the old game again, the second the new one.
    const pid_t savers[] = {saver(OldGame()), saver(NewGame())};
    ASSERT_GT(savers[0], 0);
    ASSERT_GT(savers[1], 0);
    int running = 2;
    int reads = 0;
    int statuses[2] = {-1, -1};
    while (running > 0) {
        const std::string bytes = ReadBytes(target);
        EXPECT_TRUE(IsWholeGame(bytes)) << bytes.size() << " bytes";
        ++reads;
        for (int i = 0; i < 2; ++i) {
            if (statuses[i] == -1 && waitpid(savers[i], &statuses[i], WNOHANG) == savers[i]) --running;
        }
    }
    for (const int status : statuses) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(IsWholeGame(ReadBytes(target)));
    EXPECT_EQ(Names(), std::vector<std::string>{"game.qgm"});
    EXPECT_GT(reads, 1);
}

// The longest path the reader opens (4092 characters here) can be saved to:
// the temporary name is made in the folder, never appended to the path.
TEST_P(SaveTest, APathAsLongAsTheReaderTakesIsWritten) {
    constexpr std::size_t kLength = 4092;
    std::string deep = folder;
    while (deep.size() + 1 + 200 + 1 + 100 < kLength) {
        deep += "/" + std::string(200, 'd');
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    const std::string name = std::string(kLength - deep.size() - 1 - 4, 'g') + ".qgm";
    const std::string target = deep + "/" + name;
    ASSERT_EQ(target.size(), kLength);
    std::ofstream(target, std::ios::binary) << OldGame();
    auto game = testing::NewGame();
    ASSERT_EQ(ReadGameFile(*game, target.c_str()), ReadLoaded);

    ASSERT_TRUE(Save(target, NewGame())) << std::strerror(errno);
    EXPECT_EQ(ReadBytes(target), NewGame());
    EXPECT_EQ(TempFolder::ListOf(deep), std::vector<std::string>{name});
}

// Leftovers of killed saves are recognised by their exact name pattern;
// nothing else in the folder is touched.
TEST_P(SaveTest, ASaveRemovesOnlyLeftoverTemporaryFiles) {
    const std::string target = Write("game.qgm", OldGame());
    for (const char* name : {".talveno-save-AbC123", ".talveno-save-zzzzzz"}) Write(name, "cut");
    const std::vector<std::string> kept = {".talveno-save-AbC12", ".talveno-save-AbC1234", ".talveno-save-AbC12!",
                                           "talveno-save-AbC123", ".talveno-save-notes"};
    for (const std::string& name : kept) Write(name, "mine");
    ASSERT_EQ(mkdir(Path(".talveno-save-folder").c_str(), 0755), 0);

    ASSERT_TRUE(Save(target, NewGame()));
    std::vector<std::string> expected = kept;
    expected.push_back(".talveno-save-folder");
    expected.push_back("game.qgm");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

// While another save is under way in the folder (it holds the folder's lock)
// a temporary file may be its own, so none is removed.
TEST_P(SaveTest, NoLeftoverIsRemovedWhileAnotherSaveIsUnderWay) {
    const std::string target = Write("game.qgm", OldGame());
    Write(".talveno-save-AbC123", "in flight");
    const int otherSave = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(otherSave, LOCK_SH), 0);
    const bool saved = Save(target, NewGame());
    close(otherSave);
    ASSERT_TRUE(saved);
    EXPECT_EQ(Names(), (std::vector<std::string>{".talveno-save-AbC123", "game.qgm"}));
}

INSTANTIATE_TEST_SUITE_P(Staging, SaveTest, ::testing::Values(StagingFile::UnnamedWhereSupported, StagingFile::Named),
                         [](const auto& info) { return StagingName(info.param); });

}  // namespace
}  // namespace talveno
