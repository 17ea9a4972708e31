/*
 * Connects the Game to the search engine for both the computer's move and the player's hint. Each
 * path reloads the engine from the Game's cells, lets it think for the side concerned, then shifts
 * the resulting cell back to the Game's numbering. The computer's path consults the ladder's
 * judging first and searches only if that settles nothing, while the hint path leaves the Game
 * unchanged.
 */
#include "master/master_move.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include "game/cell_name.h"
#include "game/game.h"
#include "ladder/judging.h"
#include "ladder/move_choice.h"
#include "reason/reason_words.h"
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

}  // namespace

// Works on a copy, so the search result keeps its own wording. Only a Build reason takes its
// standing from the score; other kinds just change whose reason it is.
reason::Reason ReasonForPlayer(const reason::Reason& said, int playerScore) {
    reason::Reason forPlayer = said;
    forPlayer.whose = reason::Whose::Player;
    if (said.kind == reason::Kind::Build) forPlayer.standing = static_cast<int8_t>(search::StandingOf(playerScore));
    return forPlayer;
}

int MasterThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();  // 0 when unknown
    // Eight cores give 6 threads, subject to the cap. The test comes before the unsigned
    // subtraction, so 0 or 1 cores cannot wrap round to a huge number.
    return cores > 2 ? static_cast<int>(std::min<unsigned>(cores - 2, search::kMaxSearchThreads)) : 1;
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
            // The Game counts cells from 1 and the engine from 0, so column 12 becomes x 11.
            if (cell == ComputerStone) engine.Place(column - 1, row - 1, kComputerColour);
            if (cell == PlayerStone) engine.Place(column - 1, row - 1, kPlayerColour);
        }
    }
}

void ChooseMasterMove(Game& game, search::Engine& engine, const search::Limits& limits, MasterInfo* info,
                      const std::atomic<bool>* stop) {
    // Reset before any return, so a judged position or the fallback move reports no search, with
    // winIn at -1.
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
    if (search::IsProvenLoss(result.score)) {
        reason::Reason lost{};
        lost.kind = reason::Kind::Lost;
        SetComputerReason(game, lost);
    } else {
        // The computer was the mover, so its score is negated for the player: 200 for the computer
        // reads as -200. The hint passes its score unchanged because there the player is the
        // mover.
        SetComputerReason(game, ReasonForPlayer(result.reason, -result.score));
    }
    if (info != nullptr) *info = InfoOf(result);
}

bool FindMasterHint(const Game& game, search::Engine& engine, const search::Limits& limits, MasterHint& hint) {
    if (game.moveCount >= kMaxMoves) return false;
    LoadMasterPosition(game, engine);
    // Needs the position loaded first, since the five is looked for on the engine's board.
    if (search::HasFive(engine)) return false;
    const search::Result result = engine.Think(kPlayerColour, limits);
    if (result.x < 0) return false;
    // The hint is written only from here on, after the last failure return, which keeps it
    // untouched on false.
    hint.column = result.x + 1;
    hint.row = result.y + 1;
    hint.info = InfoOf(result);
    hint.reason = ReasonForPlayer(result.reason, result.score);
    reason::HintText(hint.reason, CellName(hint.column, hint.row).text, hint.text);
    return true;
}

}  // namespace talveno
