// Whether a position already holds a winning line, so that nobody is asked
// to move in a finished game.
#pragma once

#include "search/search.h"

namespace talveno::search {

// `stoneAt(x, y)` gives the Stone on a cell of the size x size board.
// Under ExactlyFive only a line of exactly five counts; six or more win nothing.
template <typename StoneAt>
bool HasFive(int size, Rule rule, StoneAt&& stoneAt) {
    static constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    const auto inside = [size](int x, int y) { return x >= 0 && x < size && y >= 0 && y < size; };
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const Stone stone = stoneAt(x, y);
            if (stone == Stone::Empty) continue;
            for (const auto& d : kDirections) {
                // Count each run once, from its first stone.
                if (inside(x - d[0], y - d[1]) && stoneAt(x - d[0], y - d[1]) == stone) continue;
                int run = 1;
                while (inside(x + run * d[0], y + run * d[1]) && stoneAt(x + run * d[0], y + run * d[1]) == stone) {
                    ++run;
                }
                if (rule == Rule::Freestyle ? run >= 5 : run == 5) return true;
            }
        }
    }
    return false;
}

// The same of the engine's own board, under its rule.
inline bool HasFive(const Engine& engine) {
    return HasFive(engine.Size(), engine.GetRule(), [&engine](int x, int y) { return engine.At(x, y); });
}

}  // namespace talveno::search
