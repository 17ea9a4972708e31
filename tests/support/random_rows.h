// Random positions as rows of text ('x' Black, 'o' White, '.' empty; cell
// (x, y) is rows[y][x]), the form every folder's diagram helper reads, so
// that tests holding one search to another draw their positions alike.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace talveno::testing {

// A square of cells on the board, `first` to `last` in both directions.
struct CellBox {
    int first = 0;
    int last = 0;
};

// A size x size board with `stones` stones dropped on random cells of `box`,
// Black first and the sides in turn. A stone may land on an earlier one's
// cell and take it over, so crowded boxes hold fewer stones than dropped and
// the last word on each cell decides its side. For each stone the column is
// drawn before the row: the same seed gives the same boards everywhere.
inline std::vector<std::string> DropStones(std::mt19937& random, int size, CellBox box, int stones) {
    std::vector<std::string> rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
    const auto span = static_cast<unsigned>(box.last - box.first + 1);
    for (int i = 0; i < stones; ++i) {
        const int x = box.first + static_cast<int>(random() % span);
        const int y = box.first + static_cast<int>(random() % span);
        rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = i % 2 == 0 ? 'x' : 'o';
    }
    return rows;
}

}  // namespace talveno::testing
