// Practice on positions the player got wrong: the position before a mistake
// or a missed win, or a built-in "find the win"; Master judges an answer by
// what it leaves, not by whether it is Master's own move; and a spaced
// repetition of the positions (a right answer comes back later, a wrong one
// soon). Kept as data: the window stores the deck and words it.
#pragma once

#include <atomic>
#include <cstdint>

#include "review/game_review.h"
#include "review/winning_line.h"
#include "search/search.h"

namespace talveno::review {

struct PracticePosition {
    GameMoves moves;       // the stones in the order played; the side to move makes move moves.count + 1
    bool findWin = false;  // the side to move has a forced win to find; otherwise a move that holds will do
};

enum class AnswerClass : uint8_t {
    Wins,      // the other side is lost after it (or it is the five)
    Holds,     // the other side has no forced win after it that the search finds
    Loses,     // the other side wins by force after it
    Occupied,  // not an empty cell
};

struct AnswerJudgement {
    AnswerClass answer = AnswerClass::Occupied;
    int winIn = -1;    // Wins: the answering side's moves to its five; Loses: the other side's
    WinningLine line;  // Loses: the other side's forced win after the answer
    // A "find the win" answer that does not win: the win Master finds from
    // the position itself, starting with its own first move.
    WinningLine missedWin;
};

// Whether the answer solves the position: a win where a win was to be
// found, else any move that wins or holds.
bool IsRightAnswer(const PracticePosition& position, const AnswerJudgement& judgement);

// Master's judgement of the answer at column, row (1..12) in `position`.
AnswerJudgement JudgeAnswer(const PracticePosition& position, int column, int row, search::Engine& engine,
                            const search::Limits& budget, const std::atomic<bool>* cancel = nullptr);

// The position before move `index` (from 0) of a reviewed game, for the
// player's mistakes and missed wins; false for any other move.
bool PracticePositionOf(const GameMoves& moves, const GameReview& review, int index, PracticePosition& position);

// A position of the threat-win suite ("12 freestyle x 23 rows/..."), where
// the side to move wins: 12 x 12 and freestyle only, x moving first.
bool ParseSuitePosition(const char* line, PracticePosition& position);

// One position's place in the repetition: the box it is in (0 the newest),
// when it is due (seconds since the epoch) and the player's record on it.
struct PracticeRecord {
    int box = 0;
    int64_t dueAt = 0;
    int right = 0, wrong = 0;
};

inline constexpr int kPracticeBoxes = 6;
// How long a position rests after a right answer from each box: ten
// minutes, a day, three days, a week, two weeks, a month.
inline constexpr int64_t kRestAfterRight[kPracticeBoxes] = {600, 86400, 3 * 86400, 7 * 86400, 14 * 86400, 30 * 86400};
// A wrong answer sends the position back to the first box, due in a minute.
inline constexpr int64_t kRestAfterWrong = 60;

void RecordAnswer(PracticeRecord& record, bool right, int64_t now);

}  // namespace talveno::review
