// Gathers the tactics suite: positions from Master's own games (against the
// ladder and against itself, 12 x 12) where the side to move wins by
// continuous fours, each checked by the exhaustive search before it is kept.
//
//   gather_vcf_suite [--count 120] [--min-fours 2] [--first-game 0] > tests/search/data/vcf_suite.txt
//
// One position per line: size, rule, side to move (x or o), the number of
// fours the win needs at most, and the rows joined by '/'. From each game
// the first such position of each side is taken, when the win needs at
// least --min-fours fours.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "search/mix.h"
#include "search/reference/exhaustive_vcf.h"
#include "search/search.h"
#include "search/search_context.h"
#include "search/vcf.h"

namespace {

using talveno::search::Engine;
using talveno::search::Limits;
using talveno::search::Result;
using talveno::search::Rule;
using talveno::search::SearchContext;
using talveno::search::Stone;
namespace test = talveno::search::test;

constexpr int kSize = 12;

struct Gatherer {
    std::unique_ptr<SearchContext> context = std::make_unique<SearchContext>();
    std::set<std::string> seen;
    int wanted = 120;
    int minFours = 2;
    int firstGame = 0;
    int kept = 0;

    Gatherer() { context->table.Allocate(size_t{16} << 20); }

    // Keeps the position if the side to move wins by fours and it is new.
    bool Consider(const std::vector<std::string>& rows, int side) {
        auto& board = context->board;
        board.Reset(kSize, Rule::Freestyle);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (rows[y][x] != '.') board.Put(board.Index(x, y), rows[y][x] == 'x' ? 1 : 2);
            }
        }
        context->table.NewSearch();
        context->control.Start(0, 0, nullptr);
        const int length = talveno::search::SolveVcf(*context, side, talveno::search::kMaxVcfDepth, nullptr);
        if (length < minFours + 1) return false;
        std::string joined;
        for (const std::string& row : rows) joined += (joined.empty() ? "" : "/") + row;
        const std::string key = joined + (side == 1 ? "x" : "o");
        if (!seen.insert(key).second) return false;
        test::PlainPosition plain = test::PlainFromRows(rows, Rule::Freestyle);
        const int fours = length - 1;
        if (!test::ExhaustiveVcf(plain, side, fours)) {
            std::fprintf(stderr, "exhaustive search refutes a win: %s\n", key.c_str());
            std::exit(1);
        }
        std::printf("%d freestyle %c %d %s\n", kSize, side == 1 ? 'x' : 'o', fours, joined.c_str());
        std::fflush(stdout);
        ++kept;
        return true;
    }
};

using talveno::search::Mix;

// One game of Master against itself with different budgets and a random
// opening, looking at every position before a move.
void PlayGame(Gatherer& gatherer, int gameNumber) {
    Engine first(size_t{4} << 20), second(size_t{4} << 20);
    first.NewGame(kSize, Rule::Freestyle);
    second.NewGame(kSize, Rule::Freestyle);
    std::vector<std::string> rows(kSize, std::string(kSize, '.'));
    uint64_t random = Mix(static_cast<uint64_t>(gameNumber) + 11);
    bool taken[3] = {false, false, false};
    const uint64_t budgets[2] = {1000 + (random % 8) * 1500, 1000 + ((random >> 8) % 8) * 1500};
    for (int move = 0; move < kSize * kSize; ++move) {
        const int side = move % 2 == 0 ? 1 : 2;
        const Stone stone = side == 1 ? Stone::Black : Stone::White;
        if (!taken[side] && move >= 6 && gatherer.Consider(rows, side)) taken[side] = true;
        if (gatherer.kept >= gatherer.wanted) return;
        int x, y;
        if (move < 4) {
            do {
                random = Mix(random);
                x = 3 + static_cast<int>(random % 6);
                y = 3 + static_cast<int>((random >> 8) % 6);
            } while (rows[y][x] != '.');
        } else {
            Limits limits;
            limits.nodes = budgets[side - 1];
            limits.seed = static_cast<uint64_t>(gameNumber) + 1;
            const Result result = (side == 1 ? first : second).Think(stone, limits);
            x = result.x;
            y = result.y;
            if (x < 0) return;
            if (result.winIn == 1) return;  // a five ends the game
        }
        rows[y][x] = side == 1 ? 'x' : 'o';
        first.Place(x, y, stone);
        second.Place(x, y, stone);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Gatherer gatherer;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--count") == 0) gatherer.wanted = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--min-fours") == 0) gatherer.minFours = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--first-game") == 0) gatherer.firstGame = std::atoi(argv[i + 1]);
    }
    std::printf("# Positions from Master's own games in which the side to move wins by continuous fours.\n");
    std::printf("# size rule side fours rows: fours is the most fours the win needs; rows run top to bottom.\n");
    for (int game = gatherer.firstGame; gatherer.kept < gatherer.wanted && game < gatherer.firstGame + 100000; ++game) {
        PlayGame(gatherer, game);
    }
    return 0;
}
