#include "master/master_move.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <thread>

#include "game/cell_name.h"
#include "game/game.h"
#include "ladder/judging.h"
#include "ladder/move_choice.h"
#include "search/five.h"
#include "search/reason.h"

namespace talveno {

namespace {

constexpr search::Stone kComputerColour = search::Stone::Black;
constexpr search::Stone kPlayerColour = search::Stone::White;

MasterInfo InfoOf(const search::Result& result) {
    MasterInfo info;
    info.depth = result.depth;
    info.nodes = result.nodes;
    info.score = result.score;
    info.winIn = result.winIn;
    info.elapsedMs = result.elapsedMs;
    return info;
}

bool IsProvenLoss(int score) { return score <= -(search::kWinScore - 1000); }

// `first` then `second`, cut to what `out` holds.
void Join(char* out, size_t size, const char* first, const char* second) {
    size_t length = 0;
    for (const char* text : {first, second}) {
        for (; *text != '\0' && length + 1 < size; ++text) out[length++] = *text;
    }
    out[length] = '\0';
}

// "block four" from "Master: block four".
const char* WordsOf(const char* reason) {
    constexpr const char* kMaster = "Master: ";
    const size_t length = std::strlen(kMaster);
    return std::strncmp(reason, kMaster, length) == 0 ? reason + length : reason;
}

}  // namespace

void ReasonForPlayer(const char* reason, int playerScore, char (&out)[64]) {
    const size_t length = std::strlen(search::kBuildReason);
    if (std::strncmp(reason, search::kBuildReason, length) != 0) {
        std::snprintf(out, sizeof out, "%s", reason);
        return;
    }
    const char* standing = search::StandingWords(playerScore);
    const bool even = std::strcmp(standing, search::StandingWords(0)) == 0;
    std::snprintf(out, sizeof out, "%s, %s%s", search::kBuildReason, even ? "" : "you are ", standing);
}

int MasterThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();  // 0 when unknown
    return cores > 1 ? static_cast<int>(std::min<unsigned>(cores - 1, search::kMaxSearchThreads)) : 1;
}

search::Limits MasterMoveLimits(uint32_t milliseconds) {
    search::Limits limits;
    limits.timeMs = milliseconds;
    limits.seed = static_cast<uint64_t>(std::time(nullptr));
    return limits;
}

void LoadMasterPosition(const Game& game, search::Engine& engine) {
    engine.NewGame(kBoardSize, search::Rule::Freestyle);
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) {
            const int32_t cell = GetCell(game, column, row);
            if (cell == ComputerStone) engine.Place(column - 1, row - 1, kComputerColour);
            if (cell == PlayerStone) engine.Place(column - 1, row - 1, kPlayerColour);
        }
    }
}

void ChooseMasterMove(Game& game, search::Engine& engine, const search::Limits& limits, MasterInfo* info,
                      const std::atomic<bool>* stop) {
    if (info != nullptr) *info = MasterInfo{};
    if (JudgePosition(game)) return;
    LoadMasterPosition(game, engine);
    const search::Result result = engine.Think(kComputerColour, limits, stop);
    if (result.x < 0) {
        // Only a full board has no move, and the judging has already said so.
        ChooseSimpleMove(game);
        game.gameSettings.status = InProgress;
        return;
    }
    game.gameSettings.status = InProgress;
    game.computerMove.column = result.x + 1;
    game.computerMove.row = result.y + 1;
    // Master plays a lost position out rather than resign, and says so in its
    // own words; "Computer Resigns, " belongs to the ladder. Otherwise the
    // reason says where the player stands, in words.
    game.computerMove.reasonPrefix[0] = '\0';
    if (IsProvenLoss(result.score)) {
        SetReason(game, kMasterLostReason);
    } else {
        char words[64];
        ReasonForPlayer(result.reason, -result.score, words);
        SetReason(game, words);
    }
    if (info != nullptr) *info = InfoOf(result);
}

bool FindMasterHint(const Game& game, search::Engine& engine, const search::Limits& limits, MasterHint& hint) {
    if (game.moveCount >= kMaxMoves) return false;
    LoadMasterPosition(game, engine);
    const auto stoneAt = [&engine](int x, int y) { return engine.At(x, y); };
    if (search::HasFive(engine.Size(), engine.GetRule(), stoneAt)) return false;
    const search::Result result = engine.Think(kPlayerColour, limits);
    if (result.x < 0) return false;
    hint.column = result.x + 1;
    hint.row = result.y + 1;
    hint.info = InfoOf(result);
    ReasonForPlayer(result.reason, result.score, hint.reason);
    char cell[16];
    std::snprintf(cell, sizeof cell, "Hint: %s, ", CellName(hint.column, hint.row).text);
    Join(hint.text, sizeof hint.text, cell, WordsOf(hint.reason));
    return true;
}

}  // namespace talveno
