/*
 * Checks the stones of a position one at a time, in the order they come, and counts them per side.
 * Clear has to run first: until it sets a size, every cell counts as off the board.
 */
#include "brain/board_draft.h"

#include <cstdio>
#include <cstring>

namespace talveno::brain {

void BoardDraft::Clear(int size) {
    size_ = size;
    std::memset(cells_, 0, sizeof cells_);
    ownStones_ = 0;
    opponentStones_ = 0;
    error_[0] = '\0';
}

void BoardDraft::Add(const Command& stone) {
    if (Error() != nullptr) return;
    if (*stone.error != '\0') {
        std::snprintf(error_, sizeof error_, "%s", stone.error);
        return;
    }
    const int x = stone.x;
    const int y = stone.y;
    // Tested before cells_ is indexed: with a size of 15, 0 to 14 pass and 15 fails.
    if (x < 0 || x >= size_ || y < 0 || y >= size_) return Fail("stone %d,%d is off the board", x, y);
    if (cells_[x][y] != 0) return Fail("two stones on %d,%d", x, y);
    if (stone.field == BoardField::WinningLine) {
        return Fail("stone %d,%d: field 3 (continuous games) is not supported", x, y);
    }
    cells_[x][y] = static_cast<uint8_t>(stone.field);
    ++(stone.field == BoardField::Own ? ownStones_ : opponentStones_);
}

void BoardDraft::Fail(const char* format, int x, int y) { std::snprintf(error_, sizeof error_, format, x, y); }

}  // namespace talveno::brain
