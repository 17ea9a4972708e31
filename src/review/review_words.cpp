/*
 * Puts the review's plans into English, in text buffers the caller owns. A move goes through
 * PlanSentence and then SentenceText, a pair of tallies through PlanSummary and then SummaryText,
 * so the choice of form is made before any wording starts. The buffers are taken as references to
 * arrays of fixed size, which lets sizeof give the real capacity and keeps every write inside it.
 * No text is allocated on the way.
 */
#include "review/review_words.h"

#include <cstdio>
#include <initializer_list>

#include "reason/reason_words.h"

namespace talveno::review {

namespace {

// Zero takes the plural, as in "0 moves".
const char* Plural(int count, const char* one, const char* many) { return count == 1 ? one : many; }

}  // namespace

// Column 7, row 8 becomes "G8". The remainder keeps the row to two digits, so the name fits its 8
// bytes whatever row is passed.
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
    // Reached only by a value that is none of the enumerators.
    return "good";
}

void SentenceText(const SentencePlan& plan, char (&text)[192]) {
    char cell[8];
    CellName(plan.column, plan.row, cell);
    char better[8];
    // When no better move was found the column is 0 and this name is meaningless, but MistakeLost,
    // the form for that case, does not print it.
    CellName(plan.betterColumn, plan.betterRow, better);
    char betterWords[reason::kCapacity];
    // The sentences put these words straight after the better cell, with nothing between, so they
    // have to bring their own comma or space.
    reason::BetterMoveText(plan.better, betterWords);
    char who[48];
    std::snprintf(who, sizeof who, "Move %d, %s %s", plan.ply, plan.byPlayer ? "your" : "the computer's", cell);

    switch (plan.form) {
        case SentenceForm::MissedFive:
            std::snprintf(text, sizeof text, "%s missed the five at %s.", who, better);
            return;
        case SentenceForm::MissedWin:
            // The plural is fixed because PlanSentence sends a win in 1 to MissedFive.
            std::snprintf(text, sizeof text, "%s missed a win in %d moves by %s.", who, plan.moves, better);
            return;
        case SentenceForm::MistakeLost:
            // A loss in 1 can arrive here, since this form is chosen before the length is looked
            // at, so the noun has to follow the count.
            std::snprintf(text, sizeof text, "%s: a mistake; now %c wins by force in %d %s.", who, plan.winner,
                          plan.moves, Plural(plan.moves, "move", "moves"));
            return;
        case SentenceForm::MistakeFiveNext:
            std::snprintf(text, sizeof text, "%s: a mistake; now %c makes five with its next move. Better was %s%s.",
                          who, plan.winner, better, betterWords);
            return;
        case SentenceForm::MistakeWinsBy:
            // A loss in 1 has gone to MistakeFiveNext, so the plural is fixed here too.
            std::snprintf(text, sizeof text, "%s: a mistake; now %c wins by force in %d moves. Better was %s%s.", who,
                          plan.winner, plan.moves, better, betterWords);
            return;
        case SentenceForm::Inaccuracy:
            std::snprintf(text, sizeof text, "%s: an inaccuracy. Better was %s%s.", who, better, betterWords);
            return;
        case SentenceForm::Good:
            std::snprintf(text, sizeof text, "%s: a good move.", who);
            return;
        case SentenceForm::Best:
            std::snprintf(text, sizeof text, "%s: the best move.", who);
            return;
    }
}

// The ply counts from 1, so a caller that walks the moves by index passes index + 1.
void DescribeReviewedMove(const ReviewedMove& move, int ply, char (&text)[192]) {
    SentenceText(PlanSentence(move, ply), text);
}

namespace {

// "2 mistakes", "1 inaccuracy", "1 win".
void Count(int count, const char* one, const char* many, char (&words)[32]) {
    std::snprintf(words, sizeof words, "%d %s", count, Plural(count, one, many));
}

void SlipWords(Slip slip, int count, char (&words)[32]) {
    if (slip == Slip::Mistakes) {
        Count(count, "mistake", "mistakes", words);
    } else {
        Count(count, "inaccuracy", "inaccuracies", words);
    }
}

// "made 2 mistakes and 1 inaccuracy, and missed 1 win", "missed 1 win", "made none".
void SideWords(const SidePlan& plan, char (&words)[128]) {
    // All three phrases are built whatever the form, and the switch uses those the form calls for:
    // a side with no slips still gets "0 inaccuracies" in first, which MadeNone leaves out.
    char first[32], second[32], missed[32];
    SlipWords(plan.first, plan.firstCount, first);
    SlipWords(Slip::Inaccuracies, plan.inaccuracies, second);
    Count(plan.missedWins, "win", "wins", missed);
    switch (plan.form) {
        case SideForm::MadeNone:
            std::snprintf(words, sizeof words, "made none");
            return;
        case SideForm::Made:
            std::snprintf(words, sizeof words, "made %s", first);
            return;
        case SideForm::MadeTwo:
            std::snprintf(words, sizeof words, "made %s and %s", first, second);
            return;
        case SideForm::Missed:
            std::snprintf(words, sizeof words, "missed %s", missed);
            return;
        case SideForm::MadeAndMissed:
            std::snprintf(words, sizeof words, "made %s and missed %s", first, missed);
            return;
        case SideForm::MadeTwoAndMissed:
            std::snprintf(words, sizeof words, "made %s and %s, and missed %s", first, second, missed);
            return;
    }
}

}  // namespace

void SummaryText(const SummaryPlan& plan, char (&text)[192]) {
    char playerWords[128];
    char computerWords[128];
    SideWords(plan.player, playerWords);
    SideWords(plan.computer, computerWords);
    size_t length = 0;
    // The casts give all the parts one type; without them the list would mix char* and const
    // char*, and its element type could not be deduced.
    for (const char* part : {"You ", static_cast<const char*>(playerWords), "; the computer ",
                             static_cast<const char*>(computerWords), "."}) {
        // The copy stops one short of the buffer's size, which leaves room for the final '\0' even
        // when two long halves do not fit. A usual result is "You made 2 mistakes; the computer
        // missed 1 win."
        for (; *part != '\0' && length + 1 < sizeof text; ++part) text[length++] = *part;
    }
    text[length] = '\0';
}

void DescribeSummary(const Tally& player, const Tally& computer, char (&text)[192]) {
    SummaryText(PlanSummary(player, computer), text);
}

}  // namespace talveno::review
