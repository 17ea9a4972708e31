/*
 * Carries Master's budget from the command line to the search and its findings back out as JSON.
 * The option pointers saved while the options are added are asked again after parsing, because
 * only they tell a given value from a default.
 */
#include "master_options.h"

#include <algorithm>

#include "decimal_option.h"

namespace talveno::cli {

void AddMasterBudgetOptions(CLI::App* command, MasterBudget& budget, CLI::Option* needs) {
    budget.timeOption =
        AddDecimalOption(command, "--time", budget.timeMs, "Master's time for the move in milliseconds (default 100)");
    budget.nodesOption =
        AddDecimalOption(command, "--nodes", budget.nodes, "Master's budget in positions; alone, a repeatable answer");
    if (needs != nullptr) {
        budget.timeOption->needs(needs);
        budget.nodesOption->needs(needs);
    }
}

search::Limits LimitsOf(const MasterBudget& budget, uint64_t seed) {
    search::Limits limits;
    // The null tests cover a budget whose options were never added. With --nodes 500 alone the
    // time becomes 0; with --time 0 as well it becomes 1.
    const bool nodesOnly = budget.nodesOption != nullptr && budget.nodesOption->count() > 0 &&
                           (budget.timeOption == nullptr || budget.timeOption->count() == 0);
    // The engine reads 0 as "no limit"; here, as in the brain's timeout_turn,
    // 0 asks for an answer as fast as possible: the least budget there is.
    limits.timeMs = nodesOnly ? 0 : std::max<uint32_t>(budget.timeMs, kFastestTimeMs);
    // A given 0 is raised to 1, while the untouched default 0 stays and sets no node limit.
    limits.nodes = budget.nodesOption != nullptr && budget.nodesOption->count() > 0
                       ? std::max<uint64_t>(budget.nodes, kFastestNodes)
                       : budget.nodes;
    limits.seed = seed;
    return limits;
}

void AddMasterInfo(nlohmann::ordered_json& out, const MasterInfo& info) {
    out["depth"] = info.depth;
    out["nodes"] = info.nodes;
    out["score"] = info.score;
    // A count of 0 means no proven win, so it is written as null.
    if (info.winIn > 0) {
        out["winIn"] = info.winIn;
    } else {
        out["winIn"] = nullptr;
    }
}

}  // namespace talveno::cli
