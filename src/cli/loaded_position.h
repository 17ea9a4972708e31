// The position `choose` and `hint` answer: a game file loaded as Open loads
// it, at the moment after its last stone was recorded.
#pragma once

#include <memory>
#include <string>

#include "game/game.h"

namespace talveno::cli {

// The loaded game, or null after printing the reader's message to standard
// error.
std::unique_ptr<Game> LoadPosition(const std::string& path);

}  // namespace talveno::cli
