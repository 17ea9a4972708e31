#include "search/board.h"

#include <algorithm>

#include "search/mix.h"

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
            keys_[0][cell][dir] = static_cast<uint16_t>(key);
            keys_[1][cell][dir] = static_cast<uint16_t>(key);
        }
        for (int side = 0; side < 2; ++side) {
            int packed = 0;
            for (int dir = 0; dir < kDirectionCount; ++dir) packed |= classTable_[keys_[side][cell][dir]] << (3 * dir);
            packed_[side][cell] = static_cast<uint16_t>(packed);
        }
    }
    hash_ = 0;
    stoneCount_ = 0;
    boxDepth_ = 0;
    RecomputeBox();
}

// Placing turns the cell from empty into own (digit 1) for `side` and into
// blocked (digit 2) for the other colour, in the keys of the ten cells that
// see it along each line; taking it back reverses both. The classes of those
// keys follow, so that a scan reads each cell's four at once.
void Board::Update(int cell, int side, bool placing) {
    if (placing) {
        UpdateLines<1>(cell, side);
    } else {
        UpdateLines<-1>(cell, side);
    }
    hash_ ^= StoneKey(cell, side);
    stoneCount_ += placing ? 1 : -1;
    cells_[cell] = placing ? static_cast<uint8_t>(side) : kEmptyCell;
}

// Local pointers, since the neighbour counts are bytes, which may alias anything,
// and would otherwise make every pointer to be read again after each store.
template <int kSign>
void Board::UpdateLines(int cell, int side) {
    uint16_t(*const ownKeys)[kDirectionCount] = keys_[side - 1];
    uint16_t(*const oppKeys)[kDirectionCount] = keys_[2 - side];
    uint16_t* const ownPacked = packed_[side - 1];
    uint16_t* const oppPacked = packed_[2 - side];
    uint8_t* const neighbours = neighbours_;
    const uint8_t* const classes = classTable_;
    // Unrolled, every step, weight and shift is a constant.
#pragma GCC unroll 4
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        const int step = kDirections[dir];
        const int shift = 3 * dir;
        const int keep = ~(7 << shift);
#pragma GCC unroll 11
        for (int offset = -kLineWindow; offset <= kLineWindow; ++offset) {
            if (offset == 0) continue;
            const int other = cell + offset * step;
            // Seen from `other`, the stone lies at -offset.
            const int weight = kPowersOfThree[KeyDigit(-offset)];
            const int ownKey = ownKeys[other][dir] + kSign * weight;
            const int oppKey = oppKeys[other][dir] + kSign * 2 * weight;
            ownKeys[other][dir] = static_cast<uint16_t>(ownKey);
            oppKeys[other][dir] = static_cast<uint16_t>(oppKey);
            ownPacked[other] = static_cast<uint16_t>((ownPacked[other] & keep) | classes[ownKey] << shift);
            oppPacked[other] = static_cast<uint16_t>((oppPacked[other] & keep) | classes[oppKey] << shift);
            if (offset >= -2 && offset <= 2) neighbours[other] = static_cast<uint8_t>(neighbours[other] + kSign);
        }
    }
}

void Board::WidenBox(int cell) {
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

void Board::Play(int cell, int side) {
    boxHistory_[boxDepth_++] = Box{static_cast<int8_t>(boxMinX_), static_cast<int8_t>(boxMaxX_),
                                   static_cast<int8_t>(boxMinY_), static_cast<int8_t>(boxMaxY_)};
    Update(cell, side, true);
    if (boxMaxX_ < 0) {
        boxMinX_ = size_;
        boxMinY_ = size_;
    }
    WidenBox(cell);
}

void Board::Undo(int cell) {
    Update(cell, cells_[cell], false);
    const Box& box = boxHistory_[--boxDepth_];
    boxMinX_ = box.minX;
    boxMaxX_ = box.maxX;
    boxMinY_ = box.minY;
    boxMaxY_ = box.maxY;
}

void Board::Put(int cell, int side) {
    Update(cell, side, true);
    boxDepth_ = 0;
    RecomputeBox();
}

void Board::Take(int cell) {
    Update(cell, cells_[cell], false);
    boxDepth_ = 0;
    RecomputeBox();
}

}  // namespace talveno::search
