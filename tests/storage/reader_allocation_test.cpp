// The reader runs inside play and must not allocate: count every operator
// new while it reads a full game file.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "storage/game_file.h"
#include "game_helpers.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

// Replaces the global operator new for the whole test program; the default array form ends up here
// too. malloc(0) may return null, which operator new must not, so one byte is requested instead.
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace talveno {
namespace {

TEST(ReaderAllocationTest, ReadingAFullGameAllocatesNothing) {
    testing::TempFolder folder;
    auto saved = testing::NewGame();
    testing::PlayMoves(*saved, testing::AllCells());
    const std::string path = folder.Path("full.qgm");
    ASSERT_EQ(WriteGameFile(*saved, path.c_str()), 1);
    // A status the reader rejects, so that the error path is counted as well as the full load.
    const std::string bad = folder.Write("bad.qgm", "3\r\n0\r\n0\r\n0\r\nSTATUS=LOST\r\n");

    auto game = testing::NewGame();
    allocations = 0;
    // Games, paths and files are made before this point and the expectations come after counting
    // stops, because they may allocate themselves.
    counting = true;
    const int loaded = ReadGameFile(*game, path.c_str());
    const int rejected = ReadGameFile(*game, bad.c_str());
    CopyStagedMoveLines(*game);
    counting = false;
    EXPECT_EQ(loaded, ReadLoaded);
    EXPECT_EQ(rejected, ReadStatusError);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace talveno
