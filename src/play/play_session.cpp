#include "play/play_session.h"

#include <cstdio>

#include "game/game.h"
#include "game/moves.h"
#include "master/master_move.h"
#include "play/hint.h"
#include "play/master_time.h"
#include "play/open_game.h"
#include "play/review_moment.h"
#include "play/worker.h"
#include "reason/reason_words.h"
#include "search/search.h"
#include "storage/game_file.h"

namespace talveno {

static_assert(kMasterTimeChoices[0] == kMasterMoveMilliseconds, "the first choice is Master's own time");

// Master's answers on the worker. The job decides a copy of the position;
// the copy goes to the turn cycle only if no Stop came between, which the
// generation tells on the turn cycle's thread.
class PlaySession::MasterAnswers final : public AnswerRunner {
public:
    explicit MasterAnswers(PlaySession& session) : session_(session) {}

    // The copy is made with the first answer, not at start-up: a Game is over
    // half a megabyte.
    void Start(const Game& position) override {
        if (position_) {
            *position_ = position;
        } else {
            position_ = std::make_unique<Game>(position);
        }
        stop_.store(false);
        const uint64_t generation = ++generation_;
        const search::Limits limits = MasterMoveLimits(session_.masterMilliseconds_);
        search::Engine& engine = session_.MasterEngine();
        session_.ThinkingStarted();
        session_.worker_->Run(
            Job::Answer, [this, &engine, limits] { ChooseMasterMove(*position_, engine, limits, nullptr, &stop_); },
            [this, generation] {
                if (generation == generation_) session_.AnswerArrived();
            });
    }

    // The search looks at the flag often: this takes milliseconds at most.
    void Stop() override {
        ++generation_;
        stop_.store(true);
        session_.worker_->Wait(Job::Answer);
        session_.ThinkingEnded();
    }

    const Game& position() const { return *position_; }

private:
    PlaySession& session_;
    std::unique_ptr<Game> position_;
    std::atomic<bool> stop_{false};
    uint64_t generation_ = 0;
};

PlaySession::PlaySession(GameView& view, WaitClock& clock, Worker* worker)
    : view_(view),
      worker_(worker),
      game_(std::make_unique<Game>()),
      controller_(*game_, *this, clock),
      masterMilliseconds_(kMasterMoveMilliseconds),
      reviewMoves_(std::make_unique<review::GameMoves>()),
      review_(std::make_unique<review::GameReview>()),
      hint_(std::make_unique<MasterHint>()),
      coachMoves_(std::make_unique<review::GameMoves>()) {
    InitGame(*game_);
    if (worker_ != nullptr) {
        answers_ = std::make_unique<MasterAnswers>(*this);
        controller_.SetAnswerRunner(answers_.get());
    }
}

// The jobs end before the engines they use, without a word to a window
// that is going too.
PlaySession::~PlaySession() {
    WaitForJob(worker_, Job::Hint);
    controller_.StopThinking();
    reviewCancel_.store(true);
    ++reviewTicket_;
    WaitForJob(worker_, Job::Review);
    coachCancel_.store(true);
    ++coachTicket_;
    WaitForJob(worker_, Job::Coach);
}

void PlaySession::ShowStatus() { talveno::ShowStatus(*game_, *this); }

// The engine's table is a few megabytes, so it is made only once Master is
// wanted, never at start-up for a player who does not ask for it. It thinks
// on the machine's cores but two, the extra threads below the window's
// priority, so that a busy machine still leaves the window live.
search::Engine& PlaySession::MasterEngine() {
    if (!master_) {
        master_ = std::make_unique<search::Engine>();
        master_->SetThreads(MasterThreadCount(), /*yieldToOthers=*/true);
        // Each answer and hint of a game builds on what the last ones found.
        master_->KeepTable(true);
    }
    return *master_;
}

void PlaySession::UseMaster(bool on) { controller_.SetMaster(on ? &MasterEngine() : nullptr); }

// --- the commands ---

void PlaySession::BeforeChange() {
    StopHint();
    CancelReview();
    StopThinking();
}

// New!, Reset!, Open and Options begin another game, whatever its moves.
void PlaySession::BeginAnotherGame() {
    ClearHint();
    BeforeChange();
    if (master_) master_->ClearHash();
    controller_.ForgetRedo();
    ++gameGeneration_;
}

// A stone placed or taken back makes the hint stale, and a game that is no
// longer the reviewed one (or that game taken back) closes its review.
void PlaySession::AfterCommand() {
    if (hintMoveCount_ >= 0 && hintMoveCount_ != GetMoveCount(*game_)) ClearHint();
    if (reviewing_ && !GameIsReviewedUpTo(reviewMoves_->count)) CancelReview();
    if (reviewShown_ && !GameIsReviewedUpTo(GetMoveCount(*game_))) {
        reviewShown_ = false;
        view_.CloseReview();
    }
    if (coachChecking_ && !CoachFits()) StopCoach();
    if (CoachWarningShown() && !CoachFits()) ClearCoachWarning();
}

void PlaySession::NewGame() {
    BeginAnotherGame();
    controller_.NewGame();
    AfterCommand();
}

void PlaySession::ResetSettings() {
    BeginAnotherGame();
    controller_.ResetSettings();
    AfterCommand();
}

void PlaySession::Press(MouseButton button, int column, int row) {
    StopHint();
    const int before = GetMoveCount(*game_);
    const bool playersTurn = button == MouseButton::Left && IsPlayerToMove(*game_) && !controller_.IsThinking();
    controller_.MouseDown(button, column, row);
    AfterCommand();
    // The player's stone is move before + 1; the ladder may have answered it already.
    if (playersTurn && GetMoveCount(*game_) > before) StartCoach(before + 1);
}

void PlaySession::TakeBack() {
    StopHint();
    controller_.TakeBack();
    AfterCommand();
}

void PlaySession::Redo() {
    StopHint();
    controller_.Redo();
    AfterCommand();
}

void PlaySession::Replay(int index) { controller_.ReplayMove(index); }

// A file read replaces the game and its list; when the file was saved with
// the computer to move, the computer moves now, as after the player's stone.
// A file refused leaves the game as it was.
OpenResult PlaySession::Open(const char* path) {
    BeforeChange();
    const int result = OpenGame(*game_, path);
    if (result != ReadLoaded) {
        // The game is as it was: a think the file stopped starts again.
        controller_.ContinueGame();
        AfterCommand();
        return OpenResult{false, OpenErrorMessage(result)};
    }
    BeginAnotherGame();
    view_.ClearMoveList();
    for (int move = 1; move <= game_->moveCount; ++move) view_.AppendMoveLine(game_->moveLines[move]);
    DrawBoard();
    controller_.ContinueGame();
    AfterCommand();
    return OpenResult{true, ""};
}

// A game that could not be written is reported, so nobody quits believing it saved.
SaveResult PlaySession::Save(const char* path) const {
    return WriteGameFile(*game_, path) < 0 ? SaveResult::Failed : SaveResult::Saved;
}

void PlaySession::StopForOptions() { BeginAnotherGame(); }

void PlaySession::OptionsApplied() {
    ClearHint();
    view_.ClearMoveList();
    DrawBoard();
    AfterCommand();
}

// --- Master's think ---

void PlaySession::StopThinking() { controller_.StopThinking(); }

void PlaySession::ThinkingStarted() {
    beforeThinking_ = shown_;
    ShowState(StatusState::Thinking);
}

// The line says again what it said before the think, unless something newer
// was written over it.
void PlaySession::ThinkingEnded() {
    if (shown_.state == StatusState::Thinking) ShowStatusLine(beforeThinking_);
}

// The line of before the think, then the turn cycle goes on and writes its own.
void PlaySession::AnswerArrived() {
    ThinkingEnded();
    controller_.FinishAnswer(answers_->position());
    AfterCommand();
}

// --- the hint ---

// On the player's turn Master thinks for the player on the worker, on a copy
// of the position; otherwise "no move to suggest" is said at once.
void PlaySession::Hint() {
    // The engine is busy with Master's own move, or with the hint asked before.
    if (controller_.IsThinking() || hinting_) return;
    ClearHint();
    if (!HintHasAnswer(*game_)) return;
    if (worker_ == nullptr || !IsPlayerToMove(*game_)) {
        *hint_ = MasterHint{};
        ShowHint(FindHintForPlayer(*game_, MasterEngine(), *hint_));
        return;
    }
    // The hint's copy of the position, like the answer's, is made when first wanted.
    if (hintPosition_) {
        *hintPosition_ = *game_;
    } else {
        hintPosition_ = std::make_unique<Game>(*game_);
    }
    hinting_ = true;
    const uint64_t ticket = ++hintTicket_;
    search::Engine& engine = MasterEngine();
    worker_->Run(
        Job::Hint,
        [this, &engine] {
            *hint_ = MasterHint{};
            hintFound_ = FindHintForPlayer(*hintPosition_, engine, *hint_);
        },
        [this, ticket] {
            if (ticket != hintTicket_) return;
            hinting_ = false;
            ShowHint(hintFound_);
        });
}

// A hint under way is dropped before anything else uses the engine or
// changes the game; its budget is Master's tenth of a second.
void PlaySession::StopHint() {
    if (!hinting_) return;
    ++hintTicket_;
    worker_->Wait(Job::Hint);
    hinting_ = false;
}

void PlaySession::ShowHint(bool found) {
    const MasterHint& hint = *hint_;
    hintMoveCount_ = GetMoveCount(*game_);
    beforeHint_ = shown_;
    if (found) view_.ShowHintMarker(hint.column, hint.row);
    StatusLine line;
    line.state = StatusState::Hint;
    std::snprintf(line.text, sizeof line.text, "%s", found ? hint.text : kNoHintText);
    if (found) {
        line.said = hint.reason;
        line.column = hint.column;
        line.row = hint.row;
    }
    ShowStatusLine(line);
}

// The marker goes, and the status line gets back its text unless the game
// has written a newer one over the hint's.
void PlaySession::ClearHint() {
    if (hintMoveCount_ < 0) return;
    hintMoveCount_ = -1;
    view_.ClearHintMarker();
    if (shown_.state == StatusState::Hint) ShowStatusLine(beforeHint_);
}

// --- the review ---

void PlaySession::SetReviewNodes(uint64_t nodes) {
    reviewLimits_ = {};
    if (nodes > 0) {
        reviewLimits_.timeMs = 0;
        reviewLimits_.nodes = nodes;
    }
}

void PlaySession::StartReview() { StartReview(reviewLimits_); }

void PlaySession::StartReview(const review::ReviewLimits& limits) {
    if (reviewing_) return;
    if (GetMoveCount(*game_) < 1 || !review::GameMovesOf(*game_, *reviewMoves_) || reviewMoves_->count < 1) {
        ShowState(StatusState::NothingToReview);
        return;
    }
    reviewCancel_.store(false);
    reviewing_ = true;
    reviewGeneration_ = gameGeneration_;
    const uint64_t ticket = ++reviewTicket_;
    ShowState(StatusState::ReviewProgress, 0, reviewMoves_->count);
    const auto work = [this, limits, ticket] {
        const auto report = [this, ticket](int done, int total) {
            const auto note = [this, ticket, done, total] {
                if (ticket == reviewTicket_) ReviewProgress(done, total);
            };
            if (worker_ != nullptr) {
                worker_->Post(note);
            } else {
                note();
            }
        };
        // The engines' tables are large: made by the first review, on the
        // worker, then kept; one review at a time uses them.
        if (!reviewWorkers_) reviewWorkers_ = std::make_unique<review::ReviewWorkers>(review::DefaultWorkerCount());
        review::ReviewGame(*reviewMoves_, *reviewWorkers_, limits, *review_, report, &reviewCancel_);
    };
    const auto done = [this, ticket] {
        if (ticket == reviewTicket_) ReviewEnded();
    };
    RunJob(worker_, Job::Review, work, done);
}

// The review judges the positions before each move and after the last:
// `total` is one more than the moves. After the last position come a few
// longer searches that make sure of the mistakes; the line says so rather
// than standing still at "40 of 40".
void PlaySession::ReviewProgress(int done, int total) {
    if (!reviewing_) return;
    const int moves = total - 1;
    if (done <= moves) {
        ShowState(StatusState::ReviewProgress, done, moves);
    } else {
        ShowState(StatusState::ReviewChecking);
    }
}

void PlaySession::ReviewEnded() {
    reviewing_ = false;
    if (!review_->complete) {
        ShowState(StatusState::ReviewCancelled);
        return;
    }
    ShowState(StatusState::ReviewDone);
    reviewShown_ = true;
    view_.ShowReview(*review_);
}

// A review under way stops and says so; its late notes are dropped.
void PlaySession::CancelReview() {
    if (!reviewing_) return;
    reviewCancel_.store(true);
    ++reviewTicket_;
    WaitForJob(worker_, Job::Review);
    reviewing_ = false;
    ShowState(StatusState::ReviewCancelled);
}

namespace {

// The game's first `count` moves are the first `count` of `moves`.
bool GameBeginsWith(const Game& game, const review::GameMoves& moves, int count) {
    if (count > moves.count || count > GetMoveCount(game)) return false;
    for (int move = 1; move <= count; ++move) {
        int column = 0;
        int row = 0;
        if (!ParseMoveLineCell(game.moveLines[move], column, row)) return false;
        if (column != moves.column[move - 1] || row != moves.row[move - 1]) return false;
    }
    return true;
}

}  // namespace

bool PlaySession::GameIsReviewedUpTo(int count) const {
    return reviewGeneration_ == gameGeneration_ && GameBeginsWith(*game_, *reviewMoves_, count);
}

bool PlaySession::ReviewFits(int index) const {
    return reviewShown_ && index >= 0 && index <= GetMoveCount(*game_) && GameIsReviewedUpTo(GetMoveCount(*game_));
}

bool PlaySession::TryAgainFrom(int index) {
    if (!ReviewFits(index)) return false;
    StopHint();
    ClearHint();
    StopThinking();
    const bool done = controller_.TakeBackTo(index);
    AfterCommand();
    return done;
}

bool PlaySession::ReviewMoment(int index, int lineMoves, Game& moment) const {
    if (!ReviewFits(index) || index >= GetMoveCount(*game_) || index >= review_->count) return false;
    if (lineMoves < 0) return GameAtMoment(*game_, index + 1, nullptr, 0, moment);
    const review::ReviewedMove& move = review_->moves[index];
    const int from = move.moveClass == review::MoveClass::MissedWin ? index : index + 1;
    return GameAtMoment(*game_, from, &move.line, lineMoves, moment);
}

// --- the coach ---

void PlaySession::UseCoach(bool on) {
    coachOn_ = on;
    if (on) return;
    StopCoach();
    ClearCoachWarning();
}

// The check of the player's move runs beside Master's think, on an engine
// of its own: Master's answer does not wait for it, nor it for Master.
void PlaySession::StartCoach(int count) {
    StopCoach();
    if (!coachOn_ || !review::GameMovesOf(*game_, *coachMoves_) || coachMoves_->count < count) return;
    coachMoves_->count = count;
    coachCancel_.store(false);
    coachChecking_ = true;
    coachGeneration_ = gameGeneration_;
    const uint64_t ticket = ++coachTicket_;
    const auto work = [this] {
        // A quick search needs only a small table.
        if (!coachEngine_) coachEngine_ = std::make_unique<search::Engine>(size_t{4} << 20);
        coachChecked_ =
            review::CheckPlayerMove(*coachMoves_, *coachEngine_, coachCheck_, review::kCoachCheckMs, &coachCancel_);
    };
    const auto done = [this, ticket] {
        if (ticket == coachTicket_) CoachEnded();
    };
    RunJob(worker_, Job::Coach, work, done);
}

// A check under way is dropped: its result would be of another position.
void PlaySession::StopCoach() {
    if (!coachChecking_) return;
    coachCancel_.store(true);
    ++coachTicket_;
    WaitForJob(worker_, Job::Coach);
    coachChecking_ = false;
}

void PlaySession::CoachEnded() {
    coachChecking_ = false;
    if (!coachChecked_ || coachCheck_.warning == review::CoachWarning::None || !CoachFits()) return;
    ClearCoachWarning();
    coachWarnedCount_ = coachMoves_->count;
    beforeCoach_ = shown_;
    StatusLine line;
    line.state =
        coachCheck_.warning == review::CoachWarning::LetsWin ? StatusState::CoachLetsWin : StatusState::CoachMissedWin;
    line.moves = coachCheck_.winIn;
    line.column = coachCheck_.betterColumn;
    line.row = coachCheck_.betterRow;
    ShowStatusLine(line);
    view_.ShowCoachWarning(coachCheck_);
}

bool PlaySession::CoachFits() const {
    const int count = coachMoves_->count;
    const int now = GetMoveCount(*game_);
    return coachGeneration_ == gameGeneration_ && now >= count && now <= count + 1 &&
           GameBeginsWith(*game_, *coachMoves_, count);
}

void PlaySession::DismissCoachWarning() { ClearCoachWarning(); }

// --- the status line ---

void PlaySession::ShowState(StatusState state, int move, int moves) {
    StatusLine line;
    line.state = state;
    line.move = move;
    line.moves = moves;
    ShowStatusLine(line);
}

// --- GameView, on to the window ---

void PlaySession::DrawBoard() { view_.DrawBoard(); }
void PlaySession::DrawCross(int column, int row) { view_.DrawCross(column, row); }
void PlaySession::DrawRing(int column, int row) { view_.DrawRing(column, row); }
void PlaySession::EraseCell(int column, int row) { view_.EraseCell(column, row); }
void PlaySession::DrawWinLine(int column, int row, int direction) { view_.DrawWinLine(column, row, direction); }

void PlaySession::SetStatusText(const char* text) {
    shown_ = StatusLine{};
    std::snprintf(shown_.text, sizeof shown_.text, "%s", text);
    view_.SetStatusText(text);
}

void PlaySession::SetMasterReason(const reason::Reason& said) {
    shown_ = StatusLine{};
    shown_.said = said;
    reason::ReasonText(said, shown_.text);
    view_.SetMasterReason(said);
}

void PlaySession::RepaintStatus() { view_.RepaintStatus(); }
void PlaySession::ClearMoveList() { view_.ClearMoveList(); }
void PlaySession::AppendMoveLine(const char* text) { view_.AppendMoveLine(text); }
void PlaySession::DeleteMoveItem(int index) { view_.DeleteMoveItem(index); }
void PlaySession::UpdateWindow() { view_.UpdateWindow(); }
void PlaySession::ShowMessage(const char* text) { view_.ShowMessage(text); }

void PlaySession::ShowStatusLine(const StatusLine& line) {
    shown_ = line;
    view_.ShowStatusLine(line);
}

void PlaySession::ShowHintMarker(int column, int row) { view_.ShowHintMarker(column, row); }
void PlaySession::ClearHintMarker() { view_.ClearHintMarker(); }
void PlaySession::ShowReview(const review::GameReview& review) { view_.ShowReview(review); }
void PlaySession::CloseReview() { view_.CloseReview(); }
void PlaySession::ShowCoachWarning(const review::CoachCheck& check) { view_.ShowCoachWarning(check); }

// The warning goes, and the status line gets back what it said before it
// unless something newer was written over the warning.
void PlaySession::ClearCoachWarning() {
    if (coachWarnedCount_ < 0) return;
    coachWarnedCount_ = -1;
    view_.ClearCoachWarning();
    if (shown_.state == StatusState::CoachLetsWin || shown_.state == StatusState::CoachMissedWin) {
        ShowStatusLine(beforeCoach_);
    }
}

}  // namespace talveno
