// The worth of a quiet position for the side to move, from one board scan:
// every cell's worth to the mover minus its worth to the opponent, with
// the weights of evaluation_weights.h.
#pragma once

#include "search/move_scan.h"

namespace talveno::search {

inline constexpr int kEvaluationLimit = 20000;  // evaluations stay well inside proven scores

int Evaluate(const Scan& scan);

}  // namespace talveno::search
