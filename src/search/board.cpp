#include "search/board.h"

#include <algorithm>

#include "search/mix.h"
#include "search/threat.h"

namespace talveno::search {

namespace {

// Fixed keys: the same position always hashes the same, run after run.
struct ZobristKeys {
    uint64_t keys[kCellCount][2];
    ZobristKeys() {
        uint64_t state = 0x9E3779B97F4A7C15ull;
        for (auto& cell : keys) {
            for (uint64_t& key : cell) {
                key = Mix(state);
                state += 0x9E3779B97F4A7C15ull;
            }
        }
    }
};

const ZobristKeys& Zobrist() {
    static const ZobristKeys keys;
    return keys;
}

// The steps of kDirections in columns and rows.
constexpr int kColumnSteps[kDirectionCount] = {1, 0, 1, -1};
constexpr int kRowSteps[kDirectionCount] = {0, 1, 1, 1};

// A candidate cell's part in one colour's totals (its four classes packed),
// added (kSign 1) or taken away (-1), in the fields of Board::RunningTotals.
constexpr uint64_t kFiveCount = 1;
constexpr uint64_t kOpenFourCount = uint64_t{1} << 16;
constexpr uint64_t kFourCellCount = uint64_t{1} << 32;
constexpr uint64_t kForkCount = uint64_t{1} << 48;
constexpr uint64_t kLevelCounts[kThreatLevelCount] = {0, 0, 0, kForkCount, kForkCount, kOpenFourCount, kFiveCount};

// Each packed classes' part, worked out once by the compiler.
struct CellPart {
    uint64_t worths;
    uint64_t counts;
};
struct CellParts {
    CellPart parts[kPackedClassCount];
};
constexpr CellParts MakeCellParts() {
    CellParts table{};
    for (int packed = 0; packed < kPackedClassCount; ++packed) {
        const CellThreat& threat = kThreatTable.threats[packed];
        table.parts[packed].worths = static_cast<uint64_t>(static_cast<int64_t>(threat.worth[kMoverRole])) +
                                     (static_cast<uint64_t>(static_cast<int64_t>(threat.worth[kWaitingRole])) << 32);
        table.parts[packed].counts = kLevelCounts[threat.level] + (threat.makesFour ? kFourCellCount : 0);
    }
    return table;
}
constexpr CellParts kCellParts = MakeCellParts();

template <int kSign, typename Totals>
inline void Count(Totals& totals, int packed, int cell) {
    const CellPart& part = kCellParts.parts[packed];
    if constexpr (kSign > 0) {
        totals.worths += part.worths;
        totals.counts += part.counts;
    } else {
        totals.worths -= part.worths;
        totals.counts -= part.counts;
    }
    // The five count is the lowest field, and a cell makes at most one five.
    totals.fiveCellSum += kSign * cell * static_cast<int>(part.counts & 1);
}

}  // namespace

uint64_t StoneKey(int cell, int side) { return Zobrist().keys[cell][side - 1]; }

void Board::Reset(int size, Rule rule) {
    size_ = size;
    rule_ = rule;
    classTable_ = LineClassTable(rule);
    Zobrist();
    std::fill(std::begin(cells_), std::end(cells_), kWallCell);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) cells_[Index(x, y)] = kEmptyCell;
    }
    std::fill(std::begin(neighbours_), std::end(neighbours_), uint8_t{0});
    // Every key starts from its walls: a wall is blocked for both colours.
    for (int cell = 0; cell < kCellCount; ++cell) {
        for (int dir = 0; dir < kDirectionCount; ++dir) {
            int key = 0;
            for (int offset = -kLineWindow; offset <= kLineWindow; ++offset) {
                if (offset == 0) continue;
                const int other = cell + offset * kDirections[dir];
                const bool wall = other < 0 || other >= kCellCount || cells_[other] == kWallCell;
                if (wall) key += kKeyBlocked * kPowersOfThree[KeyDigit(offset)];
            }
            const auto both = static_cast<uint32_t>(key);
            keys_[cell][dir] = both << ColourShift(1) | both << ColourShift(2);
        }
        packed_[cell] = 0;
        for (int side = 1; side <= 2; ++side) {
            uint32_t packed = 0;
            for (int dir = 0; dir < kDirectionCount; ++dir) {
                packed |= classTable_[LineKey(side, cell, dir)] << (3 * dir);
            }
            packed_[cell] |= packed << ColourShift(side);
        }
    }
    hash_ = 0;
    stoneCount_ = 0;
    historyDepth_ = 0;
    RecomputeBox();
    RecomputeCandidates();
}

// Placing turns the cell from empty into own (digit 1) for `side` and into
// blocked (digit 2) for the other colour, in the keys of the ten cells that
// see it along each line; taking it back reverses both. The classes of those
// keys follow, so that a scan reads each cell's four at once. With
// kKeepCandidates (a Play) so do the candidate rows and the totals: each
// cell along the lines whose classes or candidacy change gives up its old
// part and adds its new one. Undo puts the saved ones back instead, Put and
// Take count them afresh.
template <int kSign, bool kKeepCandidates>
void Board::UpdateLines(int cell, int side) {
    static_assert(kSign > 0 || !kKeepCandidates);
    // Local pointers and totals, since the neighbour counts are bytes, which
    // may alias anything, and would otherwise make every pointer and sum to
    // be read again after each store.
    uint32_t(*const keys)[kDirectionCount] = keys_;
    uint32_t* const packed = packed_;
    uint8_t* const neighbours = neighbours_;
    const uint8_t* const cells = cells_;
    uint32_t* const candidateRows = candidateRows_;
    const uint8_t* const classes = classTable_;
    RunningTotals totals[2] = {totals_[0], totals_[1]};
    int candidates = candidateCount_;
    const int column = cell % kStride;
    const int row = cell / kStride;
    // Own (digit 1) for `side`, blocked (digit 2) for the other colour, in
    // the two halves of a key.
    const uint32_t digits = uint32_t{kKeyOwn} << ColourShift(side) | uint32_t{kKeyBlocked} << ColourShift(Other(side));
    // Unrolled, every step, weight and shift is a constant.
#pragma GCC unroll 4
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        const int step = kDirections[dir];
        const int shift = 3 * dir;
        const uint32_t keep = ~(7u << shift | 7u << (shift + ColourShift(2)));
#pragma GCC unroll 11
        for (int offset = -kLineWindow; offset <= kLineWindow; ++offset) {
            if (offset == 0) continue;
            const int other = cell + offset * step;
            // Seen from `other`, the stone lies at -offset.
            const uint32_t change = digits * static_cast<uint32_t>(kPowersOfThree[KeyDigit(-offset)]);
            const uint32_t key = kSign > 0 ? keys[other][dir] + change : keys[other][dir] - change;
            keys[other][dir] = key;
            const uint32_t lineClasses = uint32_t{classes[key & kColourMask]} << shift |
                                         uint32_t{classes[key >> ColourShift(2)]} << (shift + ColourShift(2));
            const bool near = offset >= -2 && offset <= 2;
            if constexpr (!kKeepCandidates) {
                packed[other] = (packed[other] & keep) | lineClasses;
                if (near) neighbours[other] = static_cast<uint8_t>(neighbours[other] + kSign);
            } else {
                const uint32_t before = packed[other];
                const uint32_t after = (before & keep) | lineClasses;
                packed[other] = after;
                const int neighboursBefore = neighbours[other];
                if (near) neighbours[other] = static_cast<uint8_t>(neighboursBefore + kSign);
                if (cells[other] != kEmptyCell) continue;
                // A stone only adds neighbours: an empty cell this near is a candidate now.
                const bool wasCandidate = neighboursBefore != 0;
                if (near && !wasCandidate) {
                    candidateRows[row + offset * kRowSteps[dir]] |= 1u << (column + offset * kColumnSteps[dir]);
                    ++candidates;
                    Count<1>(totals[0], after & kColourMask, other);
                    Count<1>(totals[1], after >> ColourShift(2), other);
                    continue;
                }
                if (!wasCandidate || before == after) continue;
                if (((before ^ after) & kColourMask) != 0) {
                    Count<-1>(totals[0], before & kColourMask, other);
                    Count<1>(totals[0], after & kColourMask, other);
                }
                if ((before ^ after) >> ColourShift(2) != 0) {
                    Count<-1>(totals[1], before >> ColourShift(2), other);
                    Count<1>(totals[1], after >> ColourShift(2), other);
                }
            }
        }
    }
    if constexpr (kKeepCandidates) {
        totals_[0] = totals[0];
        totals_[1] = totals[1];
        candidateCount_ = candidates;
    }
}

void Board::UpdateStone(int cell, int side, bool placing) {
    hash_ ^= StoneKey(cell, side);
    stoneCount_ += placing ? 1 : -1;
    cells_[cell] = placing ? static_cast<uint8_t>(side) : kEmptyCell;
}

// An empty board keeps an empty box (max -1, min 0): the first stone
// makes one of its own neighbourhood.
void Board::WidenBox(int cell) {
    if (boxMaxX_ < 0) {
        boxMinX_ = size_;
        boxMinY_ = size_;
    }
    const int x = XOf(cell);
    const int y = YOf(cell);
    boxMinX_ = std::min(boxMinX_, std::max(0, x - 2));
    boxMaxX_ = std::max(boxMaxX_, std::min(size_ - 1, x + 2));
    boxMinY_ = std::min(boxMinY_, std::max(0, y - 2));
    boxMaxY_ = std::max(boxMaxY_, std::min(size_ - 1, y + 2));
}

void Board::RecomputeBox() {
    boxMinX_ = size_;
    boxMaxX_ = -1;
    boxMinY_ = size_;
    boxMaxY_ = -1;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const int cell = Index(x, y);
            if (!IsEmpty(cell)) WidenBox(cell);
        }
    }
    if (boxMaxX_ < 0) {
        boxMinX_ = 0;
        boxMinY_ = 0;
    }
}

void Board::RecomputeCandidates() {
    std::fill(std::begin(candidateRows_), std::end(candidateRows_), uint32_t{0});
    totals_[0] = RunningTotals{};
    totals_[1] = RunningTotals{};
    candidateCount_ = 0;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const int cell = Index(x, y);
            if (!IsCandidate(cell)) continue;
            candidateRows_[y + kPad] |= 1u << (x + kPad);
            ++candidateCount_;
            Count<1>(totals_[0], PackedClasses(1, cell), cell);
            Count<1>(totals_[1], PackedClasses(2, cell), cell);
        }
    }
}

Board::Saved& Board::SaveBox() {
    Saved& saved = history_[historyDepth_++];
    saved.minX = static_cast<int8_t>(boxMinX_);
    saved.maxX = static_cast<int8_t>(boxMaxX_);
    saved.minY = static_cast<int8_t>(boxMinY_);
    saved.maxY = static_cast<int8_t>(boxMaxY_);
    return saved;
}

void Board::Play(int cell, int side) {
    const int row = cell / kStride;
    Saved& saved = SaveBox();
    saved.candidatesKept = true;
    saved.candidateCount = candidateCount_;
    saved.totals[0] = totals_[0];
    saved.totals[1] = totals_[1];
    std::copy_n(candidateRows_ + row - 2, kRowsNear, saved.rows);
    UpdateLines<1, true>(cell, side);
    // The cell itself: its own stone changes none of its keys, only that it is no longer a candidate.
    if (neighbours_[cell] != 0) {
        candidateRows_[row] &= ~(1u << (cell % kStride));
        --candidateCount_;
        Count<-1>(totals_[0], PackedClasses(1, cell), cell);
        Count<-1>(totals_[1], PackedClasses(2, cell), cell);
    }
    UpdateStone(cell, side, true);
    WidenBox(cell);
}

void Board::PlayLinesOnly(int cell, int side) {
    SaveBox().candidatesKept = false;
    UpdateLines<1, false>(cell, side);
    UpdateStone(cell, side, true);
    WidenBox(cell);
}

void Board::Undo(int cell) {
    UpdateLines<-1, false>(cell, cells_[cell]);
    UpdateStone(cell, cells_[cell], false);
    const Saved& saved = history_[--historyDepth_];
    boxMinX_ = saved.minX;
    boxMaxX_ = saved.maxX;
    boxMinY_ = saved.minY;
    boxMaxY_ = saved.maxY;
    if (!saved.candidatesKept) return;
    candidateCount_ = saved.candidateCount;
    totals_[0] = saved.totals[0];
    totals_[1] = saved.totals[1];
    std::copy_n(saved.rows, kRowsNear, candidateRows_ + cell / kStride - 2);
}

void Board::Put(int cell, int side) {
    UpdateLines<1, false>(cell, side);
    UpdateStone(cell, side, true);
    historyDepth_ = 0;
    RecomputeBox();
    RecomputeCandidates();
}

void Board::Take(int cell) {
    UpdateLines<-1, false>(cell, cells_[cell]);
    UpdateStone(cell, cells_[cell], false);
    historyDepth_ = 0;
    RecomputeBox();
    RecomputeCandidates();
}

}  // namespace talveno::search
