/*
 * Decides whether a position is already settled and writes the verdict into the Game. Judge asks
 * in a fixed order and stops at the first answer: a five on the board, a full board, then a four
 * the computer can complete. JudgePosition clears the tables and makes the scan first; a caller
 * with its own scan enters at Judge.
 */
#include "ladder/judging.h"

#include <cstring>
#include <initializer_list>

#include "five/five.h"
#include "ladder/pick_entry.h"
#include "ladder/scan.h"

namespace talveno {
namespace {

void SetVerdict(Game& game, GameStatus status) {
    game.gameSettings.status = status;
    // Playable cells start at 1, so (0, 0) means that no stone is to be placed.
    game.computerMove.column = 0;
    game.computerMove.row = 0;
    SetReason(game, "");
}

// The first five on the board: the computer's before the player's, then by
// direction and corner in the order of five::FirstFive, which is also the
// order of the catalogue's Fives patterns (one per direction) and their
// corners. The masks' first lane is one row to a word, columns 1..12 as
// bits 1..12, rows 0 and 13 empty.
bool FindFive(Game& game, const Scan& scan) {
    static_assert(kMaskLaneBits <= five::kMostColumns);
    constexpr uint64_t kFirstLane = (uint64_t{1} << kMaskLaneBits) - 1;
    const BoardMasks& masks = scan.Masks();
    for (const Side side : {Side::Computer, Side::Player}) {
        const uint64_t* lanes = side == Side::Computer ? masks.computerRows : masks.playerRows;
        uint32_t rows[kBoardSize + 2];
        // A stone at column 3, row 5 is bit 3 of word 5 but also bit 19 of word 4; the mask drops
        // such copies from the rows below.
        for (int row = 0; row < kBoardSize + 2; ++row) rows[row] = static_cast<uint32_t>(lanes[row] & kFirstLane);
        const five::Five five = five::FirstFive(rows, kBoardSize + 2);
        if (!five.found) continue;
        SetVerdict(game, side == Side::Computer ? ComputerWin : PlayerWin);
        game.winLine.column = five.column;
        game.winLine.row = five.row;
        game.winLine.direction = five.direction;
        return true;
    }
    return false;
}

}  // namespace

bool CompleteComputerFour(Game& game) {
    const ThreatTable& table = game.analysisTables.computerFour;
    if (table.count == 0) return false;
    // Only the newest entry will do: winLine.patternIndex holds the pattern of the last four
    // recorded, so an older entry's corner could be paired with the wrong direction. Entries count
    // from 1, the corner arrays from 0.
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

// With firstMove 1, move counts up to 4 are early and 5 is the first one judged.
bool IsEarlyMove(const Game& game) { return game.moveCount < game.gameSettings.firstMove + 4; }

bool Judge(Game& game, Scan& scan) {
    if (FindFive(game, scan)) return true;
    // Asked after the fives, so a last stone that makes five still wins instead of ending in a
    // draw.
    if (game.moveCount == kMaxMoves) {
        SetVerdict(game, NoWinner);
        return true;
    }
    return scan.MatchClass(Side::Computer, Fours) && CompleteComputerFour(game);
}

bool JudgePosition(Game& game) {
    if (game.moveCount == 0 || IsEarlyMove(game)) return false;
    // Fours left from an earlier position would otherwise be completed as if they were on this
    // board.
    ClearAnalysisTables(game);
    Scan scan(game, Matcher::Masks);
    return Judge(game, scan);
}

}  // namespace talveno
