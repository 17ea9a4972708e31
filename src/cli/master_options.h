// What `choose --master` and `hint` share: the search budget options and
// the JSON members that describe Master's search.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "master/master_move.h"
#include "search/search.h"

namespace talveno::cli {

inline constexpr uint32_t kDefaultMasterTimeMs = kMasterMoveMilliseconds;
// What --time 0 and --nodes 0 stand for: as fast as possible, still a legal
// move that takes a five or blocks one.
inline constexpr uint32_t kFastestTimeMs = 1;
inline constexpr uint64_t kFastestNodes = 1;

struct MasterBudget {
    uint32_t timeMs = kDefaultMasterTimeMs;
    uint64_t nodes = 0;
    CLI::Option* timeOption = nullptr;
    CLI::Option* nodesOption = nullptr;
};

// Adds --time and --nodes to `command`; with `needs`, they are accepted only
// together with that option.
void AddMasterBudgetOptions(CLI::App* command, MasterBudget& budget, CLI::Option* needs = nullptr);

// --nodes alone makes the search deterministic: no time limit then, unless
// --time is given too.
search::Limits LimitsOf(const MasterBudget& budget, uint64_t seed);

// "depth", "nodes", "score" and "winIn" (a number, or null without a proven win).
void AddMasterInfo(nlohmann::ordered_json& out, const MasterInfo& info);

}  // namespace talveno::cli
