#include "search/reason.h"

#include <cstdio>

#include "search/threat.h"

namespace talveno::search {

// An open three is worth a few hundred and the scores of one position move
// by about that much between one depth and the next, so "even" spans a
// couple of hundred either way and "well" starts where a side has several
// threats more than the other.
const char* StandingWords(int score) {
    struct Band {
        int below;
        const char* ahead;
        const char* behind;
    };
    static constexpr Band kBands[] = {
        {150, "even", "even"},
        {500, "slightly ahead", "slightly behind"},
        {1500, "ahead", "behind"},
    };
    const int size = score < 0 ? -score : score;
    for (const Band& band : kBands) {
        if (size < band.below) return score < 0 ? band.behind : band.ahead;
    }
    return score < 0 ? "well behind" : "well ahead";
}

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
    } else if (facts.stopsThreats) {
        text = "Master: stop threats";
    } else if (facts.ownLevel >= kThreatDoubleThree) {
        text = "Master: double threat";
    } else if (facts.oppLevel >= kThreatDoubleThree) {
        text = "Master: stop double threat";
    } else if (facts.ownLevel == kThreatFour) {
        text = "Master: four";
    } else if (facts.ownLevel == kThreatOpenThree) {
        text = "Master: open three";
    }
    if (text == nullptr && facts.lost) text = "Master: best defence";
    if (text != nullptr) {
        std::snprintf(reason, sizeof reason, "%s", text);
    } else {
        std::snprintf(reason, sizeof reason, "%s, %s", kBuildReason, StandingWords(facts.score));
    }
}

}  // namespace talveno::search
