/*
 * Adds a subcommand that builds the pattern catalogue in a fresh game and prints each record with
 * its index first.
 */
#include <cstdio>
#include <memory>

#include "commands.h"
#include "game/game.h"

namespace talveno::cli {

// The callback keeps a reference to exitCode, which must live until the command line has been
// parsed.
void AddCatalogueCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("catalogue", "Print the 6184 pattern records, one per line, TAB-separated");
    command->callback([&exitCode] {
        auto game = std::make_unique<Game>();
        BuildPatternCatalogue(*game);
        for (int index = 0; index < kPatternCount; ++index) {
            const Pattern& p = game->patternCatalogue[index];
            std::printf("%d\t%d\t%s\t%s\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", index, p.cellCount, p.columnOffsets,
                        p.rowOffsets, p.cells, p.keyColumn, p.keyRow, p.spanColumns, p.spanRows, p.marginLeft,
                        p.marginRight, p.marginTop, p.marginBottom);
        }
        // Output that cannot be flushed, as on a full disk, gives exit code 1.
        exitCode = std::fflush(stdout) == 0 ? 0 : 1;
    });
}

}  // namespace talveno::cli
