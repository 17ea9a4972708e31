// The practice deck as play sees it: positions kept under a stable key (the
// position's own moves, so that the same position from a second review of a
// game is the same card), each with the player's record and when it is due.
// The window keeps it in a database; the tests keep it in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "review/practice.h"

namespace talveno {

struct PracticeCard {
    std::string key;
    review::PracticePosition position;
    review::PracticeRecord record;
};

class PracticeDeck {
public:
    virtual ~PracticeDeck() = default;
    // Adds the card unless one with its key is there, which stays as it is.
    // False when the deck could not store it.
    virtual bool Add(const PracticeCard& card) = 0;
    // Adds the cards as Add does, all or none: the built-in set or a
    // review's positions are one write.
    virtual bool AddAll(const std::vector<PracticeCard>& cards) = 0;
    virtual bool Find(const std::string& key, PracticeCard& card) = 0;
    // The first `limit` cards in the order they come due: by dueAt, then in
    // the order they were added.
    virtual std::vector<PracticeCard> InDueOrder(int limit) = 0;
    virtual int Count() = 0;
    // Stores the record of the card with this key; false when it could not.
    virtual bool SaveRecord(const std::string& key, const review::PracticeRecord& record) = 0;
};

// The key of a position: its moves' cells in order, "H8 G7 J9"; the
// findWin flag and the signs are part of the card, not of the key.
std::string PracticeKeyOf(const review::GameMoves& moves);
// The cells of a key back into `moves` (count, columns, rows; the signs are
// left as they are). False for anything that is not a key of legal moves.
bool MovesOfPracticeKey(const std::string& key, review::GameMoves& moves);

}  // namespace talveno
