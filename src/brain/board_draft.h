// The stones of a BOARD command, gathered line by line up to DONE. Nothing
// reaches the engine until the whole position has been checked, so a bad
// BOARD leaves the game as it was.
#pragma once

#include <cstdint>

#include "brain/command.h"
#include "search/search.h"

namespace talveno::brain {

class BoardDraft {
public:
    // An empty draft for a size x size board.
    void Clear(int size);
    // Adds one stone line; the first bad line is remembered and later lines are ignored.
    void Add(const Command& stone);

    // The first problem found, or nullptr.
    const char* Error() const { return error_[0] != '\0' ? error_ : nullptr; }
    int OwnStones() const { return ownStones_; }
    int OpponentStones() const { return opponentStones_; }
    // Empty, Own or Opponent (as BoardField values, Empty = 0).
    uint8_t At(int x, int y) const { return cells_[x][y]; }

private:
    void Fail(const char* format, int x, int y);

    int size_ = 0;
    uint8_t cells_[search::kMaxBoardSize][search::kMaxBoardSize] = {};
    int ownStones_ = 0;
    int opponentStones_ = 0;
    char error_[80] = {};
};

}  // namespace talveno::brain
