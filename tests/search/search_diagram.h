// Positions for the search tests, written as rows of text, first row on top:
//   'x'  a Black stone
//   'o'  a White stone
//   '.'  an empty cell
// The board is square: as many rows as each row has characters (5..20).
// Cell (x, y) is rows[y][x].
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "search/board.h"
#include "search/reference/exhaustive_vcf.h"
#include "search/search.h"

namespace talveno::search::test {

using Rows = std::vector<std::string>;

// Sets up `engine` with a new game holding the diagram's stones. Fails the
// current test on a malformed diagram.
void SetUpEngine(Engine& engine, const Rows& rows, Rule rule = Rule::Freestyle);

// The same for the engine's internal board.
void SetUpBoard(Board& board, const Rows& rows, Rule rule = Rule::Freestyle);

// Does either side already have five in a row? Each stone is lifted and
// asked whether it would make one, under the position's rule.
bool EitherSideHasFive(PlainPosition& position);

// "h8" for (7, 7): a letter for the column from 'a', the row from 1.
std::string CellName(int x, int y);

}  // namespace talveno::search::test
