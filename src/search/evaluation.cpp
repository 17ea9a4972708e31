#include "search/evaluation.h"

#include <algorithm>

namespace talveno::search {

namespace {

// Being to move is worth something: the mover's best cell is played first.
constexpr int kTempo = 20;

}  // namespace

int Evaluate(const Scan& scan) {
    const int score = scan.ownSum - scan.oppSum + kTempo;
    return std::clamp(score, -kEvaluationLimit, kEvaluationLimit);
}

}  // namespace talveno::search
