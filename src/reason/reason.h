// What the computer found about its move, as data. Master gives the kind of
// move, what it makes beside a defence, the length of a proven win and where
// an unproven score leaves a side; the ladder gives the rung of its move
// choice that chose the move, and whether it has given up. The English words
// are in reason/reason_words.h, the window's in its own translation table;
// nothing reads the words back.
#pragma once

#include <cstdint>

namespace talveno::reason {

// Room for a reason's words: at most 63 characters and the NUL, as much as
// the status line shows in one line at the game's width.
inline constexpr int kCapacity = 64;

enum class Kind : uint8_t {
    None,  // no reason (an outcome text, or nothing, stands instead)
    Five,
    WinIn,  // winIn moves to a forced five
    BlockFour,
    StopOpenThree,
    StopThreats,
    DoubleThreat,
    StopDoubleThreat,
    Four,
    OpenThree,
    BestDefence,  // lost whatever is played
    Build,        // no tactical word: the standing says where the side is
    Lost,         // Master's own move when it has proven that it loses
    BoardFull,
    // The ladder's rungs.
    RandomMove,  // the opening move, on one of the central cells
    SimpleMove,  // no rung had a move: the cell with the most neighbours
    AvoidMateIn1,
    MateIn2,
    AvoidMateIn2,
    MateIn3,
    AvoidMateIn3,
    SetMateIn3,
    BreakSetMateIn3,
    SetMateIn2,
    BreakSetMateIn2,
    SetMateIn1,
    BreakSetMateIn1,
};

// A kind of the ladder's, which Master never gives.
constexpr bool IsLadderKind(Kind kind) { return kind >= Kind::RandomMove; }

// The threat the move makes itself, which a defence may make too.
enum class Makes : uint8_t { Nothing, Four, OpenThree, DoubleThreat };

// Whose standing `standing` is: the mover's, as the engine sees it, or the
// player's, as the game says it ("you are ahead").
enum class Whose : uint8_t { Mover, Player };

// Plain data, so that the Game holding one stays a trivial type: Reason{}
// is no reason, Kind::None with every other field zero.
struct Reason {
    Kind kind;
    Makes makes;
    Whose whose;
    // 0 even; 1, 2, 3 slightly ahead, ahead, well ahead; -1, -2, -3 behind.
    int8_t standing;
    int16_t winIn;  // for Kind::WinIn
    // The ladder sees that the player's threat cannot be stopped, and says
    // so before its reason.
    bool resigns;

    bool operator==(const Reason&) const = default;
};

// A defence that may also make a threat of its own.
constexpr bool IsDefence(Kind kind) {
    return kind == Kind::BlockFour || kind == Kind::StopOpenThree || kind == Kind::StopThreats ||
           kind == Kind::StopDoubleThreat;
}

}  // namespace talveno::reason
