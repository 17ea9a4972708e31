#include "search/reference/proof_search.h"

#include <algorithm>

#include "search/vcf.h"

namespace talveno::search {

namespace {

// Proof and disproof numbers are kept in the table's 16-bit fields: larger
// estimates saturate at kCap. Every threshold handed down stays at or below
// kCap, so a saturated number still stops the node it belongs to.
constexpr uint32_t kInfinite = 0xFFFF;
constexpr uint32_t kCap = kInfinite - 1;
// Deeper lines count as lost for the attacker: the win, if any, is too long
// to matter, and the move lists must fit the arena.
constexpr int kMaxProofPly = 90;
constexpr uint32_t kOpenThreeGuess = 3;
constexpr int kVcfFoursAtNodes = 4;     // 0: no search by fours inside the proof search
constexpr int kLengthWalkNodes = 2000;  // positions looked at to measure a proof's length
constexpr uint32_t kDoubleThreeGuess = 2;

struct Numbers {
    uint32_t pn;
    uint32_t dn;
};

uint32_t Add(uint32_t a, uint32_t b) {
    if (a == kInfinite || b == kInfinite) return kInfinite;
    return std::min(a + b, kCap);
}

// A node's moves on the arena, or what the position already settles.
struct NodeMoves {
    int begin = 0;
    int count = 0;
    int winCell = -1;   // the attacker's five or unstoppable open four, when it is to move
    int winLength = 1;  // the attacker's moves to its five from there
    bool settled = false;
    Numbers numbers{1, 1};
};

class ProofSolver {
public:
    ProofSolver(SearchContext& context, int attacker, uint64_t maxNodes)
        : context_(context), board_(context.board), attacker_(attacker), defender_(Other(attacker)) {
        const uint64_t start = context.control.Nodes();
        nodeEnd_ = maxNodes == 0 ? ~uint64_t{0} : start + maxNodes;
    }

    // Works on the node (attacker to move when `attacking`) until its proof
    // number reaches `pnLimit` or its disproof number `dnLimit`, and stores it.
    void Expand(bool attacking, uint32_t pnLimit, uint32_t dnLimit, int ply) {
        if (context_.control.Tick() || context_.control.Nodes() >= nodeEnd_) {
            out_ = true;
            return;
        }
        const uint64_t key = Key();
        // Already past the limits (or settled) from another path: no need to look again.
        const TableEntry* entry = context_.table.Probe(key);
        const bool known = entry != nullptr;
        if (known &&
            (static_cast<uint16_t>(entry->score) >= pnLimit || static_cast<uint16_t>(entry->move) >= dnLimit)) {
            return;
        }
        const ArenaMark mark(context_.arena);
        NodeMoves node = Generate(attacking);
        if (out_) return;
        // A short win by fours settles the node far cheaper than its threes would.
        if (attacking && !known && !node.settled && WinsByFours(nullptr) > 0) {
            node.settled = true;
            node.numbers = Numbers{0, kInfinite};
        }
        if (node.settled || ply >= kMaxProofPly) {
            Save(key, node.settled ? node.numbers : Numbers{kInfinite, 0}, 1);
            return;
        }
        const uint64_t nodesAtStart = context_.control.Nodes();
        const int mover = attacking ? attacker_ : defender_;
        const ScanMove* moves = context_.arena.At(node.begin);
        // Most answers to a threat lose at once (the attacker's other threat
        // stands): settled before the first count, they cannot make the
        // threat look dearer than it is.
        if (!attacking && !known) {
            for (int i = 0; i < node.count; ++i) {
                const uint64_t childKey = ChildKey(moves[i].cell, mover);
                if (context_.table.Probe(childKey) != nullptr) continue;
                if (context_.control.Tick() || context_.control.Nodes() >= nodeEnd_) {
                    out_ = true;
                    return;
                }
                board_.Play(moves[i].cell, mover);
                {
                    const ArenaMark childMark(context_.arena);
                    const NodeMoves child = Generate(true);
                    if (child.settled) Save(childKey, child.numbers, 1);
                }
                board_.Undo(moves[i].cell);
                if (out_) return;
            }
        }
        Numbers numbers{1, 1};
        for (;;) {
            // An OR node needs one proven child, an AND node all of them.
            uint32_t best = kInfinite, second = kInfinite, sum = 0;
            uint32_t bestOther = 0;
            int bestIndex = -1;
            for (int i = 0; i < node.count; ++i) {
                const Numbers child =
                    Lookup(ChildKey(moves[i].cell, mover), attacking ? FirstGuess(moves[i]) : Numbers{1, 1});
                const uint32_t mine = attacking ? child.pn : child.dn;  // what this node minimises
                const uint32_t theirs = attacking ? child.dn : child.pn;
                sum = Add(sum, theirs);
                if (bestIndex < 0 || mine < best) {
                    second = best;
                    best = mine;
                    bestOther = theirs;
                    bestIndex = i;
                } else if (mine < second) {
                    second = mine;
                }
            }
            numbers = attacking ? Numbers{best, sum} : Numbers{sum, best};
            const uint32_t minLimit = attacking ? pnLimit : dnLimit;
            const uint32_t sumLimit = attacking ? dnLimit : pnLimit;
            if (best >= minLimit || sum >= sumLimit) break;
            // The best child works until it is no longer best, or this node
            // would pass its own limit.
            // (Beyond the second best by a quarter: fewer switches between two close children.)
            const uint32_t childMinLimit =
                std::min(minLimit, second == kInfinite ? kInfinite : std::max(second + 1, second + second / 4));
            const uint32_t childSumLimit = sumLimit - sum + bestOther;
            const int cell = moves[bestIndex].cell;
            board_.Play(cell, mover);
            if (attacking) {
                Expand(false, childMinLimit, childSumLimit, ply + 1);
            } else {
                Expand(true, childSumLimit, childMinLimit, ply + 1);
            }
            board_.Undo(cell);
            if (out_) return;
        }
        Save(key, numbers, context_.control.Nodes() - nodesAtStart);
    }

    Numbers Lookup(uint64_t key, Numbers unknown = Numbers{1, 1}) const {
        if (const TableEntry* entry = context_.table.Probe(key)) {
            return Numbers{static_cast<uint16_t>(entry->score), static_cast<uint16_t>(entry->move)};
        }
        return unknown;
    }

    // Before it is looked at, a threat is guessed as hard to prove as the
    // answers it leaves: a four leaves one, an open three three or four.
    static Numbers FirstGuess(const ScanMove& move) {
        switch (move.ownLevel) {
            case kThreatOpenThree:
                return Numbers{kOpenThreeGuess, 1};
            case kThreatDoubleThree:
                return Numbers{kDoubleThreeGuess, 1};
            default:
                return Numbers{1, 1};
        }
    }

    uint64_t Key() const { return board_.Hash() ^ kProofKeys[attacker_]; }
    uint64_t ChildKey(int cell, int mover) const { return Key() ^ StoneKey(cell, mover); }

    // The moves of the node, strongest first, on the arena (the caller's
    // ArenaMark takes them back).
    NodeMoves Generate(bool attacking) {
        NodeMoves node;
        const int width = board_.LastX() - board_.FirstX() + 1;
        const int height = board_.LastY() - board_.FirstY() + 1;
        if (!context_.arena.HasRoom(width * height)) {
            out_ = true;  // no room to list the moves: give up rather than guess
            return node;
        }
        const Numbers won{0, kInfinite};
        const Numbers lost{kInfinite, 0};
        const int side = attacking ? attacker_ : defender_;
        const Scan scan = ScanBoard(board_, side, context_.arena);
        ScanMove* moves = context_.arena.At(scan.begin);
        node.begin = scan.begin;
        if (attacking) {
            if (scan.ownFive >= 0) {
                node.winCell = scan.ownFive;
                return Settled(node, won);
            }
            if (scan.oppFives >= 2) return Settled(node, lost);
            // An open four against a defender with no four to make: nothing stops the five.
            if (scan.oppFives == 0 && scan.ownOpenFours > 0 && scan.oppFourCells == 0) {
                for (int i = 0; i < scan.count && node.winCell < 0; ++i) {
                    if (moves[i].ownLevel == kThreatOpenFour) node.winCell = moves[i].cell;
                }
                node.winLength = 2;
                return Settled(node, won);
            }
            for (int i = 0; i < scan.count; ++i) {
                const ScanMove& move = moves[i];
                // Against a four only its block; otherwise every four and open three.
                const bool keep =
                    scan.oppFives == 1 ? move.cell == scan.oppFiveCell : move.ownLevel >= kThreatOpenThree;
                if (!keep) continue;
                ScanMove kept = move;
                kept.order = move.ownLevel * 4000 + move.ownValue + move.oppValue / 2;
                moves[node.count++] = kept;
            }
        } else {
            if (scan.ownFive >= 0) return Settled(node, lost);
            if (scan.oppFives >= 2) return Settled(node, won);
            // No four and no open three left standing: the defender is free.
            if (scan.oppFives == 0 && scan.oppOpenFours == 0) return Settled(node, lost);
            for (int i = 0; i < scan.count; ++i) {
                const ScanMove& move = moves[i];
                // A four is blocked on its one cell; an open three on any cell
                // where the attacker would make a four, or answered by a four.
                const bool keep = scan.oppFives == 1 ? move.cell == scan.oppFiveCell : move.oppFour || move.ownFour;
                if (!keep) continue;
                ScanMove kept = move;
                kept.order = move.oppLevel * 4000 + move.ownLevel * 1000 + move.oppValue;
                moves[node.count++] = kept;
            }
        }
        if (node.count == 0) return Settled(node, attacking ? lost : won);
        std::sort(moves, moves + node.count, [](const ScanMove& a, const ScanMove& b) { return a.order > b.order; });
        context_.arena.Release(node.begin + node.count);
        return node;
    }

    // The attacker's moves to its five along the proof: the proven move that
    // wins soonest is not looked for, the first proven one is taken, and the
    // defender's longest answer counts. -1 when the table lost part of the proof.
    int ProofLength(bool attacking, int ply, int& budget) {
        if (--budget < 0 || ply >= kMaxProofPly || context_.control.Tick()) return -1;
        const ArenaMark mark(context_.arena);
        const NodeMoves node = Generate(attacking);
        if (out_) return -1;
        if (node.settled) {
            if (node.numbers.pn != 0) return -1;
            return attacking ? node.winLength : 1;  // after a defence, the attacker's five comes next
        }
        const int mover = attacking ? attacker_ : defender_;
        const ScanMove* moves = context_.arena.At(node.begin);
        int longest = 0;
        for (int i = 0; i < node.count; ++i) {
            const int cell = moves[i].cell;
            if (attacking && Lookup(ChildKey(cell, mover)).pn != 0) continue;
            board_.Play(cell, mover);
            const int rest = ProofLength(!attacking, ply + 1, budget);
            board_.Undo(cell);
            if (attacking) {
                if (rest > 0) return rest + 1;
            } else {
                if (rest < 0) return -1;
                longest = std::max(longest, rest);
            }
        }
        if (attacking) {
            const int fours = WinsByFours(nullptr);
            return fours > 0 ? fours : -1;
        }
        return longest;
    }

    // The attacker's moves to its five by at most kVcfFoursAtNodes fours, or 0.
    int WinsByFours(int* firstMove) {
        if (kVcfFoursAtNodes == 0) return 0;
        return SolveVcf(context_, attacker_, kVcfFoursAtNodes, firstMove);
    }

    int FirstProvenMove() {
        const ArenaMark mark(context_.arena);
        const NodeMoves node = Generate(true);
        if (out_) return -1;
        if (node.settled) return node.winCell;
        const ScanMove* moves = context_.arena.At(node.begin);
        for (int i = 0; i < node.count; ++i) {
            if (Lookup(ChildKey(moves[i].cell, attacker_)).pn == 0) return moves[i].cell;
        }
        int move = -1;
        return WinsByFours(&move) > 0 ? move : -1;
    }

    bool Out() const { return out_; }

private:
    static NodeMoves Settled(NodeMoves node, Numbers numbers) {
        node.settled = true;
        node.numbers = numbers;
        node.count = 0;
        return node;
    }

    // Bigger subtrees are kept longer: the table replaces the smallest depth first.
    void Save(uint64_t key, Numbers numbers, uint64_t work) {
        int size = 0;
        while (work > 1 && size < 60) {
            work >>= 1;
            ++size;
        }
        context_.table.Store(key, static_cast<int>(static_cast<int16_t>(numbers.pn)),
                             static_cast<int>(static_cast<int16_t>(numbers.dn)), size, kBoundExact);
    }

    SearchContext& context_;
    Board& board_;
    int attacker_;
    int defender_;
    uint64_t nodeEnd_ = 0;
    bool out_ = false;
};

}  // namespace

ProofResult ProveThreatWin(SearchContext& context, int attacker, uint64_t maxNodes, bool measureLength) {
    ProofResult result;
    const uint64_t nodesAtStart = context.control.Nodes();
    ProofSolver solver(context, attacker, maxNodes);
    solver.Expand(true, kCap, kCap, 0);
    result.nodes = context.control.Nodes() - nodesAtStart;
    if (solver.Out()) return result;
    const Numbers root = solver.Lookup(solver.Key());
    if (root.dn == 0) {
        result.outcome = ProofOutcome::kDisproven;
        return result;
    }
    if (root.pn != 0) return result;
    result.firstMove = solver.FirstProvenMove();
    if (result.firstMove < 0) return result;
    result.outcome = ProofOutcome::kProven;
    if (ThreatAt(context.board, attacker, result.firstMove).level >= kThreatOpenFour) {
        result.length = ThreatAt(context.board, attacker, result.firstMove).level == kThreatFive ? 1 : 2;
        return result;
    }
    if (!measureLength) return result;
    // The proof's length is for the reasons in words; a proof the table no
    // longer holds whole gets 0.
    int budget = kLengthWalkNodes;
    context.board.Play(result.firstMove, attacker);
    const int rest = solver.ProofLength(false, 1, budget);
    context.board.Undo(result.firstMove);
    result.length = rest > 0 ? rest + 1 : 0;
    return result;
}

}  // namespace talveno::search
