#include "review/game_review.h"

#include <cstdio>

#include "game/moves.h"
#include "review/review_words.h"
#include "search/five.h"

namespace talveno::review {

namespace {

constexpr int kProven = search::kProvenScore;

// Move i (from 0) is the first mover's when i is even; the first mover plays Black.
search::Stone MoverOf(int index) { return index % 2 == 0 ? search::Stone::Black : search::Stone::White; }
search::Stone Other(search::Stone stone) {
    return stone == search::Stone::Black ? search::Stone::White : search::Stone::Black;
}

bool FiveOnBoard(const search::Engine& engine) {
    return search::HasFive(engine.Size(), engine.GetRule(), [&engine](int x, int y) { return engine.At(x, y); });
}

Verdict VerdictOf(const search::Result& result) {
    Verdict verdict;
    verdict.score = result.score;
    verdict.winIn = result.winIn > 0 ? result.winIn : -1;
    // A loss scores -(kWinScore - plies to the other side's five, counting it);
    // the mover plays half of those plies, the other side the other half.
    if (result.score <= -kProven) verdict.lossIn = (search::kWinScore + result.score) / 2;
    return verdict;
}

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
        if (FiveOnBoard(engine)) return i + 1;
    }
    return moves.count;
}

struct Position {
    Verdict verdict;  // from the side to move
    int bestColumn = 0, bestRow = 0;
    reason::Reason reason{};
};

search::Limits BudgetOf(const ReviewLimits& limits, uint32_t times) {
    search::Limits budget;
    budget.timeMs = limits.timeMs * times;
    budget.nodes = limits.nodes * times;
    return budget;
}

// The other side's forced win (its moves to the five) after move `index` is
// replaced by the stone at column, row; -1 when the search finds none.
int WinAfter(search::Engine& engine, const GameMoves& moves, int index, int column, int row,
             const search::Limits& budget, const std::atomic<bool>* cancel, int* otherScore = nullptr) {
    if (otherScore != nullptr) *otherScore = -search::kWinScore;
    if (column == 0 || !PlaceMoves(engine, moves, index)) return -1;
    if (!engine.Place(column - 1, row - 1, MoverOf(index)) || FiveOnBoard(engine)) return -1;
    const search::Result result = engine.Think(Other(MoverOf(index)), budget, cancel);
    if (otherScore != nullptr) *otherScore = result.score;
    return result.winIn > 0 ? result.winIn : -1;
}

// The cells next to the stones (two cells at most away) in position `index`.
int NearbyCells(search::Engine& engine, const GameMoves& moves, int index, int (&cells)[kMaxMoves][2]) {
    int count = 0;
    if (!PlaceMoves(engine, moves, index)) return 0;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (engine.At(x, y) != search::Stone::Empty) continue;
            bool near = false;
            for (int dx = -2; dx <= 2 && !near; ++dx) {
                for (int dy = -2; dy <= 2 && !near; ++dy) near = engine.At(x + dx, y + dy) != search::Stone::Empty;
            }
            if (near && count < kMaxMoves) {
                cells[count][0] = x + 1;
                cells[count][1] = y + 1;
                ++count;
            }
        }
    }
    return count;
}

// Whether the other side still has a forced win after Master's own choice
// in position `index`: then the position was lost already and the move
// played there cannot be the mistake that lost it.
bool BestMoveLosesToo(search::Engine& engine, const GameMoves& moves, int index, const Position& position,
                      const search::Limits& budget, const std::atomic<bool>* cancel) {
    return WinAfter(engine, moves, index, position.bestColumn, position.bestRow, budget, cancel) > 0;
}

// How much worse the move played leaves the mover than Master's choice, both
// judged the same way: a search with the other side to move. The score
// before the move is no yardstick: it comes from a search with the mover to
// move, and Master's scores differ by hundreds between the two sides of one
// position. 0 when the choice is proven either way.
int ScoreDrop(search::Engine& engine, const GameMoves& moves, int index, const Position& before, const Verdict& after,
              const search::Limits& budget, const std::atomic<bool>* cancel) {
    if (before.bestColumn == 0 || !PlaceMoves(engine, moves, index)) return 0;
    if (!engine.Place(before.bestColumn - 1, before.bestRow - 1, MoverOf(index)) || FiveOnBoard(engine)) return 0;
    const search::Result result = engine.Think(Other(MoverOf(index)), budget, cancel);
    if (result.score >= kProven || result.score <= -kProven) return 0;
    return -result.score - after.score;
}

// How many times the budget of a position the look back for a lost side's
// mistake may spend on Master's own choice, how many of the side's moves it
// looks at and how many cells it may try in all.
constexpr uint32_t kLookBackTimes = 4;
// A better move is confirmed with ten times the budget of a position (two
// seconds at the default): a move that holds only against a short search
// would make a mistake of a move played in a position lost already.
constexpr uint32_t kConfirmTimes = 10;
constexpr int kLookBackMoves = 3;
constexpr int kLookBackCells = 120;

// A move of position `index` that still holds: after it the other side has
// no forced win the search finds. Master's choice with a larger budget is
// tried first, then the cells near the stones; false when all of them lose.
bool FindHoldingMove(search::Engine& engine, const GameMoves& moves, int index, const ReviewLimits& limits,
                     int& cellsLeft, ReviewedMove& move, const std::atomic<bool>* cancel) {
    const search::Limits larger = BudgetOf(limits, kLookBackTimes);
    const search::Limits confirm = BudgetOf(limits, kConfirmTimes);
    if (PlaceMoves(engine, moves, index)) {
        const search::Result result = engine.Think(MoverOf(index), larger, cancel);
        const int column = result.x + 1, row = result.y + 1;
        if (result.x >= 0 && result.score > -kProven && (column != move.column || row != move.row) &&
            WinAfter(engine, moves, index, column, row, confirm, cancel) < 0) {
            move.bestColumn = column;
            move.bestRow = row;
            move.bestReason = result.reason;
            return true;
        }
    }
    int cells[kMaxMoves][2];
    const int cellCount = NearbyCells(engine, moves, index, cells);
    const search::Limits single = BudgetOf(limits, 1);
    for (int c = 0; c < cellCount && cellsLeft > 0; ++c) {
        if (cells[c][0] == move.column && cells[c][1] == move.row) continue;
        --cellsLeft;
        // The quick search weeds out the losing cells; the one that seems to
        // hold is confirmed as Master's own choice is.
        if (WinAfter(engine, moves, index, cells[c][0], cells[c][1], single, cancel) >= 0) continue;
        if (WinAfter(engine, moves, index, cells[c][0], cells[c][1], confirm, cancel) >= 0) continue;
        move.bestColumn = cells[c][0];
        move.bestRow = cells[c][1];
        move.bestReason = reason::Reason{};
        return true;
    }
    return false;
}

// A side's first proven loss may follow a move that did not lose it by the
// classes above: Master itself would have played it, or its better move
// loses too. Then either another move held there, and the move played is
// the mistake, or every move lost, the position was lost already and the
// side's move before it, which let the other side reach it, is looked at
// the same way.
void LookBackForMistake(search::Engine& engine, const GameMoves& moves, int count, int side, const ReviewLimits& limits,
                        GameReview& review, const std::atomic<bool>* cancel) {
    int first = side;
    while (first < count && review.moves[first].after.lossIn < 1) first += 2;
    if (first >= count) return;
    for (int i = side; i <= first; i += 2) {
        const MoveClass moveClass = review.moves[i].moveClass;
        if (moveClass == MoveClass::Mistake || moveClass == MoveClass::MissedWin) return;
    }
    int cellsLeft = kLookBackCells;
    int lossIn = review.moves[first].after.lossIn;
    for (int at = first, step = 0; at >= 0 && step < kLookBackMoves; at -= 2, ++step) {
        ReviewedMove& move = review.moves[at];
        if (move.before.winIn >= 0) return;
        if (move.before.lossIn < 0 && FindHoldingMove(engine, moves, at, limits, cellsLeft, move, cancel)) {
            move.moveClass = MoveClass::Mistake;
            move.after.lossIn = lossIn;
            move.after.winIn = -1;
            move.after.score = -(search::kWinScore - 2 * lossIn);
            return;
        }
        // Lost whatever it played: the other side won by its move before.
        lossIn += 1;
    }
    // No move that holds was found, but nothing proves the side lost before
    // its first proven loss either: by the classes that move is the mistake.
    // No better move is named: every one tried lost too.
    ReviewedMove& move = review.moves[first];
    if (move.before.winIn >= 0 || move.before.lossIn >= 0) return;
    move.moveClass = MoveClass::Mistake;
    move.bestColumn = 0;
    move.bestRow = 0;
    move.bestReason = reason::Reason{};
}

// A proof found one position earlier still holds after the move that was
// played there, even when a search from the new side cannot find it again
// in its budget: a side proven lost stays lost whatever it played, and a
// side with a proven win keeps it by playing the move the proof starts with.
void CarryProof(const Position& previous, int playedColumn, int playedRow, Verdict& verdict) {
    if (verdict.winIn >= 0 || verdict.lossIn >= 0) return;
    const Verdict& earlier = previous.verdict;
    if (earlier.lossIn >= 1) {
        verdict.winIn = earlier.lossIn;
        verdict.score = search::kWinScore - (2 * verdict.winIn - 1);
    } else if (earlier.winIn >= 2 && playedColumn == previous.bestColumn && playedRow == previous.bestRow) {
        verdict.lossIn = earlier.winIn - 1;
        verdict.score = -(search::kWinScore - 2 * verdict.lossIn);
    }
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

void ReviewGame(const GameMoves& moves, search::Engine& engine, const ReviewLimits& limits, GameReview& review,
                const ReviewProgress& progress, const std::atomic<bool>* cancel) {
    review.count = 0;
    review.complete = false;
    review.player = Tally{};
    review.computer = Tally{};
    review.summary[0] = '\0';
    const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };

    const int count = PlayableCount(engine, moves);
    search::Limits budget;
    budget.timeMs = limits.timeMs;
    budget.nodes = limits.nodes;

    // Positions 0..count: before each move and after the last.
    Position positions[kMaxMoves + 1];
    engine.NewGame(kBoardSize, search::Rule::Freestyle);
    for (int i = 0; i <= count; ++i) {
        if (i > 0) engine.Place(moves.column[i - 1] - 1, moves.row[i - 1] - 1, MoverOf(i - 1));
        Position& position = positions[i];
        position = Position{};
        if (FiveOnBoard(engine)) {
            position.verdict.score = -search::kWinScore;
            position.verdict.lossIn = 0;
        } else if (i < kMaxMoves) {
            const search::Result result = engine.Think(MoverOf(i), budget, cancel);
            position.verdict = VerdictOf(result);
            if (result.x >= 0) {
                position.bestColumn = result.x + 1;
                position.bestRow = result.y + 1;
            }
            position.reason = result.reason;
        }
        if (cancelled()) return;
        if (i > 0) CarryProof(positions[i - 1], moves.column[i - 1], moves.row[i - 1], position.verdict);
        if (progress) progress(i + 1, count + 1);
    }

    // A side whose move left the other side proven lost had a proven win
    // before it: that move, then the proof after it. Later searches thus
    // prove earlier positions the budget could not.
    for (int i = count - 1; i >= 0; --i) {
        const Verdict& next = positions[i + 1].verdict;
        Verdict& here = positions[i].verdict;
        if (next.lossIn >= 0 && here.winIn < 0 && here.lossIn < 0) {
            here.winIn = next.lossIn + 1;
            here.score = search::kWinScore - (2 * here.winIn - 1);
        }
    }

    for (int i = 0; i < count; ++i) {
        ReviewedMove& move = review.moves[i];
        move = ReviewedMove{};
        move.column = moves.column[i];
        move.row = moves.row[i];
        move.byPlayer = (i % 2 == 0) == moves.playerFirst;
        const char otherSign = moves.playerSign == 'X' ? 'O' : 'X';
        move.sign = move.byPlayer ? moves.playerSign : otherSign;
        const Position& before = positions[i];
        move.before = before.verdict;
        move.after = Flipped(positions[i + 1].verdict);
        move.bestColumn = before.bestColumn;
        move.bestRow = before.bestRow;
        move.bestReason = before.reason;

        const bool isBest = move.column == before.bestColumn && move.row == before.bestRow;
        // A win the search finds again after the other side's reply was kept,
        // even if the search after the move could not prove it.
        const bool winKeptAfterReply = i + 2 <= count && positions[i + 2].verdict.winIn >= 0;
        if (!isBest && move.before.winIn >= 1 && move.after.winIn < 0 && !winKeptAfterReply) {
            move.moveClass = MoveClass::MissedWin;
        } else if (!isBest && move.before.lossIn < 0 && move.after.lossIn >= 1 &&
                   !BestMoveLosesToo(engine, moves, i, before, BudgetOf(limits, kConfirmTimes), cancel)) {
            move.moveClass = MoveClass::Mistake;
        } else if (!isBest && !Proven(move.before) && !Proven(move.after) &&
                   (move.scoreDrop = ScoreDrop(engine, moves, i, before, move.after, budget, cancel)) >=
                       kInaccuracyDrop) {
            move.moveClass = MoveClass::Inaccuracy;
        } else {
            move.moveClass = isBest ? MoveClass::Best : MoveClass::Good;
        }
        if (cancelled()) return;
    }
    for (int side = 0; side < 2; ++side) {
        LookBackForMistake(engine, moves, count, side, limits, review, cancel);
        if (cancelled()) return;
    }

    for (int i = 0; i < count; ++i) {
        ReviewedMove& move = review.moves[i];
        Tally& tally = move.byPlayer ? review.player : review.computer;
        if (move.moveClass == MoveClass::MissedWin) ++tally.missedWins;
        if (move.moveClass == MoveClass::Mistake) ++tally.mistakes;
        if (move.moveClass == MoveClass::Inaccuracy) ++tally.inaccuracies;
        DescribeReviewedMove(move, i + 1, move.text);
    }
    review.count = count;
    review.complete = true;
    DescribeSummary(review.player, review.computer, review.summary);
}

}  // namespace talveno::review
