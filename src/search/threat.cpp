#include "search/threat.h"

#include "search/evaluation_weights.h"

namespace talveno::search {

namespace {

// An open three is worth a little less than a four: the four forces one
// answer, the open three forces one of several but turns into a win unless met.
constexpr int16_t kClassValues[kLineClassCount] = {
    0,    // none
    3,    // two
    8,    // open two
    12,   // three
    40,   // open three
    45,   // four
    160,  // open four
    400,  // five
};

struct ThreatTable {
    CellThreat threats[1 << 12];
    ThreatTable() {
        for (int packed = 0; packed < (1 << 12); ++packed) {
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
            threats[packed] =
                CellThreat{level,
                           counts[kLineFive] + counts[kLineOpenFour] + fours > 0,
                           static_cast<int16_t>(value),
                           {static_cast<int16_t>(CellWorth(weights, kMoverRole, counts, level, crossing)),
                            static_cast<int16_t>(CellWorth(weights, kWaitingRole, counts, level, crossing))}};
        }
    }
};

const ThreatTable& Threats() {
    static const ThreatTable table;
    return table;
}

}  // namespace

const CellThreat& ThreatOfClasses(int packedClasses) { return Threats().threats[packedClasses]; }

int LineClassValue(int lineClass) { return kClassValues[lineClass]; }

int FiveCellsThrough(const Board& board, int side, int cell, int* out) {
    int count = 0;
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        const int step = kDirections[dir];
        for (int offset = -kLineWindow; offset <= kLineWindow; ++offset) {
            const int other = cell + offset * step;
            if (offset == 0 || !board.IsEmpty(other)) continue;
            if (board.LineClassAt(side, other, dir) == kLineFive) out[count++] = other;
        }
    }
    return count;
}

}  // namespace talveno::search
