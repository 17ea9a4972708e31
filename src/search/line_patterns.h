// What one stone would make along one line, judged from the ten cells around
// it (five on each side). The ten cells are coded in base 3 from one side's
// point of view, so one table serves both colours:
//
//   offset  -5 -4 -3 -2 -1  [c]  +1 +2 +3 +4 +5
//   digit    0  1  2  3  4        5  6  7  8  9      (weight 3^digit)
//   value   0 empty, 1 own stone, 2 blocked (opponent stone or off the board)
//
// Five cells each way are needed for "exactly five": a run of five is a win
// only if the cells beyond both its ends are not the mover's.
#pragma once

#include <cstdint>

#include "search/search.h"

namespace talveno::search {

inline constexpr int kLineWindow = 5;        // cells on each side of the centre
inline constexpr int kLineKeyCount = 59049;  // 3^10

inline constexpr uint8_t kKeyEmpty = 0;
inline constexpr uint8_t kKeyOwn = 1;
inline constexpr uint8_t kKeyBlocked = 2;

// The base-3 digit of the cell at `offset` (-5..-1, 1..5) from the centre,
// and the weight of each digit in the key.
constexpr int KeyDigit(int offset) { return offset < 0 ? offset + kLineWindow : offset + kLineWindow - 1; }
inline constexpr int kPowersOfThree[2 * kLineWindow] = {1, 3, 9, 27, 81, 243, 729, 2187, 6561, 19683};

// Ordered by strength: each class is what playing the centre gives in that line.
enum LineClass : uint8_t {
    kLineNone = 0,
    kLineTwo,        // one more stone makes a three
    kLineOpenTwo,    // one more stone makes an open three
    kLineThree,      // one more stone makes a four
    kLineOpenThree,  // one more stone makes an open four
    kLineFour,       // exactly one cell completes a five
    kLineOpenFour,   // two or more cells complete a five: no single block stops it
    kLineFive,       // a winning five (exactly five under ExactlyFive)
};
inline constexpr int kLineClassCount = 8;

// The class table of a rule, indexed by the line key; built on first use.
const uint8_t* LineClassTable(Rule rule);

// For a key of class kLineFour, the offset (-4..4) of the one cell that
// completes the five; 0 for every other key. Built with the class table.
const int8_t* FourCompletionTable(Rule rule);

}  // namespace talveno::search
