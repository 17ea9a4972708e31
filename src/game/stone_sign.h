// Which sign a stone shows: the player's stones an O when the player plays
// O's (YOURSIGN=O), the computer's the other sign.
#pragma once

#include <cstdint>

#include "game/game.h"

namespace talveno {

enum class Sign : uint8_t { Cross, Ring };

// yourSign is GameSettings.yourSign: 1 the player plays O's, 0 X's.
constexpr Sign SignOfStone(int32_t stone, uint8_t yourSign) {
    const bool ring = (stone == PlayerStone) == (yourSign == 1);
    return ring ? Sign::Ring : Sign::Cross;
}

inline Sign SignOfStone(const Game& game, int32_t stone) { return SignOfStone(stone, game.gameSettings.yourSign); }

constexpr char SignLetter(Sign sign) { return sign == Sign::Cross ? 'X' : 'O'; }

}  // namespace talveno
