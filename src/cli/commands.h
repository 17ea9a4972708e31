// The subcommands of talveno-cli. Each adds itself to the application and
// sets `exitCode` when it runs.
#pragma once

#include <CLI/CLI.hpp>

namespace talveno::cli {

void AddCatalogueCommand(CLI::App& app, int& exitCode);
void AddCheckCommand(CLI::App& app, int& exitCode);
void AddRewriteCommand(CLI::App& app, int& exitCode);
void AddChooseCommand(CLI::App& app, int& exitCode);
void AddHintCommand(CLI::App& app, int& exitCode);
void AddReviewCommand(CLI::App& app, int& exitCode);

}  // namespace talveno::cli
