// The engine's board: a square of 5..20 cells inside a ring of walls five
// cells wide, so that looking five cells along any line never leaves the
// array. Kept up to date with every stone: the Zobrist hash, each cell's line
// keys for both colours (see line_patterns.h), the line classes they give,
// how many stones lie within two cells along its four lines (the search only
// looks at such cells, the candidates), and what the candidates add up to
// for each colour, so that a node learns its threats and its evaluation
// without a pass over the board.
#pragma once

#include <cstdint>

#include "search/line_patterns.h"
#include "search/search.h"

namespace talveno::search {

inline constexpr int kPad = kLineWindow;
inline constexpr int kStride = kMaxBoardSize + 2 * kPad;
inline constexpr int kCellCount = kStride * kStride;
inline constexpr int kMaxStones = kMaxBoardSize * kMaxBoardSize;

// The four lines through a cell: along a row, along a column, down-right, down-left.
inline constexpr int kDirectionCount = 4;
inline constexpr int kDirections[kDirectionCount] = {1, kStride, kStride + 1, kStride - 1};

// Sides are the stone colours 1 and 2; cells also hold 0 (empty) and 3 (wall).
inline constexpr uint8_t kEmptyCell = 0;
inline constexpr uint8_t kWallCell = 3;
constexpr int Other(int side) { return 3 - side; }

// A cell's four line classes for one colour, 3 bits each, direction 0 lowest.
inline constexpr int kPackedClassCount = 1 << (3 * kDirectionCount);

// The sums over the candidate cells of what a stone of one colour would make
// there (threat.h's CellThreat): the worth of each cell in both roles of the
// evaluation, and how many cells make each kind of threat.
struct ThreatTotals {
    int worth[2];     // kMoverRole, kWaitingRole
    int fives;        // cells that complete a five
    int openFours;    // cells that make an open four or two fours
    int fourCells;    // cells that make any four (or better)
    int forks;        // cells that make a double three or a four-three
    int fiveCellSum;  // the five cells' indices added up: the one five cell when there is one
    bool operator==(const ThreatTotals&) const = default;
};

class Board {
public:
    void Reset(int size, Rule rule);

    int Size() const { return size_; }
    Rule GetRule() const { return rule_; }
    int Index(int x, int y) const { return (y + kPad) * kStride + x + kPad; }
    static int XOf(int cell) { return cell % kStride - kPad; }
    static int YOf(int cell) { return cell / kStride - kPad; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_; }

    uint8_t At(int cell) const { return cells_[cell]; }
    bool IsEmpty(int cell) const { return cells_[cell] == kEmptyCell; }
    int StoneCount() const { return stoneCount_; }
    bool IsFull() const { return stoneCount_ == size_ * size_; }
    uint64_t Hash() const { return hash_; }
    int Neighbours(int cell) const { return neighbours_[cell]; }
    // Whether the search looks at the cell: empty, with a stone within two
    // cells along one of its lines.
    bool IsCandidate(int cell) const { return cells_[cell] == kEmptyCell && neighbours_[cell] != 0; }
    // The candidate cells of row y as bits, bit x for column x.
    uint32_t CandidateRow(int y) const { return candidateRows_[y + kPad] >> kPad; }
    int CandidateCount() const { return candidateCount_; }
    // What the candidate cells add up to for stones of `side`.
    ThreatTotals Totals(int side) const;

    // What a stone of `side` at the empty `cell` makes along direction `dir`.
    uint8_t LineClassAt(int side, int cell, int dir) const { return classTable_[LineKey(side, cell, dir)]; }
    uint16_t LineKey(int side, int cell, int dir) const {
        return static_cast<uint16_t>(keys_[cell][dir] >> ColourShift(side));
    }
    // The four classes at once: what the scans of the search read at every cell.
    int PackedClasses(int side, int cell) const { return packed_[cell] >> ColourShift(side) & kColourMask; }

    // The rectangle of rows and columns the search looks at: the stones'
    // bounding box widened by two, cut to the board. Empty when there are no stones.
    int FirstX() const { return boxMinX_; }
    int LastX() const { return boxMaxX_; }
    int FirstY() const { return boxMinY_; }
    int LastY() const { return boxMaxY_; }

    // Stones in search order: Undo takes back the latest Play.
    void Play(int cell, int side);
    void Undo(int cell);
    // A Play that keeps the keys, classes, neighbour counts, hash and box but
    // not the candidates and totals, which stay as they were until it is
    // undone: for the search by fours, which reads only the former and plays
    // two stones a node.
    void PlayLinesOnly(int cell, int side);

    // Stones in any order, as the engine's users set up positions.
    void Put(int cell, int side);
    void Take(int cell);

private:
    // The running sums of ThreatTotals, packed so that a cell's part is two
    // additions: the two worths as 32-bit fields and the four counts as
    // 16-bit fields (a sum never leaves its field, so no carry crosses one).
    struct RunningTotals {
        uint64_t worths = 0;
        uint64_t counts = 0;
        int fiveCellSum = 0;
    };
    // The candidate rows a stone can change: its own and two either side.
    static constexpr int kRowsNear = 5;

    void UpdateStone(int cell, int side, bool placing);
    template <int kSign, bool kKeepCandidates>
    void UpdateLines(int cell, int side);
    void RecomputeBox();
    void RecomputeCandidates();
    void WidenBox(int cell);

    int size_ = 0;
    Rule rule_ = Rule::Freestyle;
    const uint8_t* classTable_ = nullptr;
    uint8_t cells_[kCellCount];
    // Both colours side by side, colour 1 in the low half and colour 2 in the
    // high one: a stone changes both with one addition. No half ever carries
    // into the other, since each stays a key (below 3^10) or packed classes.
    static constexpr int ColourShift(int side) { return 16 * (side - 1); }
    static constexpr uint32_t kColourMask = 0xFFFF;
    uint32_t keys_[kCellCount][kDirectionCount];
    uint32_t packed_[kCellCount];  // classTable_ of each key, packed as PackedClasses
    uint8_t neighbours_[kCellCount];
    uint32_t candidateRows_[kStride];  // by padded row, bit = padded column
    RunningTotals totals_[2];
    int candidateCount_ = 0;
    uint64_t hash_ = 0;
    int stoneCount_ = 0;
    int boxMinX_ = 0, boxMaxX_ = -1, boxMinY_ = 0, boxMaxY_ = -1;
    // What Undo puts back as it was before the Play it takes back.
    struct Saved {
        int8_t minX, maxX, minY, maxY;
        bool candidatesKept;  // false after PlayLinesOnly
        int candidateCount;
        RunningTotals totals[2];
        uint32_t rows[kRowsNear];
    };
    Saved history_[kMaxStones + 1];
    int historyDepth_ = 0;

    // The next stone's entry in the history, holding the box before it.
    Saved& SaveBox();
};

inline ThreatTotals Board::Totals(int side) const {
    const RunningTotals& sums = totals_[side - 1];
    const auto mover = static_cast<int32_t>(static_cast<uint32_t>(sums.worths));
    const auto waiting = static_cast<int32_t>(
        static_cast<uint32_t>((sums.worths - static_cast<uint64_t>(static_cast<int64_t>(mover))) >> 32));
    const auto field = [&sums](int index) { return static_cast<int>(sums.counts >> (16 * index) & 0xFFFF); };
    return ThreatTotals{{mover, waiting}, field(0), field(1), field(2), field(3), sums.fiveCellSum};
}

// The Zobrist key of a stone of `side` (1 or 2) at `cell`.
uint64_t StoneKey(int cell, int side);

}  // namespace talveno::search
