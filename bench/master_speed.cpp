// Master's speed on 12 x 12 positions: the nodes searched per second, the
// depth reached and the time taken per move, with a budget of --time
// milliseconds (default 100), each position searched --runs times (default
// 20) for each side. The last column counts moves that took longer than the
// budget plus 10 ms, measured around Think on the wall clock.
//
//   master_speed [--time 100] [--runs 20]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "search/search.h"

namespace {

using talveno::search::Engine;
using talveno::search::Limits;
using talveno::search::Result;
using talveno::search::Rule;
using talveno::search::Stone;

struct Position {
    const char* name;
    std::vector<std::string> rows;  // 'x' Black, 'o' White, first row on top
};

const Position kPositions[] = {
    {"opening (4 stones)",
     {"............", "............", "............", "............", ".....x......", "......o.....", ".....xo.....",
      "............", "............", "............", "............", "............"}},
    {"middle game (24 stones)",
     {"............", "............", "............", "............", "............", ".....o...x..", "...ox.xoo...",
      "..xx.xoox...", "...xo.ox....", "....xoo.....", "....xoo.....", "......x....."}},
    {"crowded (60 stones)",
     {"o...o..o....", ".x..xoxxxo..", "..xo.x.o....", "..oxxoo.ox..", "..oxxoxx..o.", "..oxooxo....", "oxxxxox..o..",
      "xx.o.xooxx..", "ox..o.xxo...", ".o.....o....", ".....x......", "....o......."}},
};

}  // namespace

int main(int argc, char** argv) {
    uint32_t timeMs = 100;
    int runs = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--time") == 0) timeMs = static_cast<uint32_t>(std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
    }
    std::printf("Master, %u ms a move, %d runs a side, 12 x 12 freestyle\n", timeMs, runs);
    std::printf("%-24s %10s %9s %9s %9s %9s %6s\n", "position", "knodes/s", "depth", "min depth", "mean ms", "max ms",
                "late");
    Engine engine;
    for (const Position& position : kPositions) {
        engine.NewGame(12, Rule::Freestyle);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const char mark = position.rows[y][x];
                if (mark != '.') engine.Place(x, y, mark == 'x' ? Stone::Black : Stone::White);
            }
        }
        uint64_t nodes = 0;
        double seconds = 0;
        int depthSum = 0;
        int minDepth = 1000;
        double maxMs = 0;
        int late = 0;
        for (int run = 0; run < runs; ++run) {
            for (const Stone side : {Stone::Black, Stone::White}) {
                Limits limits;
                limits.timeMs = timeMs;
                limits.seed = static_cast<uint64_t>(run) + 1;
                const auto start = std::chrono::steady_clock::now();
                const Result result = engine.Think(side, limits);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                nodes += result.nodes;
                seconds += ms / 1000.0;
                depthSum += result.depth;
                minDepth = std::min(minDepth, result.depth);
                maxMs = std::max(maxMs, ms);
                if (ms > timeMs + 10.0) ++late;
            }
        }
        const int moves = 2 * runs;
        std::printf("%-24s %10.0f %9.1f %9d %9.1f %9.1f %6d\n", position.name, nodes / seconds / 1000.0,
                    static_cast<double>(depthSum) / moves, minDepth, seconds * 1000.0 / moves, maxMs, late);
    }
    return 0;
}
