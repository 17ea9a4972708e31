// The review of a game: Master judges every position, and each move is
// classed from its mover's point of view by the verdicts before and after it.
// A position has one verdict, whichever move it is looked at from: its own
// search and the proofs of the positions next to it (a side proven lost stays
// lost whatever it plays, a proven win goes on along its own line) agree in
// it, and a class follows from the verdicts alone: a proven win gone is a
// missed win, a position not proven lost turned proven lost is a mistake,
// searched longer where a short search could not tell.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "game/game.h"
#include "review/review_plan.h"
#include "review/winning_line.h"
#include "search/search.h"

namespace talveno::review {

// Worst first, so that a comparison reads as "at least a mistake".
enum class MoveClass : uint8_t { MissedWin, Mistake, Inaccuracy, Good, Best };

// A position's standing for one side. winIn and lossIn rest on a proof only:
// a five the search forced (a threat sequence or an exhausted tree).
struct Verdict {
    int score = 0;    // Master's score; beyond +-search::kProvenScore proven
    int winIn = -1;   // this side's moves to its five; 0 once its five is on the board; -1 not proven
    int lossIn = -1;  // the other side's moves to its five; 0 once it is on the board; -1 not proven
};

struct GameMoves {
    int count = 0;
    int column[kMaxMoves] = {};  // 1..12
    int row[kMaxMoves] = {};
    bool playerFirst = true;  // who made move 1
    char playerSign = 'O';    // 'X' or 'O'
};

struct ReviewedMove {
    int column = 0, row = 0;
    bool byPlayer = false;
    char sign = 'X';        // the mover's sign
    Verdict before, after;  // both from the mover's side
    MoveClass moveClass = MoveClass::Good;
    // How much worse Master finds the move than its own choice (both judged
    // with the other side to move); 0 unless both are unproven.
    int scoreDrop = 0;
    // Master's choice in the position before the move and its reason, from
    // the mover's side; for a mistake or a missed win the move that holds
    // instead (column 0 when none was found).
    int bestColumn = 0, bestRow = 0;
    reason::Reason bestReason{};
    SentencePlan plan;  // the sentence the player reads, as data (review/review_plan.h)
    // For a mistake, the other side's forced win from the position after it;
    // for a missed win, the mover's own from the position before it,
    // starting with the better move. Empty (count 0) on other moves and when
    // no search on the way could prove the win again.
    WinningLine line;
};

// How the review came to its verdicts, for measuring it.
struct ReviewStats {
    int positions = 0;       // judged, the last one included
    int carried = 0;         // positions whose own search found no proof that a neighbour's gave them
    int contradicted = 0;    // positions whose own proof and a neighbour's said opposite things
    int longerSearches = 0;  // positions searched again, longer, before a move could be classed
};

struct Tally {
    int mistakes = 0, missedWins = 0, inaccuracies = 0;
};

struct GameReview {
    int count = 0;  // moves reviewed; less than the game's when cancelled
    bool complete = false;
    ReviewedMove moves[kMaxMoves];
    Tally player, computer;
    SummaryPlan summary;  // the summary, as data
    ReviewStats stats;
};

// Master's budget for each position: a time, or a node count alone for a
// result that repeats exactly.
struct ReviewLimits {
    uint32_t timeMs = 200;
    uint64_t nodes = 0;
};

// How much worse than Master's own choice a move must be to be an
// inaccuracy (ScoreDrop: both moves searched with the other side to move).
// Master's scores are noisy: bench/review_measure searched 505 positions of
// 100 games again with twice the budget and the score moved by up to 363 in
// 9 cases of 10 and up to 573 in 99 of 100, while the drops of the 952
// unproven moves that were not Master's own looked much the same (90 %
// under 285, 99 % under 541). Only a drop beyond that noise says something
// about the move; at 600, 4 moves of 3222 were inaccuracies.
inline constexpr int kInaccuracyDrop = 600;

// Called after each position is judged, `done` of `total` in order, on any
// of the review's threads (one call at a time).
using ReviewProgress = std::function<void(int done, int total)>;

// The moves of a loaded Game (moveLines 1..moveCount) and who played them.
// False when a line does not name a cell.
bool GameMovesOf(const Game& game, GameMoves& moves);

class ReviewWorkers;

// Reviews the game in `moves` with the engines of `workers`, which are
// cleared and used only here (not the Engine of the game's own moves: one
// search at a time each), the positions shared out among them. Gives up
// (complete false, count 0) as soon as *cancel becomes true; a search in
// progress stops too. Moves after a five are not reviewed. After the last
// position's progress call come the larger searches that settle what a
// short one could not (four to ten times the budget each) and the winning
// lines. Fills the sentences and the summary. With a node budget the review
// is the same on any number of engines. Allocates nothing, throws nothing.
void ReviewGame(const GameMoves& moves, ReviewWorkers& workers, const ReviewLimits& limits, GameReview& review,
                const ReviewProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);

// The same on the one `engine`, on the calling thread.
void ReviewGame(const GameMoves& moves, search::Engine& engine, const ReviewLimits& limits, GameReview& review,
                const ReviewProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);

}  // namespace talveno::review
