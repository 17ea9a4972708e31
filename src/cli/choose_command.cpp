/*
 * Answers one saved position and prints the result as text or JSON. Choose loads the game, lets
 * either the ladder or Master pick a move if play is still open, and leaves the answer in the game
 * object, from which both printers read it. The exit code is 1 when loading or the final flush
 * fails.
 */
#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "commands.h"
#include "decimal_option.h"
#include "game/cell_name.h"
#include "game/game.h"
#include "ladder/judging.h"
#include "ladder/move_choice.h"
#include "ladder/random.h"
#include "loaded_position.h"
#include "master/master_move.h"
#include "master_options.h"

namespace talveno::cli {

namespace {

struct ChooseOptions {
    std::string path;
    bool json = false;
    uint32_t seed = 0;
    // Zero is a valid seed, so only this flag tells it from no seed. The ladder needs it; Master
    // gets the seed value either way.
    bool seedGiven = false;
    bool master = false;
    MasterBudget budget;
};

const char* StatusName(GameStatus status) {
    switch (status) {
        case InProgress:
            return "InProgress";
        case NoWinner:
            return "NoWinner";
        case ComputerWin:
            return "ComputerWin";
        case PlayerWin:
            return "PlayerWin";
    }
    // Reached only by a value outside the enumerators above.
    return "InProgress";
}

void PrintJson(const Game& game, const ChooseOptions& options, const MasterInfo& info) {
    nlohmann::ordered_json out;
    out["status"] = StatusName(game.gameSettings.status);
    out["column"] = game.computerMove.column;
    out["row"] = game.computerMove.row;
    out["reason"] = game.computerMove.reason;
    out["reasonPrefix"] = game.computerMove.reasonPrefix;
    out["winLine"] = {
        {"column", game.winLine.column}, {"row", game.winLine.row}, {"direction", game.winLine.direction}};
    out["engine"] = options.master ? "master" : "ladder";
    // These fields exist only in Master's answers; for the ladder, info still has its initial
    // values.
    if (options.master) AddMasterInfo(out, info);
    std::printf("%s\n", out.dump().c_str());
}

// "G-6  Mate in 2 moves"; a decided game says who won, after the cell that
// completes the computer's five if there is one.
void PrintLine(const Game& game) {
    const int column = game.computerMove.column;
    const int row = game.computerMove.row;
    const GameStatus status = game.gameSettings.status;
    const char* text = status == InProgress ? game.computerMove.reason : OutcomeText(status);
    // Cells count from 1, so a zero column or row means there is no cell to show.
    if (column >= 1 && row >= 1) {
        std::printf("%s  %s\n", MoveListCellName(column, row).text, text);
    } else {
        std::printf("%s\n", text);
    }
}

int Choose(const ChooseOptions& options) {
    const std::unique_ptr<Game> game = LoadPosition(options.path);
    if (!game) return 1;
    MasterInfo info;
    if (game->gameSettings.status == InProgress && options.master) {
        search::Engine engine;
        ChooseMasterMove(*game, engine, LimitsOf(options.budget, options.seed), &info);
    } else if (game->gameSettings.status == InProgress) {
        // Must come before the choice, which draws on the generator.
        if (options.seedGiven) FixRandomSeed(options.seed);
        ChooseComputerMove(*game);
    } else {
        // A game already decided gets no move: zeros make PrintLine leave out the cell, and the
        // reason is empty.
        game->computerMove.column = 0;
        game->computerMove.row = 0;
        SetReason(*game, "");
    }
    if (options.json) {
        PrintJson(*game, options, info);
    } else {
        PrintLine(*game);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

// Loads a game file as Open does and lets the computer answer the position once.
void AddChooseCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("choose", "Load a game file and print the computer's answer to it");
    // Shared with the callback, because the parser fills the options and runs the callback after
    // this function has returned.
    auto options = std::make_shared<ChooseOptions>();
    command->add_option("FILE", options->path, "The game file to answer")->required();
    command->add_flag("--json", options->json, "Print one JSON object on one line");
    CLI::Option* seed =
        AddDecimalOption(command, "--seed", options->seed, "Fix the random generator for a reproducible answer");
    CLI::Option* master = command->add_flag("--master", options->master, "Let Master, the searching player, answer");
    AddMasterBudgetOptions(command, options->budget, master);
    command->callback([&exitCode, options, seed] {
        // The count is known only after parsing, so it is read here and not when the option is
        // added.
        options->seedGiven = seed->count() > 0;
        exitCode = Choose(*options);
    });
}

}  // namespace talveno::cli
