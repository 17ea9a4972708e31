// The neighbour counts that empty cells hold: the ladder's simple move goes
// to the empty cell with the most stones around it.
#pragma once

namespace talveno {

struct Game;

// Every empty playable cell becomes the number of stones among its eight neighbours.
void UpdateNeighbourCounts(Game& game);

}  // namespace talveno
