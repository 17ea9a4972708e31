// Whether a side has five in a row, and where: the one judge of it for every
// player of the game (the ladder, Master, the review, the protocol program).
// It works on a side's stones as one word per row, so each line direction
// costs a few shifts and ANDs per row, and it visits the lines in a fixed
// order, which fixes the win line the game draws, saves and prints.
#pragma once

#include <bit>
#include <cstdint>

namespace talveno::five {

// The four lines, in the order they are looked at; the values are the ones
// a game's win line keeps. Each five is named by its corner (c, r), the
// top-left cell of its box (of both pictures), and its cells are, i = 0..4:
//
//   Across     (c + i, r)          DownRight   DownLeft
//   Down       (c, r + i)          x . . . .   . . . . x
//   DownRight  (c + i, r + i)      . x . . .   . . . x .
//   DownLeft   (c + 4 - i, r + i)  . . x . .   . . x . .
//                                  . . . x .   . x . . .
//                                  . . . . x   x . . . .
enum Direction : int32_t { Across = 0, Down = 1, DownRight = 2, DownLeft = 3 };

// Six or more in a row: a five too, or no win at all ("exactly five").
enum class Overline : uint8_t { Wins, Nothing };

// Whether an unbroken run of `run` stones wins.
constexpr bool IsWinningRun(int run, Overline overline) { return overline == Overline::Wins ? run >= 5 : run == 5; }

// Bit c of a row word is column c.
inline constexpr int kMostColumns = 32;

struct Five {
    bool found = false;
    int32_t column = 0;  // the corner
    int32_t row = 0;
    Direction direction = Across;
};

namespace detail {

// Bit c of the result is the stone at (c + offset, row); none off the rows.
constexpr uint32_t Shifted(const uint32_t* rows, int rowCount, int row, int offset) {
    if (row < 0 || row >= rowCount) return 0;
    return offset >= 0 ? rows[row] >> offset : rows[row] << -offset;
}

// The first five along one direction, corners row by row and column by
// column. Cell i of the line from corner (c, r) is (c + start + i * dc, r + i * dr).
template <int dc, int dr, int start>
constexpr Five FirstAlong(const uint32_t* rows, int rowCount, Overline overline, Direction direction) {
    for (int r = 0; r + 4 * dr < rowCount; ++r) {
        uint32_t corners = ~0u;
        for (int i = 0; i < 5 && corners != 0; ++i) corners &= Shifted(rows, rowCount, r + i * dr, start + i * dc);
        if (overline == Overline::Nothing && corners != 0) {
            // A stone just before the line or just after it makes six or more.
            corners &= ~Shifted(rows, rowCount, r - dr, start - dc);
            corners &= ~Shifted(rows, rowCount, r + 5 * dr, start + 5 * dc);
        }
        if (corners != 0) return Five{true, std::countr_zero(corners), r, direction};
    }
    return Five{};
}

}  // namespace detail

// The first five of the side whose stones are `rows` (rowCount words, bit c
// of rows[r] the cell (c, r); bits and rows beyond the board hold nothing):
// by direction Across, Down, DownRight, DownLeft, then by the corner's row,
// then by its column. With Overline::Nothing a line of six or more is none.
constexpr Five FirstFive(const uint32_t* rows, int rowCount, Overline overline = Overline::Wins) {
    if (const Five five = detail::FirstAlong<1, 0, 0>(rows, rowCount, overline, Across); five.found) return five;
    if (const Five five = detail::FirstAlong<0, 1, 0>(rows, rowCount, overline, Down); five.found) return five;
    if (const Five five = detail::FirstAlong<1, 1, 0>(rows, rowCount, overline, DownRight); five.found) return five;
    return detail::FirstAlong<-1, 1, 4>(rows, rowCount, overline, DownLeft);
}

}  // namespace talveno::five
