// A GameView that records what the turn cycle asks of the window, and a
// clock whose pauses move time on at once, so a blink costs nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "play/game_view.h"
#include "play/play_controller.h"
#include "play/status_line.h"
#include "play/wait_clock.h"
#include "review/coach_check.h"

namespace talveno::testing {

class FakeGameView : public GameView {
public:
    explicit FakeGameView(const Game& game) : game_(&game) {}
    // The game whose status DrawBoard shows, when it is made after the view.
    void SetGame(const Game& game) { game_ = &game; }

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
    void UpdateWindow() override { ++updates; }
    void ShowMessage(const char* text) override;
    void ShowStatusLine(const StatusLine& line) override;
    void ShowHintMarker(int column, int row) override;
    void ClearHintMarker() override;
    void ShowReview(const review::GameReview& review) override;
    void CloseReview() override;
    void ShowCoachWarning(const review::CoachCheck& check) override;
    void ClearCoachWarning() override;

    // Every call but UpdateWindow, in order, e.g. "DrawCross 6 6" or "Append 002.Comp (X) F-6 ".
    std::vector<std::string> calls;
    std::vector<std::string> items;
    std::vector<std::string> messages;
    std::string statusText;
    // The last line shown in one of the status line's states.
    StatusLine statusLine;
    int updates = 0;
    // The hint's marker, column 0 while none is shown; the review shown.
    int hintColumn = 0;
    int hintRow = 0;
    int reviewsShown = 0;
    bool reviewOpen = false;
    // Each move's score before it, in the review shown last.
    std::vector<int> reviewScores;
    // The coach's warning shown, and how many were.
    bool coachShown = false;
    review::CoachCheck coachCheck{};
    int coachWarnings = 0;

private:
    void Note(const std::string& call) { calls.push_back(call); }

    const Game* game_;
};

class FakeClock : public WaitClock {
public:
    explicit FakeClock(uint32_t start = 1000) : now(start) {}
    uint32_t TickCount() override { return now; }
    void Pause() override {
        now += step;
        ++pauses;
    }

    uint32_t now;
    uint32_t step = 10;
    int pauses = 0;
};

// 12 rows of 12 characters: '.' empty, 'o' a stone of the player, 'x' one of
// the computer (with the default signs the player plays O's).
using Diagram = std::array<const char*, 12>;

// A Game, a recording view, a fake clock and the controller over them, with
// the random draws of the computer fixed so that every run plays alike.
class PlayFixture {
public:
    PlayFixture();
    ~PlayFixture();

    // Records the diagram's stones as alternate moves of the two sides, in
    // reading order for each side, and lists them; the player's and the
    // computer's counts must fit the side that moves first.
    void SetUpPosition(const Diagram& diagram);
    // A click on the cell.
    void ClickCell(int column, int row);
    void RightClick();

    int Items() const { return static_cast<int>(view.items.size()); }
    // Whether `call` was made after the index `from` of the call log.
    bool CalledSince(std::size_t from, const std::string& call) const;

    std::unique_ptr<Game> game;
    FakeGameView view;
    FakeClock clock;
    PlayController controller;
};

// Checks that the list, the board and the count of moves agree.
void ExpectConsistent(const Game& game, const FakeGameView& view);

}  // namespace talveno::testing
