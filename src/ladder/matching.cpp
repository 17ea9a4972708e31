#include "ladder/matching.h"

#include <algorithm>

#include "game/game.h"
#include "ladder/pattern_masks.h"
#include "ladder/threat_table.h"

namespace talveno {

namespace {

constexpr MatchResult kNothing{MatchOutcome::Nothing, 0, 0};

ThreatTable& FullTable(Game& game, Side side, PatternClass patternClass) {
    AnalysisTables& tables = game.analysisTables;
    const bool computer = side == Side::Computer;
    switch (patternClass) {
        case Fours:
            return computer ? tables.computerFour : tables.playerFour;
        case MateIn2:
            return computer ? tables.computerMate2 : tables.playerMate2;
        default:
            return computer ? tables.computerMate3 : tables.playerMate3;
    }
}

ThreatTable& NearTable(Game& game, Side side, PatternClass patternClass) {
    AnalysisTables& tables = game.analysisTables;
    const bool computer = side == Side::Computer;
    switch (patternClass) {
        case Fours:
            return computer ? tables.computerFourNear : tables.playerFourNear;
        case MateIn2:
            return computer ? tables.computerMate2Near : tables.playerMate2Near;
        default:
            return computer ? tables.computerMate3Near : tables.playerMate3Near;
    }
}

// The board cells of a placement's '0' cells, in cell order.
struct EmptyCells {
    int32_t columns[kMaxEmptyCells];
    int32_t rows[kMaxEmptyCells];
    int32_t count;
};

// A full match proposes the key cell; the computer's fours also remember
// where their five would lie, for the win line.
void RecordFullMatch(Game& game, Side side, int patternIndex, PatternClass patternClass, int32_t cornerColumn,
                     int32_t cornerRow, int32_t keyColumn, int32_t keyRow, const EmptyCells& empty) {
    const int entry =
        AppendEntry(FullTable(game, side, patternClass), keyColumn, keyRow, empty.columns, empty.rows, empty.count);
    if (side == Side::Computer && patternClass == Fours) {
        game.analysisTables.fourCorners.column[entry - 1] = cornerColumn;
        game.analysisTables.fourCorners.row[entry - 1] = cornerRow;
        game.winLine.patternIndex = patternIndex;
    }
}

// A near match proposes the one stone cell that is still empty.
void RecordNearMatch(Game& game, Side side, PatternClass patternClass, int32_t column, int32_t row,
                     const EmptyCells& empty) {
    AppendEntry(NearTable(game, side, patternClass), column, row, empty.columns, empty.rows, empty.count);
}

CornerRange CornersFor(const MoveBounds& bounds, int spanColumns, int spanRows, int marginLeft, int marginRight,
                       int marginTop, int marginBottom) {
    return CornerRange{
        std::max(1, bounds.minColumn - marginLeft - 1),
        std::min(bounds.maxColumn - spanColumns + marginRight + 2, 13 - spanColumns),
        std::max(1, bounds.minRow - marginTop - 1),
        std::min(bounds.maxRow - spanRows + marginBottom + 2, 13 - spanRows),
    };
}

// Bits firstColumn..lastColumn set; none when the range is empty.
uint64_t ColumnBits(int firstColumn, int lastColumn) {
    if (firstColumn > lastColumn) return 0;
    const uint64_t upTo = (2ull << lastColumn) - 1;
    const uint64_t below = (1ull << firstColumn) - 1;
    return upTo & ~below;
}

}  // namespace

BoardMasks MasksOfBoard(const Game& game) {
    uint64_t computer[14 + kMaskLanes] = {};
    uint64_t player[14 + kMaskLanes] = {};
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int column = 1; column <= kBoardSize; ++column) {
            const int32_t cell = game.board[column][row];
            if (cell == ComputerStone) computer[row] |= 1ull << column;
            if (cell == PlayerStone) player[row] |= 1ull << column;
        }
    }
    BoardMasks masks{};
    for (int row = 0; row < 14; ++row) {
        for (int lane = 0; lane < kMaskLanes; ++lane) {
            masks.computerRows[row] |= computer[row + lane] << (kMaskLaneBits * lane);
            masks.playerRows[row] |= player[row + lane] << (kMaskLaneBits * lane);
        }
    }
    return masks;
}

CornerRange AdmissibleCorners(const Game& game, const Pattern& pattern) {
    return CornersFor(game.moveBounds, pattern.spanColumns, pattern.spanRows, pattern.marginLeft, pattern.marginRight,
                      pattern.marginTop, pattern.marginBottom);
}

MatchResult MatchPatternByCells(Game& game, Side side, int patternIndex) {
    const Pattern& pattern = game.patternCatalogue[patternIndex];
    const PatternClass patternClass = ClassOfPattern(patternIndex);
    const int required = RequiredStones(patternIndex);
    const int32_t own = side == Side::Computer ? ComputerStone : PlayerStone;
    const int32_t opponent = side == Side::Computer ? PlayerStone : ComputerStone;
    const CornerRange corners = AdmissibleCorners(game, pattern);
    for (int32_t r0 = corners.firstRow; r0 <= corners.lastRow; ++r0) {
        for (int32_t c0 = corners.firstColumn; c0 <= corners.lastColumn; ++c0) {
            int stones = 0;
            bool rejected = false;
            for (int k = 0; k < pattern.cellCount && !rejected; ++k) {
                const int32_t cell = game.board[c0 + pattern.columnOffsets[k] - '0'][r0 + pattern.rowOffsets[k] - '0'];
                if (cell == opponent) rejected = true;
                if (cell == own && pattern.cells[k] == '1') ++stones;
            }
            if (rejected) continue;
            if (patternClass == Fives) {
                if (stones == 5) return MatchResult{MatchOutcome::FiveFound, c0, r0};
                continue;
            }
            if (stones != required && stones != required - 1) continue;
            EmptyCells empty{};
            for (int k = 0; k < pattern.cellCount; ++k) {
                if (pattern.cells[k] != '0') continue;
                empty.columns[empty.count] = c0 + pattern.columnOffsets[k] - '0';
                empty.rows[empty.count] = r0 + pattern.rowOffsets[k] - '0';
                ++empty.count;
            }
            if (stones == required) {
                RecordFullMatch(game, side, patternIndex, patternClass, c0, r0, c0 + pattern.keyColumn,
                                r0 + pattern.keyRow, empty);
                continue;
            }
            for (int k = 0; k < pattern.cellCount; ++k) {
                const int32_t column = c0 + pattern.columnOffsets[k] - '0';
                const int32_t row = r0 + pattern.rowOffsets[k] - '0';
                if (pattern.cells[k] == '1' && game.board[column][row] < BorderCell) {
                    RecordNearMatch(game, side, patternClass, column, row, empty);
                }
            }
        }
    }
    return kNothing;
}

MatchResult MatchPattern(Game& game, Side side, int patternIndex) {
    return MatchPattern(game, side, patternIndex, MasksOfBoard(game));
}

// Works on four rows of corners at once: in each 64-bit word, bit
// 16 * lane + c0 stands for the placement with its corner at (c0, r0 + lane).
// For every stone cell the side's rows are shifted so that the cell lands on
// its corner's bit; counting the missing stones up to two with two words tells
// full matches (none missing) from near matches (one missing), and an OR of
// the opponent's shifted rows over all cells rejects placements. A shift
// carries bits of the next lane into the top of a lane, but only above column
// 12 - offset, where no admissible corner lies. The corners that survive are
// visited lowest bit first, that is row by row and column by column, which
// keeps the entries in the reference order.
MatchResult MatchPattern(Game& game, Side side, int patternIndex, const BoardMasks& masks) {
    const PatternMask& mask = CompiledCatalogue(game.patternCatalogue)[patternIndex];
    const PatternClass patternClass = ClassOfPattern(patternIndex);
    const bool computer = side == Side::Computer;
    const uint64_t* ownRows = computer ? masks.computerRows : masks.playerRows;
    const uint64_t* opponentRows = computer ? masks.playerRows : masks.computerRows;
    const CornerRange corners = CornersFor(game.moveBounds, mask.spanColumns, mask.spanRows, mask.marginLeft,
                                           mask.marginRight, mask.marginTop, mask.marginBottom);
    const uint64_t columns = ColumnBits(corners.firstColumn, corners.lastColumn);
    if (columns == 0) return kNothing;
    const uint64_t columnsInEveryLane = columns * 0x0001000100010001ull;
    for (int32_t r0 = corners.firstRow; r0 <= corners.lastRow; r0 += kMaskLanes) {
        const int lanes = std::min(kMaskLanes, corners.lastRow - r0 + 1);
        const uint64_t allowed =
            lanes == kMaskLanes ? columnsInEveryLane : columnsInEveryLane & ((1ull << (kMaskLaneBits * lanes)) - 1);
        uint64_t missingOne = 0;
        uint64_t missingTwo = 0;
        for (int k = 0; k < mask.stoneCount; ++k) {
            const uint64_t missing = ~ownRows[r0 + mask.stoneRow[k]] >> mask.stoneColumn[k];
            missingTwo |= missingOne & missing;
            missingOne |= missing;
            if ((allowed & ~missingTwo) == 0) break;  // every corner already lacks two stones
        }
        uint64_t candidates = allowed & ~missingTwo;
        if (patternClass == Fives) candidates &= ~missingOne;
        if (candidates == 0) continue;
        uint64_t blocked = 0;
        for (int k = 0; k < mask.stoneCount; ++k) blocked |= opponentRows[r0 + mask.stoneRow[k]] >> mask.stoneColumn[k];
        for (int k = 0; k < mask.spaceCount; ++k) blocked |= opponentRows[r0 + mask.spaceRow[k]] >> mask.spaceColumn[k];
        candidates &= ~blocked;
        while (candidates != 0) {
            const int bit = __builtin_ctzll(candidates);
            candidates &= candidates - 1;
            const int32_t c0 = bit % kMaskLaneBits;
            const int32_t row0 = r0 + bit / kMaskLaneBits;
            if (patternClass == Fives) return MatchResult{MatchOutcome::FiveFound, c0, row0};
            EmptyCells empty{};
            for (int k = 0; k < mask.spaceCount; ++k) {
                empty.columns[k] = c0 + mask.spaceColumn[k];
                empty.rows[k] = row0 + mask.spaceRow[k];
            }
            empty.count = mask.spaceCount;
            if ((missingOne >> bit & 1u) == 0) {
                RecordFullMatch(game, side, patternIndex, patternClass, c0, row0, c0 + mask.keyColumn,
                                row0 + mask.keyRow, empty);
                continue;
            }
            for (int k = 0; k < mask.stoneCount; ++k) {
                const int32_t column = c0 + mask.stoneColumn[k];
                const int32_t row = row0 + mask.stoneRow[k];
                if (game.board[column][row] < BorderCell) RecordNearMatch(game, side, patternClass, column, row, empty);
            }
        }
    }
    return kNothing;
}

// The fourth cell tells the line: equal offsets fall to the right, a row
// pattern has reached column 3, a rising diagonal (listed from its top-right
// cell) is back at column 1, and a column pattern stays at 0.
int LineDirection(const Pattern& pattern) {
    if (pattern.columnOffsets[3] == pattern.rowOffsets[3]) return 2;
    if (pattern.columnOffsets[3] == '3') return 0;
    if (pattern.columnOffsets[3] == '1') return 3;
    return 1;
}

}  // namespace talveno
