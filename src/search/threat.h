// What one stone makes across its four lines, summed up as a threat level
// (for forcing moves) and a value (for ordering moves and judging positions).
#pragma once

#include <cstdint>

#include "search/board.h"
#include "search/evaluation_weights.h"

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

// Worth of one line class, in evaluation units, for ordering moves. An open
// three is worth a little less than a four: the four forces one answer, the
// open three forces one of several but turns into a win unless met.
inline constexpr int16_t kClassValues[kLineClassCount] = {
    0,    // none
    3,    // two
    8,    // open two
    12,   // three
    40,   // open three
    45,   // four
    160,  // open four
    400,  // five
};
constexpr int LineClassValue(int lineClass) { return kClassValues[lineClass]; }

// What a stone makes from the four line classes of its cell, packed 3 bits
// each (Board::PackedClasses).
constexpr CellThreat ThreatOfPacked(int packed) {
    int counts[kLineClassCount] = {};
    int value = 0;
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        const int lineClass = packed >> (3 * dir) & 7;
        ++counts[lineClass];
        value += kClassValues[lineClass];
    }
    const int fours = counts[kLineFour];
    const int openThrees = counts[kLineOpenThree];
    uint8_t level = kThreatNone;
    if (counts[kLineFive] > 0) {
        level = kThreatFive;
    } else if (counts[kLineOpenFour] > 0 || fours >= 2) {
        level = kThreatOpenFour;
        value += 300;
    } else if (fours == 1 && openThrees >= 1) {
        level = kThreatFourThree;
        value += 200;
    } else if (openThrees >= 2) {
        level = kThreatDoubleThree;
        value += 120;
    } else if (fours == 1) {
        level = kThreatFour;
    } else if (openThrees == 1) {
        level = kThreatOpenThree;
    }
    // Two lines of twos or threes crossing are worth more than apart.
    const int buildingLines = counts[kLineOpenTwo] + counts[kLineThree] + openThrees + fours;
    const int crossing = buildingLines >= 2 ? buildingLines - 1 : 0;
    value += 10 * crossing;
    const EvaluationWeights& weights = PlayingWeights();
    return CellThreat{level,
                      counts[kLineFive] + counts[kLineOpenFour] + fours > 0,
                      static_cast<int16_t>(value),
                      {static_cast<int16_t>(CellWorth(weights, kMoverRole, counts, level, crossing)),
                       static_cast<int16_t>(CellWorth(weights, kWaitingRole, counts, level, crossing))}};
}

// Every cell of every scan looks its stones up here, twice: a table made by
// the compiler costs one load, with no first-use check on the way.
struct ThreatTable {
    CellThreat threats[kPackedClassCount];
};
constexpr ThreatTable MakeThreatTable() {
    ThreatTable table{};
    for (int packed = 0; packed < kPackedClassCount; ++packed) table.threats[packed] = ThreatOfPacked(packed);
    return table;
}
inline constexpr ThreatTable kThreatTable = MakeThreatTable();

inline const CellThreat& ThreatOfClasses(int packedClasses) { return kThreatTable.threats[packedClasses]; }

inline const CellThreat& ThreatAt(const Board& board, int side, int cell) {
    return ThreatOfClasses(board.PackedClasses(side, cell));
}

// The cells where `side` would complete a five, among the lines through
// `cell`; returns how many were written (at most 8 distinct cells).
int FiveCellsThrough(const Board& board, int side, int cell, int* out);

}  // namespace talveno::search
