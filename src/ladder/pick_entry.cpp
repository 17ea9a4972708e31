#include "ladder/pick_entry.h"

#include <cstdio>

#include "game/game.h"
#include "ladder/random.h"
#include "reason/reason_words.h"

namespace talveno {

namespace {

void PlayEntry(Game& game, const ThreatTable& table, int entry) {
    game.computerMove.column = table.playColumn[entry - 1];
    game.computerMove.row = table.playRow[entry - 1];
}

}  // namespace

int PickRandomEntry(const ThreatTable& table) {
    SeedRandom();
    return DrawRandom() % table.count + 1;
}

// The largest number of entries that list one and the same empty cell; a
// cell is never listed twice within one entry, so this equals count exactly
// when some cell is shared by all of them.
const char* ResignPrefix(const ThreatTable& table) {
    int listed[14][14] = {};
    int best = -1;
    for (int entry = 0; entry < table.count; ++entry) {
        for (int i = 0; i < table.emptyCount[entry]; ++i) {
            const int column = table.emptyColumn[entry][i];
            const int row = table.emptyRow[entry][i];
            if (column < 0 || column > 13 || row < 0 || row > 13) continue;
            if (++listed[column][row] > best) best = listed[column][row];
        }
    }
    return best < table.count ? reason::kResignPrefix : "";
}

int PickEntry(Game& game, const ThreatTable& table, PickMode mode) {
    switch (mode) {
        case PickMode::PickLatest:
            PlayEntry(game, table, table.count);
            return table.count;
        case PickMode::PickRandom:
            return PickRandomEntry(table);
        case PickMode::PickWithResignCheck: {
            std::snprintf(game.computerMove.reasonPrefix, sizeof game.computerMove.reasonPrefix, "%s",
                          ResignPrefix(table));
            const int entry = PickRandomEntry(table);
            PlayEntry(game, table, entry);
            return entry;
        }
    }
    return table.count;
}

}  // namespace talveno
