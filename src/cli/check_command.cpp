#include <cstdio>
#include <memory>
#include <string>

#include "commands.h"
#include "game/game.h"
#include "storage/game_file.h"

namespace talveno::cli {

// Reads a game file as the Open command does and prints its verdict: the
// reader's code, a TAB and the message Open would show (or "Loaded").
void AddCheckCommand(CLI::App& app, int& exitCode) {
    CLI::App* command =
        app.add_subcommand("check", "Read a game file as Open does and print the result code and message");
    auto path = std::make_shared<std::string>();
    command->add_option("FILE", *path, "The game file to check")->required();
    command->callback([&exitCode, path] {
        auto game = std::make_unique<Game>();
        InitGame(*game);
        const int code = ReadGameFile(*game, path->c_str());
        std::printf("%d\t%s\n", code, code == ReadLoaded ? "Loaded" : OpenErrorMessage(code));
        exitCode = code == ReadLoaded ? 0 : 1;
        if (std::fflush(stdout) != 0) exitCode = 1;
    });
}

}  // namespace talveno::cli
