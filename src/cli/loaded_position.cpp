/*
 * Reads a game file into a newly initialised Game, which is handed to the caller on ReadLoaded and
 * freed on any other code.
 */
#include "loaded_position.h"

#include <cstdio>

#include "play/open_game.h"
#include "storage/game_file.h"

namespace talveno::cli {

std::unique_ptr<Game> LoadPosition(const std::string& path) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    const int code = OpenGame(*game, path.c_str());
    if (code != ReadLoaded) {
        std::fprintf(stderr, "%s\n", OpenErrorMessage(code));
        return nullptr;
    }
    return game;
}

}  // namespace talveno::cli
