#include "engine/move_choice.h"

#include <cstdio>
#include <initializer_list>

#include "engine/matching.h"
#include "engine/pick_entry.h"
#include "engine/random.h"
#include "game/game.h"

namespace talveno {

namespace {

// A reason that shows the resign prefix in front, e.g. "Computer Resigns, Avoid mate in 2 moves".
void SetReasonWithPrefix(Game& game, const char* text) {
    std::snprintf(game.computerMove.reason, sizeof game.computerMove.reason, "%s%s", game.computerMove.reasonPrefix,
                  text);
}

void SetVerdict(Game& game, GameStatus status) {
    game.gameSettings.status = status;
    game.computerMove.column = 0;
    game.computerMove.row = 0;
    SetReason(game, "");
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

class Scan {
public:
    Scan(Game& game, Matcher matcher) : game_(game), matcher_(matcher), masks_(MasksOfBoard(game)) {}

    MatchResult Match(Side side, int patternIndex) {
        if (matcher_ == Matcher::ByCells) return MatchPatternByCells(game_, side, patternIndex);
        return MatchPattern(game_, side, patternIndex, masks_);
    }

    // The first five on the board, the computer's before the player's.
    bool FindFive() {
        for (const Side side : {Side::Computer, Side::Player}) {
            for (int p = patternClassFirst[Fives]; p <= patternClassLast[Fives]; ++p) {
                const MatchResult result = Match(side, p);
                if (result.outcome != MatchOutcome::FiveFound) continue;
                game_.gameSettings.status = side == Side::Computer ? ComputerWin : PlayerWin;
                game_.computerMove.column = 0;
                game_.computerMove.row = 0;
                game_.winLine.column = result.column;
                game_.winLine.row = result.row;
                game_.winLine.direction = LineDirection(game_.patternCatalogue[p]);
                SetReason(game_, "");
                return true;
            }
        }
        return false;
    }

    // Matches every pattern of the class for one side. In MateIn3 only the
    // patterns with p mod 6 <= level take part; returns whether the class's
    // last pattern did, since the class's rung is looked at only after it.
    bool MatchClass(Side side, PatternClass patternClass) {
        const int level = game_.gameSettings.level;
        bool lastMatched = false;
        for (int p = patternClassFirst[patternClass]; p <= patternClassLast[patternClass]; ++p) {
            if (patternClass == MateIn3 && p % 6 > level) continue;
            Match(side, p);
            lastMatched = p == patternClassLast[patternClass];
        }
        return lastMatched;
    }

private:
    Game& game_;
    Matcher matcher_;
    BoardMasks masks_;
};

// The computer completes the newest four found; its five is the win line.
bool CompleteComputerFour(Game& game) {
    const ThreatTable& table = game.analysisTables.computerFour;
    if (table.count == 0) return false;
    const int entry = PickEntry(game, table, PickMode::PickLatest);
    game.winLine.column = game.analysisTables.fourCorners.column[entry - 1];
    game.winLine.row = game.analysisTables.fourCorners.row[entry - 1];
    game.winLine.direction = LineDirection(game.patternCatalogue[game.winLine.patternIndex]);
    game.gameSettings.status = ComputerWin;
    SetReason(game, "");
    return true;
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

// No outcome is looked for in the first moves: nobody can have five yet.
bool IsEarlyMove(const Game& game) { return game.moveCount < game.gameSettings.firstMove + 4; }

// The judging part of the ladder: a five of either side, then the full board,
// then a four that the computer completes. Its first steps also match the
// computer's fours, which the rest of the ladder goes on from.
bool Judge(Game& game, Scan& scan) {
    if (scan.FindFive()) return true;
    if (game.moveCount == kMaxMoves) {
        SetVerdict(game, NoWinner);
        return true;
    }
    return scan.MatchClass(Side::Computer, Fours) && CompleteComputerFour(game);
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

bool JudgePosition(Game& game) {
    if (game.moveCount == 0 || IsEarlyMove(game)) return false;
    ClearAnalysisTables(game);
    Scan scan(game, Matcher::Masks);
    return Judge(game, scan);
}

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
