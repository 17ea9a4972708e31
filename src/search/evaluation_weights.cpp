#include "search/evaluation_weights.h"

namespace talveno::search {

namespace {

// Line classes: none, two, open two, three, open three, four, open four, five.
// Threat levels: none, open three, four, double three, four-three, open four, five.
constexpr EvaluationWeights kPlayingWeights = {
    {{0, 8, -12, -5, 170, 150, 160, 400}, {0, 8, -9, 4, 34, 41, 160, 400}},
    {{0, -72, -79, 751, 906, 300, 0}, {0, 1, -10, 41, 316, 300, 0}},
    {93, 56},
    21,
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
