/*
 * Finds the empty cells where one more stone completes a five along a line through a given cell.
 */
#include "search/threat.h"

namespace talveno::search {

// Each `other` is judged along `dir` only, so fives it makes on crossing lines are not reported.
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
