// Gathers the threat-win suite: positions from games of a slow Master against
// a fast one (freestyle, 12 x 12 and 15 x 15, from the fixed openings of
// bench/openings_<size>.txt) where the side to move wins by a threat sequence
// (fours and open threes) of 9 to 31 plies. Each win is checked against every
// defence on plain cells (src/search/reference/threat_proof_check.*) before
// it is kept.
//
//   gather_threat_suite [--sizes 12,15] [--count 100] [--first-game 0]
//                       [--slow-nodes 100000] [--fast-nodes 10000] > bench/threat_suite.txt
//
// One position per line: size, rule, side to move (x or o), the plies of the
// checked win up to and including the five against the longest defence (the
// defender's own fours, which the attacker must block, count too), and the
// rows joined by '/'. The length comes from the first ply limit, raised two
// at a time, at which the short threat search's attack passes the check, so
// it is close to the shortest win but not proven to be it; wins of 7 plies
// or fewer that the exhaustive search by fours or the short threat search
// finds are left out. From each side of a game at most two positions are
// taken: the first where a quick proof search sees the win, and the earliest
// before it from which a search of ten times the nodes proves it; or, with
// no such earlier one, a later win at least four moves on.
//
// Node budgets rather than times make the games the same on any machine:
// the slow side searches ten times the nodes of the fast one, and the two
// swap colours on each opening.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "search/reference/proof_search.h"
#include "search/reference/exhaustive_vcf.h"
#include "search/reference/threat_proof_check.h"
#include "search/search.h"
#include "search/search_context.h"
#include "search/vct.h"

namespace {

using talveno::search::Engine;
using talveno::search::Limits;
using talveno::search::ProofOutcome;
using talveno::search::Result;
using talveno::search::Rule;
using talveno::search::SearchContext;
using talveno::search::Stone;
namespace test = talveno::search::test;

constexpr int kMinPlies = 9;
constexpr int kMaxPlies = 31;
// Nodes for the proof search that looks for a win at every position, and for
// the one that walks back from a win found to where it began (ten times as
// many: the harder positions are the point of the walk).
constexpr uint64_t kProbeNodes = 50000;
constexpr uint64_t kDeepProbeNodes = 500000;

using Opening = std::vector<std::pair<int, int>>;

std::vector<Opening> LoadOpenings(int size) {
    std::vector<Opening> openings;
    std::ifstream file(std::string(TALVENO_BENCH_DIR) + "/openings_" + std::to_string(size) + ".txt");
    std::string line;
    while (std::getline(file, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream cells(line);
        Opening opening;
        std::string cell;
        while (cells >> cell) {
            int x = -1, y = -1;
            if (std::sscanf(cell.c_str(), "%d,%d", &x, &y) == 2 && x >= 0 && y >= 0 && x < size && y < size) {
                opening.emplace_back(x, y);
            }
        }
        if (!opening.empty()) openings.push_back(opening);
    }
    return openings;
}

struct Gatherer {
    std::unique_ptr<SearchContext> context = std::make_unique<SearchContext>();
    std::set<std::string> seen;
    int kept = 0;

    Gatherer() { context->table.Allocate(size_t{16} << 20); }

    void SetUp(const std::vector<std::string>& rows) {
        const int size = static_cast<int>(rows.size());
        auto& board = context->board;
        board.Reset(size, Rule::Freestyle);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (rows[y][x] != '.') board.Put(board.Index(x, y), rows[y][x] == 'x' ? 1 : 2);
            }
        }
        context->table.NewSearch();
        context->control.Start(0, 0, nullptr);
    }

    // Does the proof search find a win for `side`, to move, within `nodes`?
    bool Proven(const std::vector<std::string>& rows, int side, uint64_t nodes) {
        SetUp(rows);
        return talveno::search::ProveThreatWin(*context, side, nodes, false).outcome == ProofOutcome::kProven;
    }

    // Keeps the position if the side to move wins by threats within the
    // suite's plies, the win stands against every defence and it is new.
    bool Consider(const std::vector<std::string>& rows, int side, uint64_t probeNodes) {
        const int size = static_cast<int>(rows.size());
        if (!Proven(rows, side, probeNodes)) return false;
        std::string joined;
        for (const std::string& row : rows) joined += (joined.empty() ? "" : "/") + row;
        const std::string key = joined + (side == 1 ? "x" : "o");
        if (seen.count(key) != 0) return false;
        test::PlainPosition plain = test::PlainFromRows(rows, Rule::Freestyle);
        if (test::ExhaustiveVcf(plain, side, 3)) return false;
        context->control.Start(0, 0, nullptr);
        if (talveno::search::SolveVct(*context, side, 3, nullptr) > 0) return false;
        const auto start = std::chrono::steady_clock::now();
        context->control.Start(0, 0, nullptr);
        int plies = test::ShortThreatWinPlies(*context, plain, side, kMaxPlies);
        if (plies == 0) plies = test::ThreatWinPlies(*context, plain, side, kMaxPlies, kDeepProbeNodes);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "%dx%d %c: %d plies, checked in %.1f s\n", size, size, side == 1 ? 'x' : 'o', plies,
                     seconds);
        if (plies < kMinPlies) return false;
        seen.insert(key);
        std::printf("%d freestyle %c %d %s\n", size, side == 1 ? 'x' : 'o', plies, joined.c_str());
        std::fflush(stdout);
        ++kept;
        return true;
    }
};

// One game of the slow Master against the fast one from an opening, looking
// at every position after it before a move is made. Where a side is first
// seen to win, the positions before its earlier moves are searched again
// with ten times the nodes, back to where the win began, and the earliest
// is kept too: a win that the quick look misses is the harder test.
void PlayGame(Gatherer& gatherer, Engine engines[2], int size, const Opening& opening, bool slowIsBlack,
              const uint64_t budgets[2], int gameNumber, int wanted) {
    std::vector<std::string> rows(size, std::string(size, '.'));
    std::vector<std::vector<std::string>> history;  // the rows before each move
    for (int i = 0; i < 2; ++i) engines[i].NewGame(size, Rule::Freestyle);
    const int firstLooked = static_cast<int>(opening.size());
    int taken[3] = {0, 0, 0};
    int lastTaken[3] = {-100, -100, -100};
    for (int move = 0; move < size * size; ++move) {
        history.push_back(rows);
        const int side = move % 2 == 0 ? 1 : 2;
        const Stone stone = side == 1 ? Stone::Black : Stone::White;
        int x, y;
        if (move < firstLooked) {
            x = opening[move].first;
            y = opening[move].second;
        } else {
            if (taken[side] < 2 && move - lastTaken[side] >= 8 && gatherer.Consider(rows, side, kProbeNodes)) {
                ++taken[side];
                int earliest = -1;
                for (int back = move - 2; back >= firstLooked && back - lastTaken[side] >= 8; back -= 2) {
                    if (!gatherer.Proven(history[back], side, kDeepProbeNodes)) break;
                    earliest = back;
                }
                lastTaken[side] = move;
                if (earliest >= 0 && gatherer.kept < wanted &&
                    gatherer.Consider(history[earliest], side, kDeepProbeNodes)) {
                    ++taken[side];
                }
                if (gatherer.kept >= wanted) return;
            }
            // Engine 0 is the slow one; it plays Black when slowIsBlack.
            const int mover = (side == 1) == slowIsBlack ? 0 : 1;
            Limits limits;
            limits.nodes = budgets[mover];
            limits.seed = static_cast<uint64_t>(gameNumber) + 1;
            const Result result = engines[mover].Think(stone, limits);
            x = result.x;
            y = result.y;
            if (x < 0) return;
            if (result.winIn == 1) return;  // a five ends the game
        }
        if (rows[y][x] != '.') return;
        rows[y][x] = side == 1 ? 'x' : 'o';
        for (int i = 0; i < 2; ++i) engines[i].Place(x, y, stone);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes = {12, 15};
    int wanted = 100;
    int firstGame = 0;
    uint64_t budgets[2] = {100000, 10000};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--sizes") == 0) {
            sizes.clear();
            std::istringstream list(argv[i + 1]);
            std::string size;
            while (std::getline(list, size, ',')) sizes.push_back(std::atoi(size.c_str()));
        }
        if (std::strcmp(argv[i], "--count") == 0) wanted = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--first-game") == 0) firstGame = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--slow-nodes") == 0) budgets[0] = std::strtoull(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--fast-nodes") == 0) budgets[1] = std::strtoull(argv[i + 1], nullptr, 10);
    }
    std::printf("# Positions from games of Master at %llu nodes a move against Master at %llu, freestyle,\n",
                static_cast<unsigned long long>(budgets[0]), static_cast<unsigned long long>(budgets[1]));
    std::printf(
        "# in which the side to move wins by threats (fours and open threes), checked against every defence.\n");
    std::printf("# size rule side plies rows: plies up to and including the five against the longest defence of\n");
    std::printf("# the checked proof (not always the shortest win); rows run top to bottom, x Black, o White.\n");
    std::fflush(stdout);
    Engine engines[2] = {Engine(size_t{4} << 20), Engine(size_t{4} << 20)};
    for (const int size : sizes) {
        const std::vector<Opening> openings = LoadOpenings(size);
        if (openings.empty()) {
            std::fprintf(stderr, "no openings for %d x %d\n", size, size);
            return 1;
        }
        Gatherer gatherer;
        for (int game = firstGame; gatherer.kept < wanted && game < firstGame + 100000; ++game) {
            const Opening& opening = openings[static_cast<size_t>(game / 2) % openings.size()];
            PlayGame(gatherer, engines, size, opening, game % 2 == 0, budgets, game, wanted);
            std::fprintf(stderr, "%d x %d: game %d done, %d kept\n", size, size, game, gatherer.kept);
        }
    }
    return 0;
}
