// talveno-cli: text in, text out, over the game's core.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>

#include "commands.h"

namespace {

// Whether everything printed reached standard output: output lost to a full
// disk or a closed descriptor must not pass for success. CLI11 prints the
// usage through std::cout, the commands through stdio.
bool OutputWritten() {
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    return flushed && std::ferror(stdout) == 0 && std::cout.good();
}

}  // namespace

int main(int argc, char** argv) {
    // A save beyond the file size limit (ulimit -f) then fails with EFBIG and
    // is reported like any other failed write, instead of the signal killing
    // the program half way.
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App app{"TALVENO command-line tool: inspect the pattern catalogue and game files."};
    app.require_subcommand(1);
    int exitCode = 0;
    talveno::cli::AddCatalogueCommand(app, exitCode);
    talveno::cli::AddCheckCommand(app, exitCode);
    talveno::cli::AddRewriteCommand(app, exitCode);
    talveno::cli::AddChooseCommand(app, exitCode);
    talveno::cli::AddHintCommand(app, exitCode);
    talveno::cli::AddReviewCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help comes this way too, with code 0.
        exitCode = app.exit(error) == 0 ? 0 : 2;
    }
    if (!OutputWritten() && exitCode != 2) {
        std::fputs("talveno-cli: error writing standard output\n", stderr);
        exitCode = 1;
    }
    return exitCode;
}
