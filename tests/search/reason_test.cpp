// The words of Master's reasons: a move that only builds up says where the
// mover stands, never a bare score.
#include "search/reason.h"

#include <gtest/gtest.h>

#include <cstring>

namespace talveno::search {
namespace {

struct StandingCase {
    int score;
    const char* words;
};

class StandingTest : public ::testing::TestWithParam<StandingCase> {};

TEST_P(StandingTest, BuildSaysTheStandingInWords) {
    EXPECT_STREQ(StandingWords(GetParam().score), GetParam().words);
    MoveFacts facts;
    facts.score = GetParam().score;
    char reason[64];
    DescribeMove(facts, reason);
    EXPECT_EQ(std::strncmp(reason, kBuildReason, std::strlen(kBuildReason)), 0) << reason;
    EXPECT_NE(std::strstr(reason, GetParam().words), nullptr) << reason;
    EXPECT_EQ(std::strpbrk(reason, "0123456789+-"), nullptr) << reason;
}

INSTANTIATE_TEST_SUITE_P(Scores, StandingTest,
                         ::testing::Values(StandingCase{0, "even"}, StandingCase{149, "even"},
                                           StandingCase{-149, "even"}, StandingCase{150, "slightly ahead"},
                                           StandingCase{-261, "slightly behind"}, StandingCase{500, "ahead"},
                                           StandingCase{-1499, "behind"}, StandingCase{1500, "well ahead"},
                                           StandingCase{-20000, "well behind"}));

}  // namespace
}  // namespace talveno::search
