// Feeds arbitrary bytes to the game-file reader through an in-memory file.
// Beyond crashes and undefined behaviour it checks what the reader promises:
// a rejected file leaves the game exactly as it was, a loaded one puts one
// stone on the board per move and survives a save and a second load.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/game.h"
#include "storage/game_file.h"

namespace {

using talveno::Game;

// Everything of Game the reader may change on success, and must not on failure.
constexpr std::size_t kStateBegin = offsetof(Game, gameSettings);
// The window ends where loadStaging begins, so whatever a rejected read leaves in the staging area
// is not held against it.
constexpr std::size_t kStateEnd = offsetof(Game, loadStaging);
constexpr std::size_t kStateSize = kStateEnd - kStateBegin;

// A raw byte view, so the memcmp calls below cover each field in the window, and any padding
// between fields, without naming them.
const unsigned char* StateOf(const Game& game) { return reinterpret_cast<const unsigned char*>(&game) + kStateBegin; }

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

// Built once per process and kept across inputs. The game is not reset between them, so after one
// input loads, the next read is checked against that loaded position instead of an empty board.
struct Harness {
    Harness() {
        game = new Game;
        InitGame(*game);
        fd = memfd_create("game.qgm", MFD_CLOEXEC);
        Require(fd >= 0, "memfd_create");
        // ReadGameFile takes a path, so the memory file is reached through its descriptor's entry
        // under /proc/self/fd.
        std::snprintf(inputPath, sizeof inputPath, "/proc/self/fd/%d", fd);
        char folder[] = "/tmp/talveno-fuzz-XXXXXX";
        Require(mkdtemp(folder) != nullptr, "mkdtemp");
        savePath = std::string(folder) + "/saved.qgm";
    }

    // Emptying the file first matters when an input is shorter than the one before: otherwise the
    // old tail would follow the new bytes.
    void Feed(const uint8_t* data, std::size_t size) {
        Require(ftruncate(fd, 0) == 0, "ftruncate");
        Require(pwrite(fd, data, size, 0) == static_cast<ssize_t>(size), "pwrite");
    }

    Game* game;
    int fd;
    char inputPath[64];
    std::string savePath;
    unsigned char before[kStateSize];
    unsigned char tablesBefore[sizeof(talveno::AnalysisTables)];
};

void CheckLoadedGame(Harness& h) {
    Game& game = *h.game;
    Require(game.moveCount >= 0 && game.moveCount <= talveno::kMaxMoves, "move count in range");
    int stones = 0;
    // Indices 0 and 13 are the frame and 1 to 12 the playing area, so the walk checks the border
    // cells as well.
    for (int column = 0; column <= 13; ++column) {
        for (int row = 0; row <= 13; ++row) {
            const int32_t cell = talveno::GetCell(game, column, row);
            const bool border = column == 0 || column == 13 || row == 0 || row == 13;
            Require(border ? cell == talveno::BorderCell : (cell == 0 || cell >= talveno::ComputerStone),
                    "board cells");
            stones += cell >= talveno::ComputerStone;
        }
    }
    Require(stones == game.moveCount, "one stone per move");

    // Called before this snapshot and again before the final compare, so both sides are taken with
    // the staged lines copied in. The snapshot can overwrite h.before because only the rejected
    // path still needs the state from before the read.
    talveno::CopyStagedMoveLines(game);
    std::memcpy(h.before, StateOf(game), kStateSize);
    Require(talveno::WriteGameFile(game, h.savePath.c_str()) == 1, "save");
    Require(talveno::ReadGameFile(game, h.savePath.c_str()) == talveno::ReadLoaded, "reload");
    talveno::CopyStagedMoveLines(game);
    Require(std::memcmp(h.before, StateOf(game), kStateSize) == 0, "reload gives the same game");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Harness harness;
    Harness& h = harness;
    h.Feed(data, size);
    std::memcpy(h.before, StateOf(*h.game), kStateSize);
    std::memcpy(h.tablesBefore, &h.game->analysisTables, sizeof h.tablesBefore);

    const int code = talveno::ReadGameFile(*h.game, h.inputPath);
    Require(code <= 0 && code >= -12, "code in range");
    if (code == talveno::ReadLoaded) {
        CheckLoadedGame(h);
    } else {
        Require(std::memcmp(h.before, StateOf(*h.game), kStateSize) == 0, "failed read keeps the game");
        Require(std::memcmp(h.tablesBefore, &h.game->analysisTables, sizeof h.tablesBefore) == 0,
                "failed read keeps the tables");
        Require(*talveno::OpenErrorMessage(code) != '\0', "every code has a message");
    }
    return 0;
}
