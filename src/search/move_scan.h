// One pass over the cells worth a stone (empty, with a stone within two cells
// along a line): what each would make for the side to move and for its
// opponent, and the totals the search decides on.
#pragma once

#include <cstdint>

#include "search/board.h"
#include "search/threat.h"

namespace talveno::search {

struct ScanMove {
    int16_t cell;
    uint8_t ownLevel;  // ThreatLevel of a stone of the side to move here
    uint8_t oppLevel;  // ThreatLevel of an opponent's stone here
    bool ownFour;      // the side to move makes a four (or better) here
    bool oppFour;      // the opponent would make a four (or better) here
    int16_t ownValue;
    int16_t oppValue;
    int32_t order;  // move-ordering key, filled by the search
};

// A stack of move lists, one per nested search level, allocated once.
class MoveArena {
public:
    static constexpr int kCapacity = 1 << 16;

    int Top() const { return top_; }
    // Room for `count` more moves from Top(); false if the arena is full.
    bool HasRoom(int count) const { return top_ + count <= kCapacity; }
    ScanMove* At(int index) { return &moves_[index]; }
    void Push(const ScanMove& move) { moves_[top_++] = move; }
    // The next `count` places, taken at once (HasRoom first): a scan writes
    // them through the pointer instead of moving Top() with every move.
    ScanMove* Claim(int count) {
        ScanMove* first = &moves_[top_];
        top_ += count;
        return first;
    }
    void Release(int top) { top_ = top; }

private:
    ScanMove moves_[kCapacity];
    int top_ = 0;
};

struct Scan {
    int begin = 0;  // the moves are arena[begin .. begin + count)
    int count = 0;
    int candidates = 0;  // the cells worth a stone: count, when the moves are pushed
    int ownFive = -1;    // a cell where the side to move completes five
    int oppFives = 0;    // cells where the opponent completes five
    int oppFiveCell = -1;
    int ownOpenFours = 0;  // cells that make an open four or two fours
    int oppOpenFours = 0;
    int ownFourCells = 0;  // cells that make any four
    int oppFourCells = 0;
    int ownForks = 0;  // cells where the side to move makes two threats at once (a double three, a four-three)
    int ownSum = 0;    // total worth of all cells for each side
    int oppSum = 0;
};

// Pushes the candidate cells onto the arena (the caller releases them) and
// fills the totals. With no room left in the arena no moves are pushed.
Scan ScanBoard(const Board& board, int side, MoveArena& arena);

// The same totals from the board's running sums, with no moves: what a node
// decides on before it knows whether it needs its moves. Equal to
// ScanBoard's, its five cells included (the first of the mover's, the last of
// the opponent's, in the order of the cells).
Scan ScanTotals(const Board& board, int side);

// Pushes the moves of `scan` (made by ScanTotals) onto the arena, as
// ScanBoard would; with no room, none.
void PushMoves(const Board& board, int side, MoveArena& arena, Scan& scan);

// Pushes only the cells where `side` makes a four (or better), as ScanBoard
// would push them, for a search by fours; returns how many.
int PushFours(const Board& board, int side, MoveArena& arena);

}  // namespace talveno::search
