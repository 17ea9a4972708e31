// Measures the game review on whole games:
//
//   review_measure play --out games.txt [--games 50] [--weak 20000] [--strong 300000] [--ladder 25]
//                       [--times 20,50,100,200] [--first 0]
//       Plays Master at --weak nodes against Master at --strong nodes (each
//       starting half the games, two random opening stones near the centre;
//       with --times, at every pair of those milliseconds a move in turn;
//       --first numbers the games, so that runs side by side differ),
//       then --ladder games of the ladder at "100 %" against Master at --weak
//       nodes, and writes one game a line: "master|ladder <first mover is the
//       player: 0/1> <cells...>". In the ladder games Master is the player.
//   review_measure check --in games.txt [--nodes 100000] [--verify 2000000] [--workers 1] [--game G]
//       Reviews every game (or only game G, from 1) at --nodes per position on --workers engines and counts:
//       - lost games in which the loser made no mistake (should be none);
//       - moves called a mistake although their side kept a proven win to the
//         end of the game (should be none);
//       - mistakes whose better move, played instead, still leaves the other
//         side a forced win by a search of --verify nodes (should be at most
//         one in ten);
//       - the score drop of the moves Master would have played itself, the
//         noise the inaccuracy threshold has to stay above;
//       - moves whose class does not follow from the verdicts around them,
//         and positions given two verdicts (should be none);
//       - how the review came to its verdicts (proofs carried, searched again);
//       - winning lines that do not replay to the winner's five (should be none).
//   review_measure time --in games.txt [--moves 40] [--time 200] [--workers 1]
//       Times the review of the first game with at least --moves moves, cut
//       to --moves, at --time milliseconds a position.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/moves.h"
#include "ladder/move_choice.h"
#include "ladder/random.h"
#include "master/master_move.h"
#include "review/game_review.h"
#include "review/review_workers.h"
#include "search/five.h"
#include "search/mix.h"
#include "search/search.h"

namespace {

using talveno::search::Engine;
using talveno::search::Limits;
using talveno::search::Result;
using talveno::search::Stone;
namespace review = talveno::review;

struct Options {
    std::string mode, in, out;
    int games = 50, ladderGames = 25, moves = 40, first = 0;
    int game = 0;  // check: only this game of the file (from 1), 0 for all
    uint64_t weak = 20000, strong = 300000, nodes = 100000, verify = 2000000;
    uint32_t timeMs = 200;
    int workers = 1;
    std::vector<uint32_t> times;  // --times: Master's times a move in play, in place of --weak and --strong
};

struct PlayedGame {
    std::string kind;
    bool playerFirst = true;
    std::vector<std::pair<int, int>> cells;  // column, row 1..12
};

using talveno::search::Mix;

// The weak side is the "player" when it moves first in even games.
PlayedGame PlayMasterGame(Engine& engine, int gameNumber, const Options& options) {
    PlayedGame game;
    game.kind = "master";
    const bool weakFirst = gameNumber % 2 == 0;
    game.playerFirst = weakFirst;
    engine.NewGame(12, talveno::search::Rule::Freestyle);
    uint64_t random = static_cast<uint64_t>(gameNumber) * 7919 + 1;
    for (int move = 0; move < 144; ++move) {
        const Stone stone = move % 2 == 0 ? Stone::Black : Stone::White;
        const bool weakToMove = (move % 2 == 0) == weakFirst;
        int x = -1, y = -1;
        if (move < 2) {
            do {
                random = Mix(random);
                x = 4 + static_cast<int>(random % 4);
                y = 4 + static_cast<int>((random >> 8) % 4);
            } while (engine.At(x, y) != Stone::Empty);
        } else {
            Limits limits;
            limits.nodes = weakToMove ? options.weak : options.strong;
            if (!options.times.empty()) {
                // Every pair of times in turn, the first for the "player".
                const size_t count = options.times.size();
                const size_t pair = static_cast<size_t>(gameNumber);
                limits.nodes = 0;
                limits.timeMs = weakToMove ? options.times[pair % count] : options.times[(pair / count) % count];
            }
            limits.seed = static_cast<uint64_t>(gameNumber + 1);
            const Result result = engine.Think(stone, limits);
            x = result.x;
            y = result.y;
            if (x < 0) break;
        }
        engine.Place(x, y, stone);
        game.cells.emplace_back(x + 1, y + 1);
        if (talveno::search::HasFive(engine)) break;
    }
    return game;
}

// Master is the player, the ladder the computer, as in master_match.
PlayedGame PlayLadderGame(talveno::Game& game, Engine& engine, int gameNumber, const Options& options) {
    using namespace talveno;
    PlayedGame played;
    played.kind = "ladder";
    const bool masterFirst = gameNumber % 2 == 0;
    played.playerFirst = masterFirst;
    InitGame(game);
    SetLevel(game, 5);
    SetFirstMove(game, masterFirst ? 1 : 0);
    ClearGame(game);
    FixRandomSeed(static_cast<uint32_t>(gameNumber + 1));
    Limits limits;
    limits.nodes = options.weak;
    limits.seed = static_cast<uint64_t>(gameNumber + 1);
    for (;;) {
        if (IsPlayerToMove(game)) {
            MasterHint hint;
            if (!FindMasterHint(game, engine, limits, hint)) break;
            RecordMove(game, hint.column, hint.row, PlayerStone);
            played.cells.emplace_back(hint.column, hint.row);
        }
        ChooseComputerMove(game);
        if (game.gameSettings.status != InProgress) break;
        RecordMove(game, game.computerMove.column, game.computerMove.row, ComputerStone);
        played.cells.emplace_back(game.computerMove.column, game.computerMove.row);
        if (game.moveCount == kMaxMoves) break;
    }
    return played;
}

void Play(const Options& options) {
    std::ofstream out(options.out);
    auto engine = std::make_unique<Engine>();
    auto game = std::make_unique<talveno::Game>();
    const auto write = [&out](const PlayedGame& played) {
        out << played.kind << ' ' << (played.playerFirst ? 1 : 0);
        for (const auto& [column, row] : played.cells) out << ' ' << static_cast<char>('A' + column - 1) << row;
        out << '\n';
        out.flush();
    };
    for (int g = options.first; g < options.first + options.games; ++g) {
        write(PlayMasterGame(*engine, g, options));
        std::fprintf(stderr, "master game %d\n", g + 1);
    }
    for (int g = 0; g < options.ladderGames; ++g) {
        write(PlayLadderGame(*game, *engine, g, options));
        std::fprintf(stderr, "ladder game %d\n", g + 1);
    }
}

std::vector<PlayedGame> ReadGames(const std::string& path) {
    std::vector<PlayedGame> games;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        PlayedGame game;
        int first = 0;
        words >> game.kind >> first;
        game.playerFirst = first == 1;
        std::string cell;
        while (words >> cell) game.cells.emplace_back(cell[0] - 'A' + 1, std::atoi(cell.c_str() + 1));
        if (!game.cells.empty()) games.push_back(game);
    }
    return games;
}

review::GameMoves MovesOf(const PlayedGame& game, int count) {
    review::GameMoves moves;
    moves.count = std::min<int>(count, static_cast<int>(game.cells.size()));
    moves.playerFirst = game.playerFirst;
    for (int i = 0; i < moves.count; ++i) {
        moves.column[i] = game.cells[i].first;
        moves.row[i] = game.cells[i].second;
    }
    return moves;
}

// -1 nobody, else the index parity (0 first mover, 1 second) of the side with a five.
int Winner(const PlayedGame& game) {
    Engine engine(size_t{1} << 20);
    engine.NewGame(12, talveno::search::Rule::Freestyle);
    for (size_t i = 0; i < game.cells.size(); ++i) {
        engine.Place(game.cells[i].first - 1, game.cells[i].second - 1, i % 2 == 0 ? Stone::Black : Stone::White);
        if (talveno::search::HasFive(engine)) return static_cast<int>(i % 2);
    }
    return -1;
}

// Whether the other side still wins by force after `move` is answered with its better move.
bool BetterMoveStillLoses(const review::GameMoves& moves, int index, const review::ReviewedMove& move, Engine& engine,
                          uint64_t nodes) {
    engine.NewGame(12, talveno::search::Rule::Freestyle);
    for (int i = 0; i < index; ++i) {
        engine.Place(moves.column[i] - 1, moves.row[i] - 1, i % 2 == 0 ? Stone::Black : Stone::White);
    }
    const Stone mover = index % 2 == 0 ? Stone::Black : Stone::White;
    const Stone other = mover == Stone::Black ? Stone::White : Stone::Black;
    engine.Place(move.bestColumn - 1, move.bestRow - 1, mover);
    if (talveno::search::HasFive(engine)) return false;
    Limits limits;
    limits.nodes = nodes;
    return engine.Think(other, limits).winIn > 0;
}

// Whether a move's class says something other than the proven verdicts
// around it do: a missed win is a proven win gone, a mistake a position not
// proven lost that became proven lost; any other class is neither.
bool ClassAgainstChart(const review::ReviewedMove& move) {
    const bool winGone = move.before.winIn >= 1 && move.after.winIn < 0;
    const bool lossMade = move.before.lossIn < 0 && move.before.winIn < 0 && move.after.lossIn >= 0;
    switch (move.moveClass) {
        case review::MoveClass::MissedWin:
            return !winGone;
        case review::MoveClass::Mistake:
            return !lossMade;
        default:
            return winGone || lossMade;
    }
}

// Whether the position after `move` is given another proof (or none) as the
// position before `next`.
bool TwoVerdicts(const review::ReviewedMove& move, const review::ReviewedMove& next) {
    return move.after.winIn != next.before.lossIn || move.after.lossIn != next.before.winIn;
}

// Whether the winning line of move `index` replays legally from its
// position (after a mistake, before a missed win) and ends in the five of
// the side it is for.
bool LineReplays(const review::GameMoves& moves, int index, const review::ReviewedMove& move, Engine& engine) {
    const bool missed = move.moveClass == review::MoveClass::MissedWin;
    const int from = missed ? index : index + 1;
    engine.NewGame(12, talveno::search::Rule::Freestyle);
    for (int i = 0; i < from; ++i) {
        engine.Place(moves.column[i] - 1, moves.row[i] - 1, i % 2 == 0 ? Stone::Black : Stone::White);
    }
    const review::WinningLine& line = move.line;
    for (int step = 0; step < line.count; ++step) {
        const Stone stone = (from + step) % 2 == 0 ? Stone::Black : Stone::White;
        if (!engine.Place(line.moves[step].column - 1, line.moves[step].row - 1, stone)) return false;
        if (talveno::search::HasFive(engine)) return step == line.count - 1 && step % 2 == 0;
    }
    return false;
}

double Percentile(std::vector<int> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

void Check(const Options& options) {
    const std::vector<PlayedGame> games = ReadGames(options.in);
    auto engine = std::make_unique<Engine>();
    auto verifier = std::make_unique<Engine>();
    auto result = std::make_unique<review::GameReview>();
    int lostGames = 0, lostWithoutMistake = 0, keptWinMoves = 0, keptWinMistakes = 0, mistakes = 0, mistakesRefuted = 0,
        missedWins = 0, inaccuracies = 0, reviewedMoves = 0, mistakesWithoutBetter = 0, classAgainstChart = 0,
        twoVerdicts = 0, lostWithMissedWinOnly = 0, linesWanted = 0, linesGiven = 0, linesReplay = 0, lineMoves = 0,
        linesPlayed = 0;
    review::ReviewStats stats;
    review::ReviewWorkers workers(options.workers);
    std::vector<int> noise, otherDrops;
    for (size_t g = 0; g < games.size(); ++g) {
        if (options.game > 0 && static_cast<int>(g) + 1 != options.game) continue;
        const review::GameMoves moves = MovesOf(games[g], 144);
        review::ReviewGame(moves, workers, review::ReviewLimits{0, options.nodes}, *result);
        reviewedMoves += result->count;
        stats.positions += result->stats.positions;
        stats.carried += result->stats.carried;
        stats.contradicted += result->stats.contradicted;
        stats.longerSearches += result->stats.longerSearches;
        if (options.game > 0) {
            // One game asked for: every move's class and verdicts.
            for (int i = 0; i < result->count; ++i) {
                const review::ReviewedMove& move = result->moves[i];
                std::printf("move %d %c%d: class %d, before win %d loss %d score %d, after win %d loss %d, better %c%d, "
                            "line %d\n",
                            i + 1, 'A' + move.column - 1, move.row, static_cast<int>(move.moveClass), move.before.winIn,
                            move.before.lossIn, move.before.score, move.after.winIn, move.after.lossIn,
                            move.bestColumn > 0 ? 'A' + move.bestColumn - 1 : '-', move.bestRow, move.line.count);
            }
        }
        const int winner = Winner(games[g]);
        if (winner >= 0) {
            ++lostGames;
            bool loserMistake = false;
            int loserMissedWin = 0;  // the loser's first missed win (from 1), 0 for none
            for (int i = 1 - winner; i < result->count; i += 2) {
                if (result->moves[i].moveClass == review::MoveClass::Mistake) loserMistake = true;
                if (result->moves[i].moveClass == review::MoveClass::MissedWin && loserMissedWin == 0) {
                    loserMissedWin = i + 1;
                }
            }
            if (!loserMistake) {
                // A loser whose error was to miss a win of its own (the
                // winner having let one through before) made no mistake
                // either, but did go wrong.
                ++lostWithoutMistake;
                if (loserMissedWin > 0) ++lostWithMissedWinOnly;
                if (loserMissedWin > 0) {
                    std::printf("game %zu: the loser made no mistake, but missed a win at move %d\n", g + 1,
                                loserMissedWin);
                } else {
                    std::printf("game %zu: the loser made no mistake\n", g + 1);
                }
            }
        }
        // Each side's moves from the last one before which it had no proven win.
        for (int side = 0; side < 2; ++side) {
            int last = result->count - 1;
            if (last >= 0 && last % 2 != side) --last;
            int from = last + 2;
            for (int i = last; i >= 0 && result->moves[i].before.winIn >= 1; i -= 2) from = i;
            for (int i = from; i <= last; i += 2) {
                ++keptWinMoves;
                if (result->moves[i].moveClass == review::MoveClass::Mistake) {
                    ++keptWinMistakes;
                    std::printf("game %zu move %d: a mistake while keeping a win\n", g + 1, i + 1);
                }
            }
        }
        for (int i = 0; i < result->count; ++i) {
            const review::ReviewedMove& move = result->moves[i];
            if (ClassAgainstChart(move)) {
                ++classAgainstChart;
                std::printf("game %zu move %d: the class %d does not follow from the chart\n", g + 1, i + 1,
                            static_cast<int>(move.moveClass));
            }
            if (i + 1 < result->count && TwoVerdicts(move, result->moves[i + 1])) {
                ++twoVerdicts;
                const review::Verdict& next = result->moves[i + 1].before;
                std::printf("game %zu move %d: two verdicts, after it win %d loss %d (class %d, line %d moves%s), "
                            "before the next win %d loss %d\n",
                            g + 1, i + 1, move.after.winIn, move.after.lossIn, static_cast<int>(move.moveClass),
                            move.line.count, move.line.played ? ", the game's" : "", next.winIn, next.lossIn);
            }
            if (move.moveClass == review::MoveClass::MissedWin || move.moveClass == review::MoveClass::Mistake) {
                ++linesWanted;
                if (move.line.count > 0) {
                    ++linesGiven;
                    lineMoves += move.line.count;
                    if (move.line.played) ++linesPlayed;
                    if (LineReplays(moves, i, move, *verifier)) {
                        ++linesReplay;
                    } else {
                        std::printf("game %zu move %d: the line does not replay to a five\n", g + 1, i + 1);
                    }
                }
            }
            if (move.moveClass == review::MoveClass::MissedWin) ++missedWins;
            if (move.moveClass == review::MoveClass::Inaccuracy) ++inaccuracies;
            if (move.moveClass == review::MoveClass::Mistake) {
                ++mistakes;
                if (move.bestColumn == 0) {
                    ++mistakesWithoutBetter;
                } else if (!BetterMoveStillLoses(moves, i, move, *verifier, options.verify)) {
                    ++mistakesRefuted;
                } else {
                    std::printf("game %zu move %d: the better move loses too\n", g + 1, i + 1);
                }
            }
            const bool proven =
                move.before.winIn >= 0 || move.before.lossIn >= 0 || move.after.winIn >= 0 || move.after.lossIn >= 0;
            if (proven) continue;
            if (move.moveClass != review::MoveClass::Best) otherDrops.push_back(move.scoreDrop);
            // The noise of a score: the same position at the budget and at twice it.
            if (i % 4 == 0 && move.before.winIn < 0 && move.before.lossIn < 0) {
                engine->NewGame(12, talveno::search::Rule::Freestyle);
                for (int j = 0; j < i; ++j) {
                    engine->Place(moves.column[j] - 1, moves.row[j] - 1, j % 2 == 0 ? Stone::Black : Stone::White);
                }
                Limits limits;
                limits.nodes = 2 * options.nodes;
                const Result twice = engine->Think(i % 2 == 0 ? Stone::Black : Stone::White, limits);
                if (!talveno::search::IsProvenWin(twice.score) && !talveno::search::IsProvenLoss(twice.score)) {
                    noise.push_back(std::abs(twice.score - move.before.score));
                }
            }
        }
        // The counts so far, so that a run cut short still says something.
        std::fprintf(stderr,
                     "reviewed game %zu of %zu: lost %d (no loser mistake %d), kept-win moves %d (mistakes %d), "
                     "mistakes %d (better holds %d, none named %d), missed wins %d, inaccuracies %d\n",
                     g + 1, games.size(), lostGames, lostWithoutMistake, keptWinMoves, keptWinMistakes, mistakes,
                     mistakesRefuted, mistakesWithoutBetter, missedWins, inaccuracies);
    }
    std::printf("games %zu, moves reviewed %d, nodes a position %llu, verify nodes %llu\n", games.size(), reviewedMoves,
                static_cast<unsigned long long>(options.nodes), static_cast<unsigned long long>(options.verify));
    std::printf("lost games %d, without a mistake of the loser %d (of them with a missed win of the loser %d)\n",
                lostGames, lostWithoutMistake, lostWithMissedWinOnly);
    std::printf("moves of a side keeping a proven win to the end %d, called a mistake %d\n", keptWinMoves,
                keptWinMistakes);
    const int named = mistakes - mistakesWithoutBetter;
    std::printf("mistakes %d (%d without a better move), better move holds (no forced win found) %d of %d (%.1f %%)\n",
                mistakes, mistakesWithoutBetter, mistakesRefuted, named,
                named == 0 ? 100.0 : 100.0 * mistakesRefuted / named);
    std::printf("missed wins %d, inaccuracies %d\n", missedWins, inaccuracies);
    std::printf("moves whose class does not follow from the chart %d; positions with two verdicts %d\n",
                classAgainstChart, twoVerdicts);
    std::printf("positions %d: a neighbour's proof where the own search had none %d, own and neighbour's proofs "
                "opposite %d, searched again longer %d\n",
                stats.positions, stats.carried, stats.contradicted, stats.longerSearches);
    std::printf("winning lines: wanted %d, given %d (the game's own moves %d), replay to the five %d, moves in them "
                "%d\n",
                linesWanted, linesGiven, linesPlayed, linesReplay, lineMoves);
    for (const auto& [name, drops] : {std::pair{"score noise between a budget and twice it", &noise},
                                      {"score drop of the moves not Master's own", &otherDrops}}) {
        std::printf("%s (%zu): median %.0f, 75%% %.0f, 90%% %.0f, 95%% %.0f, 99%% %.0f\n", name, drops->size(),
                    Percentile(*drops, 0.5), Percentile(*drops, 0.75), Percentile(*drops, 0.9),
                    Percentile(*drops, 0.95), Percentile(*drops, 0.99));
    }
}

void Time(const Options& options) {
    const std::vector<PlayedGame> games = ReadGames(options.in);
    for (const PlayedGame& game : games) {
        if (static_cast<int>(game.cells.size()) < options.moves) continue;
        const review::GameMoves moves = MovesOf(game, options.moves);
        review::ReviewWorkers workers(options.workers);
        auto result = std::make_unique<review::GameReview>();
        const auto start = std::chrono::steady_clock::now();
        review::ReviewGame(moves, workers, review::ReviewLimits{options.timeMs, 0}, *result);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("review of %d moves at %u ms a position on %d engines: %.2f s; %d mistakes, %d missed wins, "
                    "%d searched again longer\n",
                    result->count, options.timeMs, workers.Count(), seconds,
                    result->player.mistakes + result->computer.mistakes,
                    result->player.missedWins + result->computer.missedWins, result->stats.longerSearches);
        return;
    }
    std::printf("no game of %d moves\n", options.moves);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (argc < 2) {
        std::fprintf(stderr, "usage: review_measure play|check|time [options]\n");
        return 2;
    }
    options.mode = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--out")
            options.out = value;
        else if (name == "--in")
            options.in = value;
        else if (name == "--games")
            options.games = std::atoi(value);
        else if (name == "--game")
            options.game = std::atoi(value);
        else if (name == "--first")
            options.first = std::atoi(value);
        else if (name == "--ladder")
            options.ladderGames = std::atoi(value);
        else if (name == "--moves")
            options.moves = std::atoi(value);
        else if (name == "--weak")
            options.weak = std::strtoull(value, nullptr, 10);
        else if (name == "--strong")
            options.strong = std::strtoull(value, nullptr, 10);
        else if (name == "--nodes")
            options.nodes = std::strtoull(value, nullptr, 10);
        else if (name == "--verify")
            options.verify = std::strtoull(value, nullptr, 10);
        else if (name == "--workers")
            options.workers = std::atoi(value);
        else if (name == "--time")
            options.timeMs = static_cast<uint32_t>(std::atoi(value));
        else if (name == "--times") {
            std::istringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) options.times.push_back(static_cast<uint32_t>(std::atoi(item.c_str())));
        }
        else {
            std::fprintf(stderr, "unknown option %s\n", name.c_str());
            return 2;
        }
    }
    if (options.mode == "play")
        Play(options);
    else if (options.mode == "check")
        Check(options);
    else if (options.mode == "time")
        Time(options);
    else
        return 2;
    return 0;
}
