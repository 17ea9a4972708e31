// What the review says of each move and of the game, as data: the form of
// the sentence and what fills it (cells, the sign that wins, the lengths,
// Master's reason for the better move, the counts). The command line words
// a plan in English (review/review_words.h), the window in the player's
// language; neither decides anything the plan has not.
#pragma once

#include <cstdint>

#include "reason/reason.h"

namespace talveno::review {

struct ReviewedMove;
struct Tally;

enum class SentenceForm : uint8_t {
    MissedFive,       // "Move 5, your H6 missed the five at G8."
    MissedWin,        // "... missed a win in 3 moves by G8."
    MistakeLost,      // "...: a mistake; now X wins by force in 7 moves." (no move held)
    MistakeFiveNext,  // "...: a mistake; now X makes five with its next move. Better was G8, ..."
    MistakeWinsBy,    // "...: a mistake; now X wins by force in 7 moves. Better was G8, ..."
    Inaccuracy,       // "...: an inaccuracy. Better was G8, ..."
    Good,             // "...: a good move."
    Best,             // "...: the best move."
};

struct SentencePlan {
    SentenceForm form = SentenceForm::Good;
    int ply = 1;  // from 1
    bool byPlayer = false;
    int column = 0, row = 0;              // the move
    int betterColumn = 0, betterRow = 0;  // the better move, or the five missed
    char winner = 'X';                    // the sign that wins after a mistake
    int moves = 0;                        // the length of the win missed or of the loss
    reason::Reason better{};              // Master's reason for the better move
};

// The sentence's plan for `move`, the `ply`-th of the game.
SentencePlan PlanSentence(const ReviewedMove& move, int ply);

// One side's half of the summary: what it made (mistakes, then
// inaccuracies, the second only with both) and the wins it missed.
enum class SideForm : uint8_t {
    MadeNone,           // "made none"
    Made,               // "made 2 mistakes"
    MadeTwo,            // "made 2 mistakes and 1 inaccuracy"
    Missed,             // "missed 1 win"
    MadeAndMissed,      // "made 2 mistakes and missed 1 win"
    MadeTwoAndMissed,   // "made 2 mistakes and 1 inaccuracy, and missed 1 win"
};

enum class Slip : uint8_t { Mistakes, Inaccuracies };

struct SidePlan {
    SideForm form = SideForm::MadeNone;
    Slip first = Slip::Mistakes;
    int firstCount = 0;
    int inaccuracies = 0;  // the second, with MadeTwo and MadeTwoAndMissed
    int missedWins = 0;
};

struct SummaryPlan {
    SidePlan player, computer;
};

SidePlan PlanSide(const Tally& tally);
SummaryPlan PlanSummary(const Tally& player, const Tally& computer);

}  // namespace talveno::review
