// Judging a position, which the ladder and Master share: a five of either
// side, a full board, or a four that the computer completes. The verdict goes
// into GameSettings.status, ComputerMove and WinLine; the outcome texts are
// what the status line and the CLI say of it.
#pragma once

#include "game/game.h"

namespace talveno {

class Scan;

inline constexpr const char* kNoWinnerText = "No Winner !";
inline constexpr const char* kComputerWinText = "Computer Win !";
inline constexpr const char* kPlayerWinText = "Player Win !";

// The text of a decided game's status; the empty text while it is in progress.
const char* OutcomeText(GameStatus status);

// True when the reason is one of the outcome texts.
bool IsOutcomeText(const char* text);

// No outcome is looked for in the first moves: nobody can have five yet.
bool IsEarlyMove(const Game& game);

// When one is found, leaves the verdict (status, ComputerMove, WinLine, an
// empty reason) and returns true; otherwise returns false and leaves status,
// ComputerMove and the reason as they were. Its last step matches the
// computer's fours, which the ladder goes on from. Looks for no outcome in
// the first moves of a game. Allocates nothing and throws nothing.
bool JudgePosition(Game& game);

// The computer completes the newest four in its table of fours (the one that
// JudgePosition matched): leaves ComputerWin, the cell, and the five as the
// win line. False when the table is empty.
bool CompleteComputerFour(Game& game);

// The same as JudgePosition over a scan the caller goes on with; the tables must be clear.
bool Judge(Game& game, Scan& scan);

}  // namespace talveno
