/*
 * Finds a win by fours and returns the attacker's moves up to its five: 1 for a five to make now,
 * 2 for a four that leaves two fives, 0 for no win or a search cut short. Solve gathers the
 * candidate fours on the arena, and TryFours plays them with their forced blocks and calls Solve
 * on the result; SolveScanned enters at TryFours with fours the caller already has. Results are
 * kept in the context's table, and paired Play and Undo restore the board. firstMove may be null
 * and is written only for a win.
 */
#include "search/reference/scanning_vcf.h"

#include <algorithm>

#include "search/vcf.h"

namespace talveno::search::test {

namespace {

struct FourMove {
    int cell;
    int order;
};

class ScanningVcfSolver {
public:
    ScanningVcfSolver(SearchContext& context, int attacker) : context_(context), attacker_(attacker) {}

    // From a position the caller has just scanned for the attacker, with no
    // five for either side on the board: its fours are taken from `moves`.
    int SolveScanned(int foursLeft, const ScanMove* moves, int count, int* firstMove) {
        if (foursLeft <= 0) return 0;
        const ArenaMark mark(context_.arena);
        MoveArena& arena = context_.arena;
        const int begin = arena.Top();
        for (int i = 0; i < count; ++i) {
            if (!moves[i].ownFour || !arena.HasRoom(1)) continue;
            arena.Push(ScanMove{moves[i].cell, moves[i].ownLevel, 0, true, false, moves[i].ownValue, 0,
                                moves[i].ownLevel * 1000 + moves[i].ownValue});
        }
        return TryFours(foursLeft, begin, 0, -1, firstMove);
    }

    int Solve(int foursLeft, int* firstMove) {
        Board& board = context_.board;
        if (context_.control.Tick()) return 0;
        const int defender = Other(attacker_);

        // The moves: every four of the attacker, unless the defender has a
        // four of its own, which only a blocking four may answer.
        const ArenaMark mark(context_.arena);
        MoveArena& arena = context_.arena;
        const int begin = arena.Top();
        int defenderFives = 0;
        int defenderFiveCell = -1;
        for (int y = board.FirstY(); y <= board.LastY(); ++y) {
            for (int x = board.FirstX(); x <= board.LastX(); ++x) {
                const int cell = board.Index(x, y);
                if (!board.IsEmpty(cell) || board.Neighbours(cell) == 0) continue;
                const CellThreat& own = ThreatAt(board, attacker_, cell);
                // The attacker moves first, so its five wins even when the defender has fives too,
                // and the pass can stop here.
                if (own.level == kThreatFive) {
                    if (firstMove != nullptr) *firstMove = cell;
                    return 1;
                }
                if (ThreatAt(board, defender, cell).level == kThreatFive) {
                    ++defenderFives;
                    // Keeping only the latest cell is enough, since two or more end the node
                    // below.
                    defenderFiveCell = cell;
                }
                // Fours are collected whether they block or not, as the defender's fives are not
                // fully known until the pass ends; TryFours drops those that do not block.
                if (own.makesFour && arena.HasRoom(1)) {
                    arena.Push(ScanMove{static_cast<int16_t>(cell), own.level, 0, true, false, own.value, 0,
                                        own.level * 1000 + own.value});
                }
            }
        }
        // The budget is tested after the pass so that a five is still found with foursLeft at 0.
        if (defenderFives >= 2 || foursLeft <= 0) return 0;
        return TryFours(foursLeft, begin, defenderFives, defenderFiveCell, firstMove);
    }

private:
    // The attacker's fours pushed on the arena from `begin`, tried in turn.
    int TryFours(int foursLeft, int begin, int defenderFives, int defenderFiveCell, int* firstMove) {
        Board& board = context_.board;
        MoveArena& arena = context_.arena;
        const int defender = Other(attacker_);
        const uint64_t key = board.Hash() ^ kVcfKeys[attacker_];
        // A win is taken whatever foursLeft is; a failure holds only for as many fours or fewer,
        // so one stored at 3 answers 2 but not 4.
        if (const TableEntry* entry = context_.table.Probe(key)) {
            if (entry->bound == kBoundExact) {
                if (firstMove != nullptr) *firstMove = entry->move;
                return entry->score;
            }
            if (entry->depth >= foursLeft) return 0;
        }

        ScanMove* moves = arena.At(begin);
        int count = arena.Top() - begin;
        if (defenderFives == 1) {
            int kept = 0;
            for (int i = 0; i < count; ++i) {
                if (moves[i].cell == defenderFiveCell) moves[kept++] = moves[i];
            }
            count = kept;
        }
        std::sort(moves, moves + count, [](const ScanMove& a, const ScanMove& b) { return a.order > b.order; });

        // The first four that wins is taken, so the length is that of the line found and not
        // necessarily the shortest.
        for (int i = 0; i < count; ++i) {
            const int cell = moves[i].cell;
            int length = 0;
            board.Play(cell, attacker_);
            int fives[40];
            const int fiveCount = FiveCellsThrough(board, attacker_, cell, fives);
            if (fiveCount >= 2) {
                length = 2;
            } else if (fiveCount == 1) {
                board.Play(fives[0], defender);
                const int rest = Solve(foursLeft - 1, nullptr);
                board.Undo(fives[0]);
                // If the position after the block wins in 2, this four makes it 3.
                if (rest > 0) length = rest + 1;
            }
            board.Undo(cell);
            if (length > 0) {
                context_.table.Store(key, length, cell, foursLeft, kBoundExact);
                if (firstMove != nullptr) *firstMove = cell;
                return length;
            }
            // An aborted Solve returns 0 just as a failed one does; storing that would mark
            // untried fours as failed for later searches. A win already found stands and is stored
            // above.
            if (context_.control.Aborted()) return 0;
        }
        if (context_.control.Aborted()) return 0;
        context_.table.Store(key, 0, -1, foursLeft, kBoundUpper);
        return 0;
    }

    SearchContext& context_;
    int attacker_;
};

}  // namespace

int SolveVcfByScans(SearchContext& context, int attacker, int maxFours, int* firstMove) {
    ScanningVcfSolver solver(context, attacker);
    return solver.Solve(std::min(maxFours, kMaxVcfDepth), firstMove);
}

int SolveVcfScannedByScans(SearchContext& context, int attacker, int maxFours, const ScanMove* moves, int count,
                           int* firstMove) {
    ScanningVcfSolver solver(context, attacker);
    return solver.SolveScanned(std::min(maxFours, kMaxVcfDepth), moves, count, firstMove);
}

}  // namespace talveno::search::test
