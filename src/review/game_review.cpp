#include "review/game_review.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "game/moves.h"
#include "review/review_workers.h"
#include "search/five.h"

namespace talveno::review {

namespace {

// How many times the budget of a position the longer searches get: a win
// whose first move is not known yet, and Master's own choice in the look
// back for a lost side's mistake.
constexpr uint32_t kLongerTimes = 4;
// A win that seems gone, and a better move, are settled with ten times the
// budget (two seconds at the default): a move that holds only against a
// short search would make a mistake of a move played in a position lost
// already.
constexpr uint32_t kConfirmTimes = 10;
// How many of a lost side's moves the look back for its mistake looks at,
// and how many cells it may try in all.
constexpr int kLookBackMoves = 3;
constexpr int kLookBackCells = 120;
// The score-drop searches, one for each move that is neither Master's choice
// nor proven, get this part of a position's budget. They are a third of a
// review's searches and only weigh a move against Master's choice, where
// an inaccuracy needs a drop far above the scores' noise (kInaccuracyDrop).
constexpr uint32_t kDropDivisor = 2;
// The settling goes round while a longer search changes a verdict; each
// round only settles what the one before could not, so a few are enough.
constexpr int kMostRounds = 8;

// Move i (from 0) is the first mover's when i is even; the first mover plays Black.
search::Stone MoverOf(int index) { return index % 2 == 0 ? search::Stone::Black : search::Stone::White; }
search::Stone Other(search::Stone stone) {
    return stone == search::Stone::Black ? search::Stone::White : search::Stone::Black;
}

bool IsProvenScore(int score) { return search::IsProvenWin(score) || search::IsProvenLoss(score); }

Verdict VerdictOf(const search::Result& result) {
    Verdict verdict;
    verdict.score = result.score;
    verdict.winIn = result.winIn > 0 ? result.winIn : -1;
    // A loss scores -(kWinScore - plies to the other side's five, counting it);
    // the mover plays half of those plies, the other side the other half.
    if (search::IsProvenLoss(result.score)) verdict.lossIn = (search::kWinScore + result.score) / 2;
    return verdict;
}

Verdict WinVerdict(int winIn) { return Verdict{search::kWinScore - (2 * winIn - 1), winIn, -1}; }
Verdict LossVerdict(int lossIn) { return Verdict{-(search::kWinScore - 2 * lossIn), -1, lossIn}; }

// The verdict of the side that just moved, from the one of the side to move.
Verdict Flipped(const Verdict& verdict) {
    Verdict flipped;
    flipped.score = -verdict.score;
    flipped.winIn = verdict.lossIn;
    flipped.lossIn = verdict.winIn;
    return flipped;
}

bool Proven(const Verdict& verdict) { return verdict.winIn >= 0 || verdict.lossIn >= 0; }

// The first `count` moves on a fresh board; false if one cannot be placed.
bool PlaceMoves(search::Engine& engine, const GameMoves& moves, int count) {
    engine.NewGame(kBoardSize, search::Rule::Freestyle);
    for (int i = 0; i < count; ++i) {
        if (!engine.Place(moves.column[i] - 1, moves.row[i] - 1, MoverOf(i))) return false;
    }
    return true;
}

// How many moves count: up to the first that cannot be placed, and none
// after a five.
int PlayableCount(search::Engine& engine, const GameMoves& moves) {
    engine.NewGame(kBoardSize, search::Rule::Freestyle);
    for (int i = 0; i < moves.count; ++i) {
        if (!engine.Place(moves.column[i] - 1, moves.row[i] - 1, MoverOf(i))) return i;
        if (search::HasFive(engine)) return i + 1;
    }
    return moves.count;
}

// A part of a budget never rounds down to 0, which would mean no limit.
search::Limits BudgetOf(const ReviewLimits& limits, uint32_t times, uint32_t divisor = 1) {
    search::Limits budget;
    if (limits.timeMs > 0) budget.timeMs = std::max<uint32_t>(1, limits.timeMs * times / divisor);
    if (limits.nodes > 0) budget.nodes = std::max<uint64_t>(1, limits.nodes * times / divisor);
    return budget;
}

struct Cell {
    int column = 0, row = 0;  // column 0: none
    bool operator==(const Cell& other) const { return column == other.column && row == other.row; }
};

// What the review knows of one position.
struct Position {
    Verdict verdict;  // from the side to move: the one truth, whichever move it is looked at from
    Cell best;        // Master's choice; with proofMove, the first move of the side to move's proven win
    bool proofMove = false;
    bool ownProof = false;       // its own search proved the verdict
    bool carriedCounted = false;  // counted once in the stats
    bool searchedLonger = false;  // for a proof move or against a win that seemed gone
    // Proven by looking back from a later loss, its length counted from that
    // loss: a guess, which the replayed line of the mistake before it replaces.
    bool guessedLength = false;
    reason::Reason reason{};
};

// The move that holds instead of a mistake, and its reason.
struct Better {
    Cell cell;
    reason::Reason reason{};
};

// The engines of a review: the workers' or the caller's one.
class Engines {
public:
    Engines(ReviewWorkers* workers, search::Engine* single) : workers_(workers), single_(single) {}
    int Count() const { return workers_ != nullptr ? workers_->Count() : 1; }
    search::Engine& Main() { return workers_ != nullptr ? workers_->EngineAt(0) : *single_; }
    template <typename Job>
    void ForEach(int tasks, Job& job) {
        if (workers_ != nullptr) {
            workers_->ForEach(tasks, job);
        } else {
            for (int task = 0; task < tasks; ++task) job(task, *single_);
        }
    }

private:
    ReviewWorkers* workers_;
    search::Engine* single_;
};

// The other side's forced win (its moves to the five) after move `index` is
// replaced by the stone at `cell`; -1 when the search finds none.
int WinAfter(search::Engine& engine, const GameMoves& moves, int index, Cell cell, const search::Limits& budget,
             const std::atomic<bool>* cancel) {
    if (cell.column == 0 || !PlaceMoves(engine, moves, index)) return -1;
    if (!engine.Place(cell.column - 1, cell.row - 1, MoverOf(index)) || search::HasFive(engine)) return -1;
    const search::Result result = engine.Think(Other(MoverOf(index)), budget, cancel);
    return result.winIn > 0 ? result.winIn : -1;
}

// The empty cells next to the stones (two cells at most away) in position `index`.
int NearbyCells(search::Engine& engine, const GameMoves& moves, int index, Cell (&cells)[kMaxMoves]) {
    int count = 0;
    if (!PlaceMoves(engine, moves, index)) return 0;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (engine.At(x, y) != search::Stone::Empty) continue;
            bool near = false;
            for (int dx = -2; dx <= 2 && !near; ++dx) {
                for (int dy = -2; dy <= 2 && !near; ++dy) near = engine.At(x + dx, y + dy) != search::Stone::Empty;
            }
            if (near && count < kMaxMoves) cells[count++] = Cell{x + 1, y + 1};
        }
    }
    return count;
}

class Review {
public:
    Review(const GameMoves& moves, Engines& engines, const ReviewLimits& limits, GameReview& review,
           const ReviewProgress& progress, const std::atomic<bool>* cancel)
        : moves_(moves), engines_(engines), limits_(limits), review_(review), progress_(progress), cancel_(cancel) {}

    void Run();

private:
    bool Cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }
    Cell Played(int index) const { return Cell{moves_.column[index], moves_.row[index]}; }
    // The verdict of move `index` from its mover's side, after it.
    Verdict After(int index) const { return Flipped(positions_[index + 1].verdict); }

    void JudgePositions();
    bool Carry();
    bool FindProofMoves();
    bool SettleGoneWins();
    bool SettleLosses();
    bool ResolveLoss(int index);
    enum class Holding : uint8_t { Found, NoneHolds, OutOfCells };
    Holding FindHoldingMove(int index, int& cellsLeft, Better& better);
    void ClassMoves();
    void FindScoreDrops();
    void BuildLines();
    void PlayedLine(search::Engine& engine, int from, WinningLine& line);
    void Tally();

    const GameMoves& moves_;
    Engines& engines_;
    const ReviewLimits& limits_;
    GameReview& review_;
    const ReviewProgress& progress_;
    const std::atomic<bool>* cancel_;
    int count_ = 0;
    // Positions 0..count: before each move and after the last.
    Position positions_[kMaxMoves + 1];
    Better better_[kMaxMoves];
    bool lossTried_[kMaxMoves] = {};
};

// Every position with its side to move, shared out among the engines.
void Review::JudgePositions() {
    const search::Limits budget = BudgetOf(limits_, 1);
    std::mutex progressLock;
    int done = 0;
    auto judge = [&](int i, search::Engine& engine) {
        if (Cancelled()) return;
        Position& position = positions_[i];
        position = Position{};
        PlaceMoves(engine, moves_, i);
        if (search::HasFive(engine)) {
            position.verdict = LossVerdict(0);
            position.ownProof = true;
        } else if (i < kMaxMoves) {
            const search::Result result = engine.Think(MoverOf(i), budget, cancel_);
            position.verdict = VerdictOf(result);
            position.ownProof = Proven(position.verdict);
            if (result.x >= 0) position.best = Cell{result.x + 1, result.y + 1};
            position.proofMove = result.winIn > 0;
            position.reason = result.reason;
        }
        const std::lock_guard<std::mutex> lock(progressLock);
        if (Cancelled()) return;
        ++done;
        if (progress_) progress_(done, count_ + 1);
    };
    engines_.ForEach(count_ + 1, judge);
    review_.stats.positions = count_ + 1;
}

// A proof holds for the positions next to it: a side proven lost stays lost
// whatever it plays; a side with a proven win keeps it by playing the move
// the proof starts with; a move into a position lost for the other side is
// a proven win. Applied both ways until nothing changes. True if a verdict
// changed.
bool Review::Carry() {
    bool changed = false;
    const auto take = [this, &changed](Position& here, const Verdict& carried) {
        const Verdict& own = here.verdict;
        if (!Proven(own)) {
            here.verdict = carried;
            changed = true;
            if (!here.carriedCounted) ++review_.stats.carried;
            here.carriedCounted = true;
        } else if ((own.winIn >= 0) != (carried.winIn >= 0) && !here.carriedCounted) {
            ++review_.stats.contradicted;
            here.carriedCounted = true;
        }
    };
    bool any = false;
    for (;;) {
        changed = false;
        for (int p = 1; p <= count_; ++p) {
            const Position& previous = positions_[p - 1];
            if (previous.verdict.lossIn >= 1) {
                take(positions_[p], WinVerdict(previous.verdict.lossIn));
            } else if (previous.verdict.winIn >= 1 && previous.proofMove && Played(p - 1) == previous.best) {
                take(positions_[p], LossVerdict(previous.verdict.winIn - 1));
            }
        }
        for (int i = count_ - 1; i >= 0; --i) {
            const Verdict& next = positions_[i + 1].verdict;
            Position& here = positions_[i];
            if (next.lossIn < 0) continue;
            take(here, WinVerdict(next.lossIn + 1));
            if (here.verdict.winIn >= 0 && !here.proofMove) {
                // The move played won: it is the proof's first move.
                here.best = Played(i);
                here.proofMove = true;
                here.reason = reason::Reason{};
                changed = true;
            }
        }
        if (!changed) return any;
        any = true;
    }
}

// A win carried to a position whose own search did not find it: a longer
// search finds the move it starts with, so that the mover's next move can be
// judged against it.
bool Review::FindProofMoves() {
    int wanted[kMaxMoves];
    int count = 0;
    for (int p = 0; p < count_; ++p) {
        const Position& position = positions_[p];
        if (position.verdict.winIn >= 1 && !position.proofMove && !position.searchedLonger) wanted[count++] = p;
    }
    if (count == 0) return false;
    const search::Limits longer = BudgetOf(limits_, kLongerTimes);
    auto search = [&](int task, search::Engine& engine) {
        Position& position = positions_[wanted[task]];
        position.searchedLonger = true;
        if (Cancelled() || !PlaceMoves(engine, moves_, wanted[task])) return;
        const search::Result result = engine.Think(MoverOf(wanted[task]), longer, cancel_);
        if (result.winIn < 1) return;
        position.verdict = VerdictOf(result);
        position.best = Cell{result.x + 1, result.y + 1};
        position.proofMove = true;
        position.reason = result.reason;
    };
    engines_.ForEach(count, search);
    review_.stats.longerSearches += count;
    return true;
}

// A move after which a proven win seems gone: the position after it is
// searched again, longer, before the move is called a missed win.
bool Review::SettleGoneWins() {
    int wanted[kMaxMoves];
    int count = 0;
    for (int i = 0; i < count_; ++i) {
        const Position& after = positions_[i + 1];
        if (positions_[i].verdict.winIn >= 1 && After(i).winIn < 0 && !after.searchedLonger && i + 1 < kMaxMoves) {
            wanted[count++] = i + 1;
        }
    }
    if (count == 0) return false;
    const search::Limits confirm = BudgetOf(limits_, kConfirmTimes);
    auto search = [&](int task, search::Engine& engine) {
        Position& position = positions_[wanted[task]];
        position.searchedLonger = true;
        if (Cancelled() || !PlaceMoves(engine, moves_, wanted[task])) return;
        const search::Result result = engine.Think(MoverOf(wanted[task]), confirm, cancel_);
        if (!IsProvenScore(result.score) || Proven(position.verdict)) return;
        position.verdict = VerdictOf(result);
        position.best = Cell{result.x + 1, result.y + 1};
        position.proofMove = result.winIn > 0;
        position.reason = result.reason;
    };
    engines_.ForEach(count, search);
    review_.stats.longerSearches += count;
    return true;
}

// Moves that take a position not proven lost to a proven loss: Master's own
// choice there is confirmed to hold, all of them at once; the ones where it
// does not are looked back from one by one.
bool Review::SettleLosses() {
    int wanted[kMaxMoves];
    int count = 0;
    for (int i = 0; i < count_; ++i) {
        if (!lossTried_[i] && !Proven(positions_[i].verdict) && After(i).lossIn >= 1) wanted[count++] = i;
    }
    if (count == 0) return false;
    bool holds[kMaxMoves] = {};
    const search::Limits confirm = BudgetOf(limits_, kConfirmTimes);
    auto confirmBest = [&](int task, search::Engine& engine) {
        const int i = wanted[task];
        lossTried_[i] = true;
        const Position& before = positions_[i];
        if (Cancelled() || before.best.column == 0 || before.best == Played(i)) return;
        holds[task] = WinAfter(engine, moves_, i, before.best, confirm, cancel_) < 0;
    };
    engines_.ForEach(count, confirmBest);
    review_.stats.longerSearches += count;
    bool changed = false;
    for (int task = 0; task < count && !Cancelled(); ++task) {
        const int i = wanted[task];
        if (holds[task]) {
            better_[i].cell = positions_[i].best;
            better_[i].reason = positions_[i].reason;
        } else if (ResolveLoss(i)) {
            changed = true;
        }
    }
    return changed;
}

// Master's own choice lost too: either another move held there, and the
// move played is the mistake, or every move lost, the position was lost
// already and the side's move before it, which let the other side reach it,
// is looked at the same way. The positions in between are then proven lost
// for the side; true if they changed. When no move that holds is found, the
// move into the loss stays the mistake, with no better move named.
bool Review::ResolveLoss(int index) {
    int cellsLeft = kLookBackCells;
    const int lossIn = After(index).lossIn;
    // Whether every cell of every position looked at so far lost.
    bool allLost = true;
    for (int at = index, step = 0; at >= 0 && step < kLookBackMoves; at -= 2, ++step) {
        Better better;
        bool found = false;
        if (at < index && Proven(positions_[at].verdict)) {
            // Lost already there: then so is every position up to the loss,
            // if no move held in any of them. Won there: the look back ends.
            if (positions_[at].verdict.lossIn < 0 || !allLost) return false;
        } else if (at < index && better_[at].cell.column != 0) {
            // A move of the side settled before as a mistake already has the
            // move that holds: the side's later losses came after it.
            better = better_[at];
            found = true;
        } else {
            const Holding holding = FindHoldingMove(at, cellsLeft, better);
            if (Cancelled()) return false;
            if (holding != Holding::Found) {
                allLost = allLost && holding == Holding::NoneHolds;
                continue;
            }
            found = true;
        }
        if (found) better_[at] = better;
        if (at == index) return false;
        // Every position from the one after `at` to the loss is lost for the
        // side, unless a proof says otherwise.
        for (int p = at + 1; p <= index; ++p) {
            const Verdict& verdict = positions_[p].verdict;
            const bool sideToMove = (p - at) % 2 == 0;
            if (Proven(verdict) && (verdict.lossIn >= 0) != sideToMove) return false;
        }
        for (int p = at + 1; p <= index; ++p) {
            Position& position = positions_[p];
            if (Proven(position.verdict)) continue;
            position.guessedLength = true;
            if ((p - at) % 2 == 0) {
                position.verdict = LossVerdict(lossIn + (index - p) / 2);
            } else {
                position.verdict = WinVerdict(lossIn + (index - p + 1) / 2);
                position.best = Played(p);
                position.proofMove = true;
                position.reason = reason::Reason{};
            }
        }
        return true;
    }
    return false;
}

// A move of position `index` that still holds: after it the other side has
// no forced win the search finds. Master's choice with a larger budget is
// tried first, then the cells near the stones, a batch at a time on all the
// engines; the first cell in order that holds is taken, so the answer does
// not depend on how many engines there are.
Review::Holding Review::FindHoldingMove(int index, int& cellsLeft, Better& better) {
    search::Engine& main = engines_.Main();
    const search::Limits larger = BudgetOf(limits_, kLongerTimes);
    const search::Limits confirm = BudgetOf(limits_, kConfirmTimes);
    const Cell played = Played(index);
    if (PlaceMoves(main, moves_, index)) {
        const search::Result result = main.Think(MoverOf(index), larger, cancel_);
        const Cell choice{result.x + 1, result.y + 1};
        if (result.x >= 0 && !search::IsProvenLoss(result.score) && !(choice == played) &&
            WinAfter(main, moves_, index, choice, confirm, cancel_) < 0) {
            better.cell = choice;
            better.reason = result.reason;
            return Holding::Found;
        }
    }
    Cell cells[kMaxMoves];
    int cellCount = NearbyCells(main, moves_, index, cells);
    int kept = 0;
    for (int c = 0; c < cellCount; ++c) {
        if (!(cells[c] == played)) cells[kept++] = cells[c];
    }
    cellCount = kept;
    const search::Limits single = BudgetOf(limits_, 1);
    const int batch = 2 * engines_.Count();
    int lastTried = 0;
    for (int from = 0; from < cellCount && cellsLeft > 0 && !Cancelled(); from += batch) {
        const int size = std::min(std::min(batch, cellCount - from), cellsLeft);
        bool holds[kMaxMoves] = {};
        // The quick search weeds out the losing cells; the ones that seem to
        // hold are confirmed as Master's own choice is.
        auto tryCell = [&](int task, search::Engine& engine) {
            const Cell cell = cells[from + task];
            holds[task] = WinAfter(engine, moves_, index, cell, single, cancel_) < 0 &&
                          WinAfter(engine, moves_, index, cell, confirm, cancel_) < 0;
        };
        engines_.ForEach(size, tryCell);
        lastTried = from + size;
        for (int task = 0; task < size; ++task) {
            --cellsLeft;
            if (!holds[task] || Cancelled()) continue;
            better.cell = cells[from + task];
            better.reason = reason::Reason{};
            return Holding::Found;
        }
    }
    const bool triedAll = lastTried == cellCount;
    return triedAll && !Cancelled() ? Holding::NoneHolds : Holding::OutOfCells;
}

// How much worse the move played leaves the mover than Master's choice, both
// judged the same way: a search with the other side to move. The score
// before the move is no yardstick: it comes from a search with the mover to
// move, and Master's scores differ by hundreds between the two sides of one
// position. 0 when the choice is proven either way.
void Review::FindScoreDrops() {
    int wanted[kMaxMoves];
    int count = 0;
    for (int i = 0; i < count_; ++i) {
        const ReviewedMove& move = review_.moves[i];
        if (move.moveClass == MoveClass::Good && !Proven(move.before) && !Proven(move.after)) wanted[count++] = i;
    }
    const search::Limits budget = BudgetOf(limits_, 1, kDropDivisor);
    auto drop = [&](int task, search::Engine& engine) {
        const int i = wanted[task];
        ReviewedMove& move = review_.moves[i];
        const Position& before = positions_[i];
        if (Cancelled() || before.best.column == 0 || !PlaceMoves(engine, moves_, i)) return;
        if (!engine.Place(before.best.column - 1, before.best.row - 1, MoverOf(i)) || search::HasFive(engine)) return;
        const search::Result result = engine.Think(Other(MoverOf(i)), budget, cancel_);
        if (IsProvenScore(result.score)) return;
        move.scoreDrop = -result.score - move.after.score;
        if (move.scoreDrop >= kInaccuracyDrop) move.moveClass = MoveClass::Inaccuracy;
    };
    engines_.ForEach(count, drop);
}

// The class of every move follows from the verdicts before and after it.
void Review::ClassMoves() {
    for (int i = 0; i < count_; ++i) {
        ReviewedMove& move = review_.moves[i];
        move = ReviewedMove{};
        move.column = moves_.column[i];
        move.row = moves_.row[i];
        move.byPlayer = (i % 2 == 0) == moves_.playerFirst;
        const char otherSign = moves_.playerSign == 'X' ? 'O' : 'X';
        move.sign = move.byPlayer ? moves_.playerSign : otherSign;
        const Position& before = positions_[i];
        move.before = before.verdict;
        move.after = After(i);
        move.bestColumn = before.best.column;
        move.bestRow = before.best.row;
        move.bestReason = before.reason;
        const bool isBest = Played(i) == before.best;
        if (move.before.winIn >= 1 && move.after.winIn < 0 && !isBest) {
            move.moveClass = MoveClass::MissedWin;
        } else if (!Proven(move.before) && move.after.lossIn >= 0) {
            move.moveClass = MoveClass::Mistake;
            move.bestColumn = better_[i].cell.column;
            move.bestRow = better_[i].cell.row;
            move.bestReason = better_[i].reason;
        } else {
            move.moveClass = isBest ? MoveClass::Best : MoveClass::Good;
        }
    }
}

// The forced line of every mistake (the other side's, after it) and missed
// win (the mover's, before it, from the better move), all at once.
void Review::BuildLines() {
    int wanted[kMaxMoves];
    int count = 0;
    for (int i = 0; i < count_; ++i) {
        const MoveClass moveClass = review_.moves[i].moveClass;
        if (moveClass == MoveClass::Mistake || moveClass == MoveClass::MissedWin) wanted[count++] = i;
    }
    const search::Limits budget = BudgetOf(limits_, 1);
    auto build = [&](int task, search::Engine& engine) {
        const int i = wanted[task];
        ReviewedMove& move = review_.moves[i];
        const bool missed = move.moveClass == MoveClass::MissedWin;
        const int from = missed ? i : i + 1;
        const Position& start = positions_[from];
        if (Cancelled() || !PlaceMoves(engine, moves_, from)) return;
        const Cell first = start.proofMove ? start.best : Cell{};
        if (!BuildWinningLine(engine, MoverOf(from), first.column, first.row, budget, cancel_, move.line) &&
            first.column != 0) {
            // The first move alone may not be enough for a short search: let it choose.
            BuildWinningLine(engine, MoverOf(from), 0, 0, budget, cancel_, move.line);
        }
        if (move.line.count == 0 && !missed) PlayedLine(engine, from, move.line);
        // A loss settled by looking back (every move of the side lost) counts
        // its moves from the later loss, which is only a guess: the line
        // replayed by the search is the win as shown, so its length is what
        // the sentence says. A loss the position's own search (or a
        // neighbour's) proved keeps the proof's length, whatever the line.
        if (!missed && move.line.count > 0 && !move.line.played && start.guessedLength) {
            move.after = LossVerdict((move.line.count + 1) / 2);
        }
    };
    engines_.ForEach(count, build);
    // The position after such a mistake is the one before the next move:
    // it has the one verdict.
    for (int task = 0; task < count; ++task) {
        const int i = wanted[task];
        const ReviewedMove& move = review_.moves[i];
        if (move.moveClass != MoveClass::Mistake || i + 1 >= count_ || !positions_[i + 1].guessedLength) continue;
        positions_[i + 1].verdict = Flipped(move.after);
        review_.moves[i + 1].before = positions_[i + 1].verdict;
    }
}

// The game's own moves from position `from` to its end, when the side to
// move there made the five that ended it.
void Review::PlayedLine(search::Engine& engine, int from, WinningLine& line) {
    const int moves = count_ - from;
    const bool attackerWon = positions_[count_].verdict.lossIn == 0 && (count_ - 1 - from) % 2 == 0;
    if (!attackerWon || moves < 1 || moves > kMaxLineMoves || !PlaceMoves(engine, moves_, from)) return;
    for (int i = 0; i < moves; ++i) {
        const Cell cell = Played(from + i);
        const search::Stone stone = MoverOf(from + i);
        engine.Place(cell.column - 1, cell.row - 1, stone);
        LineMove& step = line.moves[i];
        step.column = static_cast<uint8_t>(cell.column);
        step.row = static_cast<uint8_t>(cell.row);
        step.threat = i % 2 == 0 ? ThreatOfStone(engine, cell.column - 1, cell.row - 1, stone) : LineThreat::Quiet;
    }
    line.count = moves;
    line.played = true;
}

void Review::Tally() {
    for (int i = 0; i < count_; ++i) {
        ReviewedMove& move = review_.moves[i];
        talveno::review::Tally& tally = move.byPlayer ? review_.player : review_.computer;
        if (move.moveClass == MoveClass::MissedWin) ++tally.missedWins;
        if (move.moveClass == MoveClass::Mistake) ++tally.mistakes;
        if (move.moveClass == MoveClass::Inaccuracy) ++tally.inaccuracies;
        move.plan = PlanSentence(move, i + 1);
    }
}

void Review::Run() {
    count_ = PlayableCount(engines_.Main(), moves_);
    JudgePositions();
    if (Cancelled()) return;
    Carry();
    for (int round = 0; round < kMostRounds && !Cancelled(); ++round) {
        bool changed = FindProofMoves();
        Carry();
        changed = SettleGoneWins() || changed;
        Carry();
        changed = SettleLosses() || changed;
        Carry();
        if (!changed) break;
    }
    if (Cancelled()) return;
    ClassMoves();
    FindScoreDrops();
    BuildLines();
    if (Cancelled()) return;
    Tally();
    review_.count = count_;
    review_.complete = true;
    review_.summary = PlanSummary(review_.player, review_.computer);
}

void ReviewWith(const GameMoves& moves, Engines& engines, const ReviewLimits& limits, GameReview& review,
                const ReviewProgress& progress, const std::atomic<bool>* cancel) {
    review.count = 0;
    review.complete = false;
    review.player = talveno::review::Tally{};
    review.computer = talveno::review::Tally{};
    review.summary = SummaryPlan{};
    review.stats = ReviewStats{};
    Review judge(moves, engines, limits, review, progress, cancel);
    judge.Run();
}

}  // namespace

bool GameMovesOf(const Game& game, GameMoves& moves) {
    moves = GameMoves{};
    moves.playerFirst = game.gameSettings.firstMove == 1;
    moves.playerSign = game.gameSettings.yourSign == 1 ? 'O' : 'X';
    const int count = game.moveCount < kMaxMoves ? game.moveCount : kMaxMoves;
    for (int n = 1; n <= count; ++n) {
        if (!ParseMoveLineCell(game.moveLines[n], moves.column[n - 1], moves.row[n - 1])) return false;
    }
    moves.count = count;
    return true;
}

void ReviewGame(const GameMoves& moves, ReviewWorkers& workers, const ReviewLimits& limits, GameReview& review,
                const ReviewProgress& progress, const std::atomic<bool>* cancel) {
    Engines engines(&workers, nullptr);
    ReviewWith(moves, engines, limits, review, progress, cancel);
}

void ReviewGame(const GameMoves& moves, search::Engine& engine, const ReviewLimits& limits, GameReview& review,
                const ReviewProgress& progress, const std::atomic<bool>* cancel) {
    Engines engines(nullptr, &engine);
    ReviewWith(moves, engines, limits, review, progress, cancel);
}

}  // namespace talveno::review
