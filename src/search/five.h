// Whether a position already holds a winning line, so that nobody is asked
// to move in a finished game. The judging itself is five/five.h's, the same
// as the Game's; this puts an engine's board, or any board of its sizes, to it.
#pragma once

#include <cstdint>

#include "five/five.h"
#include "search/search.h"

namespace talveno::search {

static_assert(kMaxBoardSize <= five::kMostColumns);

constexpr five::Overline OverlineOf(Rule rule) {
    return rule == Rule::Freestyle ? five::Overline::Wins : five::Overline::Nothing;
}

// `stoneAt(x, y)` gives the Stone on a cell of the size x size board.
// Under ExactlyFive only a line of exactly five counts; six or more win nothing.
template <typename StoneAt>
bool HasFive(int size, Rule rule, StoneAt&& stoneAt) {
    uint32_t black[kMaxBoardSize] = {};
    uint32_t white[kMaxBoardSize] = {};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Stone stone = stoneAt(x, y);
            if (stone == Stone::Black) black[y] |= 1u << x;
            if (stone == Stone::White) white[y] |= 1u << x;
        }
    }
    const five::Overline overline = OverlineOf(rule);
    return five::FirstFive(black, size, overline).found || five::FirstFive(white, size, overline).found;
}

// The same of the engine's own board, under its rule.
inline bool HasFive(const Engine& engine) {
    return HasFive(engine.Size(), engine.GetRule(), [&engine](int x, int y) { return engine.At(x, y); });
}

}  // namespace talveno::search
