#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "commands.h"
#include "game/game.h"
#include "loaded_position.h"
#include "master/master_move.h"
#include "master_options.h"
#include "play/hint.h"

namespace talveno::cli {

namespace {

struct HintOptions {
    std::string path;
    bool json = false;
    MasterBudget budget;
};

// The status line's text, "Hint: G7, block four", or the JSON object with
// the cell, Master's reason and what the search did. A game that is over
// gets no hint: an empty text and cell 0, 0.
void PrintHint(const HintOptions& options, bool found, const MasterHint& hint) {
    if (!options.json) {
        if (found) std::printf("%s\n", hint.text);
        return;
    }
    nlohmann::ordered_json out;
    out["column"] = found ? hint.column : 0;
    out["row"] = found ? hint.row : 0;
    out["reason"] = found ? hint.reason : "";
    out["text"] = found ? hint.text : "";
    out["engine"] = "master";
    AddMasterInfo(out, found ? hint.info : MasterInfo{});
    std::printf("%s\n", out.dump().c_str());
}

int Hint(const HintOptions& options) {
    const std::unique_ptr<Game> game = LoadPosition(options.path);
    if (!game) return 1;
    MasterHint hint;
    search::Engine engine;
    const bool found = FindHint(*game, engine, LimitsOf(options.budget, 0), hint);
    PrintHint(options, found, hint);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

// Loads a game file as Open does and asks Master for the player's best move.
void AddHintCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("hint", "Load a game file and print Master's best move for the player");
    auto options = std::make_shared<HintOptions>();
    command->add_option("FILE", options->path, "The game file to look at")->required();
    command->add_flag("--json", options->json, "Print one JSON object on one line");
    AddMasterBudgetOptions(command, options->budget);
    command->callback([&exitCode, options] { exitCode = Hint(*options); });
}

}  // namespace talveno::cli
