// Where the board lies in the window's client area, in pixels at zoom 1.
//
//   x or y:  31  63  95 ...  383 415
//            |---|---|- ... -|---|      a grid line every 32 pixels
//            col 1   2        12        cell k spans 32k-1 .. 32k+30
//
// The cell's centre is 32k + 15; labels sit in the strip left of and above
// pixel 31. The window's drawing, its cursor, its hint marker, its
// accessibility rectangles and the player's clicks all use these; play
// knows only cells.
#pragma once

namespace talveno {

inline constexpr int kCellPitch = 32;        // from one grid line to the next
inline constexpr int kBoardFirstPixel = 31;  // the first grid line, left and top
inline constexpr int kBoardLastPixel = 414;  // the last pixel inside the board
inline constexpr int kBoardEndPixel = kBoardLastPixel + 1;
inline constexpr int kBoardExtent = kBoardEndPixel - kBoardFirstPixel;  // 384
inline constexpr int kCellCentreOffset = 15;

// The grid line before column or row k (its left or top edge).
constexpr int CellEdgePixel(int index) { return kCellPitch * index - 1; }

constexpr int CellCentrePixel(int index) { return kCellPitch * index + kCellCentreOffset; }

// The column or row a board pixel falls in.
constexpr int CellOfPixel(int pixel) { return (pixel + 1) / kCellPitch; }

// The cell under a client pixel at zoom 1; column and row 0 off the board.
struct BoardCell {
    int column = 0;
    int row = 0;
};
constexpr BoardCell BoardCellAt(int x, int y) {
    if (x < kBoardFirstPixel || x > kBoardLastPixel || y < kBoardFirstPixel || y > kBoardLastPixel) return {};
    return {CellOfPixel(x), CellOfPixel(y)};
}

static_assert(kBoardExtent == 12 * kCellPitch);
static_assert(CellEdgePixel(1) == kBoardFirstPixel && CellEdgePixel(13) == kBoardLastPixel + 1);

}  // namespace talveno
