// Master's reasons: what the search found, as data, and the one table of
// their English words. A move that only builds up says where the mover
// stands, never a bare score; a defence that makes a threat keeps the threat.
#include "search/reason.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "reason/reason_words.h"
#include "search/threat.h"
#include "support/reason_words.h"

namespace talveno::search {
namespace {

struct StandingCase {
    int score;
    const char* words;
};

class StandingTest : public ::testing::TestWithParam<StandingCase> {};

// The words are checked twice: straight from the score through StandingOf, then inside the full
// line that ReasonOf and Words make of a move's facts.
TEST_P(StandingTest, BuildSaysTheStandingInWords) {
    EXPECT_STREQ(reason::StandingWords(StandingOf(GetParam().score)), GetParam().words);
    // Nothing but the score is set, so with no threat, win or defence to tell of, ReasonOf has to
    // fall back on Build.
    MoveFacts facts;
    facts.score = GetParam().score;
    const std::string words = reason::Words(ReasonOf(facts));
    // With position 0, rfind can match at the very start only, which makes this a prefix test.
    EXPECT_EQ(words.rfind("Master: build", 0), 0u) << words;
    // This search is loose, since "ahead" also occurs inside "slightly ahead"; the exact
    // comparison at the top is what keeps neighbouring bands apart.
    EXPECT_NE(words.find(GetParam().words), std::string::npos) << words;
    // No digit or sign may appear anywhere in the line, so a hyphen in the words would fail here
    // too.
    EXPECT_EQ(words.find_first_of("0123456789+-"), std::string::npos) << words;
}

// Several scores sit at band edges, on both sides of zero: 149 is still even and 150 slightly
// ahead, -1499 is still behind and 1500 well ahead. No name generator is given, so gtest numbers
// the cases by position, and an insertion shifts the later names.
INSTANTIATE_TEST_SUITE_P(Scores, StandingTest,
                         ::testing::Values(StandingCase{0, "even"}, StandingCase{149, "even"},
                                           StandingCase{-149, "even"}, StandingCase{150, "slightly ahead"},
                                           StandingCase{-261, "slightly behind"}, StandingCase{500, "ahead"},
                                           StandingCase{-1499, "behind"}, StandingCase{1500, "well ahead"},
                                           StandingCase{-20000, "well behind"}));

// Every kind the search finds, strongest first, in the words the game has
// always shown, and with the threat the move makes kept beside a defence.
struct KindCase {
    const char* name;
    MoveFacts facts;
    reason::Kind kind;
    // The threat the move itself makes, kept apart from the kind: a block that also makes a four
    // has kind BlockFour and makes Four.
    reason::Makes makes;
    const char* words;
    const char* hint;    // for cell D11
    const char* better;  // the end of a review's "Better was D11"
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// KindCase; a failure then prints the name and not the raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Lets a case fill in its facts inside the initializer list. The parameter is a plain function
// pointer, so only lambdas without captures convert to it.
MoveFacts Facts(void (*set)(MoveFacts&)) {
    MoveFacts facts;
    set(facts);
    return facts;
}

class ReasonKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ReasonKindTest, KindAndWords) {
    const KindCase& c = GetParam();
    // One Reason feeds all three texts, so they can differ in wording but not in what they are
    // told.
    const reason::Reason said = ReasonOf(c.facts);
    EXPECT_EQ(said.kind, c.kind);
    EXPECT_EQ(said.makes, c.makes);
    EXPECT_EQ(reason::Words(said), c.words);
    char text[reason::kCapacity];
    reason::HintText(said, "D11", text);
    EXPECT_STREQ(text, c.hint);
    reason::BetterMoveText(said, text);
    EXPECT_STREQ(text, c.better);
}

using reason::Kind;
using reason::Makes;

// Where several facts hold, a case pins which one wins: winIn = 7 with blocksFour gives WinIn,
// blocksFour with stopsThree gives BlockFour, and stopsThreats outranks an oppLevel of
// kThreatOpenFour. A lost position gives BestDefence when no other fact is set, but an open three
// is still named. Words leaves out the threat made beside a defence, while the hint puts it first:
// BlockFour with Four reads "four, blocks the four" instead of "block four".
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReasonKindTest,
    ::testing::Values(
        KindCase{"Five", Facts([](MoveFacts& f) { f.five = true, f.ownLevel = kThreatFive; }), Kind::Five,
                 Makes::DoubleThreat, "Master: five", "Hint: D11, five", ", which makes five"},
        KindCase{"WinInOneIsAFive", Facts([](MoveFacts& f) { f.winIn = 1; }), Kind::Five, Makes::Nothing,
                 "Master: five", "Hint: D11, five", ", which makes five"},
        KindCase{"WinIn", Facts([](MoveFacts& f) { f.winIn = 7, f.blocksFour = true; }), Kind::WinIn,
                 Makes::Nothing, "Master: win in 7 moves", "Hint: D11, win in 7 moves", ", which wins in 7 moves"},
        KindCase{"BlockFour", Facts([](MoveFacts& f) { f.blocksFour = true, f.stopsThree = true; }),
                 Kind::BlockFour, Makes::Nothing, "Master: block four", "Hint: D11, block four",
                 ", which blocks the four"},
        KindCase{"BlockFourMakingAFour",
                 Facts([](MoveFacts& f) { f.blocksFour = true, f.ownLevel = kThreatFour; }), Kind::BlockFour,
                 Makes::Four, "Master: block four", "Hint: D11, four, blocks the four", ", which blocks the four"},
        KindCase{"StopOpenThree", Facts([](MoveFacts& f) { f.stopsThree = true, f.oppLevel = kThreatOpenFour; }),
                 Kind::StopOpenThree, Makes::Nothing, "Master: stop open three", "Hint: D11, stop open three",
                 ", which stops the open three"},
        KindCase{"StopOpenThreeMakingAnOpenThree",
                 Facts([](MoveFacts& f) { f.stopsThree = true, f.ownLevel = kThreatOpenThree; }),
                 Kind::StopOpenThree, Makes::OpenThree, "Master: stop open three",
                 "Hint: D11, open three, stops the open three", ", which stops the open three"},
        KindCase{"StopThreats", Facts([](MoveFacts& f) { f.stopsThreats = true; }), Kind::StopThreats,
                 Makes::Nothing, "Master: stop threats", "Hint: D11, stop threats", ", which stops the threats"},
        // The hint that once said only "stop threats" of a move making a four.
        KindCase{"StopThreatsMakingAFour",
                 Facts([](MoveFacts& f) { f.stopsThreats = true, f.ownLevel = kThreatFour; }), Kind::StopThreats,
                 Makes::Four, "Master: stop threats", "Hint: D11, four, stops the threats",
                 ", which stops the threats"},
        KindCase{"DoubleThreat", Facts([](MoveFacts& f) { f.ownLevel = kThreatFourThree; }), Kind::DoubleThreat,
                 Makes::DoubleThreat, "Master: double threat", "Hint: D11, double threat",
                 ", which makes a double threat"},
        KindCase{"StopDoubleThreat", Facts([](MoveFacts& f) { f.oppLevel = kThreatDoubleThree; }),
                 Kind::StopDoubleThreat, Makes::Nothing, "Master: stop double threat",
                 "Hint: D11, stop double threat", ", which stops the double threat"},
        KindCase{"StopDoubleThreatMakingADoubleThreat",
                 Facts([](MoveFacts& f) { f.oppLevel = kThreatOpenFour, f.stopsThreats = true,
                                          f.ownLevel = kThreatDoubleThree; }),
                 Kind::StopThreats, Makes::DoubleThreat, "Master: stop threats",
                 "Hint: D11, double threat, stops the threats", ", which stops the threats"},
        KindCase{"Four", Facts([](MoveFacts& f) { f.ownLevel = kThreatFour; }), Kind::Four, Makes::Four,
                 "Master: four", "Hint: D11, four", ", which makes a four"},
        KindCase{"OpenThree", Facts([](MoveFacts& f) { f.ownLevel = kThreatOpenThree, f.lost = true; }),
                 Kind::OpenThree, Makes::OpenThree, "Master: open three", "Hint: D11, open three",
                 ", which makes an open three"},
        KindCase{"BestDefence", Facts([](MoveFacts& f) { f.lost = true; }), Kind::BestDefence, Makes::Nothing,
                 "Master: best defence", "Hint: D11, best defence", ", the best defence"},
        KindCase{"Build", Facts([](MoveFacts& f) { f.score = 600; }), Kind::Build, Makes::Nothing,
                 "Master: build, ahead", "Hint: D11, build, ahead", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The player's voice, which the game uses, and the words no search writes.
TEST(ReasonWordsTest, PlayersStandingLostAndBoardFull) {
    reason::Reason said{};
    said.kind = Kind::Build;
    said.whose = reason::Whose::Player;
    // The standing is a signed step, not a score: here -2 reads as behind, 0 as even and 3 as well
    // ahead. Even is told without "you are".
    said.standing = -2;
    EXPECT_EQ(reason::Words(said), "Master: build, you are behind");
    said.standing = 0;
    EXPECT_EQ(reason::Words(said), "Master: build, even");
    said.standing = 3;
    char text[reason::kCapacity];
    reason::HintText(said, "L12", text);
    EXPECT_STREQ(text, "Hint: L12, build, you are well ahead");
    // Starts afresh so that the player's voice and the standing set above don't carry over into
    // the kinds below.
    said = reason::Reason{};
    said.kind = Kind::Lost;
    EXPECT_EQ(reason::Words(said), "Master: lost, defending");
    said.kind = Kind::BoardFull;
    EXPECT_EQ(reason::Words(said), "Master: board full");
    EXPECT_EQ(reason::Words(reason::Reason{}), "");
}

// The longest words fit the 63 characters with the widest cell name.
TEST(ReasonWordsTest, LongestHintFits) {
    reason::Reason said{};
    said.kind = Kind::StopDoubleThreat;
    said.makes = Makes::DoubleThreat;
    char text[reason::kCapacity];
    reason::HintText(said, "L12", text);
    EXPECT_STREQ(text, "Hint: L12, double threat, stops the double threat");
    // The field makes is still DoubleThreat here, and the expected text shows that a WinIn hint
    // doesn't mention it.
    said.kind = Kind::WinIn;
    said.winIn = 999;
    reason::HintText(said, "L12", text);
    EXPECT_STREQ(text, "Hint: L12, win in 999 moves");
}

}  // namespace
}  // namespace talveno::search
