#include "play/open_game.h"

#include "game/game.h"
#include "game/neighbours.h"
#include "storage/game_file.h"

namespace talveno {

int OpenGame(Game& game, const char* path) {
    const int code = ReadGameFile(game, path);
    if (code != ReadLoaded) return code;
    CopyStagedMoveLines(game);
    // The reader leaves 0 in every empty cell; recording a stone would have counted them.
    UpdateNeighbourCounts(game);
    return code;
}

}  // namespace talveno
