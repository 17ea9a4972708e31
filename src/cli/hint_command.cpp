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
#include "reason/reason_words.h"

namespace talveno::cli {

namespace {

constexpr const char* kNoHintGameOver = "No hint: the game is over";
// Told apart from a rejected file (1) and a usage error (2), so a script can
// tell "nothing to suggest" from a failure.
constexpr int kExitNoHint = 3;

struct HintOptions {
    std::string path;
    bool json = false;
    MasterBudget budget;
};

// The status line's text (reason::HintText), or the JSON object with
// the cell, Master's reason and what the search did. A game that is over
// (a five, or a full board) gets no hint: a line saying so, or in JSON an
// empty text and cell 0, 0.
void PrintHint(const HintOptions& options, bool found, const MasterHint& hint) {
    if (!options.json) {
        std::printf("%s\n", found ? hint.text : kNoHintGameOver);
        return;
    }
    nlohmann::ordered_json out;
    out["column"] = found ? hint.column : 0;
    out["row"] = found ? hint.row : 0;
    char reason[reason::kCapacity] = {};
    if (found) reason::ReasonText(hint.reason, reason);
    out["reason"] = reason;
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
    if (std::fflush(stdout) != 0) return 1;
    return found ? 0 : kExitNoHint;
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
