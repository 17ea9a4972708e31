/*
 * Turns a scan's two sums into one score: 900 against 700 gives 233 with the tempo of 33.
 */
#include "search/evaluation.h"

#include <algorithm>

#include "search/evaluation_weights.h"

namespace talveno::search {

int Evaluate(const Scan& scan) {
    const int score = scan.ownSum - scan.oppSum + PlayingWeights().tempo;
    return std::clamp(score, -kEvaluationLimit, kEvaluationLimit);
}

}  // namespace talveno::search
