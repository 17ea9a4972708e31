// Laying catalogue patterns over the board for one side and recording what
// they find in that side's threat tables.
#pragma once

#include <cstdint>

#include "game/pattern.h"

namespace talveno {

struct Game;

enum class Side { Computer, Player };

enum class MatchOutcome { Nothing, FiveFound };

// What a match of a Fives pattern found: the corner of the first five, in
// row-major order of the corners. Other classes always report Nothing.
struct MatchResult {
    MatchOutcome outcome;
    int32_t column;
    int32_t row;
};

// Each side's stones as bits, four rows to a word: element r holds rows r,
// r + 1, r + 2 and r + 3 in 16-bit lanes, bit c of a lane standing for column
// c; rows off the board are empty. Built once per move choice: the board does
// not change while the catalogue is matched.
inline constexpr int kMaskLanes = 4;
inline constexpr int kMaskLaneBits = 16;

struct BoardMasks {
    uint64_t computerRows[14];
    uint64_t playerRows[14];
};

BoardMasks MasksOfBoard(const Game& game);

// The corners at which a pattern is tried: every placement lies on the board
// and its stone cells stay within the stones played, widened by one cell.
struct CornerRange {
    int32_t firstColumn;
    int32_t lastColumn;
    int32_t firstRow;
    int32_t lastRow;
};

CornerRange AdmissibleCorners(const Game& game, const Pattern& pattern);

// Lays pattern `patternIndex` at every admissible corner for `side`. A full
// match (all stone cells hold the side's stones, no opponent stone anywhere
// in the placement) appends an entry to the side's full table of the class,
// a near match (one stone cell empty) to its near table. A Fives pattern
// stores nothing and stops at the first five.
MatchResult MatchPattern(Game& game, Side side, int patternIndex);

// The same with the board's masks already worked out.
MatchResult MatchPattern(Game& game, Side side, int patternIndex, const BoardMasks& masks);

// The straightforward matcher: visits every cell of every placement. It
// appends exactly the same entries in the same order as MatchPattern and is
// kept as the reference the fast one is tested and measured against.
MatchResult MatchPatternByCells(Game& game, Side side, int patternIndex);

// The WinLine direction of a Fives or Fours pattern, read from its fourth cell.
int LineDirection(const Pattern& pattern);

}  // namespace talveno
