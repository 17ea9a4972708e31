#include "ladder/move_choice.h"

#include <cstdio>
#include <initializer_list>

#include "game/game.h"
#include "ladder/judging.h"
#include "ladder/matching.h"
#include "ladder/pick_entry.h"
#include "ladder/random.h"
#include "ladder/scan.h"

namespace talveno {

namespace {

// A reason that shows the resign prefix in front, e.g. "Computer Resigns, Avoid mate in 2 moves".
void SetReasonWithPrefix(Game& game, const char* text) {
    char reason[sizeof game.computerMove.reason];
    std::snprintf(reason, sizeof reason, "%s%s", game.computerMove.reasonPrefix, text);
    SetReason(game, reason);
}

// One of the 16 central cells, columns and rows 5..8: one seed for both draws.
void ChooseOpeningMove(Game& game) {
    SeedRandom();
    const int columnDraw = DrawRandom();
    const int rowDraw = DrawRandom();
    game.computerMove.column = columnDraw % 4 + 5;
    game.computerMove.row = rowDraw % 4 + 5;
    SetReason(game, "Random move");
    game.gameSettings.status = InProgress;
}

// Blocks the newest four of the player. The prefix is the one left by the
// latest resign check, not worked out again here.
bool BlockPlayerFour(Game& game) {
    const ThreatTable& table = game.analysisTables.playerFour;
    if (table.count == 0) return false;
    PickEntry(game, table, PickMode::PickLatest);
    game.gameSettings.status = InProgress;
    SetReasonWithPrefix(game, "Avoid mate in 1 move");
    return true;
}

bool PlayMate(Game& game, const ThreatTable& table, const char* reason, bool withPrefix) {
    if (table.count == 0) return false;
    PickEntry(game, table, PickMode::PickWithResignCheck);
    game.gameSettings.status = InProgress;
    if (withPrefix) {
        SetReasonWithPrefix(game, reason);
    } else {
        SetReason(game, reason);
    }
    return true;
}

// The rung looked at after one side's pass over a class.
bool TakeFullMatchRung(Game& game, Side side, PatternClass patternClass) {
    const AnalysisTables& tables = game.analysisTables;
    const bool computer = side == Side::Computer;
    switch (patternClass) {
        case Fours:
            return computer ? CompleteComputerFour(game) : BlockPlayerFour(game);
        case MateIn2:
            return computer ? PlayMate(game, tables.computerMate2, "Mate in 2 moves", false)
                            : PlayMate(game, tables.playerMate2, "Avoid mate in 2 moves", true);
        case MateIn3:
            if (!computer) return PlayMate(game, tables.playerMate3, "Avoid mate in 3 moves", true);
            // Says nothing while the player is one stone short of a four.
            return PlayMate(game, tables.computerMate3, tables.playerFourNear.count == 0 ? "Mate in 3 moves" : "",
                            false);
        default:
            return false;
    }
}

// Building towards a shape, or breaking one of the player's: the first near
// table with entries gives a random entry's missing stone cell.
bool TakeNearMatchRung(Game& game) {
    const AnalysisTables& tables = game.analysisTables;
    struct NearRung {
        const ThreatTable& table;
        const char* reason;
    };
    const NearRung rungs[] = {
        {tables.computerMate3Near, "Set Mate in 3 Moves"}, {tables.playerMate3Near, "Break Set Mate in 3 Moves"},
        {tables.computerMate2Near, "Set Mate in 2 Moves"}, {tables.playerMate2Near, "Break Set Mate in 2 Moves"},
        {tables.computerFourNear, "Set Mate in 1 Move"},   {tables.playerFourNear, "Break Set Mate in 1 Move"},
    };
    for (const NearRung& rung : rungs) {
        if (rung.table.count == 0) continue;
        const int entry = PickEntry(game, rung.table, PickMode::PickRandom);
        game.computerMove.column = rung.table.playColumn[entry - 1];
        game.computerMove.row = rung.table.playRow[entry - 1];
        SetReason(game, rung.reason);
        return true;
    }
    return false;
}

}  // namespace

void ChooseSimpleMove(Game& game) {
    int best = -1;
    int bestColumn = 0;
    int bestRow = 0;
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int column = 1; column <= kBoardSize; ++column) {
            const int32_t cell = game.board[column][row];
            if (cell < BorderCell && cell > best) {
                best = cell;
                bestColumn = column;
                bestRow = row;
            }
        }
    }
    game.computerMove.column = bestColumn;
    game.computerMove.row = bestRow;
    SetReason(game, "Simple Move !");
}

void ChooseComputerMove(Game& game) { ChooseComputerMoveWith(game, Matcher::Masks); }

void ChooseComputerMoveWith(Game& game, Matcher matcher) {
    if (game.moveCount == 0) {
        ChooseOpeningMove(game);
        return;
    }
    if (IsEarlyMove(game)) {
        ChooseSimpleMove(game);
        game.gameSettings.status = InProgress;
        return;
    }
    ClearAnalysisTables(game);
    Scan scan(game, matcher);
    if (Judge(game, scan)) return;
    // The judging matched the computer's fours; the ladder goes on with the player's.
    if (scan.MatchClass(Side::Player, Fours) && TakeFullMatchRung(game, Side::Player, Fours)) return;
    for (const PatternClass patternClass : {MateIn2, MateIn3}) {
        for (const Side side : {Side::Computer, Side::Player}) {
            const bool lastMatched = scan.MatchClass(side, patternClass);
            if (lastMatched && TakeFullMatchRung(game, side, patternClass)) return;
        }
    }
    if (TakeNearMatchRung(game)) return;
    ChooseSimpleMove(game);
    game.gameSettings.status = InProgress;
}

}  // namespace talveno
