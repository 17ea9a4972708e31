/*
 * Lists the candidate cells with what a stone of either colour makes there, and takes the totals a
 * node decides on from the board's running sums. ScanTotals comes before PushMoves, which sizes
 * its claim by the scan's candidate count; ScanBoard does both in turn, while PushFours needs no
 * scan. The moves stay in the arena until the caller releases them.
 */
#include "search/move_scan.h"

#include <bit>

#include "search/evaluation_weights.h"

namespace talveno::search {

namespace {

ScanMove MoveAt(int cell, const CellThreat& own, const CellThreat& opp) {
    return ScanMove{
        static_cast<int16_t>(cell), own.level, opp.level, own.makesFour, opp.makesFour, own.value, opp.value, 0};
}

// Calls visit(cell) for every candidate cell, row by row, in the order of the cells.
template <typename Visit>
void ForEachCandidate(const Board& board, Visit visit) {
    for (int y = board.FirstY(); y <= board.LastY(); ++y) {
        const int rowStart = board.Index(0, y);
        // Takes the lowest set bit and then clears it, so a row of binary 10100 visits column 2
        // and then column 4.
        for (uint32_t row = board.CandidateRow(y); row != 0; row &= row - 1) visit(rowStart + std::countr_zero(row));
    }
}

// The first (or the last) cell where `side` completes a five; -1 if none.
int FiveCell(const Board& board, int side, bool last) {
    int found = -1;
    ForEachCandidate(board, [&](int cell) {
        if ((found < 0 || last) && ThreatAt(board, side, cell).level == kThreatFive) found = cell;
    });
    return found;
}

}  // namespace

Scan ScanTotals(const Board& board, int side) {
    const ThreatTotals& own = board.Totals(side);
    const ThreatTotals& opp = board.Totals(Other(side));
    Scan scan;
    scan.candidates = board.CandidateCount();
    // With a single five the sum of indices is that cell's index. Two fives at 200 and 204 sum to
    // 404, which names neither, so the board is walked for the first one.
    scan.ownFive = own.fives == 0 ? -1 : own.fives == 1 ? own.fiveCellSum : FiveCell(board, side, false);
    scan.oppFives = opp.fives;
    scan.oppFiveCell = opp.fives == 0 ? -1 : opp.fives == 1 ? opp.fiveCellSum : FiveCell(board, Other(side), true);
    scan.ownOpenFours = own.openFours;
    scan.oppOpenFours = opp.openFours;
    scan.ownFourCells = own.fourCells;
    scan.oppFourCells = opp.fourCells;
    scan.ownForks = own.forks;
    scan.ownSum = own.worth[kMoverRole];
    scan.oppSum = opp.worth[kWaitingRole];
    return scan;
}

void PushMoves(const Board& board, int side, MoveArena& arena, Scan& scan) {
    scan.begin = arena.Top();
    scan.count = 0;
    // On a full arena count stays 0 while candidates does not, which tells this case from a board
    // with nothing to play.
    if (scan.candidates == 0 || !arena.HasRoom(scan.candidates)) return;
    const int other = Other(side);
    ScanMove* move = arena.Claim(scan.candidates);
    // Writes exactly as many moves as were claimed only if the candidate rows still match the
    // count in the scan, so no stone may be played between ScanTotals and this.
    ForEachCandidate(
        board, [&](int cell) { *move++ = MoveAt(cell, ThreatAt(board, side, cell), ThreatAt(board, other, cell)); });
    scan.count = scan.candidates;
}

Scan ScanBoard(const Board& board, int side, MoveArena& arena) {
    Scan scan = ScanTotals(board, side);
    PushMoves(board, side, arena, scan);
    return scan;
}

int PushFours(const Board& board, int side, MoveArena& arena) {
    int count = 0;
    ForEachCandidate(board, [&](int cell) {
        const CellThreat& own = ThreatAt(board, side, cell);
        if (!own.makesFour || !arena.HasRoom(1)) return;
        arena.Push(MoveAt(cell, own, ThreatAt(board, Other(side), cell)));
        ++count;
    });
    return count;
}

}  // namespace talveno::search
