// Plays whole games on the 12 x 12 board and prints a table of the results:
//
//   master_match ladder [--games 200] [--time 100] [--nodes N] [--first-game 0] [--verbose]
//       Master (the player's side, through FindMasterHint) against the ladder
//       at "100 %" (the computer's side, through ChooseComputerMove, which
//       also judges every game). Each side starts half the games; game g
//       fixes the ladder's seed to g + 1 and Master's to g + 1.
//   master_match master [--games 100] [--time 10] [--time-b 100] [--opening 2]
//       Master at --time against Master at --time-b, each starting half the
//       games; the first --opening stones are random cells near the centre
//       (seeded by the game number), so that the games differ.
//
// Both print Master's slowest move against its budget, with the processor
// time it had (less than its time on the clock when it waited for a processor).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/moves.h"
#include "ladder/move_choice.h"
#include "ladder/random.h"
#include "master/master_move.h"
#include "reason/reason_words.h"
#include "search/mix.h"
#include "search/search.h"

namespace {

using talveno::search::Engine;
using talveno::search::Limits;
using talveno::search::Result;
using talveno::search::Stone;

struct Options {
    std::string mode;
    int games = 0;
    uint32_t timeMs = 100;
    uint32_t timeMsB = 100;
    uint64_t nodes = 0;
    int opening = 2;
    int firstGame = 0;
    bool verbose = false;
};

struct Tally {
    int games = 0, wins = 0, draws = 0, losses = 0;
    void Add(int outcome) {
        ++games;
        if (outcome > 0) ++wins;
        if (outcome == 0) ++draws;
        if (outcome < 0) ++losses;
    }
    double Points() const { return wins + 0.5 * draws; }
};

// The processor time of the calling thread, which the search runs on: a
// move past its budget by the clock but not by this was waiting for a
// processor, not searching.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct MoveTimes {
    uint32_t budgetMs = 0;
    uint32_t slowestMs = 0;
    double slowestProcessorMs = 0;  // of the slowest move
    double mostProcessorMs = 0;     // of any move
    uint64_t totalMs = 0;
    uint64_t moves = 0;
    uint64_t depthSum = 0;
    uint64_t late = 0;           // past the budget plus 10 ms by the clock
    uint64_t lateSearching = 0;  // of them, past it by the processor time too
    void Add(const Result& result, double processorMs) {
        if (result.elapsedMs >= slowestMs) {
            slowestMs = result.elapsedMs;
            slowestProcessorMs = processorMs;
        }
        mostProcessorMs = std::max(mostProcessorMs, processorMs);
        totalMs += result.elapsedMs;
        depthSum += static_cast<uint64_t>(result.depth);
        ++moves;
        if (budgetMs > 0 && result.elapsedMs > budgetMs + 10) {
            ++late;
            if (processorMs > budgetMs + 10) ++lateSearching;
        }
    }
    void Print(const char* who) const {
        std::printf(
            "%s: %llu moves, mean %.1f ms, slowest %u ms (processor time %.1f ms), most processor time "
            "%.1f ms, mean depth %.1f",
            who, static_cast<unsigned long long>(moves), moves ? static_cast<double>(totalMs) / moves : 0.0, slowestMs,
            slowestProcessorMs, mostProcessorMs, moves ? static_cast<double>(depthSum) / moves : 0.0);
        if (budgetMs > 0) {
            std::printf("; past %u ms: %llu (%llu of them by the processor time)", budgetMs + 10,
                        static_cast<unsigned long long>(late), static_cast<unsigned long long>(lateSearching));
        }
        std::printf("\n");
    }
};

void PrintRow(const char* name, const Tally& tally) {
    std::printf("%-22s %6d %6d %6d %7d %8.1f %%\n", name, tally.games, tally.wins, tally.draws, tally.losses,
                tally.games == 0 ? 0.0 : 100.0 * tally.Points() / tally.games);
}

void PrintHeader(const char* title) {
    std::printf("%s\n", title);
    std::printf("%-22s %6s %6s %6s %7s %10s\n", "", "games", "wins", "draws", "losses", "points");
}

// +1 Master wins, 0 a draw, -1 the ladder wins.
int PlayAgainstLadder(talveno::Game& game, Engine& engine, bool masterFirst, int gameNumber, const Options& options,
                      MoveTimes& times) {
    using namespace talveno;
    InitGame(game);
    SetLevel(game, 5);
    SetFirstMove(game, masterFirst ? 1 : 0);
    ClearGame(game);
    FixRandomSeed(static_cast<uint32_t>(gameNumber + 1));
    Limits limits;
    limits.timeMs = options.nodes == 0 ? options.timeMs : 0;
    limits.nodes = options.nodes;
    limits.seed = static_cast<uint64_t>(gameNumber + 1);
    for (;;) {
        if (IsPlayerToMove(game)) {
            MasterHint hint;
            const double before = ThreadMilliseconds();
            if (!FindMasterHint(game, engine, limits, hint)) return 0;
            times.Add(Result{0, 0, hint.info.depth, 0, 0, 0, hint.info.elapsedMs, {}}, ThreadMilliseconds() - before);
            if (GetCell(game, hint.column, hint.row) >= BorderCell) {
                std::fprintf(stderr, "game %d: Master chose an occupied cell\n", gameNumber);
                std::exit(1);
            }
            RecordMove(game, hint.column, hint.row, PlayerStone);
            if (options.verbose) {
                char reason[reason::kCapacity];
                reason::ReasonText(hint.reason, reason);
                std::printf("  P %c%d %s\n", 'A' + hint.column - 1, hint.row, reason);
            }
        }
        ChooseComputerMove(game);
        switch (game.gameSettings.status) {
            case PlayerWin:
                return 1;
            case ComputerWin:
                return -1;
            case NoWinner:
                return 0;
            case InProgress:
                break;
        }
        RecordMove(game, game.computerMove.column, game.computerMove.row, ComputerStone);
        if (options.verbose) {
            std::printf("  C %c%d %s\n", 'A' + game.computerMove.column - 1, game.computerMove.row,
                        game.computerMove.reason);
        }
        if (game.moveCount == kMaxMoves) return 0;
    }
}

void RunLadder(const Options& options) {
    auto game = std::make_unique<talveno::Game>();
    Engine engine;
    Tally first, second;
    MoveTimes times;
    times.budgetMs = options.nodes == 0 ? options.timeMs : 0;
    for (int g = options.firstGame; g < options.firstGame + options.games; ++g) {
        const bool masterFirst = g % 2 == 0;
        const int outcome = PlayAgainstLadder(*game, engine, masterFirst, g, options, times);
        (masterFirst ? first : second).Add(outcome);
        if (options.verbose || outcome <= 0) {
            std::printf("game %d (%s first): %s in %d moves\n", g, masterFirst ? "Master" : "ladder",
                        outcome > 0    ? "Master wins"
                        : outcome == 0 ? "draw"
                                       : "LADDER WINS",
                        game->moveCount);
        }
        std::fflush(stdout);
    }
    Tally total = first;
    total.games += second.games;
    total.wins += second.wins;
    total.draws += second.draws;
    total.losses += second.losses;
    char title[128];
    if (options.nodes != 0) {
        std::snprintf(title, sizeof title, "Master (%llu nodes) against the ladder at \"100 %%\", 12 x 12",
                      static_cast<unsigned long long>(options.nodes));
    } else {
        std::snprintf(title, sizeof title, "Master (%u ms) against the ladder at \"100 %%\", 12 x 12", options.timeMs);
    }
    PrintHeader(title);
    PrintRow("Master starts", first);
    PrintRow("ladder starts", second);
    PrintRow("all games", total);
    times.Print("Master");
}

// A plain board for judging Master's own games: five or more in a row wins.
struct PlainBoard {
    int cells[12][12] = {};
    bool MakesFive(int x, int y) const {
        constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
        const int stone = cells[x][y];
        for (const auto& step : kSteps) {
            int length = 1;
            for (int sign : {-1, 1}) {
                int cx = x + sign * step[0], cy = y + sign * step[1];
                while (cx >= 0 && cy >= 0 && cx < 12 && cy < 12 && cells[cx][cy] == stone) {
                    ++length;
                    cx += sign * step[0];
                    cy += sign * step[1];
                }
            }
            if (length >= 5) return true;
        }
        return false;
    }
};

using talveno::search::Mix;

// +1 the engine at --time wins, -1 the engine at --time-b wins, 0 a draw.
int PlayMasterGame(Engine& engineA, Engine& engineB, bool aFirst, int gameNumber, const Options& options,
                   MoveTimes& timesA, MoveTimes& timesB) {
    PlainBoard board;
    engineA.NewGame(12, talveno::search::Rule::Freestyle);
    engineB.NewGame(12, talveno::search::Rule::Freestyle);
    uint64_t random = static_cast<uint64_t>(gameNumber) * 7919 + 1;
    for (int move = 0; move < 144; ++move) {
        const bool aToMove = (move % 2 == 0) == aFirst;
        const Stone stone = move % 2 == 0 ? Stone::Black : Stone::White;
        int x = -1, y = -1;
        if (move < options.opening) {
            do {
                random = Mix(random);
                x = 4 + static_cast<int>(random % 4);
                y = 4 + static_cast<int>((random >> 8) % 4);
            } while (board.cells[x][y] != 0);
        } else {
            Limits limits;
            limits.timeMs = aToMove ? options.timeMs : options.timeMsB;
            limits.seed = static_cast<uint64_t>(gameNumber + 1);
            const double before = ThreadMilliseconds();
            const Result result = (aToMove ? engineA : engineB).Think(stone, limits);
            (aToMove ? timesA : timesB).Add(result, ThreadMilliseconds() - before);
            x = result.x;
            y = result.y;
            if (x < 0 || board.cells[x][y] != 0) {
                std::fprintf(stderr, "game %d: no legal move chosen\n", gameNumber);
                std::exit(1);
            }
        }
        board.cells[x][y] = stone == Stone::Black ? 1 : 2;
        engineA.Place(x, y, stone);
        engineB.Place(x, y, stone);
        if (board.MakesFive(x, y)) return aToMove ? 1 : -1;
    }
    return 0;
}

void RunMaster(const Options& options) {
    Engine engineA, engineB;
    Tally first, second;
    MoveTimes timesA, timesB;
    timesA.budgetMs = options.timeMs;
    timesB.budgetMs = options.timeMsB;
    for (int g = 0; g < options.games; ++g) {
        const bool aFirst = g % 2 == 0;
        const int outcome = PlayMasterGame(engineA, engineB, aFirst, g, options, timesA, timesB);
        (aFirst ? first : second).Add(outcome);
        if (options.verbose) std::printf("game %d: %d\n", g, outcome);
    }
    Tally total = first;
    total.games += second.games;
    total.wins += second.wins;
    total.draws += second.draws;
    total.losses += second.losses;
    char title[128];
    std::snprintf(title, sizeof title, "Master %u ms against Master %u ms, 12 x 12, %d random opening stones",
                  options.timeMs, options.timeMsB, options.opening);
    PrintHeader(title);
    char row[64];
    std::snprintf(row, sizeof row, "%u ms starts", options.timeMs);
    PrintRow(row, first);
    std::snprintf(row, sizeof row, "%u ms starts", options.timeMsB);
    PrintRow(row, second);
    std::snprintf(row, sizeof row, "all (for %u ms)", options.timeMs);
    PrintRow(row, total);
    for (const auto& [ms, times] : {std::pair{options.timeMs, &timesA}, std::pair{options.timeMsB, &timesB}}) {
        char who[32];
        std::snprintf(who, sizeof who, "Master %u ms", ms);
        times->Print(who);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (argc < 2 || (std::strcmp(argv[1], "ladder") != 0 && std::strcmp(argv[1], "master") != 0)) {
        std::fprintf(stderr,
                     "usage: %s ladder|master [--games N] [--time MS] [--time-b MS] [--nodes N] "
                     "[--opening N] [--first-game G] [--verbose]\n",
                     argv[0]);
        return 2;
    }
    options.mode = argv[1];
    const bool ladder = options.mode == "ladder";
    options.games = ladder ? 200 : 100;
    options.timeMs = ladder ? 100 : 10;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "0";
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg == "--games")
            options.games = std::atoi(value);
        else if (arg == "--time")
            options.timeMs = static_cast<uint32_t>(std::atoi(value));
        else if (arg == "--time-b")
            options.timeMsB = static_cast<uint32_t>(std::atoi(value));
        else if (arg == "--nodes")
            options.nodes = std::strtoull(value, nullptr, 10);
        else if (arg == "--opening")
            options.opening = std::atoi(value);
        else if (arg == "--first-game")
            options.firstGame = std::atoi(value);
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
        ++i;
    }
    if (ladder) {
        RunLadder(options);
    } else {
        RunMaster(options);
    }
    return 0;
}
