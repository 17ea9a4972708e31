// What an empty cell is worth in a quiet position, to the side to move and to
// the side waiting: a weight per line class the cell would make, per threat
// level it would reach, and per extra line that crosses it. The search's
// evaluation is the mover's cells minus the waiting side's, plus a tempo.
// bench/tune_evaluation fits these on Master's own games.
#pragma once

#include "search/line_patterns.h"

namespace talveno::search {

inline constexpr int kThreatLevelCount = 7;  // ThreatLevel, none to five

// Roles: the side to move, the side waiting.
inline constexpr int kMoverRole = 0;
inline constexpr int kWaitingRole = 1;

struct EvaluationWeights {
    int lineClass[2][kLineClassCount];
    int level[2][kThreatLevelCount];
    int crossing[2];  // for each line of two or more beyond the first through the cell
    int tempo;
};

// The weights the engine plays with, fitted by bench/tune_evaluation on
// bench/evaluation_games_12.txt and _15.txt; the classes and levels no quiet
// position has (open four, five) keep their hand-set weights. Known at
// compile time, so that the threat table built from them is too.
// Line classes: none, two, open two, three, open three, four, open four, five.
// Threat levels: none, open three, four, double three, four-three, open four, five.
inline constexpr EvaluationWeights kPlayingWeights = {
    {{0, 4, -8, 1, 167, 140, 160, 400}, {0, 7, -8, 8, 44, 53, 160, 400}},
    {{0, -44, -29, 735, 909, 300, 0}, {0, 17, 2, 4, 331, 300, 0}},
    {102, 63},
    33,
};

constexpr const EvaluationWeights& PlayingWeights() { return kPlayingWeights; }

// What one cell is worth in `role`, from its four line classes, its threat
// level and its crossing lines.
constexpr int CellWorth(const EvaluationWeights& weights, int role, const int classCounts[kLineClassCount], int level,
                        int crossingLines) {
    int worth = weights.level[role][level] + weights.crossing[role] * crossingLines;
    for (int lineClass = 0; lineClass < kLineClassCount; ++lineClass) {
        worth += weights.lineClass[role][lineClass] * classCounts[lineClass];
    }
    return worth;
}

}  // namespace talveno::search
