// Start-up and loading costs: InitGame (which rebuilds the catalogue) and
// reading a full 144-move game file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/moves.h"
#include "storage/game_file.h"

namespace {

using namespace talveno;

void BM_InitGame(benchmark::State& state) {
    auto game = std::make_unique<Game>();
    for (auto _ : state) {
        InitGame(*game);
        benchmark::DoNotOptimize(game.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InitGame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A full board, every cell in turn, saved once to a temporary folder.
class FullGameFile {
public:
    FullGameFile() {
        char pattern[] = "/tmp/talveno-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        folder_ = pattern;
        path_ = folder_ + "/full.qgm";
        auto game = std::make_unique<Game>();
        InitGame(*game);
        for (int column = 1; column <= kBoardSize; ++column) {
            for (int row = 1; row <= kBoardSize; ++row) {
                RecordMove(*game, column, row, StoneOfMove(*game, game->moveCount + 1));
            }
        }
        if (WriteGameFile(*game, path_.c_str()) != 1) std::abort();
    }
    ~FullGameFile() {
        unlink(path_.c_str());
        rmdir(folder_.c_str());
    }
    const char* Path() const { return path_.c_str(); }

private:
    std::string folder_;
    std::string path_;
};

void BM_ReadFullGameFile(benchmark::State& state) {
    const FullGameFile file;
    auto game = std::make_unique<Game>();
    InitGame(*game);
    for (auto _ : state) {
        if (ReadGameFile(*game, file.Path()) != ReadLoaded) {
            state.SkipWithError("the full game did not load");
            break;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadFullGameFile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
