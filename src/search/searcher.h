// The move choice: a five if there is one, then a forced win by fours, then
// a short threat-sequence search, then iterative-deepening principal
// variation search over the cells near the stones, threats first.
#pragma once

#include <atomic>

#include "search/search.h"
#include "search/search_context.h"

namespace talveno::search {

class Searcher {
public:
    explicit Searcher(SearchContext& context) : context_(context) {}

    Result Think(int side, const Limits& limits, const std::atomic<bool>* stop);

private:
    struct RootMove {
        ScanMove facts;
        int score;
    };

    int SearchNode(int side, int depth, int alpha, int beta, int ply);
    int SearchRoot(int side, int depth);
    void PrepareRoot(int side, const Scan& scan, uint64_t seed);
    int FindForcedWin(int side, const Scan& scan, int& firstMove);
    void KeepMovesThatStopThreats(int side);
    bool KeepDefences(int side);
    void ClearHeuristics();
    int OrderKey(const ScanMove& move, int side, int ply, int tableMove) const;
    void Finish(Result& result, int cell, const ScanMove* facts, const Scan& scan, int score);

    SearchContext& context_;
    int history_[2][kCellCount] = {};
    int16_t killers_[kMaxPly][2] = {};
    RootMove rootMoves_[kMaxStones] = {};
    int rootCount_ = 0;
    bool stopsThreats_ = false;  // some root moves were dropped: they leave the opponent a win by threats
};

}  // namespace talveno::search
