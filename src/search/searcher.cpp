#include "search/searcher.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "search/evaluation.h"
#include "search/mix.h"
#include "search/reason.h"
#include "search/search_threads.h"
#include "search/vcf.h"
#include "search/vct.h"

namespace talveno::search {

namespace {

constexpr int kInfinity = kWinScore + 1;
constexpr int kLeafVcfFours = 8;       // fours looked at beyond the horizon
constexpr int kRootVctThreats = 7;     // most threats in the threat-sequence search for a win
constexpr double kRootVctShare = 0.3;  // of the budget, for that search
constexpr int kDefenceVctThreats = 3;  // threats looked for on the opponent's side
constexpr double kDefenceShare = 0.2;  // of the budget, for that look
// Another iteration starts while the budget is not yet this nearly spent:
// one cut short still helps, since the best move so far is searched first and
// any root move that beats it in the deeper look is kept.
constexpr double kNextIterationShare = 0.97;
constexpr uint32_t kTimeReserveMs = 10;  // at most; a tenth of shorter budgets
constexpr int kThreatExtension = 4;      // plies past the horizon spent answering open threes
constexpr int kFreeFoursPlies = 30;      // fours and their blocks cost no depth this near the root
// A node this near the horizon and this far above beta (a ply's worth each)
// is judged as it stands.
constexpr int kStaticCutDepth = 3;
constexpr int kStaticCutMargin = 120;
// Off the principal line and with nothing forced, a node this near the
// horizon searches every four and every fork (its own or the opponent's) but
// only the first few of its other moves, open threes included; each of them
// costs a search by fours at the horizon, and past the first few in the
// order they hardly ever change the result.
constexpr int kMoveCountDepth = 5;
constexpr int MovesBesideForcingAt(int depth) { return 1 + depth * depth / 3; }
// The other moves after the first two are searched shallower first, the more
// so the later they come and the deeper the node; only one that then beats
// alpha is searched again at the full depth.
constexpr int kReducedFromMove = 2;
constexpr int kReducedFromDepth = 2;
constexpr int kReductionRows = 64;
struct ReductionTable {
    std::array<std::array<int8_t, kReductionRows>, kReductionRows> plies{};
};
const ReductionTable kReductions = [] {
    ReductionTable table;
    for (int depth = 1; depth < kReductionRows; ++depth) {
        for (int move = 1; move < kReductionRows; ++move) {
            table.plies[depth][move] = static_cast<int8_t>(0.5 + std::log(depth) * std::log(move) / 1.5);
        }
    }
    return table;
}();
int ReductionAt(int depth, int moveIndex) {
    return kReductions.plies[std::min(depth, kReductionRows - 1)][std::min(moveIndex, kReductionRows - 1)];
}

// Proven scores count plies from the root; the table keeps them from the node.
int ScoreToTable(int score, int ply) {
    if (score >= kProvenScore) return score + ply;
    if (score <= -kProvenScore) return score - ply;
    return score;
}
int ScoreFromTable(int score, int ply) {
    if (score >= kProvenScore) return score - ply;
    if (score <= -kProvenScore) return score + ply;
    return score;
}

// How many of the ordered moves a node looks at: all threats come first, the
// quiet moves beyond this count are left out.
int BranchLimit(int ply) {
    if (ply <= 1) return 32;
    if (ply <= 3) return 20;
    return 12;
}

// Threat levels weigh far more than worth: a move that makes or stops a
// stronger threat always comes first.
constexpr int kOwnLevelWeight[] = {0, 2000, 1500, 12000, 20000, 40000, 1000000};
constexpr int kOppLevelWeight[] = {0, 1200, 300, 8000, 15000, 30000, 500000};

// A four, or a fork of either side (a double three, a four-three, an open
// four): a move that no count of moves leaves out and no reduction shortens.
bool IsForcing(const ScanMove& move) {
    return move.ownFour || move.ownLevel > kThreatOpenThree || move.oppLevel > kThreatOpenThree;
}

void SortByOrder(ScanMove* moves, int count) {
    std::sort(moves, moves + count, [](const ScanMove& a, const ScanMove& b) { return a.order > b.order; });
}

}  // namespace

void Searcher::ClearHeuristics() {
    std::memset(history_, 0, sizeof history_);
    std::fill(&killers_[0][0], &killers_[0][0] + kMaxPly * 2, int16_t{-1});
}

int Searcher::OrderKey(const ScanMove& move, int side, int ply, int tableMove) const {
    if (move.cell == tableMove) return 1 << 30;
    int key = kOwnLevelWeight[move.ownLevel] + kOppLevelWeight[move.oppLevel] + move.ownValue + move.oppValue;
    if (move.cell == killers_[ply][0] || move.cell == killers_[ply][1]) key += 400;
    key += std::min(history_[side - 1][move.cell], 300);
    return key;
}

// A search by fours beyond the horizon, from the mover's fours alone.
int Searcher::SolveVcfOfFours(int side) {
    const ArenaMark mark(context_.arena);
    const int begin = context_.arena.Top();
    const int count = PushFours(context_.board, side, context_.arena);
    return SolveVcfScanned(context_, side, kLeafVcfFours, context_.arena.At(begin), count);
}

int Searcher::SearchNode(int side, int depth, int alpha, int beta, int ply) {
    SearchControl& control = context_.control;
    if (control.Tick()) return 0;
    Board& board = context_.board;
    const ArenaMark mark(context_.arena);
    // The totals come from the board's running sums; the moves are pushed
    // only once the node knows it searches them.
    Scan scan = ScanTotals(board, side);
    if (scan.ownFive >= 0) return kWinScore - (ply + 1);
    if (scan.oppFives >= 2) return -(kWinScore - (ply + 2));
    if (scan.candidates == 0) return 0;  // nothing left to play near the stones: call it even
    // No result here can beat a five with this stone or lose to one sooner than the next.
    alpha = std::max(alpha, -(kWinScore - (ply + 2)));
    beta = std::min(beta, kWinScore - (ply + 1));
    if (alpha >= beta) return alpha;
    if (ply >= kMaxPly - 8) return Evaluate(scan);

    const bool forced = scan.oppFives == 1;
    const bool threatened = !forced && scan.oppOpenFours > 0;
    if (depth <= 0 && !forced) {
        if (scan.ownOpenFours > 0 && scan.oppFourCells == 0) return kWinScore - (ply + 3);
        // Without a four to make there is no win by fours to look for.
        const int vcf = scan.ownFourCells > 0 ? SolveVcfOfFours(side) : 0;
        if (control.Aborted()) return 0;
        if (vcf > 0) return kWinScore - (ply + 2 * vcf - 1);
        // An open three of the opponent is answered before the position is judged.
        if (!threatened || depth <= -kThreatExtension) return Evaluate(scan);
    }

    const uint64_t key = board.Hash() ^ kSideToMoveKeys[side];
    const int tableDepth = std::max(depth, 0);
    int tableMove = -1;
    if (const TableEntry* entry = context_.table.Probe(key)) {
        tableMove = entry->move;
        if (entry->depth >= tableDepth) {
            const int score = ScoreFromTable(entry->score, ply);
            if (entry->bound == kBoundExact) return score;
            if (entry->bound == kBoundLower && score >= beta) return score;
            if (entry->bound == kBoundUpper && score <= alpha) return score;
        }
    }

    // Far above beta near the horizon, off the principal line and with
    // nothing forced, a quiet move of the opponent's will not bring the score
    // back: the position is judged as it stands. Not when the mover has an
    // open three or a fork to make: it may be winning by threats, which the
    // evaluation cannot see, and the alpha-beta's proofs of such wins (the
    // review replays them) would be cut. A win by fours is looked for first.
    const bool pvNode = beta - alpha > 1;
    if (!forced && !threatened && !pvNode && depth > 0 && depth <= kStaticCutDepth && beta < kProvenScore &&
        alpha > -kProvenScore && scan.ownOpenFours == 0 && scan.ownForks == 0) {
        const int standing = Evaluate(scan);
        if (standing - kStaticCutMargin * depth >= beta) {
            const int vcf = scan.ownFourCells > 0 ? SolveVcfOfFours(side) : 0;
            if (control.Aborted()) return 0;
            if (vcf > 0) return kWinScore - (ply + 2 * vcf - 1);
            return standing;
        }
    }

    // The moves: the one block of a four; against an open three only a four
    // or a stone on the three's line can help; otherwise every cell near the
    // stones, the best few.
    PushMoves(board, side, context_.arena, scan);
    ScanMove* moves = context_.arena.At(scan.begin);
    int count = 0;
    for (int i = 0; i < scan.count; ++i) {
        ScanMove move = moves[i];
        if (forced && move.cell != scan.oppFiveCell) continue;
        if (threatened && !move.ownFour && !move.oppFour) continue;
        move.order = OrderKey(move, side, ply, tableMove);
        moves[count++] = move;
    }
    SortByOrder(moves, count);
    if (!forced && !threatened) count = std::min(count, BranchLimit(ply));

    const int other = Other(side);
    // A four and its forced block cost no depth near the root: the pair
    // leaves the same side to move, so every line is still judged with the
    // same side to move, and what follows the four is seen as deep as what
    // follows a quiet move. Each four fills a cell, so the pairs run out.
    const int newDepth = depth - 1;
    const bool foursAreFree = depth > 0 && ply < kFreeFoursPlies;
    const int alphaAtStart = alpha;
    const bool selective = !forced && !threatened;
    const bool countsMoves = selective && !pvNode && depth > 0 && depth <= kMoveCountDepth;
    int best = -kInfinity;
    int bestMove = -1;
    int unforcing = 0;
    for (int i = 0; i < count; ++i) {
        const int cell = moves[i].cell;
        const bool forcing = IsForcing(moves[i]);
        if (!forcing) ++unforcing;
        // Only once a move has been found that does not lose.
        if (countsMoves && !forcing && unforcing > MovesBesideForcingAt(depth) && best > -kProvenScore) continue;
        int reduction = 0;
        if (selective && !forcing && i >= kReducedFromMove && depth >= kReducedFromDepth) {
            reduction = std::clamp(ReductionAt(depth, i) - (pvNode ? 1 : 0), 0, depth - 1);
        }
        const int childDepth = foursAreFree && (forced || moves[i].ownFour) ? depth : newDepth;
        board.Play(cell, side);
        int score;
        if (i == 0) {
            score = -SearchNode(other, childDepth, -beta, -alpha, ply + 1);
        } else {
            score = -SearchNode(other, childDepth - reduction, -alpha - 1, -alpha, ply + 1);
            if (reduction > 0 && score > alpha && !control.Aborted()) {
                score = -SearchNode(other, childDepth, -alpha - 1, -alpha, ply + 1);
            }
            if (score > alpha && score < beta && !control.Aborted()) {
                score = -SearchNode(other, childDepth, -beta, -alpha, ply + 1);
            }
        }
        board.Undo(cell);
        if (control.Aborted()) return 0;
        if (score > best) {
            best = score;
            bestMove = cell;
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) {
                    if (moves[i].ownLevel < kThreatFour && moves[i].oppLevel < kThreatFour) {
                        if (killers_[ply][0] != cell) {
                            killers_[ply][1] = killers_[ply][0];
                            killers_[ply][0] = static_cast<int16_t>(cell);
                        }
                        history_[side - 1][cell] += tableDepth * tableDepth + 1;
                    }
                    break;
                }
            }
        }
    }
    if (count == 0) return Evaluate(scan);
    const Bound bound = best >= beta ? kBoundLower : best > alphaAtStart ? kBoundExact : kBoundUpper;
    context_.table.Store(key, ScoreToTable(best, ply), bestMove, tableDepth, bound);
    return best;
}

// One iteration over the root moves; returns the index of the best move
// found, or -1 if the search ran out before the first move was done.
int Searcher::SearchRoot(int side, int depth) {
    Board& board = context_.board;
    const int other = Other(side);
    int alpha = -kInfinity;
    int bestIndex = -1;
    for (int i = 0; i < rootCount_; ++i) {
        const int cell = rootMoves_[i].facts.cell;
        board.Play(cell, side);
        int score;
        if (i == 0) {
            score = -SearchNode(other, depth - 1, -kInfinity, kInfinity, 1);
        } else {
            score = -SearchNode(other, depth - 1, -alpha - 1, -alpha, 1);
            if (score > alpha && !context_.control.Aborted()) {
                score = -SearchNode(other, depth - 1, -kInfinity, -alpha, 1);
            }
        }
        board.Undo(cell);
        if (context_.control.Aborted()) break;
        rootMoves_[i].score = score;
        if (score > alpha) {
            alpha = score;
            bestIndex = i;
        }
    }
    return bestIndex;
}

void Searcher::PrepareRoot(int side, const Scan& scan, uint64_t seed) {
    ScanMove* moves = context_.arena.At(scan.begin);
    const bool forced = scan.oppFives >= 1;
    const bool threatened = !forced && scan.oppOpenFours > 0;
    rootCount_ = 0;
    // A table kept from the last move knows this position from two plies
    // into that search: its best move goes first.
    const TableEntry* entry = context_.table.Probe(context_.board.Hash() ^ kSideToMoveKeys[side]);
    const int tableMove = entry != nullptr ? entry->move : -1;
    for (int i = 0; i < scan.count; ++i) {
        ScanMove move = moves[i];
        if (forced && move.cell != scan.oppFiveCell) continue;
        if (threatened && !move.ownFour && !move.oppFour) continue;
        move.order = OrderKey(move, side, 0, -1) * 16;
        if (seed != 0) move.order += static_cast<int>(Mix(seed ^ static_cast<uint64_t>(move.cell)) & 15);
        if (move.cell == tableMove) move.order = std::numeric_limits<int>::max();
        rootMoves_[rootCount_++] = RootMove{move, -kInfinity};
    }
    std::sort(rootMoves_, rootMoves_ + rootCount_,
              [](const RootMove& a, const RootMove& b) { return a.facts.order > b.facts.order; });
}

// By fours first, then by threats (open threes and fours) with more and more
// threats allowed, so that a short win is found before a long one. Returns the
// mover's moves to its five and the first move, or 0.
int Searcher::FindForcedWin(int side, const Scan& scan, int& firstMove) {
    SearchControl& control = context_.control;
    const auto isRootMove = [this](int cell) {
        for (int i = 0; i < rootCount_; ++i) {
            if (rootMoves_[i].facts.cell == cell) return true;
        }
        return false;
    };
    const int vcf = SolveVcf(context_, side, kMaxVcfDepth, &firstMove);
    if (vcf > 0 && isRootMove(firstMove)) return vcf;
    if (scan.oppFives > 0 || control.SearchAborted()) return 0;
    // The proof-number search of search/reference proves longer threat wins
    // but, at 100 ms on 12 x 12, won no match against this depth-limited one
    // (bench/master_experiments.md).
    int vct = 0;
    control.BeginPhase(kRootVctShare);
    for (int threats = 1; threats <= kRootVctThreats && vct == 0 && !control.Aborted(); ++threats) {
        vct = SolveVct(context_, side, threats, &firstMove);
    }
    control.EndPhase();
    return vct > 0 && isRootMove(firstMove) ? vct : 0;
}

// When the opponent, were it to move, would win by threats (up to three),
// only the moves after which it no longer does are worth searching. Moves
// the look had no time for stay.
void Searcher::KeepMovesThatStopThreats(int side) {
    SearchControl& control = context_.control;
    if (rootCount_ <= 1 || control.SearchAborted()) return;
    control.BeginPhase(kDefenceShare);
    KeepDefences(side);
    control.EndPhase();
}

// One pass of that filter; false when the opponent has no such win or no
// move stops it.
bool Searcher::KeepDefences(int side) {
    SearchControl& control = context_.control;
    Board& board = context_.board;
    const int other = Other(side);
    const auto opponentWins = [this, other] { return SolveVct(context_, other, kDefenceVctThreats, nullptr) > 0; };
    if (!opponentWins() || control.Aborted()) return false;
    int kept = 0;
    int looked = 0;
    for (int i = 0; i < rootCount_; ++i) {
        const int cell = rootMoves_[i].facts.cell;
        board.Play(cell, side);
        const bool stillLost = opponentWins();
        board.Undo(cell);
        if (control.Aborted()) break;
        looked = i + 1;
        if (!stillLost) rootMoves_[kept++] = rootMoves_[i];
    }
    if (kept == 0 && looked == rootCount_) return false;
    stopsThreats_ = kept < looked;
    for (int i = looked; i < rootCount_; ++i) rootMoves_[kept++] = rootMoves_[i];
    rootCount_ = kept;
    return true;
}

void Searcher::Finish(Result& result, int cell, const ScanMove* facts, const Scan& scan, int score) {
    result.x = Board::XOf(cell);
    result.y = Board::YOf(cell);
    result.score = score;
    result.winIn = score >= kProvenScore ? (kWinScore - score + 1) / 2 : -1;
    MoveFacts words;
    words.winIn = result.winIn;
    words.lost = score <= -kProvenScore;
    words.five = cell == scan.ownFive;
    words.score = score;
    if (facts != nullptr) {
        words.blocksFour = scan.oppFives > 0 && cell == scan.oppFiveCell;
        words.stopsThree = scan.oppFives == 0 && scan.oppOpenFours > 0 && facts->oppFour;
        words.stopsThreats = stopsThreats_;
        words.ownLevel = facts->ownLevel;
        words.oppLevel = facts->oppLevel;
    }
    result.reason = ReasonOf(words);
    result.nodes = context_.control.Nodes();
    result.elapsedMs = context_.control.ElapsedMs();
}

Result Searcher::Think(int side, const Limits& limits, const std::atomic<bool>* stop) {
    Result result;
    SearchControl& control = context_.control;
    // The search aims a little short of the budget: the last node, the
    // unwinding and a busy machine's scheduling all come on top, and the
    // budget plus 10 ms must never be passed.
    const uint32_t aimMs = limits.timeMs - std::min(limits.timeMs / 10, kTimeReserveMs);
    control.Start(aimMs, limits.nodes, stop);
    // A helper still finishing the last search must not write into this one
    // when it counts nodes, so that it repeats. A timed search waits a tenth
    // of its budget at most for a helper the machine has not run again, and
    // then searches alone; what that helper still stores is true of its own
    // positions.
    bool helpersFree = threads_ != nullptr;
    if (helpersFree) {
        const bool timed = limits.timeMs > 0 && limits.nodes == 0;
        helpersFree = threads_->WaitIdle(timed ? control.StartTime() + std::chrono::milliseconds(limits.timeMs / 10)
                                               : SearchControl::Clock::time_point::max());
    }
    context_.table.NewSearch(keepTable_ && limits.nodes == 0);
    context_.arena.Release(0);
    ClearHeuristics();
    stopsThreats_ = false;
    Board& board = context_.board;
    const int size = board.Size();

    if (board.IsFull()) {
        result.reason.kind = reason::Kind::BoardFull;
        result.elapsedMs = control.ElapsedMs();
        return result;
    }
    const Scan scan = ScanBoard(board, side, context_.arena);
    if (scan.count == 0) {
        // No stone near any empty cell (an empty board, say): the empty cell
        // nearest the centre, the seed choosing among equally near ones.
        int bestCell = -1;
        uint64_t bestKey = ~uint64_t{0};
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int cell = board.Index(x, y);
                if (!board.IsEmpty(cell)) continue;
                const uint64_t distance = static_cast<uint64_t>((2 * x - (size - 1)) * (2 * x - (size - 1)) +
                                                                (2 * y - (size - 1)) * (2 * y - (size - 1)));
                const uint64_t key = distance << 8 | (limits.seed == 0 ? 0 : Mix(limits.seed ^ cell) & 255);
                if (key < bestKey) {
                    bestKey = key;
                    bestCell = cell;
                }
            }
        }
        Finish(result, bestCell, nullptr, scan, 0);
        return result;
    }
    if (scan.ownFive >= 0) {
        Finish(result, scan.ownFive, nullptr, scan, kWinScore - 1);
        return result;
    }
    PrepareRoot(side, scan, limits.seed);
    const auto factsOf = [this](int cell) -> const ScanMove* {
        for (int i = 0; i < rootCount_; ++i) {
            if (rootMoves_[i].facts.cell == cell) return &rootMoves_[i].facts;
        }
        return nullptr;
    };

    const bool unlimited = limits.timeMs == 0 && limits.nodes == 0;
    const int maxDepth = limits.depth > 0 ? std::min(limits.depth, kMaxPly / 2)
                         : unlimited      ? kDefaultDepth
                                          : kMaxPly / 2;
    // Helper threads search the same root moves meanwhile, from the start, so
    // that they are not idle while this thread looks for forced wins; a node
    // budget stays on this thread alone, so that it repeats.
    const bool parallel = helpersFree && threads_->Helpers() > 0 && limits.nodes == 0 && rootCount_ > 1;
    if (parallel) threads_->Start(board, side, rootMoves_, rootCount_, aimMs, maxDepth);
    // Helpers answer the stop within microseconds, unless the machine has
    // taken their processor away: then this search does not wait for them
    // past its budget, and goes by its own result.
    const auto latest = limits.timeMs > 0 ? control.StartTime() + std::chrono::milliseconds(limits.timeMs)
                                          : SearchControl::Clock::time_point::max();

    // How long the looks for threat wins take, for the benches.
    const SearchControl::Clock::time_point threatChecksStart = SearchControl::Clock::now();
    const auto threatChecksUs = [threatChecksStart] {
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                         SearchControl::Clock::now() - threatChecksStart)
                                         .count());
    };
    // A forced win settles the move at once.
    int winningMove = -1;
    const int length = FindForcedWin(side, scan, winningMove);
    if (length > 0) {
        if (parallel) threads_->Stop(latest);
        result.threatCheckUs = threatChecksUs();
        Finish(result, winningMove, factsOf(winningMove), scan, kWinScore - (2 * length - 1));
        return result;
    }
    if (scan.oppFives == 0) KeepMovesThatStopThreats(side);
    result.threatCheckUs = threatChecksUs();
    uint64_t helperNodes = 0;
    const auto addHelperNodes = [this, &helperNodes] {
        for (int i = 0; i < threads_->Helpers(); ++i) helperNodes += threads_->Outcome(i).nodes;
    };
    // The moves that leave the opponent a win are gone for the helpers too.
    // They are waited for a tenth of the budget at most, as at the start: a
    // helper the machine has not run again would otherwise leave this thread
    // no time of its own.
    bool helping = parallel;
    if (parallel && stopsThreats_) {
        const auto soon =
            limits.timeMs > 0 ? SearchControl::Clock::now() + std::chrono::milliseconds(limits.timeMs / 10) : latest;
        helping = threads_->Stop(std::min(soon, latest));
        if (helping) addHelperNodes();
        helping = helping && rootCount_ > 1;
        if (helping) threads_->Start(board, side, rootMoves_, rootCount_, aimMs, maxDepth);
    }
    int bestScore = 0;
    depths_ = helping ? &threads_->Depths() : nullptr;
    result.depth = Deepen(side, 1, maxDepth, unlimited ? Pace::ToTheEnd : Pace::WithinBudget, aimMs, bestScore);
    depths_ = nullptr;
    const ScanMove* chosen = &rootMoves_[0].facts;
    // Asked to stop, the search answers at once with its own result.
    const bool stopped = stop != nullptr && stop->load(std::memory_order_relaxed);
    if (helping && threads_->Stop(stopped ? SearchControl::Clock::now() : latest)) {
        addHelperNodes();
        for (int i = 0; i < threads_->Helpers(); ++i) {
            const HelperOutcome& outcome = threads_->Outcome(i);
            const ScanMove* facts = factsOf(outcome.cell);
            if (facts == nullptr || outcome.depth == 0) continue;
            if (!KnowsBetter(outcome.depth, outcome.score, result.depth, bestScore)) continue;
            result.depth = outcome.depth;
            chosen = facts;
            bestScore = outcome.score;
        }
    }
    Finish(result, chosen->cell, chosen, scan, bestScore);
    result.nodes += helperNodes;
    return result;
}

// Iterative deepening from `firstDepth`; returns the deepest completed
// iteration and leaves the best move first among the root moves, its score
// in `bestScore`. A proven score ends it (except for a helper, which runs
// until stopped), and within a budget so does a budget nearly spent: the
// time `aimMs` or the node limit.
int Searcher::Deepen(int side, int firstDepth, int maxDepth, Pace pace, uint32_t aimMs, int& bestScore) {
    SearchControl& control = context_.control;
    int completed = 0;
    for (int depth = firstDepth; depth <= maxDepth; ++depth) {
        // A helper leaves a depth that half the threads search already to
        // them and goes one deeper; the caller's thread searches every depth.
        if (depths_ != nullptr && pace == Pace::UntilStopped && depth < maxDepth && depths_->Crowded(depth)) continue;
        if (depths_ != nullptr) depths_->Enter(depth);
        const int found = SearchRoot(side, depth);
        if (depths_ != nullptr) depths_->Leave(depth);
        if (found >= 0) {
            bestScore = rootMoves_[found].score;
            // Best first for the next iteration; the rest keep their order.
            std::rotate(rootMoves_, rootMoves_ + found, rootMoves_ + found + 1);
        }
        // The part of an iteration that was done is still the better guide.
        if (control.SearchAborted()) break;
        completed = depth;
        const bool proven = bestScore >= kProvenScore || bestScore <= -kProvenScore;
        if (rootCount_ == 1 || (proven && pace != Pace::UntilStopped)) break;
        if (pace == Pace::WithinBudget && control.UsedShare(aimMs) > kNextIterationShare) break;
    }
    return completed;
}

void Searcher::TakeRootMoves(const RootMove* moves, int count) {
    rootCount_ = count;
    std::copy(moves, moves + count, rootMoves_);
}

HelperOutcome Searcher::Help(int side, uint32_t timeMs, int maxDepth, int helper, DepthShare* depths,
                             const std::atomic<bool>* stop) {
    context_.control.Start(timeMs, 0, stop);
    depths_ = depths;
    context_.arena.Release(0);
    ClearHeuristics();
    stopsThreats_ = false;
    // Half the helpers start a ply deeper, so that the threads are not all
    // on the same iteration at once.
    int bestScore = 0;
    HelperOutcome outcome;
    outcome.depth = Deepen(side, 1 + helper % 2, maxDepth, Pace::UntilStopped, timeMs, bestScore);
    outcome.cell = rootMoves_[0].facts.cell;
    outcome.score = bestScore;
    outcome.nodes = context_.control.Nodes();
    return outcome;
}

}  // namespace talveno::search
