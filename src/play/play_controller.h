// The turn cycle: the player's click, the computer's answer, taking moves
// back, a new game and the reset of the settings, and the status line. It
// works on the one Game and reaches the window only through a GameView.
#pragma once

#include <cstdint>
#include <memory>

#include "play/redo_steps.h"

namespace talveno {

namespace search {
class Engine;
}

struct Game;
class GameView;
class WaitClock;

enum class MouseButton : uint8_t { Left, Right, Middle };

// Runs Master's choice away from the turn cycle, so a long think leaves the
// window live. Start gets a copy of the position to decide on; the owner
// calls PlayController::FinishAnswer with that copy, decided, on the thread
// of the turn cycle. Stop returns once the think has ended and its result
// will never be delivered.
class AnswerRunner {
public:
    virtual ~AnswerRunner() = default;
    virtual void Start(const Game& position) = 0;
    virtual void Stop() = 0;
};

inline constexpr const char* kInsufficientMovesText = "Insufficient Number of Moves !";

// How long a blinking sign stays shown, then hidden, in milliseconds.
inline constexpr uint32_t kBlinkStepMilliseconds = 160;

// Shows the computer's reason when thinking is shown, or when the reason is an
// outcome text; in every case the status line is repainted at once.
void ShowStatus(const Game& game, GameView& view);

class PlayController {
public:
    PlayController(Game& game, GameView& view, WaitClock& clock);
    ~PlayController();

    // "New!": a cleared game; the computer opens it when it is first to move.
    void NewGame();
    // A mouse button pressed on the board's cell, or beside the cells
    // (column and row 0). The left button places the player's stone; any
    // other takes moves back, as Take Back does, also while Master thinks.
    void MouseDown(MouseButton button, int column, int row);
    // "Reset!": every setting back to its default and a cleared game.
    void ResetSettings();
    // "Take Back": the last move, or the last two, so that the player is to
    // move again; a right click does the same.
    void TakeBack();
    // "Redo": puts back the moves of the last Take Back (or "Try again from
    // here"), as one step, with the outcome and the status line they had.
    // A stone put back that the computer had not yet answered is answered
    // now. Nothing while Master thinks: the think belongs to a newer move.
    // False when there was nothing to put back.
    bool Redo();
    bool CanRedo() const { return !redo_.Empty() && !IsThinking(); }
    // What Redo could put back is forgotten: a new move, another game.
    void ForgetRedo() { redo_.Clear(); }
    // Blinks the sign of move `index` (from 0) as the game lists it, then repaints the board.
    void ReplayMove(int index);
    // The computer's move in a game opened with the computer to move: it
    // answers as after the player's stone (through the runner, if any).
    void ContinueGame();

    // Who answers the player: Master with this engine, or the ladder of the
    // levels when null. The engine must outlive its use here.
    void SetMaster(search::Engine* engine) { master_ = engine; }
    bool UsesMaster() const { return master_ != nullptr; }
    // With a runner, Master's answers are decided by it and the turn cycle
    // waits for FinishAnswer; without, Master thinks here and blocks.
    void SetAnswerRunner(AnswerRunner* runner) { runner_ = runner; }
    // True from a move that Master must answer until its answer is placed.
    bool IsThinking() const { return pending_ != Pending::None; }
    // The runner's decided copy of the position given to Start: it becomes
    // the Game and the turn cycle goes on as if Master had thought here.
    void FinishAnswer(const Game& decided);
    // Abandons Master's think, leaving the game as it was when it began.
    void StopThinking();
    // "Try again from here": takes moves back until `moveCount` remain, as
    // Take Back does. False, with nothing changed, when the game is shorter
    // or a list line does not name a stone.
    bool TakeBackTo(int moveCount);

    void ShowStatus();
    // Draws the sign of move number moveCount in the cell.
    void DrawLastMoveSign(int column, int row);
    // Shows and hides that sign three times, 160 ms each, and leaves it shown.
    void BlinkLastMoveSign(int column, int row);
    // The sign of a listed move: an X for 'X', a ring otherwise.
    void DrawMoveSign(int column, int row, char signLetter);
    void BlinkMoveSign(int column, int row, char signLetter);

private:
    char LastMoveSignLetter() const;
    // The cell of move `move` (from 1) from the game's move line.
    bool ParseListedMove(int move, int& column, int& row) const;
    enum class SignShow : uint8_t { Draw, Blink };

    void PlaceStone(int column, int row, int32_t stone, SignShow show, bool showStatusBeforeListing);
    void PlaceComputerStone(bool showStatusBeforeListing);
    void PlayerMove(int column, int row);
    void ChooseAnswer();
    void AnswerPlayerMove();
    void ShowOutcome(const char* text);
    bool TakeBackLastMove();
    // Around the take-back of one step: the game as it was, then the step
    // kept if it took any move back.
    RedoStep BeginRedoStep() const;
    void EndRedoStep(RedoStep step, int movesBefore);
    void Wait(uint32_t milliseconds);

    Game& game_;
    GameView& view_;
    WaitClock& clock_;
    search::Engine* master_ = nullptr;
    AnswerRunner* runner_ = nullptr;
    // What the turn cycle does once Master's answer arrives.
    enum class Pending : uint8_t { None, Opening, Answer };
    Pending pending_ = Pending::None;
    // Tens of kilobytes: made with the controller, never during play.
    std::unique_ptr<RedoSteps> redoSteps_;
    RedoSteps& redo_;
    bool StartAnswer(Pending then);
};

}  // namespace talveno
