// A player's session: the one Game and everything a player does with it, with
// no window. It owns the turn cycle, Master's engine (made when first
// wanted) and its time per move, the hint and when it goes stale, Open and
// Save, take-back, and the review of the game from its start to the window
// that shows it. The window shows and asks through a GameView; the command
// line and the tests call the same session.
//
// Work of seconds (Master's answer, the review, the coach's check) runs
// through a Worker. Each job is tagged with what it was started for: an
// answer arrives only for the think it belongs to, a review and a coach's
// warning act only on the game they were made of.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "play/game_view.h"
#include "play/options.h"
#include "play/play_controller.h"
#include "play/status_line.h"
#include "review/coach_check.h"
#include "review/game_review.h"
#include "review/review_workers.h"

namespace talveno {

namespace search {
class Engine;
}

struct Game;
struct MasterHint;
class WaitClock;
class Worker;

// The result of Open: whether the game was read, else the message to show
// (the core's English, e.g. "Open Error!").
struct OpenResult {
    bool opened = false;
    const char* message = "";
};

enum class SaveResult : uint8_t { Saved, Failed };

class PlaySession : private GameView {
public:
    // `view` and `clock` must outlive the session; without a worker Master
    // thinks and the review runs in place, blocking the caller.
    PlaySession(GameView& view, WaitClock& clock, Worker* worker = nullptr);
    ~PlaySession() override;

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    PlayController& controller() { return controller_; }

    // The status line from the game's reason, as the turn cycle shows it.
    void ShowStatus();
    // What the status line says now, as data, for the window to word again
    // in another language.
    const StatusLine& ShownStatusLine() const { return shown_; }

    // The commands. Each one that changes the game first stops Master's
    // think and a review under way; afterwards a hint of another position
    // goes and a Review window of another game closes.
    void NewGame();
    void ResetSettings();
    // A mouse button pressed on the board's cell, or beside the cells
    // (column and row 0). The left button places the player's stone, any
    // other takes back, as Take Back does, also while Master thinks.
    void Press(MouseButton button, int column, int row);
    void TakeBack();
    // Puts back what the last Take Back took, until a new move or another
    // game; refused while Master thinks (see PlayController::Redo).
    void Redo();
    bool CanRedo() const { return controller_.CanRedo(); }
    // Blinks move `index` (from 0) of the game, then repaints the board.
    void Replay(int index);
    OpenResult Open(const char* path);
    SaveResult Save(const char* path) const;

    // Options' OK: the dialog calls StopForOptions once the player has
    // agreed, before it changes the game, and OptionsApplied after.
    void StopForOptions();
    void OptionsApplied();

    // Master: whether it answers the player, and its time per move (from the
    // next think on; one under way keeps its own).
    void UseMaster(bool on);
    bool UsesMaster() const { return controller_.UsesMaster(); }
    void SetMasterTime(uint32_t milliseconds) { masterMilliseconds_ = milliseconds; }
    bool IsThinking() const { return controller_.IsThinking(); }

    // The hint: Master's best move for the player, marked and said on the
    // status line until the game moves on. Nothing while Master thinks; a
    // finished game keeps its outcome on the status line.
    void Hint();
    bool HintShown() const { return hintMoveCount_ >= 0; }
    // Master is thinking for the player.
    bool HintPending() const { return hinting_; }

    // The review of the game so far, on the worker; its progress and its end
    // go to the status line and the review to the view. Without limits it
    // takes the session's review budget.
    void StartReview();
    void StartReview(const review::ReviewLimits& limits);
    // Master's budget for each reviewed position from the next review on:
    // `nodes` alone, so that the review does the same work however busy the
    // machine is, or with 0 the review's own time.
    void SetReviewNodes(uint64_t nodes);
    void CancelReview();
    bool Reviewing() const { return reviewing_; }
    // Whether the shown review may act on the game: show move `index`, or
    // take the game back to it. Only while the game is the one reviewed,
    // or that game taken back.
    bool ReviewFits(int index) const;
    // The Review window's "Try again from here".
    bool TryAgainFrom(int index);
    // The board of the Review window's chosen move `index`: the game after
    // it; with lineMoves >= 0 that many moves of its winning line instead,
    // played from after a mistake or from before a missed win. False while
    // the review does not fit the game.
    bool ReviewMoment(int index, int lineMoves, Game& moment) const;
    // The moves of the game last reviewed, for its positions to practise.
    const review::GameMoves& ReviewedMoves() const { return *reviewMoves_; }

    // The coach: with it on, each move of the player is checked on the
    // worker, and a move that lets the computer win by force, or lets a
    // forced win go, is shown to the view until the game moves on. Off, no
    // check runs at all.
    void UseCoach(bool on);
    bool UsesCoach() const { return coachOn_; }
    bool CoachChecking() const { return coachChecking_; }
    bool CoachWarningShown() const { return coachWarnedCount_ >= 0; }
    // "Play on": the warning goes, the game stays as it is.
    void DismissCoachWarning();

private:
    class MasterAnswers;

    // The GameView the turn cycle draws through: everything goes on to the
    // window, and the session learns what the status line says.
    void DrawBoard() override;
    void DrawCross(int column, int row) override;
    void DrawRing(int column, int row) override;
    void EraseCell(int column, int row) override;
    void DrawWinLine(int column, int row, int direction) override;
    void SetStatusText(const char* text) override;
    void SetMasterReason(const reason::Reason& said) override;
    void RepaintStatus() override;
    void ClearMoveList() override;
    void AppendMoveLine(const char* text) override;
    void DeleteMoveItem(int index) override;
    void UpdateWindow() override;
    void ShowMessage(const char* text) override;
    void ShowStatusLine(const StatusLine& line) override;
    void ShowHintMarker(int column, int row) override;
    void ClearHintMarker() override;
    void ShowReview(const review::GameReview& review) override;
    void CloseReview() override;
    void ShowCoachWarning(const review::CoachCheck& check) override;
    void ClearCoachWarning() override;

    search::Engine& MasterEngine();
    // Before a command that may change the game, and after any command.
    void BeforeChange();
    void BeginAnotherGame();
    void AfterCommand();
    void StopThinking();
    void ThinkingStarted();
    void ThinkingEnded();
    void AnswerArrived();
    void ShowState(StatusState state, int move = 0, int moves = 0);
    void ClearHint();
    void StopHint();
    void ShowHint(bool found);
    void ReviewProgress(int done, int total);
    void ReviewEnded();
    // The game's moves are the reviewed game's first `count`.
    bool GameIsReviewedUpTo(int count) const;
    // The coach's check of the game's first `count` moves, the last the player's.
    void StartCoach(int count);
    void StopCoach();
    void CoachEnded();
    // The game is still the one checked: its moves, and at most the
    // computer's answer after them.
    bool CoachFits() const;

    GameView& view_;
    Worker* worker_;
    std::unique_ptr<Game> game_;
    PlayController controller_;
    std::unique_ptr<search::Engine> master_;
    std::unique_ptr<MasterAnswers> answers_;
    uint32_t masterMilliseconds_;

    // What the status line says, and what it said before a think or a hint,
    // to put back when they end.
    StatusLine shown_;
    StatusLine beforeThinking_;
    StatusLine beforeHint_;
    // The move count a hint was given at, -1 while none is shown.
    int hintMoveCount_ = -1;

    // The review: its own engines (one a core but one), the moves it was started on, its result,
    // and a ticket that a cancel moves on, so a late note of a dropped
    // review is not shown.
    std::unique_ptr<review::ReviewWorkers> reviewWorkers_;
    std::unique_ptr<review::GameMoves> reviewMoves_;
    std::unique_ptr<review::GameReview> review_;
    review::ReviewLimits reviewLimits_;
    std::atomic<bool> reviewCancel_{false};
    uint64_t reviewTicket_ = 0;
    bool reviewing_ = false;
    // Counts the games begun; a review belongs to the one it was started in.
    uint64_t gameGeneration_ = 0;
    uint64_t reviewGeneration_ = 0;

    // The hint under way: its position, its answer and a ticket as the review's.
    std::unique_ptr<Game> hintPosition_;
    std::unique_ptr<MasterHint> hint_;
    bool hintFound_ = false;
    bool hinting_ = false;
    uint64_t hintTicket_ = 0;
    bool reviewShown_ = false;

    // The coach: its own small engine, made on the worker by the first
    // check, so that it never waits for Master's; the moves checked, the
    // result, and a ticket as the review's. A warning is shown while
    // coachWarnedCount_ (the moves checked) is >= 0; the status line it
    // replaced comes back when it goes.
    bool coachOn_ = false;
    std::unique_ptr<search::Engine> coachEngine_;
    std::unique_ptr<review::GameMoves> coachMoves_;
    review::CoachCheck coachCheck_{};
    bool coachChecked_ = false;
    bool coachChecking_ = false;
    std::atomic<bool> coachCancel_{false};
    uint64_t coachTicket_ = 0;
    uint64_t coachGeneration_ = 0;
    int coachWarnedCount_ = -1;
    StatusLine beforeCoach_;
};

}  // namespace talveno
