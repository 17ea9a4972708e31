#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "commands.h"
#include "game/game.h"
#include "storage/game_file.h"

namespace talveno::cli {

// Loads a game file as Open does and saves it again as Save does, so the
// output is the file this program writes for that game.
void AddRewriteCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("rewrite", "Load a game file as Open does and write it again as Save does");
    auto input = std::make_shared<std::string>();
    auto output = std::make_shared<std::string>();
    command->add_option("IN", *input, "The game file to read")->required();
    command->add_option("OUT", *output, "The game file to write")->required();
    command->callback([&exitCode, input, output] {
        auto game = std::make_unique<Game>();
        InitGame(*game);
        const int code = ReadGameFile(*game, input->c_str());
        if (code != ReadLoaded) {
            std::fprintf(stderr, "talveno-cli: %s: rejected: %d %s\n", input->c_str(), code, OpenErrorMessage(code));
            exitCode = 1;
            return;
        }
        CopyStagedMoveLines(*game);
        if (WriteGameFile(*game, output->c_str()) != 1) {
            std::fprintf(stderr, "talveno-cli: %s: cannot write: %s\n", output->c_str(), std::strerror(errno));
            exitCode = 1;
            return;
        }
        exitCode = 0;
    });
}

}  // namespace talveno::cli
