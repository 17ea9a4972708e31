#include "search/move_scan.h"

#include "search/evaluation_weights.h"

namespace talveno::search {

Scan ScanBoard(const Board& board, int side, MoveArena& arena) {
    Scan scan;
    scan.begin = arena.Top();
    const int widthOfBox = board.LastX() - board.FirstX() + 1;
    const int heightOfBox = board.LastY() - board.FirstY() + 1;
    if (widthOfBox <= 0 || heightOfBox <= 0 || !arena.HasRoom(widthOfBox * heightOfBox)) return scan;
    const int other = Other(side);
    for (int y = board.FirstY(); y <= board.LastY(); ++y) {
        for (int x = board.FirstX(); x <= board.LastX(); ++x) {
            const int cell = board.Index(x, y);
            if (!board.IsEmpty(cell) || board.Neighbours(cell) == 0) continue;
            const CellThreat& own = ThreatAt(board, side, cell);
            const CellThreat& opp = ThreatAt(board, other, cell);
            if (own.level == kThreatFive && scan.ownFive < 0) scan.ownFive = cell;
            if (opp.level == kThreatFive) {
                ++scan.oppFives;
                scan.oppFiveCell = cell;
            }
            if (own.level == kThreatOpenFour) ++scan.ownOpenFours;
            if (opp.level == kThreatOpenFour) ++scan.oppOpenFours;
            if (own.makesFour) ++scan.ownFourCells;
            if (own.level == kThreatDoubleThree || own.level == kThreatFourThree) ++scan.ownForks;
            if (opp.makesFour) ++scan.oppFourCells;
            scan.ownSum += own.worth[kMoverRole];
            scan.oppSum += opp.worth[kWaitingRole];
            arena.Push(ScanMove{static_cast<int16_t>(cell), own.level, opp.level, own.makesFour, opp.makesFour,
                                own.value, opp.value, 0});
            ++scan.count;
        }
    }
    return scan;
}

}  // namespace talveno::search
