#include "ladder/move_choice.h"

#include <initializer_list>

#include "game/game.h"
#include "ladder/judging.h"
#include "ladder/matching.h"
#include "ladder/pick_entry.h"
#include "ladder/random.h"
#include "ladder/scan.h"

namespace talveno {

namespace {

// The rung's reason; with the prefix, the latest resign check's verdict goes
// in front ("Computer Resigns, Avoid mate in 2 moves").
void SetLadderReason(Game& game, reason::Kind kind, bool withPrefix = false) {
    reason::Reason said{};
    said.kind = kind;
    said.resigns = withPrefix && game.computerMove.reasonPrefix[0] != '\0';
    SetComputerReason(game, said);
}

// One of the 16 central cells, columns and rows 5..8: one seed for both draws.
void ChooseOpeningMove(Game& game) {
    SeedRandom();
    const int columnDraw = DrawRandom();
    const int rowDraw = DrawRandom();
    game.computerMove.column = columnDraw % 4 + 5;
    game.computerMove.row = rowDraw % 4 + 5;
    SetLadderReason(game, reason::Kind::RandomMove);
    game.gameSettings.status = InProgress;
}

// Blocks the newest four of the player. The prefix is the one left by the
// latest resign check, not worked out again here.
bool BlockPlayerFour(Game& game) {
    const ThreatTable& table = game.analysisTables.playerFour;
    if (table.count == 0) return false;
    PickEntry(game, table, PickMode::PickLatest);
    game.gameSettings.status = InProgress;
    SetLadderReason(game, reason::Kind::AvoidMateIn1, true);
    return true;
}

bool PlayMate(Game& game, const ThreatTable& table, reason::Kind kind, bool withPrefix) {
    if (table.count == 0) return false;
    PickEntry(game, table, PickMode::PickWithResignCheck);
    game.gameSettings.status = InProgress;
    if (kind == reason::Kind::None) {
        SetReason(game, "");
    } else {
        SetLadderReason(game, kind, withPrefix);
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
            return computer ? PlayMate(game, tables.computerMate2, reason::Kind::MateIn2, false)
                            : PlayMate(game, tables.playerMate2, reason::Kind::AvoidMateIn2, true);
        case MateIn3:
            if (!computer) return PlayMate(game, tables.playerMate3, reason::Kind::AvoidMateIn3, true);
            // Says nothing while the player is one stone short of a four.
            return PlayMate(game, tables.computerMate3,
                            tables.playerFourNear.count == 0 ? reason::Kind::MateIn3 : reason::Kind::None, false);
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
        reason::Kind kind;
    };
    using reason::Kind;
    const NearRung rungs[] = {
        {tables.computerMate3Near, Kind::SetMateIn3}, {tables.playerMate3Near, Kind::BreakSetMateIn3},
        {tables.computerMate2Near, Kind::SetMateIn2}, {tables.playerMate2Near, Kind::BreakSetMateIn2},
        {tables.computerFourNear, Kind::SetMateIn1},  {tables.playerFourNear, Kind::BreakSetMateIn1},
    };
    for (const NearRung& rung : rungs) {
        if (rung.table.count == 0) continue;
        const int entry = PickEntry(game, rung.table, PickMode::PickRandom);
        game.computerMove.column = rung.table.playColumn[entry - 1];
        game.computerMove.row = rung.table.playRow[entry - 1];
        SetLadderReason(game, rung.kind);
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
    SetLadderReason(game, reason::Kind::SimpleMove);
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
