// One pass of the catalogue over an unchanging board: the board's masks are
// worked out once, then each pattern is matched for one side at a time.
#pragma once

#include "game/pattern.h"
#include "ladder/matching.h"
#include "ladder/move_choice.h"

namespace talveno {

struct Game;

class Scan {
public:
    Scan(Game& game, Matcher matcher);

    MatchResult Match(Side side, int patternIndex);

    // Matches every pattern of the class for one side. In MateIn3 only the
    // patterns with p mod 6 <= level take part; returns whether the class's
    // last pattern did, since the class's rung is looked at only after it.
    bool MatchClass(Side side, PatternClass patternClass);

    // Each side's stones, as the matcher reads them.
    const BoardMasks& Masks() const { return masks_; }

private:
    Game& game_;
    Matcher matcher_;
    BoardMasks masks_;
};

}  // namespace talveno
