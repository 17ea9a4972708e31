#include "search/vct.h"

#include <algorithm>

#include "search/vcf.h"

namespace talveno::search {

namespace {

constexpr int kVcfDepthInVct = 12;

class VctSolver {
public:
    VctSolver(SearchContext& context, int attacker)
        : context_(context), board_(context.board), attacker_(attacker), defender_(Other(attacker)) {}

    // The attacker is to move.
    int Attack(int threatsLeft, int ply, int* firstMove) {
        if (context_.control.Tick() || ply >= kMaxPly) return 0;
        const ArenaMark mark(context_.arena);
        const Scan scan = ScanBoard(board_, attacker_, context_.arena);
        if (scan.ownFive >= 0) {
            if (firstMove != nullptr) *firstMove = scan.ownFive;
            return 1;
        }
        if (scan.oppFives >= 2) return 0;
        if (scan.oppFives == 1) {
            // Forced to block; the attack goes on only if a threat still stands.
            const int block = scan.oppFiveCell;
            board_.Play(block, attacker_);
            const int rest = Defend(threatsLeft, ply + 1);
            board_.Undo(block);
            if (rest == 0) return 0;
            if (firstMove != nullptr) *firstMove = block;
            return rest + 1;
        }
        // The table first: a stored result was only stored once the search
        // by fours below had failed here.
        const uint64_t key = board_.Hash() ^ kVctKeys[attacker_];
        if (const TableEntry* entry = context_.table.Probe(key)) {
            if (entry->bound == kBoundExact) {
                if (firstMove != nullptr) *firstMove = entry->move;
                return entry->score;
            }
            if (entry->depth >= threatsLeft) return 0;
        }
        ScanMove* moves = context_.arena.At(scan.begin);
        if (scan.ownFourCells > 0) {
            int vcfMove = -1;
            const int vcf = SolveVcfScanned(context_, attacker_, kVcfDepthInVct, moves, scan.count, &vcfMove);
            if (vcf > 0) {
                if (firstMove != nullptr) *firstMove = vcfMove;
                return vcf;
            }
        }
        if (threatsLeft <= 0 || context_.control.Aborted()) return 0;

        // Threat moves: open threes and better, strongest first. A mere open
        // three is pointless while the defender has a four to answer with first.
        int count = 0;
        for (int i = 0; i < scan.count; ++i) {
            const ScanMove& move = moves[i];
            if (move.ownLevel < kThreatOpenThree) continue;
            ScanMove kept = move;
            kept.order = move.ownLevel * 4000 + move.ownValue + move.oppValue / 2;
            moves[count++] = kept;
        }
        std::sort(moves, moves + count, [](const ScanMove& a, const ScanMove& b) { return a.order > b.order; });

        for (int i = 0; i < count; ++i) {
            const int cell = moves[i].cell;
            board_.Play(cell, attacker_);
            const int rest = Defend(threatsLeft - 1, ply + 1);
            board_.Undo(cell);
            if (rest > 0) {
                context_.table.Store(key, rest + 1, cell, threatsLeft, kBoundExact);
                if (firstMove != nullptr) *firstMove = cell;
                return rest + 1;
            }
            if (context_.control.Aborted()) return 0;
        }
        if (context_.control.Aborted()) return 0;
        context_.table.Store(key, 0, -1, threatsLeft, kBoundUpper);
        return 0;
    }

    // The defender is to move after a threat; returns the attacker's moves
    // to its five against the longest defence, or 0 if some defence holds.
    int Defend(int threatsLeft, int ply) {
        if (context_.control.Tick() || ply >= kMaxPly) return 0;
        const ArenaMark mark(context_.arena);
        const Scan scan = ScanBoard(board_, defender_, context_.arena);
        if (scan.ownFive >= 0) return 0;  // the defender wins first
        if (scan.oppFives >= 2) return 1;
        if (scan.oppFives == 1) {
            const int block = scan.oppFiveCell;
            board_.Play(block, defender_);
            const int rest = Attack(threatsLeft, ply + 1, nullptr);
            board_.Undo(block);
            return rest;
        }
        if (scan.oppOpenFours == 0) return 0;  // no threat left to answer

        // Every stone that could matter: where the attacker would make a
        // four (this holds every cell that spoils the open three), and every
        // four of the defender.
        ScanMove* moves = context_.arena.At(scan.begin);
        int count = 0;
        for (int i = 0; i < scan.count; ++i) {
            const ScanMove& move = moves[i];
            if (!move.oppFour && !move.ownFour) continue;
            ScanMove kept = move;
            kept.order = move.oppLevel * 4000 + move.ownLevel * 1000 + move.oppValue;
            moves[count++] = kept;
        }
        std::sort(moves, moves + count, [](const ScanMove& a, const ScanMove& b) { return a.order > b.order; });

        int longest = 0;
        for (int i = 0; i < count; ++i) {
            const int cell = moves[i].cell;
            board_.Play(cell, defender_);
            const int rest = Attack(threatsLeft, ply + 1, nullptr);
            board_.Undo(cell);
            if (rest == 0) return 0;
            longest = std::max(longest, rest);
        }
        return longest;
    }

private:
    SearchContext& context_;
    Board& board_;
    int attacker_;
    int defender_;
};

}  // namespace

int SolveVct(SearchContext& context, int attacker, int maxThreats, int* firstMove) {
    VctSolver solver(context, attacker);
    return solver.Attack(maxThreats, 0, firstMove);
}

}  // namespace talveno::search
