#include "brain/time_budget.h"

#include <algorithm>

namespace talveno::brain {

uint32_t MoveBudgetMs(const TimeControl& time) {
    // A slice of the turn in proportion too: scheduling delays grow with the pause.
    int64_t budget = time.turnMs > 0 ? time.turnMs - kOverheadMs - time.turnMs / 20 : kFastestMoveMs;
    if (time.leftMs >= 0) budget = std::min(budget, time.leftMs / kMovesToGo);
    return static_cast<uint32_t>(std::clamp<int64_t>(budget, 1, UINT32_MAX));
}

}  // namespace talveno::brain
