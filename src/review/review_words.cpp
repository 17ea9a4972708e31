#include "review/review_words.h"

#include <cstdio>
#include <initializer_list>

#include "reason/reason_words.h"

namespace talveno::review {

namespace {

const char* Plural(int count, const char* one, const char* many) { return count == 1 ? one : many; }

}  // namespace

void CellName(int column, int row, char (&name)[8]) {
    std::snprintf(name, sizeof name, "%c%d", static_cast<char>('A' + column - 1), row % 100);
}

const char* ClassName(MoveClass moveClass) {
    switch (moveClass) {
        case MoveClass::MissedWin:
            return "missed win";
        case MoveClass::Mistake:
            return "mistake";
        case MoveClass::Inaccuracy:
            return "inaccuracy";
        case MoveClass::Good:
            return "good";
        case MoveClass::Best:
            return "best";
    }
    return "good";
}

void DescribeReviewedMove(const ReviewedMove& move, int ply, char (&text)[192]) {
    char cell[8];
    CellName(move.column, move.row, cell);
    char better[8];
    CellName(move.bestColumn, move.bestRow, better);
    char betterWords[reason::kCapacity];
    reason::BetterMoveText(move.bestReason, betterWords);
    char who[48];
    std::snprintf(who, sizeof who, "Move %d, %s %s", ply, move.byPlayer ? "your" : "the computer's", cell);
    const char otherSign = move.sign == 'X' ? 'O' : 'X';

    switch (move.moveClass) {
        case MoveClass::MissedWin:
            if (move.before.winIn == 1) {
                std::snprintf(text, sizeof text, "%s missed the five at %s.", who, better);
            } else {
                std::snprintf(text, sizeof text, "%s missed a win in %d moves by %s.", who, move.before.winIn, better);
            }
            return;
        case MoveClass::Mistake:
            if (move.bestColumn == 0) {
                std::snprintf(text, sizeof text, "%s: a mistake; now %c wins by force in %d %s.", who, otherSign,
                              move.after.lossIn, move.after.lossIn == 1 ? "move" : "moves");
            } else if (move.after.lossIn == 1) {
                std::snprintf(text, sizeof text,
                              "%s: a mistake; now %c makes five with its next move. Better was %s%s.", who, otherSign,
                              better, betterWords);
            } else {
                std::snprintf(text, sizeof text, "%s: a mistake; now %c wins by force in %d moves. Better was %s%s.",
                              who, otherSign, move.after.lossIn, better, betterWords);
            }
            return;
        case MoveClass::Inaccuracy:
            std::snprintf(text, sizeof text, "%s: an inaccuracy. Better was %s%s.", who, better, betterWords);
            return;
        case MoveClass::Good:
            std::snprintf(text, sizeof text, "%s: a good move.", who);
            return;
        case MoveClass::Best:
            std::snprintf(text, sizeof text, "%s: the best move.", who);
            return;
    }
}

namespace {

// "made 2 mistakes and 1 inaccuracy, and missed 1 win", "missed 1 win", "made none".
void SideWords(const Tally& tally, char (&words)[128]) {
    char made[64] = {};
    if (tally.mistakes > 0 && tally.inaccuracies > 0) {
        std::snprintf(made, sizeof made, "made %d %s and %d %s", tally.mistakes,
                      Plural(tally.mistakes, "mistake", "mistakes"), tally.inaccuracies,
                      Plural(tally.inaccuracies, "inaccuracy", "inaccuracies"));
    } else if (tally.mistakes > 0) {
        std::snprintf(made, sizeof made, "made %d %s", tally.mistakes, Plural(tally.mistakes, "mistake", "mistakes"));
    } else if (tally.inaccuracies > 0) {
        std::snprintf(made, sizeof made, "made %d %s", tally.inaccuracies,
                      Plural(tally.inaccuracies, "inaccuracy", "inaccuracies"));
    }
    char missed[32] = {};
    if (tally.missedWins > 0) {
        std::snprintf(missed, sizeof missed, "missed %d %s", tally.missedWins, Plural(tally.missedWins, "win", "wins"));
    }
    if (made[0] != '\0' && missed[0] != '\0') {
        const bool two = tally.mistakes > 0 && tally.inaccuracies > 0;
        std::snprintf(words, sizeof words, "%s%s and %s", made, two ? "," : "", missed);
    } else if (made[0] != '\0' || missed[0] != '\0') {
        std::snprintf(words, sizeof words, "%s%s", made, missed);
    } else {
        std::snprintf(words, sizeof words, "made none");
    }
}

}  // namespace

void DescribeSummary(const Tally& player, const Tally& computer, char (&text)[192]) {
    char playerWords[128];
    char computerWords[128];
    SideWords(player, playerWords);
    SideWords(computer, computerWords);
    size_t length = 0;
    for (const char* part : {"You ", static_cast<const char*>(playerWords), "; the computer ",
                             static_cast<const char*>(computerWords), "."}) {
        for (; *part != '\0' && length + 1 < sizeof text; ++part) text[length++] = *part;
    }
    text[length] = '\0';
}

}  // namespace talveno::review
