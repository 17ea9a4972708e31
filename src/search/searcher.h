// The move choice: a five if there is one, then a forced win by fours, then
// a short threat-sequence search, then iterative-deepening principal
// variation search over the cells near the stones, threats first.
#pragma once

#include <atomic>

#include "search/search.h"
#include "search/search_context.h"

namespace talveno::search {

struct RootMove {
    ScanMove facts;
    int score;
};
struct HelperOutcome;
class DepthShare;
class SearchThreads;

class Searcher {
public:
    explicit Searcher(SearchContext& context) : context_(context) {}

    // With `threads`, the alpha-beta search runs on them too (not when the
    // limits count nodes: that stays on one thread and repeats exactly).
    void UseThreads(SearchThreads* threads) { threads_ = threads; }
    // With `keep`, a search not limited by nodes reads what the earlier ones
    // stored in the table since it was last cleared (the moves of one game);
    // a node-limited search always starts from a clean table, so it repeats.
    void KeepTable(bool keep) { keepTable_ = keep; }
    Result Think(int side, const Limits& limits, const std::atomic<bool>* stop);
    // A helper thread's part: the root moves to search, copied before it
    // starts; then iterative deepening over them until `stop` or the budget.
    // `helper` (1, 2, ...) staggers its depths; `depths` counts the threads
    // on each depth, so that a helper passes over one crowded already.
    void TakeRootMoves(const RootMove* moves, int count);
    HelperOutcome Help(int side, uint32_t timeMs, int maxDepth, int helper, DepthShare* depths,
                       const std::atomic<bool>* stop);

private:

    int SearchNode(int side, int depth, int alpha, int beta, int ply);
    int SolveVcfOfFours(int side);
    int SearchRoot(int side, int depth);
    void PrepareRoot(int side, const Scan& scan, uint64_t seed);
    int FindForcedWin(int side, const Scan& scan, int& firstMove);
    void KeepMovesThatStopThreats(int side);
    bool KeepDefences(int side);
    void ClearHeuristics();
    int OrderKey(const ScanMove& move, int side, int ply, int tableMove) const;
    void Finish(Result& result, int cell, const ScanMove* facts, const Scan& scan, int score);

    enum class Pace { WithinBudget, ToTheEnd, UntilStopped };
    int Deepen(int side, int firstDepth, int maxDepth, Pace pace, uint32_t aimMs, int& bestScore);

    SearchContext& context_;
    SearchThreads* threads_ = nullptr;
    bool keepTable_ = false;
    DepthShare* depths_ = nullptr;  // while other threads search beside this one
    int history_[2][kCellCount] = {};
    int16_t killers_[kMaxPly][2] = {};
    RootMove rootMoves_[kMaxStones] = {};
    int rootCount_ = 0;
    bool stopsThreats_ = false;  // some root moves were dropped: they leave the opponent a win by threats
};

}  // namespace talveno::search
