// Master's speed: the depth reached and the nodes searched per second with a
// budget of --time milliseconds (default 100), on an opening, a middle game
// and a crowded position of each board size (12, 15 and 20, freestyle), each
// searched --runs times (default 10) for each side. Printed as a markdown
// table; the last column counts moves that took longer than the budget plus
// 10 ms, measured around Think on the wall clock. The 15 x 15 and 20 x 20
// positions come from Master's games against itself at a few thousand nodes a
// move; they are fixed here so that a "before" and an "after" compare.
//
// With --threads N the engine searches on N threads (the nodes of all of them
// counted); --nodes N searches to N nodes instead of against the clock.
// --depth N searches every move to depth N with no clock, so that the mean
// ms is the time to that depth (with --threads, the threads' speed-up).
// --list 1 also prints every search's move, score, depth and nodes after the
// table: at a fixed node count two builds that search alike print the same.
// --play 1 plays each position on instead of searching it again, as the
// brain and the window play a game: each search's move is placed and the
// other side searches next, the table kept between the moves (a five starts
// the position again). Each position of that game is searched first by a
// second engine with a new table, the "cold" columns, so that the two
// compare on the same positions.
//
//   master_speed [--time 100] [--runs 10] [--threads 1] [--nodes 0] [--depth 0] [--list 0] [--play 0]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "search/five.h"
#include "search/search.h"

namespace {

using talveno::search::Engine;
using talveno::search::Limits;
using talveno::search::Result;
using talveno::search::Rule;
using talveno::search::Stone;

struct Position {
    int size;
    const char* name;
    std::vector<std::string> rows;  // 'x' Black, 'o' White, first row on top
};

const Position kPositions[] = {
    {12,
     "opening (4 stones)",
     {"............", "............", "............", "............", ".....x......", "......o.....", ".....xo.....",
      "............", "............", "............", "............", "............"}},
    {12,
     "middle game (24 stones)",
     {"............", "............", "............", "............", "............", ".....o...x..", "...ox.xoo...",
      "..xx.xoox...", "...xo.ox....", "....xoo.....", "....xoo.....", "......x....."}},
    {12,
     "crowded (60 stones)",
     {"o...o..o....", ".x..xoxxxo..", "..xo.x.o....", "..oxxoo.ox..", "..oxxoxx..o.", "..oxooxo....", "oxxxxox..o..",
      "xx.o.xooxx..", "ox..o.xxo...", ".o.....o....", ".....x......", "....o......."}},
    {15,
     "opening (4 stones)",
     {"...............", "...............", "...............", "...............", "...............", "........o......",
      ".........o.....", "........x......", "......x........", "...............", "...............", "...............",
      "...............", "...............", "..............."}},
    {15,
     "middle game (26 stones)",
     {"...............", "...............", "...............", "...............", ".......x.......", ".....xo.o......",
      "......xoxo.....", ".....oxoxox....", "...oxxx..xo....", "......oxo......", "........x......", ".......o.o.....",
      "...............", "...............", "..............."}},
    {15,
     "crowded (60 stones)",
     {"...............", "...............", "...............", "...............", ".o...o.x.......", "..x..xo.ox.o...",
      "..oxo.xoxo.....", "...xxoxoxox....", "...oxxxoxxo....", ".ox.x.oxo......", "...oxoo.x.xo...", "....ox.o.ox....",
      "...xoxooox.....", "......x..xo....", "..............."}},
    {20,
     "opening (4 stones)",
     {"....................", "....................", "....................", "....................",
      "....................", "....................", "....................", "....................",
      "....................", "........xxo.........", "...........o........", "....................",
      "....................", "....................", "....................", "....................",
      "....................", "....................", "....................", "...................."}},
    {20,
     "middle game (32 stones)",
     {"....................", "....................", "....................", "....................",
      "....................", "....................", "...........o........", "..........x.........",
      "........oxox........", "......oxxxo.........", "....ox.oxo.oxo......", "..oxxxxoxox.........",
      "..........o.........", ".....o.xo...........", "....................", "....................",
      "....................", "....................", "....................", "...................."}},
    {20,
     "crowded (60 stones)",
     {"....................", "....................", "....................", "....................",
      "....................", "...o................", "....x...xo.o........", ".....o....x.........",
      "..xxox..oxox........", "...xoooxxxo.........", "...ooxxoxo.oxo......", ".xoxxxxoxox.........",
      ".o.xxox...o.........", "xoxo.o.xo...........", ".o....o.............", ".o..................",
      ".x..................", "....................", "....................", "...................."}},
};

}  // namespace

int main(int argc, char** argv) {
    uint32_t timeMs = 100;
    int runs = 10;
    int threads = 1;
    uint64_t nodeLimit = 0;
    int depthLimit = 0;
    bool list = false;
    bool play = false;
    std::string searches;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--time") == 0) timeMs = static_cast<uint32_t>(std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--threads") == 0) threads = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--nodes") == 0) nodeLimit = std::strtoull(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--depth") == 0) depthLimit = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--list") == 0) list = std::atoi(argv[i + 1]) != 0;
        if (std::strcmp(argv[i], "--play") == 0) play = std::atoi(argv[i + 1]) != 0;
    }
    Engine engine;
    engine.SetThreads(threads);
    engine.KeepTable(play);
    Engine cold;
    if (play) cold.SetThreads(threads);
    if (nodeLimit > 0) {
        std::printf("Master, %llu nodes a move, %d runs a side, freestyle, one thread\n\n",
                    static_cast<unsigned long long>(nodeLimit), runs);
    } else if (depthLimit > 0) {
        std::printf("Master, to depth %d, %d runs a side, freestyle, %d thread%s\n\n", depthLimit, runs,
                    engine.Threads(), engine.Threads() == 1 ? "" : "s");
    } else {
        std::printf("Master, %u ms a move, %d runs a side, freestyle, %d thread%s\n\n", timeMs, runs,
                    engine.Threads(), engine.Threads() == 1 ? "" : "s");
    }
    if (play) {
        std::printf("Each position played on with the table kept; cold: the same positions with a new table\n\n");
        std::printf("| board | position | mean depth | cold | min depth | cold | knodes/s | cold | mean ms | late |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    } else {
        std::printf("| board | position | mean depth | min depth | max depth | knodes/s | mean ms | max ms | late |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|\n");
    }
    for (const Position& position : kPositions) {
        // The position afresh on both engines; returns the side to move,
        // Black when both have as many stones.
        const auto setUp = [&engine, &cold, &position] {
            engine.ClearHash();
            int balance = 0;
            for (Engine* each : {&engine, &cold}) {
                each->NewGame(position.size, Rule::Freestyle);
                balance = 0;
                for (int y = 0; y < position.size; ++y) {
                    for (int x = 0; x < position.size; ++x) {
                        const char mark = position.rows[y][x];
                        if (mark != '.') each->Place(x, y, mark == 'x' ? Stone::Black : Stone::White);
                        balance += mark == 'x' ? 1 : mark == 'o' ? -1 : 0;
                    }
                }
            }
            return balance == 0 ? Stone::Black : Stone::White;
        };
        Stone mover = setUp();
        uint64_t coldNodes = 0;
        double coldSeconds = 0;
        int coldDepthSum = 0;
        int coldMinDepth = 1000;
        uint64_t nodes = 0;
        double seconds = 0;
        int depthSum = 0;
        int minDepth = 1000;
        int maxDepth = 0;
        double maxMs = 0;
        int late = 0;
        for (int run = 0; run < runs; ++run) {
            for (const Stone asked : {Stone::Black, Stone::White}) {
                const Stone side = play ? mover : asked;
                Limits limits;
                limits.timeMs = nodeLimit > 0 || depthLimit > 0 ? 0 : timeMs;
                limits.nodes = nodeLimit;
                limits.depth = depthLimit;
                limits.seed = static_cast<uint64_t>(run) + 1;
                if (play) {
                    const auto coldStart = std::chrono::steady_clock::now();
                    const Result coldResult = cold.Think(side, limits);
                    coldSeconds +=
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - coldStart).count();
                    coldNodes += coldResult.nodes;
                    coldDepthSum += coldResult.depth;
                    coldMinDepth = std::min(coldMinDepth, coldResult.depth);
                }
                const auto start = std::chrono::steady_clock::now();
                const Result result = engine.Think(side, limits);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                nodes += result.nodes;
                seconds += ms / 1000.0;
                depthSum += result.depth;
                minDepth = std::min(minDepth, result.depth);
                maxDepth = std::max(maxDepth, result.depth);
                maxMs = std::max(maxMs, ms);
                if (depthLimit == 0 && ms > timeMs + 10.0) ++late;
                if (play) {
                    mover = side == Stone::Black ? Stone::White : Stone::Black;
                    const bool placed = result.x >= 0 && engine.Place(result.x, result.y, side) &&
                                        cold.Place(result.x, result.y, side);
                    if (!placed || talveno::search::HasFive(engine)) mover = setUp();
                }
                if (list) {
                    char line[160];
                    std::snprintf(line, sizeof line, "%d %s %s run %d: (%d, %d) score %d depth %d nodes %llu\n",
                                  position.size, position.name, side == Stone::Black ? "x" : "o", run, result.x,
                                  result.y, result.score, result.depth, static_cast<unsigned long long>(result.nodes));
                    searches += line;
                }
            }
        }
        const int moves = 2 * runs;
        if (play) {
            std::printf("| %d x %d | %s | %.1f | %.1f | %d | %d | %.0f | %.0f | %.1f | %d |\n", position.size,
                        position.size, position.name, static_cast<double>(depthSum) / moves,
                        static_cast<double>(coldDepthSum) / moves, minDepth, coldMinDepth,
                        nodes / seconds / 1000.0, coldNodes / coldSeconds / 1000.0, seconds * 1000.0 / moves, late);
            continue;
        }
        std::printf("| %d x %d | %s | %.1f | %d | %d | %.0f | %.1f | %.1f | %d |\n", position.size, position.size,
                    position.name, static_cast<double>(depthSum) / moves, minDepth, maxDepth, nodes / seconds / 1000.0,
                    seconds * 1000.0 / moves, maxMs, late);
    }
    if (list) std::printf("\n%s", searches.c_str());
    return 0;
}
