// What play needs from a window: drawing on the board, the status line, the
// list of played moves, an immediate repaint, a message box, the hint's
// marker, the Review window and the coach's warning. The play logic talks to
// the screen only through this, so it runs and is tested without any window
// system.
#pragma once

#include "reason/reason.h"

namespace talveno {

namespace review {
struct CoachCheck;
struct GameReview;
}

struct StatusLine;

class GameView {
public:
    virtual ~GameView() = default;

    // Repaints the whole board from the Game (grid, labels, stones and the
    // winning line of a won game), then runs ShowStatus.
    virtual void DrawBoard() = 0;
    virtual void DrawCross(int column, int row) = 0;
    virtual void DrawRing(int column, int row) = 0;
    // Fills the cell's inner square black; the grid lines stay.
    virtual void EraseCell(int column, int row) = 0;
    // The line through the five that starts at (column, row) in `direction`.
    virtual void DrawWinLine(int column, int row, int direction) = 0;

    // The ladder's reasons and the outcomes, in English.
    virtual void SetStatusText(const char* text) = 0;
    // Master's reason, as data for the window to word.
    virtual void SetMasterReason(const reason::Reason& said) = 0;
    virtual void RepaintStatus() = 0;

    // The list of played moves, one 17-character line per move.
    virtual void ClearMoveList() = 0;
    // Adds the line as the last item, repaints the list at once and scrolls it to the bottom.
    virtual void AppendMoveLine(const char* text) = 0;
    // Removes item `index` and scrolls the list to its bottom.
    virtual void DeleteMoveItem(int index) = 0;

    // Paints at once whatever part of the window needs painting, without handling input.
    virtual void UpdateWindow() = 0;
    // A modal message box with the text and an OK button.
    virtual void ShowMessage(const char* text) = 0;

    // The status line in one of its states, worded by the window and repainted at once.
    virtual void ShowStatusLine(const StatusLine& line) = 0;
    // The hint's marker over a cell, and its removal.
    virtual void ShowHintMarker(int column, int row) = 0;
    virtual void ClearHintMarker() = 0;
    // A finished review, shown beside the board; and its window closed, once
    // the game is no longer the one reviewed.
    virtual void ShowReview(const review::GameReview& review) = 0;
    virtual void CloseReview() = 0;
    // The coach's warning about the player's last move, as data, beside the
    // board with a way to take the move back or play on; and its removal.
    virtual void ShowCoachWarning(const review::CoachCheck& check) = 0;
    virtual void ClearCoachWarning() = 0;
};

}  // namespace talveno
