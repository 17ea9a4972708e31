// The summary in words for every mix of counts a side can have.
#include "review/review_words.h"

#include <gtest/gtest.h>

#include <ostream>

namespace talveno::review {
namespace {

struct SummaryCase {
    Tally player, computer;
    const char* text;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.text; }

class SummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTest, SaysTheCountsInWords) {
    char text[192];
    DescribeSummary(GetParam().player, GetParam().computer, text);
    EXPECT_STREQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SummaryTest,
    ::testing::Values(
        SummaryCase{{2, 1, 0}, {}, "You made 2 mistakes and missed 1 win; the computer made none."},
        SummaryCase{{}, {}, "You made none; the computer made none."},
        SummaryCase{{1, 0, 1}, {0, 2, 0}, "You made 1 mistake and 1 inaccuracy; the computer missed 2 wins."},
        SummaryCase{{0, 0, 3}, {1, 0, 0}, "You made 3 inaccuracies; the computer made 1 mistake."},
        SummaryCase{
            {2, 1, 2}, {}, "You made 2 mistakes and 2 inaccuracies, and missed 1 win; the computer made none."}));

TEST(ReviewWordsTest, ClassNamesAreThoseOfTheJson) {
    EXPECT_STREQ(ClassName(MoveClass::Best), "best");
    EXPECT_STREQ(ClassName(MoveClass::Good), "good");
    EXPECT_STREQ(ClassName(MoveClass::Inaccuracy), "inaccuracy");
    EXPECT_STREQ(ClassName(MoveClass::Mistake), "mistake");
    EXPECT_STREQ(ClassName(MoveClass::MissedWin), "missed win");
}

}  // namespace
}  // namespace talveno::review
