#include "play/play_controller.h"

#include <cstring>

#include "game/game.h"
#include "game/moves.h"
#include "game/stone_sign.h"
#include "ladder/judging.h"
#include "ladder/move_choice.h"
#include "master/master_move.h"
#include "play/game_view.h"
#include "play/wait_clock.h"

namespace talveno {
namespace {

constexpr int kBlinkCount = 3;

bool IsEmptyPlayableCell(const Game& game, int column, int row) {
    return column >= 1 && column <= kBoardSize && row >= 1 && row <= kBoardSize &&
           GetCell(game, column, row) < BorderCell;
}

}  // namespace

void ShowStatus(const Game& game, GameView& view) {
    const ComputerMove& move = game.computerMove;
    if (GetThinking(game) == 1 || IsOutcomeText(move.reason)) {
        if (move.said.kind != reason::Kind::None) {
            view.SetMasterReason(move.said);
        } else {
            view.SetStatusText(move.reason);
        }
    }
    view.RepaintStatus();
}

PlayController::PlayController(Game& game, GameView& view, WaitClock& clock)
    : game_(game),
      view_(view),
      clock_(clock),
      redoSteps_(std::make_unique<RedoSteps>()),
      redo_(*redoSteps_) {}

PlayController::~PlayController() = default;

void PlayController::ShowStatus() { talveno::ShowStatus(game_, view_); }

void PlayController::NewGame() {
    StopThinking();
    ForgetRedo();
    ClearGame(game_);
    SetReason(game_, "");
    ShowStatus();
    view_.DrawBoard();
    view_.ClearMoveList();
    if (IsPlayerToMove(game_)) return;
    if (StartAnswer(Pending::Opening)) return;
    ChooseAnswer();
    PlaceComputerStone(true);
}

bool PlayController::StartAnswer(Pending then) {
    if (master_ == nullptr || runner_ == nullptr) return false;
    pending_ = then;
    runner_->Start(game_);
    return true;
}

void PlayController::FinishAnswer(const Game& decided) {
    const Pending then = pending_;
    if (then == Pending::None) return;
    pending_ = Pending::None;
    game_ = decided;
    if (then == Pending::Opening) {
        PlaceComputerStone(true);
    } else {
        AnswerPlayerMove();
    }
}

void PlayController::StopThinking() {
    if (pending_ == Pending::None) return;
    pending_ = Pending::None;
    if (runner_ != nullptr) runner_->Stop();
}

void PlayController::ResetSettings() {
    StopThinking();
    ForgetRedo();
    InitGame(game_);
    SetReason(game_, "");
    ShowStatus();
    view_.ClearMoveList();
    view_.DrawBoard();
}

void PlayController::MouseDown(MouseButton button, int column, int row) {
    // Any other button is Take Back, which also takes an unanswered stone
    // back while Master thinks; a stone waits for the answer.
    if (button != MouseButton::Left) {
        TakeBack();
    } else if (!IsThinking()) {
        PlayerMove(column, row);
    }
}

void PlayController::ContinueGame() {
    if (IsThinking() || GetStatus(game_) != InProgress || IsPlayerToMove(game_)) return;
    if (GetMoveCount(game_) < 1 || GetMoveCount(game_) >= kMaxMoves) return;
    if (StartAnswer(Pending::Answer)) return;
    ChooseAnswer();
    AnswerPlayerMove();
}

// A recorded stone with the window between its steps: the count, the sign,
// (the status after New!), then the rest of the record and its list line.
void PlayController::PlaceStone(int column, int row, int32_t stone, SignShow show, bool showStatusBeforeListing) {
    BeginMove(game_);
    if (show == SignShow::Blink) {
        BlinkLastMoveSign(column, row);
    } else {
        DrawLastMoveSign(column, row);
    }
    if (showStatusBeforeListing) ShowStatus();
    CompleteMove(game_, column, row, stone);
    view_.AppendMoveLine(game_.moveLines[GetMoveCount(game_)]);
}

// The computer's chosen cell is checked before it is used, so that a cell
// off the board or under a stone can never corrupt the game.
void PlayController::PlaceComputerStone(bool showStatusBeforeListing) {
    const int column = GetComputerMoveColumn(game_);
    const int row = GetComputerMoveRow(game_);
    if (!IsEmptyPlayableCell(game_, column, row) || GetMoveCount(game_) >= kMaxMoves) return;
    PlaceStone(column, row, ComputerStone, SignShow::Blink, showStatusBeforeListing);
}

void PlayController::PlayerMove(int column, int row) {
    if (!IsPlayerToMove(game_) || GetStatus(game_) != InProgress) return;
    if (column < 1 || column > kBoardSize || row < 1 || row > kBoardSize) return;
    if (GetCell(game_, column, row) > 8) return;
    ForgetRedo();
    PlaceStone(column, row, PlayerStone, SignShow::Draw, false);
    if (StartAnswer(Pending::Answer)) return;
    ChooseAnswer();
    AnswerPlayerMove();
}

// Master judges the position exactly as the ladder does and differs only in
// the cell and reason it leaves, so the rest of the turn cycle is shared.
void PlayController::ChooseAnswer() {
    if (master_ == nullptr) {
        ChooseComputerMove(game_);
        return;
    }
    ChooseMasterMove(game_, *master_, MasterMoveLimits());
}

void PlayController::AnswerPlayerMove() {
    const WinLine& line = game_.winLine;
    switch (GetStatus(game_)) {
        case InProgress:
            PlaceComputerStone(false);
            ShowStatus();
            if (GetMoveCount(game_) == kMaxMoves) ShowOutcome(kNoWinnerText);
            break;
        case ComputerWin:
            if (GetComputerMoveColumn(game_) != 0 || GetComputerMoveRow(game_) != 0) PlaceComputerStone(false);
            view_.DrawWinLine(line.column, line.row, line.direction);
            ShowOutcome(kComputerWinText);
            break;
        case PlayerWin:
            view_.DrawWinLine(line.column, line.row, line.direction);
            ShowOutcome(kPlayerWinText);
            break;
        case NoWinner:
            ShowOutcome(kNoWinnerText);
            break;
    }
}

void PlayController::ShowOutcome(const char* text) {
    SetReason(game_, text);
    ShowStatus();
}

// Takes back the last move, or the last two, so that the player is to move:
// only the player's own last stone after a win of the player, or after the
// player's stone filled the board.
void PlayController::TakeBack() {
    // While Master thinks the player's stone is the last one: taking it alone
    // back gives the player the move again.
    const RedoStep before = BeginRedoStep();
    const int movesBefore = redo_.moveCount;
    if (IsThinking()) {
        StopThinking();
        if (TakeBackLastMove()) {
            SetStatus(game_, InProgress);
            view_.DrawBoard();
        }
        EndRedoStep(before, movesBefore);
        return;
    }
    if (GetMoveCount(game_) < 2) {
        view_.ShowMessage(kInsufficientMovesText);
        return;
    }
    if (!TakeBackLastMove()) return;
    const GameStatus status = GetStatus(game_);
    const bool playerAlone = status == PlayerWin || (status == NoWinner && IsPlayerToMove(game_));
    if (!playerAlone) TakeBackLastMove();
    SetStatus(game_, InProgress);
    EndRedoStep(before, movesBefore);
    view_.DrawBoard();
}

bool PlayController::TakeBackTo(int moveCount) {
    if (moveCount < 0 || moveCount > GetMoveCount(game_)) return false;
    StopThinking();
    const RedoStep before = BeginRedoStep();
    const int movesBefore = redo_.moveCount;
    bool done = true;
    while (done && GetMoveCount(game_) > moveCount) done = TakeBackLastMove();
    EndRedoStep(before, movesBefore);
    if (!done) return false;
    SetStatus(game_, InProgress);
    view_.DrawBoard();
    return true;
}

RedoStep PlayController::BeginRedoStep() const {
    RedoStep step;
    step.status = GetStatus(game_);
    step.winLine = game_.winLine;
    step.computerMove = game_.computerMove;
    return step;
}

void PlayController::EndRedoStep(RedoStep step, int movesBefore) {
    step.moveCount = static_cast<int16_t>(redo_.moveCount - movesBefore);
    if (step.moveCount == 0) return;
    if (redo_.stepCount >= kMaxMoves) {
        redo_.Clear();
        return;
    }
    redo_.steps[redo_.stepCount++] = step;
}

// The moves go back in the order they were first played, each with its list
// line; then the game gets back the outcome and the reason it had before the
// step was taken back.
bool PlayController::Redo() {
    if (!CanRedo() || redo_.stepCount == 0) return false;
    const RedoStep step = redo_.steps[--redo_.stepCount];
    for (int i = 0; i < step.moveCount; ++i) {
        const TakenMove move = redo_.moves[--redo_.moveCount];
        // Kept moves always fit the game they were taken from; anything else
        // drops the rest rather than corrupt the board.
        if (!IsEmptyPlayableCell(game_, move.column, move.row) || GetMoveCount(game_) >= kMaxMoves) {
            redo_.Clear();
            break;
        }
        BeginMove(game_);
        CompleteMove(game_, move.column, move.row, StoneOfMove(game_, GetMoveCount(game_)));
        view_.AppendMoveLine(game_.moveLines[GetMoveCount(game_)]);
    }
    SetStatus(game_, step.status);
    game_.winLine = step.winLine;
    game_.computerMove = step.computerMove;
    view_.DrawBoard();
    ShowStatus();
    // The player's stone that Take Back took from Master's think.
    ContinueGame();
    return true;
}

// Reads the cell of the last move from the game's last move line. A line
// that does not name a stone on the board leaves the game and the list untouched.
bool PlayController::TakeBackLastMove() {
    const int count = GetMoveCount(game_);
    if (count < 1) return false;
    int column = 0;
    int row = 0;
    if (!ParseListedMove(count, column, row)) return false;
    if (GetCell(game_, column, row) <= BorderCell) return false;
    // Kept before the list changes, so that a window asking whether Redo
    // may be offered already sees it.
    if (redo_.moveCount < kMaxMoves) {
        redo_.moves[redo_.moveCount++] = TakenMove{static_cast<int8_t>(column), static_cast<int8_t>(row)};
    }
    view_.DeleteMoveItem(count - 1);
    view_.EraseCell(column, row);
    TakeBackMove(game_, column, row);
    ShowStatus();
    return true;
}

void PlayController::ReplayMove(int index) {
    if (index < 0 || index >= GetMoveCount(game_)) return;
    int column = 0;
    int row = 0;
    if (!ParseListedMove(index + 1, column, row)) return;
    BlinkMoveSign(column, row, game_.moveLines[index + 1][10]);
    view_.DrawBoard();
}

bool PlayController::ParseListedMove(int move, int& column, int& row) const {
    const char* line = game_.moveLines[move];
    return strnlen(line, kMoveLineWidth) >= static_cast<size_t>(kMoveTextLength) &&
           ParseMoveLineCell(line, column, row);
}

void PlayController::DrawLastMoveSign(int column, int row) { DrawMoveSign(column, row, LastMoveSignLetter()); }

char PlayController::LastMoveSignLetter() const {
    return SignLetter(SignOfStone(game_, StoneOfMove(game_, GetMoveCount(game_))));
}

void PlayController::DrawMoveSign(int column, int row, char signLetter) {
    if (signLetter == 'X') {
        view_.DrawCross(column, row);
    } else {
        view_.DrawRing(column, row);
    }
}

void PlayController::BlinkLastMoveSign(int column, int row) { BlinkMoveSign(column, row, LastMoveSignLetter()); }

void PlayController::BlinkMoveSign(int column, int row, char signLetter) {
    for (int i = 0; i < kBlinkCount; ++i) {
        DrawMoveSign(column, row, signLetter);
        Wait(kBlinkStepMilliseconds);
        view_.EraseCell(column, row);
        Wait(kBlinkStepMilliseconds);
    }
    DrawMoveSign(column, row, signLetter);
}

// Lets only the window repaint until the tick counter has moved on by the
// given time; the difference is unsigned, so a wrap of the counter is harmless.
void PlayController::Wait(uint32_t milliseconds) {
    const uint32_t start = clock_.TickCount();
    while (static_cast<uint32_t>(clock_.TickCount() - start) < milliseconds) {
        view_.UpdateWindow();
        clock_.Pause();
    }
}

}  // namespace talveno
