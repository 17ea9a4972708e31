// The saved-game file: a small CR LF text file with four numbers, seven
// KEY=VALUE lines, one "MOVES=" line per move and "END OF FILE".
#pragma once

#include "game/game.h"

namespace talveno {

// Results of ReadGameFile. The checks run in this order: open, move count,
// win line, the seven keys, the move lines, duplicate cells.
enum ReadResult : int {
    ReadLoaded = 0,
    ReadOpenError = -1,
    ReadStatusError = -2,
    ReadGameModeError = -3,
    ReadSignError = -4,
    ReadFirstMoveError = -5,
    ReadLevelError = -6,
    ReadThinkingError = -7,
    ReadSoundsError = -8,
    ReadMoveLineError = -9,
    ReadDuplicateMoveError = -10,
    ReadMoveCountError = -11,
    ReadWinLineError = -12,
};

// Checks the whole file first, using only game.loadStaging as working
// storage; only when every check has passed does it replace the settings,
// outcome, WinLine, moveCount, board and bounds. moveLines is left to the
// caller (CopyStagedMoveLines). On failure the rest of `game` is untouched.
// Only regular files are read; anything else, or a read error, gives
// ReadOpenError. A number field longer than 4096 characters, blanks included,
// gives its line's code without reading further. Allocates nothing.
int ReadGameFile(Game& game, const char* path);

// Copies the staged move lines of the last successful read into moveLines,
// as the Open command does after ReadGameFile returned ReadLoaded.
void CopyStagedMoveLines(Game& game);

// Writes the game through a temporary file in the target's folder that then
// replaces the target (WriteFileAtomically), so a failure or a crash never
// leaves a damaged file behind. A symbolic link is followed and an existing
// file keeps its permission bits and owner. Returns 1 when written, -1
// otherwise (errno tells why; the old file is then as it was).
int WriteGameFile(const Game& game, const char* path);

// The text the Open command shows for a negative ReadGameFile result, e.g.
// "Open Error!" for -1; an empty text for any other value.
const char* OpenErrorMessage(int code);

}  // namespace talveno
