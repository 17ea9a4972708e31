#include "loaded_position.h"

#include <cstdio>

#include "engine/threat_table.h"
#include "storage/game_file.h"

namespace talveno::cli {

std::unique_ptr<Game> LoadPosition(const std::string& path) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    const int code = ReadGameFile(*game, path.c_str());
    if (code != ReadLoaded) {
        std::fprintf(stderr, "%s\n", OpenErrorMessage(code));
        return nullptr;
    }
    CopyStagedMoveLines(*game);
    // Recording a stone recounts the neighbours; a loaded game still holds
    // 0 in every empty cell.
    UpdateNeighbourCounts(*game);
    return game;
}

}  // namespace talveno::cli
