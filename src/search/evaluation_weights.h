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

// The weights the engine plays with.
const EvaluationWeights& PlayingWeights();

// What one cell is worth in `role`, from its four line classes, its threat
// level and its crossing lines.
int CellWorth(const EvaluationWeights& weights, int role, const int classCounts[kLineClassCount], int level,
              int crossingLines);

}  // namespace talveno::search
