/*
 * Replays the game on the caller's engine and searches for the other side's reply, then rebuilds
 * the board without the last move and searches for the mover. Comparing the two results fills the
 * check. Cancellation is tested after each search, so an interrupted result is never judged.
 */
#include "review/coach_check.h"

#include "search/five.h"

namespace talveno::review {

namespace {

// The position after the move gets the larger share: a warning needs its proof.
constexpr uint32_t kAfterShare = 55;  // per cent of the time
constexpr uint32_t kReserveMs = 20;   // for placing the stones and the second search's start

search::Stone StoneOf(int index) { return index % 2 == 0 ? search::Stone::Black : search::Stone::White; }

bool Place(search::Engine& engine, const GameMoves& moves, int count) {
    engine.NewGame(kBoardSize, search::Rule::Freestyle);
    for (int i = 0; i < count; ++i) {
        // Moves count cells from 1, the engine from 0.
        if (!engine.Place(moves.column[i] - 1, moves.row[i] - 1, StoneOf(i))) return false;
    }
    return true;
}

}  // namespace

bool CheckPlayerMove(const GameMoves& moves, search::Engine& engine, CoachCheck& check, uint32_t timeMs,
                     const std::atomic<bool>* cancel) {
    check = CoachCheck{};
    const int last = moves.count - 1;
    // Ruling out timeMs <= kReserveMs also keeps the unsigned subtraction below from wrapping.
    if (last < 0 || timeMs <= kReserveMs || !Place(engine, moves, moves.count)) return false;
    // The player's five ends the game: nothing to say.
    if (search::HasFive(engine)) return true;
    const uint32_t usable = timeMs - kReserveMs;
    search::Limits after;
    // With 300 ms, 280 are usable: 154 go here and 126 to the search before the move.
    after.timeMs = usable * kAfterShare / 100;
    search::Limits before;
    before.timeMs = usable - after.timeMs;
    const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };

    const search::Result other = engine.Think(StoneOf(last + 1), after, cancel);
    if (cancelled() || !Place(engine, moves, last)) return false;
    const search::Result own = engine.Think(StoneOf(last), before, cancel);
    if (cancelled()) return false;
    // Playing the search's own choice is not called a missed win, even when the search after it
    // proves nothing.
    const bool playedBest = own.x == moves.column[last] - 1 && own.y == moves.row[last] - 1;
    const bool lostBefore = search::IsProvenLoss(own.score);
    if (other.winIn > 0 && !lostBefore) {
        check.warning = CoachWarning::LetsWin;
        check.winIn = other.winIn;
    } else if (own.winIn > 0 && !search::IsProvenLoss(other.score) && !playedBest) {
        check.warning = CoachWarning::MissedWin;
        check.winIn = own.winIn;
    } else {
        return true;
    }
    // No better move is named if the search's choice was played or itself loses.
    if (!playedBest && own.x >= 0 && !search::IsProvenLoss(own.score)) {
        check.betterColumn = own.x + 1;
        check.betterRow = own.y + 1;
    }
    return true;
}

}  // namespace talveno::review
