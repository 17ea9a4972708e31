/*
 * Runs the practice cycle over a deck: a card is shown and asked, the answer is judged as a job,
 * and the result is written to the card's record and shown. The state in shown_ steers it all: an
 * answer is taken only while asking, and a judging under way is stopped before another card is
 * shown or the session ends. The job shares the engine, the judgement buffer and the cancel flag
 * with the session, so no second one may start until the first has returned. The free functions
 * fill the deck and pick the winning line that Board plays out.
 */
#include "play/practice_session.h"

#include <utility>

#include "game/game.h"
#include "play/practice_built_in.h"
#include "play/worker.h"

namespace talveno {

const review::WinningLine& ShownLineOf(const PracticeShown& shown) {
    static const review::WinningLine none;
    if (shown.state != PracticeState::Answered || shown.right) return none;
    return ShownLineRefutes(shown) ? shown.judgement.line : shown.judgement.missedWin;
}

// A non-empty judgement.line is the other side's win after the answer; with it empty, ShownLineOf
// falls back to the missed win, which starts from the position itself.
bool ShownLineRefutes(const PracticeShown& shown) { return shown.judgement.line.count > 0; }

int AddReviewedMistakes(PracticeDeck& deck, const review::GameMoves& moves, const review::GameReview& review,
                        int64_t now) {
    std::vector<PracticeCard> cards;
    PracticeCard card;
    for (int index = 0; index < review.count; ++index) {
        if (!review::PracticePositionOf(moves, review, index, card.position)) continue;
        card.key = PracticeKeyOf(card.position.moves);
        card.record.dueAt = now;
        cards.push_back(card);
    }
    // With nothing found the deck is not written to, and the result is 0, the same as for a failed
    // write.
    return cards.empty() || deck.AddAll(cards) ? static_cast<int>(cards.size()) : 0;
}

PracticeSession::PracticeSession(PracticeDeck& deck, PracticeView& view, Worker* worker,
                                 std::function<int64_t()> now)
    : deck_(deck),
      view_(view),
      worker_(worker),
      now_(std::move(now)),
      judged_(std::make_unique<review::AnswerJudgement>()) {}

PracticeSession::~PracticeSession() { StopJudging(); }

void FillNewPracticeDeck(PracticeDeck& deck, int64_t now) {
    if (deck.Count() > 0) return;
    std::vector<PracticeCard> cards;
    for (const char* line : kBuiltInPractice) {
        PracticeCard card;
        if (!review::ParseSuitePosition(line, card.position)) continue;
        card.key = PracticeKeyOf(card.position.moves);
        card.record.dueAt = now;
        cards.push_back(card);
    }
    deck.AddAll(cards);
}

void PracticeSession::Next() {
    StopJudging();
    // Two cards are enough: only the first can be the one shown now, and then the second takes its
    // place. A deck of one card shows that card again.
    const std::vector<PracticeCard> first = deck_.InDueOrder(2);
    if (first.empty()) {
        shown_ = PracticeShown{};
        view_.ShowPractice(shown_);
        return;
    }
    // The card just answered goes to the back only when another is there.
    const bool again = shown_.state != PracticeState::Empty && first.front().key == shown_.card.key;
    Show(again && first.size() > 1 ? first[1] : first.front());
}

bool PracticeSession::Open(const review::PracticePosition& position) {
    StopJudging();
    PracticeCard card;
    card.key = PracticeKeyOf(position.moves);
    if (!deck_.Find(card.key, card)) {
        card.position = position;
        card.record.dueAt = now_();
        if (!deck_.Add(card)) return false;
    }
    Show(card);
    return true;
}

void PracticeSession::Show(const PracticeCard& card) {
    shown_ = PracticeShown{};
    shown_.state = PracticeState::Asking;
    shown_.card = card;
    view_.ShowPractice(shown_);
}

void PracticeSession::Answer(int column, int row) {
    if (shown_.state != PracticeState::Asking) return;
    if (column < 1 || column > kBoardSize || row < 1 || row > kBoardSize) return;
    const review::GameMoves& moves = shown_.card.position.moves;
    for (int i = 0; i < moves.count; ++i) {
        if (moves.column[i] == column && moves.row[i] == row) return;
    }
    shown_.state = PracticeState::Judging;
    shown_.answerColumn = column;
    shown_.answerRow = row;
    view_.ShowPractice(shown_);

    // The work reads only its own copy of the position: the shown card may
    // change before the job has returned.
    const review::PracticePosition position = shown_.card.position;
    const search::Limits budget = budget_;
    // Cleared before the job starts, since an earlier StopJudging may have left it set and the new
    // judging would see itself as cancelled at once.
    cancel_.store(false);
    const auto judge = [this, position, column, row, budget] {
        if (!engine_) engine_ = std::make_unique<search::Engine>();
        *judged_ = review::JudgeAnswer(position, column, row, *engine_, budget, &cancel_);
    };
    const uint64_t ticket = ++ticket_;
    // The ticket is captured by value, so an end that arrives after StopJudging has raised ticket_
    // no longer matches and is ignored.
    RunJob(worker_, Job::Practice, judge, [this, ticket] {
        if (ticket == ticket_) Judged();
    });
}

void PracticeSession::Judged() {
    // Reading judged_ is fine here because the job has returned. The verdict has to come before
    // RecordAnswer, which needs it, and the save before the view is told, so that `recorded` is
    // already known.
    shown_.judgement = *judged_;
    shown_.right = review::IsRightAnswer(shown_.card.position, shown_.judgement);
    review::RecordAnswer(shown_.card.record, shown_.right, now_());
    shown_.recorded = deck_.SaveRecord(shown_.card.key, shown_.card.record);
    shown_.state = PracticeState::Answered;
    view_.ShowPractice(shown_);
}

// A judging under way is dropped: its end never shows, and its answer is not
// recorded, since the player moved on before hearing it.
void PracticeSession::StopJudging() {
    if (shown_.state != PracticeState::Judging) return;
    cancel_.store(true);
    ++ticket_;
    // The job writes through `this` to judged_ and engine_, so it must have returned before the
    // session is destroyed or another judging starts. Setting cancel_ first keeps the wait short.
    WaitForJob(worker_, Job::Practice);
    shown_.state = PracticeState::Asking;
    shown_.answerColumn = 0;
    shown_.answerRow = 0;
}

bool PracticeSession::Board(int lineMoves, Game& board) const {
    if (shown_.state == PracticeState::Empty) return false;
    const review::GameMoves& moves = shown_.card.position.moves;
    InitGame(board);
    // The player is the side to move, whose sign the position gives.
    const bool playerMovesFirst = moves.count % 2 == 0;
    board.gameSettings.firstMove = playerMovesFirst ? 1 : 0;
    board.gameSettings.yourSign = moves.playerSign == 'O' ? 1 : 0;
    int ply = 0;
    const auto place = [&board, &ply, playerMovesFirst](int column, int row) {
        // Ply counts from 0. After 5 moves the player is second, so plies 0, 2 and 4 are the
        // computer's, and the answer at ply 5 comes out as the player's stone.
        const bool byPlayer = (ply % 2 == 0) == playerMovesFirst;
        SetCell(board, column, row, byPlayer ? PlayerStone : ComputerStone);
        ++ply;
    };
    for (int i = 0; i < moves.count; ++i) place(moves.column[i], moves.row[i]);
    const review::WinningLine& line = ShownLineOf(shown_);
    // The missed win replaces the answer: its first move takes the ply the answer would have had,
    // and so gets the player's stone. With lineMoves 0 the answer stays on the board.
    const bool missedWinShown = lineMoves > 0 && line.count > 0 && !ShownLineRefutes(shown_);
    if (shown_.answerColumn > 0 && !missedWinShown) place(shown_.answerColumn, shown_.answerRow);
    if (line.count > 0) {
        for (int step = 0; step < lineMoves && step < line.count; ++step) {
            place(line.moves[step].column, line.moves[step].row);
        }
    }
    board.moveCount = ply;
    SetStatus(board, InProgress);
    return true;
}

}  // namespace talveno
