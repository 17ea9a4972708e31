// What assistive tools (screen readers) see of the main window: the board
// as a table of 12 x 12 cells named like "G7, your O", "F6, computer's X" or
// "H8, empty", with the keyboard's cursor as the focused cell; the status
// line as a status bar whose name is its text; and names for the controls
// that show no text of their own.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace talveno {

class ClientArea;
struct Game;

// Installs the interfaces of the board and the status line once; later
// calls do nothing.
void InstallBoardAccessibility();

// The name read out for a cell: its column letter and row, then whose stone
// it holds and which sign that stone shows, or "empty".
QString CellName(const Game& game, int column, int row);

// Tells assistive tools that the cursor's cell has the focus, while the
// board has the keyboard.
void AnnounceCursorFocus(ClientArea& board);
// Tells assistive tools of every cell whose stone came or went since the
// last call.
void AnnounceBoardChanges(ClientArea& board);

// Tells assistive tools the status line's new text as a notification, which
// a screen reader speaks wherever the focus is. A text of progress is told
// only when none was told in the last few seconds, else when those are over
// if it is still shown, so that a screen reader says it whole and the texts
// that follow at once.
void AnnounceStatusLine(QLabel& statusLine, bool progress = false);

// Names the controls under `root` that have no text of their own: the list
// of played moves, the help text, the About picture.
void NameSilentControls(QWidget& root);

}  // namespace talveno
