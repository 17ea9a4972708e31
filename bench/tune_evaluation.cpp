// Fits the evaluation's weights (src/search/evaluation_weights.*) to the
// results of Master's own games, the way chess programs tune theirs: every
// quiet position of a game is labelled with the game's result for the side
// to move, and the weights are moved until the evaluation, read as a winning
// chance through a logistic curve, best predicts those labels.
//
//   tune_evaluation play [--games 1000] [--nodes 3000] [--size 12] [--first-game 0] >> bench/evaluation_games.txt
//       Master against itself, node-limited (so the games can be made
//       again), from three random stones near the centre. One game a line:
//       size, winner (1 Black, 2 White, 0 nobody), then the moves as x,y.
//   tune_evaluation fit [--iterations 3000] FILE...
//       The fitted weights as a C++ initialiser for evaluation_weights.cpp,
//       with the mean squared error before and after.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "search/board.h"
#include "search/evaluation_weights.h"
#include "search/mix.h"
#include "search/search.h"
#include "search/threat.h"

namespace {

using namespace talveno::search;

// Evaluation units per unit of logit: the same scale the game review reads
// scores with, so tuned scores keep their meaning there.
constexpr double kScoreScale = 800.0;

struct Game {
    int size = 0;
    int winner = 0;
    std::vector<std::pair<int, int>> moves;
};

Game PlayGame(int size, uint64_t nodes, int gameNumber) {
    Game game;
    game.size = size;
    Engine engine(size_t{4} << 20);
    engine.NewGame(size, Rule::Freestyle);
    uint64_t random = Mix(static_cast<uint64_t>(gameNumber) * 7919 + 17);
    constexpr int kOpeningStones = 3;
    for (int move = 0; move < size * size; ++move) {
        const Stone stone = move % 2 == 0 ? Stone::Black : Stone::White;
        int x, y;
        if (move < kOpeningStones) {
            do {
                random = Mix(random);
                x = size / 2 - 2 + static_cast<int>(random % 4);
                y = size / 2 - 2 + static_cast<int>((random >> 8) % 4);
            } while (engine.At(x, y) != Stone::Empty);
        } else {
            Limits limits;
            limits.nodes = nodes;
            limits.seed = static_cast<uint64_t>(gameNumber) + 1;
            const Result result = engine.Think(stone, limits);
            x = result.x;
            y = result.y;
            if (x < 0) break;
            if (result.winIn == 1) {
                game.moves.emplace_back(x, y);
                game.winner = move % 2 == 0 ? 1 : 2;
                break;
            }
        }
        engine.Place(x, y, stone);
        game.moves.emplace_back(x, y);
    }
    return game;
}

// The sums of the features of every cell worth a stone, for each role; the
// evaluation is linear in them.
struct Features {
    double lineClass[2][kLineClassCount] = {};
    double level[2][kThreatLevelCount] = {};
    double crossing[2] = {};
    double result = 0;  // for the side to move: 1 won, 0.5 drawn, 0 lost
};

// The features of the position for `side` to move, or false when the
// position is not quiet (a five or an open four is on the board for either).
bool PositionFeatures(const Board& board, int side, Features& features) {
    for (int y = board.FirstY(); y <= board.LastY(); ++y) {
        for (int x = board.FirstX(); x <= board.LastX(); ++x) {
            const int cell = board.Index(x, y);
            if (!board.IsEmpty(cell) || board.Neighbours(cell) == 0) continue;
            for (int role = 0; role < 2; ++role) {
                const int who = role == kMoverRole ? side : Other(side);
                const CellThreat& threat = ThreatAt(board, who, cell);
                if (threat.level >= kThreatOpenFour) return false;
                int counts[kLineClassCount] = {};
                for (int dir = 0; dir < kDirectionCount; ++dir) ++counts[board.LineClassAt(who, cell, dir)];
                const int building =
                    counts[kLineOpenTwo] + counts[kLineThree] + counts[kLineOpenThree] + counts[kLineFour];
                for (int c = 0; c < kLineClassCount; ++c) features.lineClass[role][c] += counts[c];
                features.level[role][threat.level] += 1;
                features.crossing[role] += building >= 2 ? building - 1 : 0;
            }
        }
    }
    return true;
}

std::vector<Features> Positions(const std::vector<Game>& games) {
    constexpr int kSkippedOpening = 6;
    std::vector<Features> positions;
    auto board = std::make_unique<Board>();
    for (const Game& game : games) {
        board->Reset(game.size, Rule::Freestyle);
        for (size_t ply = 0; ply < game.moves.size(); ++ply) {
            const int side = ply % 2 == 0 ? 1 : 2;
            if (static_cast<int>(ply) >= kSkippedOpening) {
                Features features;
                if (PositionFeatures(*board, side, features)) {
                    features.result = game.winner == 0 ? 0.5 : game.winner == side ? 1.0 : 0.0;
                    positions.push_back(features);
                }
            }
            board->Play(board->Index(game.moves[ply].first, game.moves[ply].second), side);
        }
    }
    return positions;
}

// The weights as one vector; classes none and five and levels none and five
// never occur in quiet positions and stay as they are.
struct Parameters {
    std::vector<double> values;
    static int ClassIndex(int role, int c) { return role * 10 + (c - 1); }      // classes 1..6
    static int LevelIndex(int role, int l) { return role * 10 + 6 + (l - 1); }  // levels 1..4
    static int CrossingIndex(int role) { return 20 + role; }
    static constexpr int kTempoIndex = 22;
    static constexpr int kCount = 23;
};

Parameters FromWeights(const EvaluationWeights& weights) {
    Parameters p;
    p.values.assign(Parameters::kCount, 0.0);
    for (int role = 0; role < 2; ++role) {
        for (int c = 1; c <= 6; ++c) p.values[Parameters::ClassIndex(role, c)] = weights.lineClass[role][c];
        for (int l = 1; l <= 4; ++l) p.values[Parameters::LevelIndex(role, l)] = weights.level[role][l];
        p.values[Parameters::CrossingIndex(role)] = weights.crossing[role];
    }
    p.values[Parameters::kTempoIndex] = weights.tempo;
    return p;
}

// The feature vector of a position, signed: the waiting side's count against the mover.
std::vector<double> Row(const Features& f) {
    std::vector<double> row(Parameters::kCount, 0.0);
    for (int role = 0; role < 2; ++role) {
        const double sign = role == kMoverRole ? 1.0 : -1.0;
        for (int c = 1; c <= 6; ++c) row[Parameters::ClassIndex(role, c)] = sign * f.lineClass[role][c];
        for (int l = 1; l <= 4; ++l) row[Parameters::LevelIndex(role, l)] = sign * f.level[role][l];
        row[Parameters::CrossingIndex(role)] = sign * f.crossing[role];
    }
    row[Parameters::kTempoIndex] = 1.0;
    return row;
}

double Chance(double score) {
    score = std::fmax(-20000.0, std::fmin(20000.0, score));
    return 1.0 / (1.0 + std::exp(-score / kScoreScale));
}

double MeanSquaredError(const std::vector<std::vector<double>>& rows, const std::vector<double>& results,
                        const std::vector<double>& w) {
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        double score = 0;
        for (int k = 0; k < Parameters::kCount; ++k) score += rows[i][k] * w[k];
        const double error = Chance(score) - results[i];
        sum += error * error;
    }
    return sum / static_cast<double>(rows.size());
}

// Full-batch gradient descent with Adam steps, a step of about one unit a weight.
std::vector<double> Fit(const std::vector<std::vector<double>>& rows, const std::vector<double>& results,
                        std::vector<double> w, int iterations) {
    const int n = Parameters::kCount;
    std::vector<double> m(n, 0.0), v(n, 0.0);
    constexpr double kStep = 0.5, kBeta1 = 0.9, kBeta2 = 0.999, kEpsilon = 1e-12;
    for (int t = 1; t <= iterations; ++t) {
        std::vector<double> gradient(n, 0.0);
        for (size_t i = 0; i < rows.size(); ++i) {
            double score = 0;
            for (int k = 0; k < n; ++k) score += rows[i][k] * w[k];
            const double p = Chance(score);
            const double factor = 2.0 * (p - results[i]) * p * (1.0 - p) / kScoreScale;
            for (int k = 0; k < n; ++k) gradient[k] += factor * rows[i][k];
        }
        for (int k = 0; k < n; ++k) {
            const double g = gradient[k] / static_cast<double>(rows.size());
            m[k] = kBeta1 * m[k] + (1 - kBeta1) * g;
            v[k] = kBeta2 * v[k] + (1 - kBeta2) * g * g;
            const double mHat = m[k] / (1 - std::pow(kBeta1, t));
            const double vHat = v[k] / (1 - std::pow(kBeta2, t));
            w[k] -= kStep * mHat / (std::sqrt(vHat) + kEpsilon);
        }
        if (t % 500 == 0) std::fprintf(stderr, "iteration %d: error %.6f\n", t, MeanSquaredError(rows, results, w));
    }
    return w;
}

std::vector<Game> ReadGames(const char* path) {
    std::vector<Game> games;
    std::ifstream input(path);
    std::string line;
    while (std::getline(input, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Game game;
        fields >> game.size >> game.winner;
        if (game.size < kMinBoardSize || game.size > kMaxBoardSize) continue;
        std::string cell;
        while (fields >> cell) {
            int x = 0, y = 0;
            if (std::sscanf(cell.c_str(), "%d,%d", &x, &y) == 2) game.moves.emplace_back(x, y);
        }
        games.push_back(std::move(game));
    }
    return games;
}

void PrintWeights(const std::vector<double>& w, const EvaluationWeights& old) {
    const auto r = [](double value) { return static_cast<int>(std::lround(value)); };
    std::printf("constexpr EvaluationWeights kPlayingWeights = {\n    {");
    for (int role = 0; role < 2; ++role) {
        std::printf("%s{%d", role ? ", " : "", old.lineClass[role][0]);
        for (int c = 1; c <= 6; ++c) std::printf(", %d", r(w[Parameters::ClassIndex(role, c)]));
        std::printf(", %d}", old.lineClass[role][7]);
    }
    std::printf("},\n    {");
    for (int role = 0; role < 2; ++role) {
        std::printf("%s{%d", role ? ", " : "", old.level[role][0]);
        for (int l = 1; l <= 4; ++l) std::printf(", %d", r(w[Parameters::LevelIndex(role, l)]));
        std::printf(", %d, %d}", old.level[role][5], old.level[role][6]);
    }
    std::printf("},\n    {%d, %d},\n    %d,\n};\n", r(w[Parameters::CrossingIndex(0)]),
                r(w[Parameters::CrossingIndex(1)]), r(w[Parameters::kTempoIndex]));
}

int Play(int argc, char** argv) {
    int games = 1000, size = 12, firstGame = 0;
    uint64_t nodes = 3000;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--nodes") == 0)
            nodes = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--size") == 0)
            size = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--first-game") == 0)
            firstGame = std::atoi(argv[i + 1]);
    }
    if (size < kMinBoardSize || size > kMaxBoardSize) return 2;
    for (int g = firstGame; g < firstGame + games; ++g) {
        const Game game = PlayGame(size, nodes, g);
        std::printf("%d %d", game.size, game.winner);
        for (const auto& [x, y] : game.moves) std::printf(" %d,%d", x, y);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}

int FitCommand(int argc, char** argv) {
    int iterations = 3000;
    std::vector<Game> games;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--iterations") == 0 && i + 1 < argc) {
            iterations = std::atoi(argv[++i]);
            continue;
        }
        const std::vector<Game> more = ReadGames(argv[i]);
        games.insert(games.end(), more.begin(), more.end());
    }
    const std::vector<Features> positions = Positions(games);
    if (positions.empty()) {
        std::fprintf(stderr, "no positions\n");
        return 1;
    }
    std::vector<std::vector<double>> rows;
    std::vector<double> results;
    for (const Features& f : positions) {
        rows.push_back(Row(f));
        results.push_back(f.result);
    }
    const EvaluationWeights& old = PlayingWeights();
    const std::vector<double> start = FromWeights(old).values;
    std::fprintf(stderr, "%zu games, %zu quiet positions; error with the playing weights %.6f\n", games.size(),
                 positions.size(), MeanSquaredError(rows, results, start));
    const std::vector<double> fitted = Fit(rows, results, start, iterations);
    std::fprintf(stderr, "error with the fitted weights %.6f\n", MeanSquaredError(rows, results, fitted));
    PrintWeights(fitted, old);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "play") == 0) return Play(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "fit") == 0) return FitCommand(argc, argv);
    std::fprintf(stderr,
                 "usage: tune_evaluation play [--games N] [--nodes N] [--size N] [--first-game G]\n"
                 "       tune_evaluation fit [--iterations N] FILE...\n");
    return 2;
}
