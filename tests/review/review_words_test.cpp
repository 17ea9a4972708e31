// The review's plans and their English words: the summary for every mix of
// counts a side can have, and the sentence of every form, each with what
// fills it.
#include "review/review_words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace talveno::review {
namespace {

// Counts and reviewed moves are turned into plans, and plans into English, with both steps
// checked. The tables compare whole sentences, so a changed word, comma or plural fails a case. A
// tally is written as mistakes, missed wins, inaccuracies: {2, 1, 0} reads as 2 mistakes and 1
// missed win. Where a single call goes from move to text, it must give the same words as planning
// and wording separately.
struct SummaryCase {
    Tally player, computer;
    const char* text;
};

// GoogleTest finds this by the type's namespace and prints the sentence for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.text; }

class SummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTest, SaysTheCountsInWords) {
    char text[192];
    DescribeSummary(GetParam().player, GetParam().computer, text);
    EXPECT_STREQ(text, GetParam().text);
}

// An empty tally still gets its words, "made none". Two kinds of slip are joined by "and"; a
// missed win after both takes a comma first.
INSTANTIATE_TEST_SUITE_P(
    Counts, SummaryTest,
    ::testing::Values(
        SummaryCase{{2, 1, 0}, {}, "You made 2 mistakes and missed 1 win; the computer made none."},
        SummaryCase{{}, {}, "You made none; the computer made none."},
        SummaryCase{{1, 0, 1}, {0, 2, 0}, "You made 1 mistake and 1 inaccuracy; the computer missed 2 wins."},
        SummaryCase{{0, 0, 3}, {1, 0, 0}, "You made 3 inaccuracies; the computer made 1 mistake."},
        SummaryCase{
            {2, 1, 2}, {}, "You made 2 mistakes and 2 inaccuracies, and missed 1 win; the computer made none."}));

// The plan holds what the sentence needs and the words come from it alone:
// the same plan reads the same whatever the move it came from.
struct SentenceCase {
    const char* name;
    MoveClass moveClass;
    // -1 means that there is no proven win or loss.
    int winIn, lossIn;  // before and after the move, from the mover's side
    int bestColumn;     // 0: no better move
    SentenceForm form;
    // The count the sentence speaks of: winIn for a missed win, lossIn for a mistake, and 0 for
    // the forms that name no count.
    int moves;
    const char* text;
};

void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

class SentencePlanTest : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(SentencePlanTest, FormAndWords) {
    const SentenceCase& c = GetParam();
    ReviewedMove move;
    move.moveClass = c.moveClass;
    move.byPlayer = true;
    move.sign = 'O';
    // Column 8 and row 6 make H6, the move named in every sentence; a better move in column 7 with
    // row 12 reads as G12.
    move.column = 8;
    move.row = 6;
    move.before.winIn = c.winIn;
    move.after.lossIn = c.lossIn;
    move.bestColumn = c.bestColumn;
    move.bestRow = c.bestColumn == 0 ? 0 : 12;
    // The reason is set in every case, even with no better move, so the cases also show which
    // forms leave it out: both missed wins, MistakeLost, Good and Best.
    move.bestReason.kind = reason::Kind::StopOpenThree;
    const SentencePlan plan = PlanSentence(move, 23);
    EXPECT_EQ(plan.form, c.form);
    EXPECT_EQ(plan.moves, c.moves);
    EXPECT_EQ(plan.ply, 23);
    // The mover is O throughout, so the winner is the other sign, even in the forms whose sentence
    // never names it.
    EXPECT_EQ(plan.winner, 'X');
    EXPECT_EQ(plan.better, move.bestReason);
    char text[192];
    SentenceText(plan, text);
    EXPECT_STREQ(text, c.text);
    char described[192];
    // The shortcut from move to text must match the plan worded above.
    DescribeReviewedMove(move, 23, described);
    EXPECT_STREQ(described, c.text);
}

// The mistake's form depends on two values. With a better move, a loss in 1 becomes
// MistakeFiveNext and a loss in 7 MistakeWinsBy; without one, both are MistakeLost, where 1 must
// read "move" and 7 "moves".
INSTANTIATE_TEST_SUITE_P(
    Forms, SentencePlanTest,
    ::testing::Values(
        SentenceCase{"MissedFive", MoveClass::MissedWin, 1, -1, 7, SentenceForm::MissedFive, 1,
                     "Move 23, your H6 missed the five at G12."},
        SentenceCase{"MissedWin", MoveClass::MissedWin, 3, -1, 7, SentenceForm::MissedWin, 3,
                     "Move 23, your H6 missed a win in 3 moves by G12."},
        SentenceCase{"MistakeLostInOne", MoveClass::Mistake, -1, 1, 0, SentenceForm::MistakeLost, 1,
                     "Move 23, your H6: a mistake; now X wins by force in 1 move."},
        SentenceCase{"MistakeLost", MoveClass::Mistake, -1, 7, 0, SentenceForm::MistakeLost, 7,
                     "Move 23, your H6: a mistake; now X wins by force in 7 moves."},
        SentenceCase{"MistakeFiveNext", MoveClass::Mistake, -1, 1, 7, SentenceForm::MistakeFiveNext, 1,
                     "Move 23, your H6: a mistake; now X makes five with its next move. Better was G12, which stops "
                     "the open three."},
        SentenceCase{"MistakeWinsBy", MoveClass::Mistake, -1, 7, 7, SentenceForm::MistakeWinsBy, 7,
                     "Move 23, your H6: a mistake; now X wins by force in 7 moves. Better was G12, which stops the "
                     "open three."},
        SentenceCase{"Inaccuracy", MoveClass::Inaccuracy, -1, -1, 7, SentenceForm::Inaccuracy, 0,
                     "Move 23, your H6: an inaccuracy. Better was G12, which stops the open three."},
        SentenceCase{"Good", MoveClass::Good, -1, -1, 7, SentenceForm::Good, 0, "Move 23, your H6: a good move."},
        SentenceCase{"Best", MoveClass::Best, -1, -1, 7, SentenceForm::Best, 0, "Move 23, your H6: the best move."}),
    [](const auto& info) { return std::string(info.param.name); });

// Each side's form follows from its counts; the summary plan words alike.
TEST(SummaryPlanTest, SideForms) {
    EXPECT_EQ(PlanSide({0, 0, 0}).form, SideForm::MadeNone);
    EXPECT_EQ(PlanSide({2, 0, 0}).form, SideForm::Made);
    const SidePlan inaccuracies = PlanSide({0, 0, 3});
    // Made covers one kind of slip, whichever it is; the field first tells mistakes from
    // inaccuracies.
    EXPECT_EQ(inaccuracies.form, SideForm::Made);
    EXPECT_EQ(inaccuracies.first, Slip::Inaccuracies);
    EXPECT_EQ(inaccuracies.firstCount, 3);
    EXPECT_EQ(PlanSide({1, 0, 1}).form, SideForm::MadeTwo);
    EXPECT_EQ(PlanSide({0, 1, 0}).form, SideForm::Missed);
    EXPECT_EQ(PlanSide({0, 1, 2}).form, SideForm::MadeAndMissed);
    // With all three kinds present, firstCount holds the mistakes, and the inaccuracies and missed
    // wins have fields of their own.
    const SidePlan all = PlanSide({2, 1, 2});
    EXPECT_EQ(all.form, SideForm::MadeTwoAndMissed);
    EXPECT_EQ(all.firstCount, 2);
    EXPECT_EQ(all.inaccuracies, 2);
    EXPECT_EQ(all.missedWins, 1);
    char text[192];
    // Planning and wording are called separately here, and must give the sentence that
    // DescribeSummary gives for the same counts.
    SummaryText(PlanSummary({2, 1, 0}, {}), text);
    EXPECT_STREQ(text, "You made 2 mistakes and missed 1 win; the computer made none.");
}

// The names are compared exactly, including the space in "missed win".
TEST(ReviewWordsTest, ClassNamesAreThoseOfTheJson) {
    EXPECT_STREQ(ClassName(MoveClass::Best), "best");
    EXPECT_STREQ(ClassName(MoveClass::Good), "good");
    EXPECT_STREQ(ClassName(MoveClass::Inaccuracy), "inaccuracy");
    EXPECT_STREQ(ClassName(MoveClass::Mistake), "mistake");
    EXPECT_STREQ(ClassName(MoveClass::MissedWin), "missed win");
}

}  // namespace
}  // namespace talveno::review
