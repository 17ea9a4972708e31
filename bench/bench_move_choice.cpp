// How long the computer takes to choose a move, with the row-mask matcher and
// with the cell-by-cell reference matcher.
//
//   cmake --preset release && cmake --build --preset release --target bench_move_choice
//   build/release/bench/bench_move_choice                 # everything
//   build/release/bench/bench_move_choice --benchmark_filter=Sweep
//
// BM_Position times one fixed position over and over. BM_Sweep times every
// position of a set once per iteration, timing each call on its own in thread
// CPU time, and reports in microseconds the median and the slowest position
// (median_us, worst_us; each position's best call) and the slowest single call
// seen (slowest_call_us). The "sparse" set is the slowest kind: stones spread over the
// whole board, so MoveBounds are wide, and no full match anywhere, so both
// sides go through every class before a near match or the simple move.
// BM_Judge times the judging alone (a five, a full board, the computer's
// four) in nanoseconds a call, over the positions of the games and over
// crowded random boards where fives of both sides abound.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include "ladder/judging.h"
#include "ladder/move_choice.h"
#include "ladder/random.h"
#include "ladder/threat_table.h"
#include "game/game.h"
#include "game/moves.h"
#include "game/neighbours.h"

namespace {

using talveno::Game;
using talveno::Matcher;

using Diagram = std::array<const char*, 12>;

// 'x' a computer stone, 'o' a player stone, row 1 first.
std::unique_ptr<Game> GameFromDiagram(const Diagram& diagram) {
    auto game = std::make_unique<Game>();
    talveno::InitGame(*game);
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 12; ++column) {
            const char mark = diagram[row - 1][column - 1];
            if (mark == '.') continue;
            talveno::SetCell(*game, column, row, mark == 'x' ? talveno::ComputerStone : talveno::PlayerStone);
            talveno::ExtendMoveBounds(*game, column, row);
            ++game->moveCount;
        }
    }
    talveno::UpdateNeighbourCounts(*game);
    return game;
}

// A sparse middle game over the whole board: only near matches.
const Diagram kSparse = {"o...........", "......x.....", "..o.......x.", "............",
                         ".x.....o....", "............", "....x.....o.", "............",
                         "..o.....x...", "............", "x......o....", "...........x"};

// A crowded middle game around the centre: the player's threes are answered
// after the MateIn2 class.
const Diagram kCrowded = {"............", "............", "....o.......", "...x.ox.....",
                          "...oxxo.....", "...xoox.o...", "....ox......", ".....x......",
                          "............", "............", "............", "............"};

// The player has a four: the scan stops after the Fours.
const Diagram kPlayerFour = {"............", "............", "............", "............",
                             "............", ".xoooo......", "............", "............",
                             "............", "x..........x", "............", ".....x......"};

const Diagram kFullBoard = {"oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox",
                            "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox",
                            "oxxooxxooxxo", "xooxxooxxoox", "oxxooxxooxxo", "xooxxooxxoox"};

void BM_Position(benchmark::State& state, const Diagram* diagram, Matcher matcher) {
    auto game = GameFromDiagram(*diagram);
    talveno::FixRandomSeed(1);
    for (auto _ : state) {
        talveno::ChooseComputerMoveWith(*game, matcher);
        benchmark::DoNotOptimize(game->computerMove);
    }
    talveno::UseClockSeed();
    state.SetLabel(game->computerMove.reason);
}

BENCHMARK_CAPTURE(BM_Position, sparse_masks, &kSparse, Matcher::Masks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Position, sparse_cells, &kSparse, Matcher::ByCells)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Position, crowded_masks, &kCrowded, Matcher::Masks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Position, crowded_cells, &kCrowded, Matcher::ByCells)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Position, player_four_masks, &kPlayerFour, Matcher::Masks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Position, player_four_cells, &kPlayerFour, Matcher::ByCells)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Position, full_board_masks, &kFullBoard, Matcher::Masks)->Unit(benchmark::kMicrosecond);

// A position kept compactly; a Game is far too large to keep hundreds of.
struct Position {
    int8_t cells[13][13];  // [column][row], 0 empty
    talveno::MoveBounds bounds;
    int32_t moveCount;
};

Position Capture(const Game& game) {
    Position position{};
    for (int column = 1; column <= 12; ++column) {
        for (int row = 1; row <= 12; ++row) {
            const int32_t cell = game.board[column][row];
            position.cells[column][row] = static_cast<int8_t>(cell >= talveno::ComputerStone ? cell : 0);
        }
    }
    position.bounds = game.moveBounds;
    position.moveCount = game.moveCount;
    return position;
}

void Restore(Game& game, const Position& position) {
    talveno::InitBoard(game);
    for (int column = 1; column <= 12; ++column) {
        for (int row = 1; row <= 12; ++row) game.board[column][row] = position.cells[column][row];
    }
    talveno::UpdateNeighbourCounts(game);
    game.moveBounds = position.bounds;
    game.moveCount = position.moveCount;
    game.gameSettings.status = talveno::InProgress;
}

// Stones on random empty cells until the game holds `count`: the sides
// taking turns, or each stone's side by a coin.
enum class Sides { ByTurn, ByCoin };
void AddRandomStones(Game& game, std::mt19937& random, int count, Sides sides) {
    std::uniform_int_distribution<int> cell(1, 12);
    std::bernoulli_distribution computer(0.5);
    while (game.moveCount < count) {
        const int column = cell(random);
        const int row = cell(random);
        if (game.board[column][row] >= talveno::BorderCell) continue;
        const int32_t stone = sides == Sides::ByTurn ? talveno::StoneOfMove(game, game.moveCount + 1)
                              : computer(random)     ? talveno::ComputerStone
                                                     : talveno::PlayerStone;
        talveno::RecordMove(game, column, row, stone);
    }
}

// Random stones over the whole board, kept only when no full-match rung
// fires: the answer is a near match or the simple move.
std::vector<Position> SparsePositions() {
    std::vector<Position> positions;
    auto game = std::make_unique<Game>();
    talveno::InitGame(*game);
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> stones(8, 36);
    while (positions.size() < 200) {
        talveno::ClearGame(*game);
        AddRandomStones(*game, random, stones(random), Sides::ByTurn);
        if (game->moveBounds.maxColumn - game->moveBounds.minColumn < 8) continue;
        if (game->moveBounds.maxRow - game->moveBounds.minRow < 8) continue;
        const Position position = Capture(*game);
        talveno::ChooseComputerMove(*game);
        const char* reason = game->computerMove.reason;
        const bool nearOrSimple = std::strncmp(reason, "Set ", 4) == 0 || std::strncmp(reason, "Break ", 6) == 0 ||
                                  std::strcmp(reason, "Simple Move !") == 0;
        if (nearOrSimple) positions.push_back(position);
    }
    return positions;
}

// Every position before a computer move in games of the computer against a
// player who puts stones next to the ones already there, at random.
std::vector<Position> GamePositions() {
    std::vector<Position> positions;
    auto game = std::make_unique<Game>();
    talveno::InitGame(*game);
    std::mt19937 random(7);
    for (int match = 0; match < 20; ++match) {
        talveno::ClearGame(*game);
        while (game->gameSettings.status == talveno::InProgress && game->moveCount < talveno::kMaxMoves) {
            if (talveno::IsPlayerToMove(*game)) {
                int column = 0;
                int row = 0;
                do {
                    column = std::uniform_int_distribution<int>(1, 12)(random);
                    row = std::uniform_int_distribution<int>(1, 12)(random);
                } while (game->board[column][row] >= talveno::BorderCell ||
                         (game->moveCount > 0 && game->board[column][row] == 0));
                talveno::RecordMove(*game, column, row, talveno::PlayerStone);
                continue;
            }
            if (game->moveCount >= 5) positions.push_back(Capture(*game));
            talveno::ChooseComputerMove(*game);
            if (game->gameSettings.status != talveno::InProgress) break;
            talveno::RecordMove(*game, game->computerMove.column, game->computerMove.row, talveno::ComputerStone);
        }
    }
    return positions;
}

// CPU time of this thread: the machine is shared, and time spent waiting for
// a core is not the move choice's.
double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void BM_Sweep(benchmark::State& state, std::vector<Position> (*makePositions)(), Matcher matcher) {
    talveno::FixRandomSeed(1);
    const std::vector<Position> positions = makePositions();
    auto game = std::make_unique<Game>();
    talveno::InitGame(*game);
    std::vector<double> best(positions.size(), 1e9);
    double slowestCall = 0.0;
    for (auto _ : state) {
        talveno::FixRandomSeed(1);
        for (size_t i = 0; i < positions.size(); ++i) {
            state.PauseTiming();
            Restore(*game, positions[i]);
            state.ResumeTiming();
            const double start = ThreadMicros();
            talveno::ChooseComputerMoveWith(*game, matcher);
            const double us = ThreadMicros() - start;
            benchmark::DoNotOptimize(game->computerMove);
            best[i] = std::min(best[i], us);
            slowestCall = std::max(slowestCall, us);
        }
    }
    talveno::UseClockSeed();
    // Each position's best time over the iterations filters out the noise of
    // a shared machine; the median and the worst are taken over positions.
    // slowest_call_us is the slowest single call seen, noise included.
    std::vector<double> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["worst_us"] = sorted.back();
    state.counters["slowest_call_us"] = slowestCall;
}

// Random boards of 40 to 90 stones, each side's by a coin: most hold fives,
// often several and of both sides.
std::vector<Position> CrowdedPositions() {
    std::vector<Position> positions;
    auto game = std::make_unique<Game>();
    talveno::InitGame(*game);
    std::mt19937 random(23);
    std::uniform_int_distribution<int> stones(40, 90);
    while (positions.size() < 200) {
        talveno::ClearGame(*game);
        AddRandomStones(*game, random, stones(random), Sides::ByCoin);
        positions.push_back(Capture(*game));
    }
    return positions;
}

void BM_Judge(benchmark::State& state, std::vector<Position> (*makePositions)()) {
    constexpr int kCallsEach = 50;
    talveno::FixRandomSeed(1);
    const std::vector<Position> positions = makePositions();
    talveno::UseClockSeed();
    auto game = std::make_unique<Game>();
    talveno::InitGame(*game);
    double micros = 0.0;
    int64_t calls = 0;
    int decided = 0;
    for (auto _ : state) {
        decided = 0;
        for (const Position& position : positions) {
            state.PauseTiming();
            Restore(*game, position);
            state.ResumeTiming();
            const double start = ThreadMicros();
            bool found = false;
            for (int i = 0; i < kCallsEach; ++i) found = talveno::JudgePosition(*game);
            micros += ThreadMicros() - start;
            calls += kCallsEach;
            decided += found ? 1 : 0;
            benchmark::DoNotOptimize(game->winLine);
        }
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["decided"] = decided;
    state.counters["ns_per_call"] = micros * 1e3 / static_cast<double>(calls);
}

BENCHMARK_CAPTURE(BM_Judge, games, GamePositions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Judge, crowded, CrowdedPositions)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_Sweep, sparse_masks, SparsePositions, Matcher::Masks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep, sparse_cells, SparsePositions, Matcher::ByCells)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep, games_masks, GamePositions, Matcher::Masks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep, games_cells, GamePositions, Matcher::ByCells)->Unit(benchmark::kMillisecond);

}  // namespace
