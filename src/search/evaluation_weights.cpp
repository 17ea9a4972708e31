#include "search/evaluation_weights.h"

namespace talveno::search {

namespace {

// Fitted by bench/tune_evaluation on bench/evaluation_games_12.txt and
// _15.txt; the classes and levels no quiet position has (open four, five)
// keep their hand-set weights.
// Line classes: none, two, open two, three, open three, four, open four, five.
// Threat levels: none, open three, four, double three, four-three, open four, five.
constexpr EvaluationWeights kPlayingWeights = {
    {{0, 4, -8, 1, 167, 140, 160, 400}, {0, 7, -8, 8, 44, 53, 160, 400}},
    {{0, -44, -29, 735, 909, 300, 0}, {0, 17, 2, 4, 331, 300, 0}},
    {102, 63},
    33,
};

}  // namespace

const EvaluationWeights& PlayingWeights() { return kPlayingWeights; }

int CellWorth(const EvaluationWeights& weights, int role, const int classCounts[kLineClassCount], int level,
              int crossingLines) {
    int worth = weights.level[role][level] + weights.crossing[role] * crossingLines;
    for (int lineClass = 0; lineClass < kLineClassCount; ++lineClass) {
        worth += weights.lineClass[role][lineClass] * classCounts[lineClass];
    }
    return worth;
}

}  // namespace talveno::search
