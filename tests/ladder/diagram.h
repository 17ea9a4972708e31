// Positions for the engine tests, written as 12 rows of text:
//   'x'  a computer stone (ComputerStone)
//   'o'  a player stone (PlayerStone)
//   '.'  an empty cell
// The first string is row 1 and its first character column A, so the cell
// (column, row) is diagram[row - 1][column - 1].
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "game/game.h"

namespace talveno::test {

using Diagram = std::array<const char*, 12>;

struct DiagramSettings {
    uint8_t firstMove = 1;
    uint8_t level = 5;
};

// A fresh game holding the diagram's stones as if they had been played:
// moveCount is the number of stones, MoveBounds is their box and the empty
// cells hold their neighbour counts. Fails the current test on a malformed
// diagram.
std::unique_ptr<Game> GameFromDiagram(const Diagram& diagram, DiagramSettings settings = {});

// Replaces the board of an existing game by the diagram (bounds and counts as
// above), keeping everything else: the settings, reasonPrefix, WinLine.
void SetDiagram(Game& game, const Diagram& diagram);

// Whose each random stone is: by the turn of the game, or by a coin.
enum class RandomSides : uint8_t { ByTurn, ByCoin };

// Stones on random empty cells, recorded as moves so that bounds and counts
// follow, until the game holds `stones`.
void AddRandomStones(Game& game, std::mt19937& random, int stones, RandomSides sides);

// "G7" for (7, 7).
std::string CellName(int column, int row);

}  // namespace talveno::test
