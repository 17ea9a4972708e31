// A slow search for a win by continuous fours that shares nothing with the
// engine: plain cells, fives found by counting stones in a row, every empty
// cell tried as a four. The engine's solver is checked against it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search/search.h"

namespace talveno::search::test {

struct PlainPosition {
    int size = 0;
    Rule rule = Rule::Freestyle;
    std::vector<uint8_t> cells;  // row by row: 0 empty, 1 Black, 2 White

    uint8_t At(int x, int y) const { return cells[static_cast<size_t>(y * size + x)]; }
    void Set(int x, int y, uint8_t stone) { cells[static_cast<size_t>(y * size + x)] = stone; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size && y < size; }
};

// Rows as in the search tests' diagrams: 'x' Black, 'o' White, '.' empty.
PlainPosition PlainFromRows(const std::vector<std::string>& rows, Rule rule);

// Would a stone of `side` on the empty (x, y) make a winning five?
bool MakesFive(PlainPosition& position, int x, int y, int side);

// True when `attacker`, to move, wins with at most `maxFours` fours before
// its five, whatever the forced answers.
bool ExhaustiveVcf(PlainPosition& position, int attacker, int maxFours);

// True when the stone of `attacker` at (x, y) is the first move of such a win:
// a five, a four that cannot be blocked, or a four whose one block leaves a
// win with `maxFours` - 1 fours.
bool IsVcfWinningMove(PlainPosition& position, int attacker, int x, int y, int maxFours);

}  // namespace talveno::search::test
