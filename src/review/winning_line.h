// A forced win move by move: the attacker's moves and the defender's
// replies, up to the attacker's five, and what each attacker's move
// threatens, so that the line can be said and shown step by step.
#pragma once

#include <cstdint>

#include "search/search.h"

namespace talveno::review {

// Enough for a win in 20 moves: 20 of the attacker's and 19 replies.
inline constexpr int kMaxLineMoves = 39;

// What an attacker's stone makes, strongest first in the words.
enum class LineThreat : uint8_t {
    Quiet,      // builds up; the defender is free
    Three,      // an open three: one more stone makes an open four
    TwoThrees,  // two open threes at once
    Four,       // a four: the defender must block its one cell
    FourThree,  // a four and an open three at once
    OpenFour,   // two cells to five: no block stops it
    Five,
};

struct LineMove {
    uint8_t column = 0, row = 0;  // 1..12
    LineThreat threat = LineThreat::Quiet;  // for the attacker's moves; Quiet for replies
};

struct WinningLine {
    int count = 0;  // 0: no line; otherwise odd, ending in the attacker's five
    // The moves the game itself went on with, where no search on the way
    // proved the win again: the loser's replies are then its own choices.
    bool played = false;
    LineMove moves[kMaxLineMoves];
};

// What the stone of `side` just placed at x, y (0-based) makes on the
// engine's board.
LineThreat ThreatOfStone(const search::Engine& engine, int x, int y, search::Stone side);

// The line from the engine's position with `attacker` to move: the
// attacker's move found by the search (the first one given when firstColumn
// is not 0), the defender's longest defence, and so on up to the five. False
// (and line.count 0) when a search on the way no longer proves the win
// within `budget`, four or ten times it, or the line would be too long. The
// engine's board is left as it was.
bool BuildWinningLine(search::Engine& engine, search::Stone attacker, int firstColumn, int firstRow,
                      const search::Limits& budget, const std::atomic<bool>* cancel, WinningLine& line);

// "X plays E6: a four; O must block at F7": the attacker's move `index`
// (even) of the line with the reply after it, or "X makes five" for the
// last. The English of the command line; the window words it itself.
void DescribeLineStep(const WinningLine& line, int index, char attackerSign, char (&text)[96]);

}  // namespace talveno::review
