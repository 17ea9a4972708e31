// Practice on the player's own mistakes, with no window: the session takes
// the card due first from the deck (or the one the player chose to practise),
// asks for the move, has Master judge the answer on the worker with an
// engine of its own, records it for the repetition, and tells the view what
// to show as data: the position, the question, the answer's class and the
// other side's win after a wrong answer.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "play/practice_deck.h"
#include "review/practice.h"
#include "search/search.h"

namespace talveno {

struct Game;
class Worker;

enum class PracticeState : uint8_t {
    Empty,     // no card: the deck has none
    Asking,    // the position is shown, the player's move is awaited
    Judging,   // Master judges the answer on the worker
    Answered,  // the judgement and the record are shown
};

// What the practice view shows.
struct PracticeShown {
    PracticeState state = PracticeState::Empty;
    PracticeCard card;      // the position and the player's record on it (after the answer, with it)
    bool recorded = true;   // false when the deck could not store the answer
    int answerColumn = 0;   // the player's answer, 0 before one
    int answerRow = 0;
    bool right = false;
    review::AnswerJudgement judgement;  // Answered: the class, winIn and, for a loss, the other side's line
};

// The line "Show the win" plays once an answer is judged: the other side's
// win after the answer when it loses, else the win a "find the win" answer
// let go, from the position itself; none (count 0) for a right answer.
const review::WinningLine& ShownLineOf(const PracticeShown& shown);
// Whether that line is the other side's, played after the answer.
bool ShownLineRefutes(const PracticeShown& shown);

class PracticeView {
public:
    virtual ~PracticeView() = default;
    virtual void ShowPractice(const PracticeShown& shown) = 0;
};

// How Master judges an answer: with a budget of nodes the verdict is the
// same on every machine, and a judging takes about a second.
inline constexpr search::Limits kPracticeBudget{0, 400000, 0, 0};

// A deck with no card gets the built-in "find the win" positions, due now.
void FillNewPracticeDeck(PracticeDeck& deck, int64_t now);

// Adds the position before each of the player's mistakes and missed wins in
// a reviewed game to the deck, due at once; a position already there keeps
// its card. Returns how many the deck now holds of them (0 when it could not
// store them).
int AddReviewedMistakes(PracticeDeck& deck, const review::GameMoves& moves, const review::GameReview& review,
                        int64_t now);

class PracticeSession {
public:
    // The deck, the view and the worker must outlive the session; `now`
    // gives the time in seconds since the epoch. Without a worker the answer
    // is judged in place.
    PracticeSession(PracticeDeck& deck, PracticeView& view, Worker* worker, std::function<int64_t()> now);
    // Stops a judging under way and waits for it.
    ~PracticeSession();

    void SetBudget(const search::Limits& budget) { budget_ = budget; }

    // Shows the card due first, not the one shown now when another is there.
    void Next();
    // Shows this position, added to the deck first when it is not there.
    // False when the deck could not add it.
    bool Open(const review::PracticePosition& position);
    // The player's move at column, row (1..12) while asking; an occupied
    // cell is refused and the question stays.
    void Answer(int column, int row);

    const PracticeShown& Shown() const { return shown_; }
    bool Judging() const { return shown_.state == PracticeState::Judging; }

    // The board to draw: the position and the answer, then the first
    // `lineMoves` moves of the shown line (a missed win's from the position,
    // without the answer). The player is the side to move, with its own
    // sign. False with no card.
    bool Board(int lineMoves, Game& board) const;

private:
    void Show(const PracticeCard& card);
    void StopJudging();
    void Judged();

    PracticeDeck& deck_;
    PracticeView& view_;
    Worker* worker_;
    std::function<int64_t()> now_;
    search::Limits budget_ = kPracticeBudget;
    PracticeShown shown_;

    // Made on the worker when first wanted: a few megabytes of table.
    std::unique_ptr<search::Engine> engine_;
    // The judging under way: its answer and a ticket, so that the end of a
    // dropped one is not shown.
    std::unique_ptr<review::AnswerJudgement> judged_;
    std::atomic<bool> cancel_{false};
    uint64_t ticket_ = 0;
};

}  // namespace talveno
