/*
 * Loads a game file, extracts its moves, has them judged by a pool of workers and prints the
 * result as sentences or as one JSON object. The command's callback starts Review once the options
 * are parsed; Review stops with 1 if the file or its move list is unusable, before any worker
 * exists. The JSON helpers below each build one part of the object, and PrintJson puts them
 * together in the order the keys are printed.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "commands.h"
#include "decimal_option.h"
#include "game/game.h"
#include "loaded_position.h"
#include "review/game_review.h"
#include "review/review_words.h"
#include "review/review_workers.h"
#include "review/winning_line.h"

namespace talveno::cli {

namespace {

struct ReviewOptions {
    std::string path;
    bool json = false;
    review::ReviewLimits limits;
    // Set in the callback from the option's count, since the number in `limits` does not show
    // whether it was typed or is the default.
    bool nodesGiven = false;
    unsigned threads = 0;  // 0: all cores but one
};

// A negative count stands for "none" and becomes null; 0 is a real count here and stays a number.
nlohmann::ordered_json CountOrNull(int count) {
    return count >= 0 ? nlohmann::ordered_json(count) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json VerdictJson(const review::Verdict& verdict) {
    nlohmann::ordered_json out;
    out["score"] = verdict.score;
    out["winIn"] = CountOrNull(verdict.winIn);
    out["lossIn"] = CountOrNull(verdict.lossIn);
    return out;
}

nlohmann::ordered_json TallyJson(const review::Tally& tally) {
    nlohmann::ordered_json out;
    out["mistakes"] = tally.mistakes;
    out["missedWins"] = tally.missedWins;
    out["inaccuracies"] = tally.inaccuracies;
    return out;
}

std::string CellName(int column, int row) {
    char name[8];
    review::CellName(column, row, name);
    return name;
}

// The forced win of a mistake or missed win, its cells and its words; null
// on the other moves and where no line was found.
void AddLine(const review::ReviewedMove& move, nlohmann::ordered_json& entry) {
    // A line with no cells gives null for both members, not empty arrays, so a reader can test
    // either one.
    const review::WinningLine& line = move.line;
    if (line.count == 0) {
        entry["line"] = nullptr;
        entry["lineText"] = nullptr;
        return;
    }
    // A missed win belongs to the side that moved, any other line to its opponent: X's mistake
    // gives the attacker 'O', X's missed win gives 'X'.
    const bool missed = move.moveClass == review::MoveClass::MissedWin;
    const char attacker = missed ? move.sign : (move.sign == 'X' ? 'O' : 'X');
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    nlohmann::ordered_json words = nlohmann::ordered_json::array();
    for (int i = 0; i < line.count; ++i) {
        cells.push_back(CellName(line.moves[i].column, line.moves[i].row));
        // Only every second step gets words, starting with the first, so `lineText` is shorter
        // than `line`: five cells come with three texts, for steps 0, 2 and 4.
        if (i % 2 == 0) {
            char text[96];
            review::DescribeLineStep(line, i, attacker, text);
            words.push_back(text);
        }
    }
    entry["line"] = cells;
    entry["lineText"] = words;
}

void PrintJson(const review::GameReview& result) {
    nlohmann::ordered_json out;
    out["engine"] = "master";
    out["moves"] = nlohmann::ordered_json::array();
    for (int i = 0; i < result.count; ++i) {
        const review::ReviewedMove& move = result.moves[i];
        // Only these three classes may name a better cell; for the others `better` is null even if
        // a best cell is recorded.
        const bool hasBetter = move.moveClass == review::MoveClass::MissedWin ||
                               move.moveClass == review::MoveClass::Mistake ||
                               move.moveClass == review::MoveClass::Inaccuracy;
        nlohmann::ordered_json entry;
        entry["ply"] = i + 1;
        entry["cell"] = CellName(move.column, move.row);
        entry["by"] = move.byPlayer ? "player" : "computer";
        entry["class"] = review::ClassName(move.moveClass);
        // Board columns count from 1, so a best column of 0 means there is no cell to name.
        if (hasBetter && move.bestColumn > 0) {
            entry["better"] = CellName(move.bestColumn, move.bestRow);
        } else {
            entry["better"] = nullptr;
        }
        entry["before"] = VerdictJson(move.before);
        entry["after"] = VerdictJson(move.after);
        char text[192];
        review::SentenceText(move.plan, text);
        entry["text"] = text;
        AddLine(move, entry);
        out["moves"].push_back(entry);
    }
    out["summary"] = {{"player", TallyJson(result.player)}, {"computer", TallyJson(result.computer)}};
    std::printf("%s\n", out.dump().c_str());
}

int Review(const ReviewOptions& options) {
    const std::unique_ptr<Game> game = LoadPosition(options.path);
    if (!game) return 1;
    auto moves = std::make_unique<review::GameMoves>();
    if (!review::GameMovesOf(*game, *moves)) {
        std::fprintf(stderr, "The move list of %s names no cell\n", options.path.c_str());
        return 1;
    }
    // A copy, because the options are const here and the time may have to be cleared. Without
    // that, the default time would still apply next to --nodes.
    review::ReviewLimits limits = options.limits;
    // --nodes alone makes the review repeat exactly: no clock then.
    if (options.nodesGiven) limits.timeMs = 0;
    // 0 picks the default count and larger requests are capped, so 200 gives 64 workers. The cap
    // comes before the cast, which keeps a huge unsigned value from turning negative.
    review::ReviewWorkers workers(options.threads > 0 ? static_cast<int>(std::min(options.threads, 64u)) : review::DefaultWorkerCount());
    auto result = std::make_unique<review::GameReview>();
    review::ReviewGame(*moves, workers, limits, *result);
    if (options.json) {
        PrintJson(*result);
    } else {
        // One buffer serves each sentence in turn and then the summary, so each text must be
        // printed before the next is written.
        char text[192];
        for (int i = 0; i < result->count; ++i) {
            review::SentenceText(result->moves[i].plan, text);
            std::printf("%s\n", text);
        }
        review::SummaryText(result->summary, text);
        std::printf("%s\n", text);
    }
    // Flushing here makes output that could not be written count as a failure of the command.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

// Loads a game file as Open does and lets Master judge every move of it.
void AddReviewCommand(CLI::App& app, int& exitCode) {
    CLI::App* command =
        app.add_subcommand("review", "Load a game file and print Master's review of every move, in words");
    auto options = std::make_shared<ReviewOptions>();
    command->add_option("FILE", options->path, "The game file to review")->required();
    command->add_flag("--json", options->json, "Print one JSON object on one line");
    CLI::Option* time = AddDecimalOption(command, "--time", options->limits.timeMs,
                                         "Master's time for each position in milliseconds (default 200)");
    CLI::Option* nodes = AddDecimalOption(command, "--nodes", options->limits.nodes,
                                          "Master's budget in positions for each position; a repeatable review");
    // Giving both is a usage error, so clearing the time for --nodes never discards a time the
    // user asked for.
    time->excludes(nodes);
    AddDecimalOption(command, "--threads", options->threads,
                     "How many positions are judged at once (default: all cores but one)");
    // The lambda shares ownership of the options because it runs during parsing, after this
    // function has returned. The option bindings point into the same object, and `exitCode` must
    // outlive the parse.
    command->callback([&exitCode, options, nodes] {
        options->nodesGiven = nodes->count() > 0;
        exitCode = Review(*options);
    });
}

}  // namespace talveno::cli
