// talveno-cli: text in, text out, over the game's core.
#include <cstdio>
#include <memory>

#include "commands.h"

int main(int argc, char** argv) {
    CLI::App app{"TALVENO command-line tool: inspect the pattern catalogue and game files."};
    app.require_subcommand(1);
    int exitCode = 0;
    talveno::cli::AddCatalogueCommand(app, exitCode);
    talveno::cli::AddCheckCommand(app, exitCode);
    talveno::cli::AddRewriteCommand(app, exitCode);
    talveno::cli::AddChooseCommand(app, exitCode);
    talveno::cli::AddHintCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    return exitCode;
}
