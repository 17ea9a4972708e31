/*
 * Runs catalogue patterns against one board, either cell by cell or through masks taken once at
 * construction, which go stale if the board changes.
 */
#include "ladder/scan.h"

#include "game/game.h"

namespace talveno {

Scan::Scan(Game& game, Matcher matcher) : game_(game), matcher_(matcher), masks_(MasksOfBoard(game)) {}

MatchResult Scan::Match(Side side, int patternIndex) {
    if (matcher_ == Matcher::ByCells) return MatchPatternByCells(game_, side, patternIndex);
    return MatchPattern(game_, side, patternIndex, masks_);
}

bool Scan::MatchClass(Side side, PatternClass patternClass) {
    const int level = game_.gameSettings.level;
    bool lastMatched = false;
    for (int p = patternClassFirst[patternClass]; p <= patternClassLast[patternClass]; ++p) {
        if (patternClass == MateIn3 && p % 6 > level) continue;
        Match(side, p);
        // Stays false when the last pattern is skipped, as at level 2 for a MateIn3 index leaving
        // remainder 3.
        lastMatched = p == patternClassLast[patternClass];
    }
    return lastMatched;
}

}  // namespace talveno
