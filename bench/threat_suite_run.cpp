// Master on the threat-win suite (bench/threat_suite.txt): for each position
// Master (one Engine, one thread) chooses a move with --time milliseconds, and
// the move counts as won when the side to move still wins by threats after it
// against every defence, checked on plain cells as when the suite was made
// (src/search/reference/threat_proof_check.*). Master's time to the proof is
// the time the engine reports when its move comes with a forced win.
//
//   threat_suite_run [--suite bench/threat_suite.txt] [--time 100] [--nodes 0] [--verbose 1]
//
// With --nodes (and --time 0) Master searches a fixed number of nodes instead,
// which, unlike a time, gives the same moves under any load.
//
// Prints a markdown table per board size and in all: positions, the plies of
// the suite's wins, the share of winning first moves, how many moves came
// with a proven win and the median time to it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "search/reference/exhaustive_vcf.h"
#include "search/reference/threat_proof_check.h"
#include "search/search.h"
#include "search/search_context.h"

namespace {

using talveno::search::Engine;
using talveno::search::Limits;
using talveno::search::Result;
using talveno::search::Rule;
using talveno::search::SearchContext;
using talveno::search::Stone;
namespace test = talveno::search::test;

// A move is checked for any win, not only one as short as the suite's: a
// slower win still wins.
constexpr int kCheckPlies = 61;

struct SuitePosition {
    int size = 0;
    Rule rule = Rule::Freestyle;
    int side = 1;
    int plies = 0;
    std::vector<std::string> rows;
};

std::vector<SuitePosition> LoadSuite(const std::string& path) {
    std::vector<SuitePosition> suite;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        SuitePosition position;
        std::string rule, side, joined;
        if (!(fields >> position.size >> rule >> side >> position.plies >> joined)) continue;
        position.rule = rule == "exactly-five" ? Rule::ExactlyFive : Rule::Freestyle;
        position.side = side == "x" ? 1 : 2;
        std::istringstream rows(joined);
        std::string row;
        while (std::getline(rows, row, '/')) position.rows.push_back(row);
        if (static_cast<int>(position.rows.size()) == position.size) suite.push_back(position);
    }
    return suite;
}

struct Tally {
    int positions = 0;
    int won = 0;
    int announced = 0;
    std::vector<int> plies;
    std::vector<double> proofMs;
    std::vector<double> allMs;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string PliesText(std::vector<int> plies) {
    if (plies.empty()) return "-";
    std::sort(plies.begin(), plies.end());
    int buckets[4] = {0, 0, 0, 0};  // 9-11, 12-15, 16-19, 20-31
    for (const int p : plies) ++buckets[p <= 11 ? 0 : p <= 15 ? 1 : p <= 19 ? 2 : 3];
    char text[160];
    std::snprintf(text, sizeof text, "median %d (9-11: %d, 12-15: %d, 16-19: %d, 20-31: %d)", plies[plies.size() / 2],
                  buckets[0], buckets[1], buckets[2], buckets[3]);
    return text;
}

void PrintRow(const char* name, const Tally& tally) {
    std::printf("| %s | %d | %s | %d (%.1f %%) | %d | %.0f ms | %.0f ms |\n", name, tally.positions,
                PliesText(tally.plies).c_str(), tally.won, tally.positions ? 100.0 * tally.won / tally.positions : 0.0,
                tally.announced, Median(tally.proofMs), Median(tally.allMs));
}

}  // namespace

int main(int argc, char** argv) {
    std::string path = std::string(TALVENO_BENCH_DIR) + "/threat_suite.txt";
    uint32_t timeMs = 100;
    uint64_t nodes = 0;
    bool verbose = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--suite") == 0) path = argv[i + 1];
        if (std::strcmp(argv[i], "--time") == 0) timeMs = static_cast<uint32_t>(std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--nodes") == 0) nodes = std::strtoull(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--verbose") == 0) verbose = std::atoi(argv[i + 1]) != 0;
    }
    const std::vector<SuitePosition> suite = LoadSuite(path);
    if (suite.empty()) {
        std::fprintf(stderr, "no positions in %s\n", path.c_str());
        return 1;
    }
    Engine engine;
    auto context = std::make_unique<SearchContext>();
    context->table.Allocate(size_t{16} << 20);
    std::map<int, Tally> bySize;
    Tally all;
    int number = 0;
    for (const SuitePosition& position : suite) {
        ++number;
        engine.NewGame(position.size, position.rule);
        for (int y = 0; y < position.size; ++y) {
            for (int x = 0; x < position.size; ++x) {
                const char mark = position.rows[y][x];
                if (mark != '.') engine.Place(x, y, mark == 'x' ? Stone::Black : Stone::White);
            }
        }
        Limits limits;
        limits.timeMs = timeMs;
        limits.nodes = nodes;
        limits.seed = static_cast<uint64_t>(number);
        const Result result = engine.Think(position.side == 1 ? Stone::Black : Stone::White, limits);

        auto& board = context->board;
        board.Reset(position.size, position.rule);
        for (int y = 0; y < position.size; ++y) {
            for (int x = 0; x < position.size; ++x) {
                const char mark = position.rows[y][x];
                if (mark != '.') board.Put(board.Index(x, y), mark == 'x' ? 1 : 2);
            }
        }
        context->table.NewSearch();
        context->control.Start(0, 0, nullptr);
        test::PlainPosition plain = test::PlainFromRows(position.rows, position.rule);
        const int plies = result.x < 0 ? 0
                                       : test::ThreatWinPliesAfterMove(*context, plain, position.side, result.x,
                                                                       result.y, kCheckPlies);

        for (Tally* tally : {&bySize[position.size], &all}) {
            ++tally->positions;
            tally->plies.push_back(position.plies);
            if (plies > 0) ++tally->won;
            if (result.winIn > 0) {
                ++tally->announced;
                tally->proofMs.push_back(result.elapsedMs);
            }
            tally->allMs.push_back(result.elapsedMs);
        }
        if (verbose) {
            std::fprintf(stderr, "%3d: %dx%d %c %2d plies: (%d,%d) depth %d, %u ms, win in %d, %s\n", number,
                         position.size, position.size, position.side == 1 ? 'x' : 'o', position.plies, result.x,
                         result.y, result.depth, result.elapsedMs, result.winIn,
                         plies > 0 ? "still wins" : "LOST THE WIN");
        }
    }
    std::printf("Master at %u ms and %llu nodes a move (0: no limit) on %s\n\n", timeMs,
                static_cast<unsigned long long>(nodes), path.c_str());
    std::printf(
        "| board | positions | plies of the suite's wins | winning first moves | moves with a proven win | "
        "median time to the proof | median time per move |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const auto& [size, tally] : bySize) {
        const std::string name = std::to_string(size) + " x " + std::to_string(size);
        PrintRow(name.c_str(), tally);
    }
    PrintRow("all", all);
    return 0;
}
