// What one stone makes across its four lines, summed up as a threat level
// (for forcing moves) and a value (for ordering moves and judging positions).
#pragma once

#include <cstdint>

#include "search/board.h"

namespace talveno::search {

// Ordered by how hard the threat is to meet.
enum ThreatLevel : uint8_t {
    kThreatNone = 0,
    kThreatOpenThree,    // an open three: one more stone makes an open four
    kThreatFour,         // a four: the opponent must block its one cell
    kThreatDoubleThree,  // two open threes: one block cannot stop both
    kThreatFourThree,    // a four and an open three
    kThreatOpenFour,     // an open four or two fours: no block stops it
    kThreatFive,         // a five: the game is won
};

struct CellThreat {
    uint8_t level;     // ThreatLevel
    bool makesFour;    // some line becomes a four, open four or five: a move for the continuous-fours search
    int16_t value;     // worth of the stone for its side, in evaluation units: orders moves
    int16_t worth[2];  // the cell's part in the evaluation, for the mover and the waiting side
};

// The four line classes of a cell packed 3 bits each.
inline int PackClasses(const Board& board, int side, int cell) {
    return board.LineClassAt(side, cell, 0) | board.LineClassAt(side, cell, 1) << 3 |
           board.LineClassAt(side, cell, 2) << 6 | board.LineClassAt(side, cell, 3) << 9;
}

const CellThreat& ThreatOfClasses(int packedClasses);

inline const CellThreat& ThreatAt(const Board& board, int side, int cell) {
    return ThreatOfClasses(PackClasses(board, side, cell));
}

// The cells where `side` would complete a five, among the lines through
// `cell`; returns how many were written (at most 8 distinct cells).
int FiveCellsThrough(const Board& board, int side, int cell, int* out);

// Worth of one line class, in evaluation units.
int LineClassValue(int lineClass);

}  // namespace talveno::search
