#include "search/vcf.h"

#include <algorithm>

namespace talveno::search {

namespace {

// Every attacker's four is answered at its one five cell, so from one node to
// the next only two stones change the board: the four `c` and its block `b`.
// The attacker's fours after them are its fours before them that still are
// (a block only takes fours away), and the new ones through `c`, which lie
// within four cells of it along its lines, since they share a five with it.
// Nor can the defender gain a five but through `b`. So each node's fours are
// worked out from its parent's, with no pass over the board, and are kept in
// the order of the cells, as a pass over the board would find them: the
// moves are then tried in the same order, ties included. Most fours lead
// nowhere (no further four once blocked); that is told from the line keys
// before either stone is played, and such a four is not tried.
constexpr int kNewFourReach = 4;
constexpr int kMaxNewFours = 2 * kNewFourReach * kDirectionCount;

// Which of a cell's lines, and how far along it, another cell lies: for the
// difference of their indices, within a line window.
struct LineStep {
    int8_t dir = -1;  // -1: on none of the cell's lines within a window
    int8_t offset = 0;
};
inline constexpr int kStepReach = kLineWindow * (kStride + 1);
struct LineStepTable {
    LineStep steps[2 * kStepReach + 1];
};
constexpr LineStepTable MakeLineSteps() {
    LineStepTable table{};
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        for (int offset = -kLineWindow; offset <= kLineWindow; ++offset) {
            if (offset == 0) continue;
            table.steps[kStepReach + offset * kDirections[dir]] =
                LineStep{static_cast<int8_t>(dir), static_cast<int8_t>(offset)};
        }
    }
    return table;
}
inline constexpr LineStepTable kLineSteps = MakeLineSteps();

LineStep StepBetween(int from, int to) {
    const int difference = to - from;
    if (difference < -kStepReach || difference > kStepReach) return LineStep{};
    return kLineSteps.steps[kStepReach + difference];
}

ScanMove FourMove(int cell, const CellThreat& threat) {
    return ScanMove{static_cast<int16_t>(cell),        threat.level, 0, true, false, threat.value, 0,
                    threat.level * 1000 + threat.value};
}

class VcfSolver {
public:
    VcfSolver(SearchContext& context, int attacker)
        : context_(context),
          board_(context.board),
          arena_(context.arena),
          attacker_(attacker),
          defender_(Other(attacker)),
          classes_(LineClassTable(board_.GetRule())),
          completions_(FourCompletionTable(board_.GetRule())) {}

    // From a position the caller has just scanned for the attacker, with no
    // five for either side on the board: its fours are taken from `moves`.
    int SolveScanned(int foursLeft, const ScanMove* moves, int count, int* firstMove) {
        if (foursLeft <= 0) return 0;
        const ArenaMark mark(arena_);
        const int begin = arena_.Top();
        for (int i = 0; i < count; ++i) {
            if (!moves[i].ownFour || !arena_.HasRoom(1)) continue;
            const ScanMove& move = moves[i];
            arena_.Push(ScanMove{move.cell, move.ownLevel, 0, true, false, move.ownValue, 0,
                                 move.ownLevel * 1000 + move.ownValue});
        }
        return TryFours(foursLeft, begin, arena_.Top() - begin, 0, -1, firstMove);
    }

    // From any position with the attacker to move: one pass over the board
    // finds the fours, and a five of either side.
    int Solve(int foursLeft, int* firstMove) {
        if (context_.control.Tick()) return 0;
        const ArenaMark mark(arena_);
        const int begin = arena_.Top();
        int defenderFives = 0;
        int defenderFiveCell = -1;
        for (int y = board_.FirstY(); y <= board_.LastY(); ++y) {
            for (int x = board_.FirstX(); x <= board_.LastX(); ++x) {
                const int cell = board_.Index(x, y);
                if (!board_.IsEmpty(cell) || board_.Neighbours(cell) == 0) continue;
                const CellThreat& own = ThreatAt(board_, attacker_, cell);
                if (own.level == kThreatFive) {
                    if (firstMove != nullptr) *firstMove = cell;
                    return 1;
                }
                if (ThreatAt(board_, defender_, cell).level == kThreatFive) {
                    ++defenderFives;
                    defenderFiveCell = cell;
                }
                if (own.makesFour && arena_.HasRoom(1)) arena_.Push(FourMove(cell, own));
            }
        }
        if (defenderFives >= 2 || foursLeft <= 0) return 0;
        return TryFours(foursLeft, begin, arena_.Top() - begin, defenderFives, defenderFiveCell, firstMove);
    }

private:
    // The line along which the stone at `four` makes its four (a four with
    // one five cell, not an open four), its key and where the five cell lies.
    struct FourLine {
        int dir;
        int key;
        int fiveOffset;
    };
    FourLine LineOfFour(int four) const {
        int dir = 0;
        while (dir < kDirectionCount - 1 && board_.LineClassAt(attacker_, four, dir) < kLineFour) ++dir;
        const int key = board_.LineKey(attacker_, four, dir);
        return FourLine{dir, key, completions_[key]};
    }

    // Whether the four at `four` (a four with one five cell, not an open
    // four), once blocked, leaves the attacker a further four: only then can
    // it be part of a win with `foursLeft` fours. Worked out from the line
    // keys as they stand, with the four's stone and its block put into them,
    // so that a four that leads nowhere costs neither stone on the board.
    bool LeadsOn(int foursLeft, int parentBegin, int parentCount, int four) const {
        if (foursLeft <= 1) return false;
        const FourLine line = LineOfFour(four);
        const int fourDir = line.dir;
        const int fourKey = line.key;
        const int fiveOffset = line.fiveOffset;
        const int block = four + fiveOffset * kDirections[fourDir];
        // A new four through the four's stone: along its other lines one
        // shows as a three there; along its own line, once the five cell is
        // blocked.
        for (int dir = 0; dir < kDirectionCount; ++dir) {
            const int lineClass = dir == fourDir
                                      ? classes_[fourKey + kKeyBlocked * kPowersOfThree[KeyDigit(fiveOffset)]]
                                      : board_.LineClassAt(attacker_, four, dir);
            if (lineClass >= kLineThree) return true;
        }
        // One of the fours there were before, if the two stones leave it.
        for (int i = 0; i < parentCount; ++i) {
            const int cell = arena_.At(parentBegin + i)->cell;
            if (cell != four && cell != block && StaysFour(cell, four, block)) return true;
        }
        return false;
    }

    // Whether the attacker's four at `cell` is still one with its stone at
    // `four` and the defender's at `block`.
    bool StaysFour(int cell, int four, int block) const {
        const LineStep toFour = StepBetween(cell, four);
        const LineStep toBlock = StepBetween(cell, block);
        for (int dir = 0; dir < kDirectionCount; ++dir) {
            int key = board_.LineKey(attacker_, cell, dir);
            if (toFour.dir == dir) key += kKeyOwn * kPowersOfThree[KeyDigit(toFour.offset)];
            if (toBlock.dir == dir) key += kKeyBlocked * kPowersOfThree[KeyDigit(toBlock.offset)];
            if (classes_[key] >= kLineFour) return true;
        }
        return false;
    }

    // After the four `four` and its block `block`, from the parent whose
    // fours (in cell order) are arena[parentBegin, + parentCount).
    int AfterBlock(int foursLeft, int parentBegin, int parentCount, int four, int block) {
        if (context_.control.Tick()) return 0;
        int defenderFives[4 * 2 * kLineWindow];
        const int defenderFiveCount = FiveCellsThrough(board_, defender_, block, defenderFives);
        if (defenderFiveCount >= 2 || foursLeft <= 0) return 0;
        const ArenaMark mark(arena_);
        if (!arena_.HasRoom(parentCount + kMaxNewFours)) return 0;
        // The new fours through the four's stone, in cell order.
        ScanMove fresh[kMaxNewFours];
        int freshCount = 0;
        for (int dir = 0; dir < kDirectionCount; ++dir) {
            const int step = kDirections[dir];
            for (int offset = -kNewFourReach; offset <= kNewFourReach; ++offset) {
                const int cell = four + offset * step;
                if (offset == 0 || !board_.IsEmpty(cell)) continue;
                const CellThreat& own = ThreatAt(board_, attacker_, cell);
                if (!own.makesFour) continue;
                int at = freshCount++;
                for (; at > 0 && fresh[at - 1].cell > cell; --at) fresh[at] = fresh[at - 1];
                fresh[at] = FourMove(cell, own);
            }
        }
        // Merged with the parent's fours that are still fours.
        const int begin = arena_.Top();
        int next = 0;
        for (int i = 0; i < parentCount; ++i) {
            const int cell = arena_.At(parentBegin + i)->cell;
            for (; next < freshCount && fresh[next].cell < cell; ++next) arena_.Push(fresh[next]);
            if (next < freshCount && fresh[next].cell == cell) continue;  // pushed with the fresh ones
            if (!board_.IsEmpty(cell)) continue;
            const CellThreat& own = ThreatAt(board_, attacker_, cell);
            if (own.makesFour) arena_.Push(FourMove(cell, own));
        }
        for (; next < freshCount; ++next) arena_.Push(fresh[next]);
        return TryFours(foursLeft, begin, arena_.Top() - begin, defenderFiveCount,
                        defenderFiveCount == 1 ? defenderFives[0] : -1, nullptr);
    }

    // The attacker's fours at arena[begin, + count), in cell order, tried
    // best first; a four of the defender's must be blocked first. Fours
    // that lead nowhere are left out before the table is asked: a position
    // with none left is settled without it.
    int TryFours(int foursLeft, int begin, int count, int defenderFives, int defenderFiveCell, int* firstMove) {
        // The order to try them in, apart from the list in cell order that
        // the next node's fours are worked out from.
        const ArenaMark mark(arena_);
        if (!arena_.HasRoom(count)) return 0;
        const int tryBegin = arena_.Top();
        for (int i = 0; i < count; ++i) {
            const ScanMove& move = *arena_.At(begin + i);
            if (defenderFives == 1 && move.cell != defenderFiveCell) continue;
            if (move.ownLevel != kThreatOpenFour && !LeadsOn(foursLeft, begin, count, move.cell)) continue;
            arena_.Push(move);
        }
        ScanMove* moves = arena_.At(tryBegin);
        const int tryCount = arena_.Top() - tryBegin;
        if (tryCount == 0) return 0;

        const uint64_t key = board_.Hash() ^ kVcfKeys[attacker_];
        if (const TableEntry* entry = context_.table.Probe(key)) {
            if (entry->bound == kBoundExact) {
                if (firstMove != nullptr) *firstMove = entry->move;
                return entry->score;
            }
            if (entry->depth >= foursLeft) return 0;
        }
        std::sort(moves, moves + tryCount, [](const ScanMove& a, const ScanMove& b) { return a.order > b.order; });

        for (int i = 0; i < tryCount; ++i) {
            const int cell = moves[i].cell;
            // An open four (or two fours) is a five next move whatever the
            // answer; any other four has the one five cell its line shows.
            int length = 2;
            if (moves[i].ownLevel != kThreatOpenFour) {
                const FourLine line = LineOfFour(cell);
                const int block = cell + line.fiveOffset * kDirections[line.dir];
                // Nothing below reads the candidates or totals, which the
                // two stones would cost the most of their time to keep.
                board_.PlayLinesOnly(cell, attacker_);
                board_.PlayLinesOnly(block, defender_);
                const int rest = AfterBlock(foursLeft - 1, begin, count, cell, block);
                board_.Undo(block);
                board_.Undo(cell);
                length = rest > 0 ? rest + 1 : 0;
            }
            if (length > 0) {
                context_.table.Store(key, length, cell, foursLeft, kBoundExact);
                if (firstMove != nullptr) *firstMove = cell;
                return length;
            }
            if (context_.control.Aborted()) return 0;
        }
        if (context_.control.Aborted()) return 0;
        context_.table.Store(key, 0, -1, foursLeft, kBoundUpper);
        return 0;
    }

    SearchContext& context_;
    Board& board_;
    MoveArena& arena_;
    int attacker_;
    int defender_;
    const uint8_t* classes_;
    const int8_t* completions_;
};

}  // namespace

int SolveVcf(SearchContext& context, int attacker, int maxFours, int* firstMove) {
    VcfSolver solver(context, attacker);
    return solver.Solve(std::min(maxFours, kMaxVcfDepth), firstMove);
}

int SolveVcfScanned(SearchContext& context, int attacker, int maxFours, const ScanMove* moves, int count,
                    int* firstMove) {
    VcfSolver solver(context, attacker);
    return solver.SolveScanned(std::min(maxFours, kMaxVcfDepth), moves, count, firstMove);
}

}  // namespace talveno::search
