#include "ladder/judging.h"

#include <cstring>
#include <initializer_list>

#include "ladder/pick_entry.h"
#include "ladder/scan.h"

namespace talveno {
namespace {

void SetVerdict(Game& game, GameStatus status) {
    game.gameSettings.status = status;
    game.computerMove.column = 0;
    game.computerMove.row = 0;
    SetReason(game, "");
}

// The first five on the board, the computer's before the player's.
bool FindFive(Game& game, Scan& scan) {
    for (const Side side : {Side::Computer, Side::Player}) {
        for (int p = patternClassFirst[Fives]; p <= patternClassLast[Fives]; ++p) {
            const MatchResult result = scan.Match(side, p);
            if (result.outcome != MatchOutcome::FiveFound) continue;
            SetVerdict(game, side == Side::Computer ? ComputerWin : PlayerWin);
            game.winLine.column = result.column;
            game.winLine.row = result.row;
            game.winLine.direction = LineDirection(game.patternCatalogue[p]);
            return true;
        }
    }
    return false;
}

}  // namespace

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

const char* OutcomeText(GameStatus status) {
    switch (status) {
        case NoWinner:
            return kNoWinnerText;
        case ComputerWin:
            return kComputerWinText;
        case PlayerWin:
            return kPlayerWinText;
        default:
            return "";
    }
}

bool IsOutcomeText(const char* text) {
    return std::strcmp(text, kNoWinnerText) == 0 || std::strcmp(text, kComputerWinText) == 0 ||
           std::strcmp(text, kPlayerWinText) == 0;
}

bool IsEarlyMove(const Game& game) { return game.moveCount < game.gameSettings.firstMove + 4; }

bool Judge(Game& game, Scan& scan) {
    if (FindFive(game, scan)) return true;
    if (game.moveCount == kMaxMoves) {
        SetVerdict(game, NoWinner);
        return true;
    }
    return scan.MatchClass(Side::Computer, Fours) && CompleteComputerFour(game);
}

bool JudgePosition(Game& game) {
    if (game.moveCount == 0 || IsEarlyMove(game)) return false;
    ClearAnalysisTables(game);
    Scan scan(game, Matcher::Masks);
    return Judge(game, scan);
}

}  // namespace talveno
