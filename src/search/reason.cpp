#include "search/reason.h"

#include <cstdio>

#include "search/threat.h"

namespace talveno::search {

// The first description that fits, strongest first: a proven win says how
// long it takes; otherwise a defence is named before an attack.
void DescribeMove(const MoveFacts& facts, char (&reason)[64]) {
    const char* text = nullptr;
    if (facts.five || facts.winIn == 1) {
        text = "Master: five";
    } else if (facts.winIn > 1) {
        std::snprintf(reason, sizeof reason, "Master: win in %d moves", facts.winIn);
        return;
    } else if (facts.blocksFour) {
        text = "Master: block four";
    } else if (facts.stopsThree) {
        text = "Master: stop open three";
    } else if (facts.ownLevel >= kThreatDoubleThree) {
        text = "Master: double threat";
    } else if (facts.oppLevel >= kThreatDoubleThree) {
        text = "Master: stop double threat";
    } else if (facts.ownLevel == kThreatFour) {
        text = "Master: four";
    } else if (facts.ownLevel == kThreatOpenThree) {
        text = "Master: open three";
    }
    if (text != nullptr) {
        std::snprintf(reason, sizeof reason, "%s", text);
    } else {
        std::snprintf(reason, sizeof reason, "Master: build (%+d)", facts.score);
    }
}

}  // namespace talveno::search
