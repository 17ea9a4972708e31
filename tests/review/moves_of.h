// The review tests write a game as its cells in the order played.
#pragma once

#include <sstream>
#include <string>

#include "review/game_review.h"

namespace talveno::review {

// "D6 C6 E6": the moves in the order played; the player plays O.
inline GameMoves MovesOf(const std::string& cells, bool playerFirst = true) {
    GameMoves moves;
    moves.playerFirst = playerFirst;
    moves.playerSign = 'O';
    std::istringstream words(cells);
    std::string cell;
    while (words >> cell) {
        moves.column[moves.count] = cell[0] - 'A' + 1;
        moves.row[moves.count] = std::stoi(cell.substr(1));
        ++moves.count;
    }
    return moves;
}

}  // namespace talveno::review
