// The thinking times per move the player may give Master, shortest first.
// The first is the time Master has always had and the default; a setting
// keeps the index of the choice, so a stored value can only ever be one of
// these.
#pragma once

#include <cstdint>

namespace talveno {

// The first is Master's own kMasterMoveMilliseconds (checked in play_session.cpp).
inline constexpr uint32_t kMasterTimeChoices[] = {100, 1000, 5000};
inline constexpr int kMasterTimeChoiceCount =
    static_cast<int>(sizeof kMasterTimeChoices / sizeof kMasterTimeChoices[0]);

// The time of choice `index`; an index out of range means the default.
constexpr uint32_t MasterTimeOfChoice(int index) {
    return index >= 0 && index < kMasterTimeChoiceCount ? kMasterTimeChoices[index] : kMasterTimeChoices[0];
}

}  // namespace talveno
