#include "search/reason.h"

#include "search/threat.h"

namespace talveno::search {

// An open three is worth a few hundred and the scores of one position move
// by about that much between one depth and the next, so "even" spans a
// couple of hundred either way and "well" starts where a side has several
// threats more than the other.
int StandingOf(int score) {
    static constexpr int kBandsBelow[] = {150, 500, 1500};
    const int size = score < 0 ? -score : score;
    int band = 0;
    while (band < 3 && size >= kBandsBelow[band]) ++band;
    return score < 0 ? -band : band;
}

reason::Reason ReasonOf(const MoveFacts& facts) {
    using reason::Kind;
    reason::Reason said{};
    if (facts.ownLevel >= kThreatDoubleThree) {
        said.makes = reason::Makes::DoubleThreat;
    } else if (facts.ownLevel == kThreatFour) {
        said.makes = reason::Makes::Four;
    } else if (facts.ownLevel == kThreatOpenThree) {
        said.makes = reason::Makes::OpenThree;
    }
    if (facts.five || facts.winIn == 1) {
        said.kind = Kind::Five;
    } else if (facts.winIn > 1) {
        said.kind = Kind::WinIn;
        said.winIn = static_cast<int16_t>(facts.winIn);
    } else if (facts.blocksFour) {
        said.kind = Kind::BlockFour;
    } else if (facts.stopsThree) {
        said.kind = Kind::StopOpenThree;
    } else if (facts.stopsThreats) {
        said.kind = Kind::StopThreats;
    } else if (facts.ownLevel >= kThreatDoubleThree) {
        said.kind = Kind::DoubleThreat;
    } else if (facts.oppLevel >= kThreatDoubleThree) {
        said.kind = Kind::StopDoubleThreat;
    } else if (facts.ownLevel == kThreatFour) {
        said.kind = Kind::Four;
    } else if (facts.ownLevel == kThreatOpenThree) {
        said.kind = Kind::OpenThree;
    } else if (facts.lost) {
        said.kind = Kind::BestDefence;
    } else {
        said.kind = Kind::Build;
        said.standing = static_cast<int8_t>(StandingOf(facts.score));
    }
    return said;
}

}  // namespace talveno::search
