// The engine's board: a square of 5..20 cells inside a ring of walls five
// cells wide, so that looking five cells along any line never leaves the
// array. Kept up to date with every stone: the Zobrist hash, each cell's line
// keys for both colours (see line_patterns.h), the line classes they give,
// and how many stones lie within two cells along its four lines (the search
// only looks at such cells).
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

    // What a stone of `side` at the empty `cell` makes along direction `dir`.
    uint8_t LineClassAt(int side, int cell, int dir) const { return classTable_[keys_[side - 1][cell][dir]]; }
    uint16_t LineKey(int side, int cell, int dir) const { return keys_[side - 1][cell][dir]; }
    // The four classes at once: what the scans of the search read at every cell.
    int PackedClasses(int side, int cell) const { return packed_[side - 1][cell]; }

    // The rectangle of rows and columns the search looks at: the stones'
    // bounding box widened by two, cut to the board. Empty when there are no stones.
    int FirstX() const { return boxMinX_; }
    int LastX() const { return boxMaxX_; }
    int FirstY() const { return boxMinY_; }
    int LastY() const { return boxMaxY_; }

    // Stones in search order: Undo takes back the latest Play.
    void Play(int cell, int side);
    void Undo(int cell);

    // Stones in any order, as the engine's users set up positions.
    void Put(int cell, int side);
    void Take(int cell);

private:
    void Update(int cell, int side, bool placing);
    template <int kSign>
    void UpdateLines(int cell, int side);
    void RecomputeBox();
    void WidenBox(int cell);

    int size_ = 0;
    Rule rule_ = Rule::Freestyle;
    const uint8_t* classTable_ = nullptr;
    uint8_t cells_[kCellCount];
    uint16_t keys_[2][kCellCount][kDirectionCount];
    uint16_t packed_[2][kCellCount];  // classTable_ of each key, packed as PackedClasses
    uint8_t neighbours_[kCellCount];
    uint64_t hash_ = 0;
    int stoneCount_ = 0;
    int boxMinX_ = 0, boxMaxX_ = -1, boxMinY_ = 0, boxMaxY_ = -1;
    struct Box {
        int8_t minX, maxX, minY, maxY;
    };
    Box boxHistory_[kMaxStones + 1];
    int boxDepth_ = 0;
};

// The Zobrist key of a stone of `side` (1 or 2) at `cell`.
uint64_t StoneKey(int cell, int side);

}  // namespace talveno::search
