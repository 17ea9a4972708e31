/*
 * Turns text diagrams into positions on an engine or a bare board, and answers small questions
 * about cells and fives. Both setup functions size the board by the number of rows, then walk the
 * diagram through one shared template that checks it on the way. Stones ahead of a bad row or mark
 * are therefore already placed when the walk stops.
 */
#include "search_diagram.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace talveno::search::test {

namespace {

// Calls `place(x, y, stone)` for every stone; false if the diagram is malformed.
template <typename Place>
bool ForEachStone(const Rows& rows, Place place) {
    const int size = static_cast<int>(rows.size());
    for (int y = 0; y < size; ++y) {
        // Checked before the row is read, so that the indexing by x below stays in range.
        if (static_cast<int>(rows[y].size()) != size) {
            ADD_FAILURE() << "row " << y << " has " << rows[y].size() << " cells, expected " << size;
            return false;
        }
        for (int x = 0; x < size; ++x) {
            const char mark = rows[y][x];
            if (mark == '.') continue;
            if (mark != 'x' && mark != 'o') {
                ADD_FAILURE() << "unknown mark '" << mark << "' at " << CellName(x, y);
                return false;
            }
            place(x, y, mark == 'x' ? Stone::Black : Stone::White);
        }
    }
    return true;
}

}  // namespace

void SetUpEngine(Engine& engine, const Rows& rows, Rule rule) {
    ASSERT_TRUE(engine.NewGame(static_cast<int>(rows.size()), rule)) << "board size " << rows.size();
    // The inner ASSERT_TRUE returns from the lambda alone: a refused stone fails the test, but the
    // walk goes on.
    ForEachStone(rows, [&](int x, int y, Stone stone) { ASSERT_TRUE(engine.Place(x, y, stone)); });
}

void SetUpBoard(Board& board, const Rows& rows, Rule rule) {
    board.Reset(static_cast<int>(rows.size()), rule);
    ForEachStone(rows, [&](int x, int y, Stone stone) { board.Put(board.Index(x, y), static_cast<int>(stone)); });
}

bool EitherSideHasFive(PlainPosition& position) {
    for (int y = 0; y < position.size; ++y) {
        for (int x = 0; x < position.size; ++x) {
            const uint8_t stone = position.At(x, y);
            if (stone == 0) continue;
            position.Set(x, y, 0);
            const bool five = MakesFive(position, x, y, stone);
            // Put back before the result is acted on, so the position is unchanged on both ways
            // out.
            position.Set(x, y, stone);
            if (five) return true;
        }
    }
    return false;
}

std::string CellName(int x, int y) {
    char name[16];
    std::snprintf(name, sizeof name, "%c%d", static_cast<char>('a' + x), y + 1);
    return name;
}

}  // namespace talveno::search::test
