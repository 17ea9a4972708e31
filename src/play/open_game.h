// Opening a game file, the same for the window, the command line and the tests.
#pragma once

namespace talveno {

struct Game;

// Reads the file into the Game. On success (ReadLoaded) the file's move lines
// become the game's and the empty cells get their neighbour counts, so the
// game goes on as if its stones had been played; otherwise returns the
// reader's code, whose text OpenErrorMessage gives.
int OpenGame(Game& game, const char* path);

}  // namespace talveno
