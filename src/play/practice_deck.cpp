/*
 * Turns the move list of a position into the text key of its practice card and back, checking on
 * the way back that the cells could have been played.
 */
#include "play/practice_deck.h"

#include "game/cell_name.h"

namespace talveno {

std::string PracticeKeyOf(const review::GameMoves& moves) {
    std::string key;
    for (int i = 0; i < moves.count; ++i) {
        if (i > 0) key += ' ';
        key += CellName(moves.column[i], moves.row[i]).text;
    }
    return key;
}

bool MovesOfPracticeKey(const std::string& key, review::GameMoves& moves) {
    bool taken[kBoardSize + 1][kBoardSize + 1] = {};
    int count = 0;
    size_t at = 0;
    while (at < key.size()) {
        // From the second move on one space must come first, so the third digit of "H123" fails
        // here, and "H8 " fails on the next line.
        if (count > 0 && key[at++] != ' ') return false;
        if (count >= kMaxMoves || at >= key.size()) return false;
        const int column = key[at++] - 'A' + 1;
        int row = 0;
        int digits = 0;
        while (at < key.size() && key[at] >= '0' && key[at] <= '9' && digits < 2) {
            row = 10 * row + (key[at++] - '0');
            ++digits;
        }
        if (column < 1 || column > kBoardSize || digits == 0 || row < 1 || row > kBoardSize) return false;
        if (taken[column][row]) return false;
        taken[column][row] = true;
        // A key refused later leaves the earlier cells written but the count untouched; an empty
        // key gives count 0 and succeeds.
        moves.column[count] = column;
        moves.row[count] = row;
        ++count;
    }
    moves.count = count;
    return true;
}

}  // namespace talveno
