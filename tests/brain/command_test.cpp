// The protocol parser and the line splitter in front of it, as tables of
// input -> what the session is handed.
#include "brain/command.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brain/line_splitter.h"

namespace {

using talveno::brain::BoardField;
using talveno::brain::Command;
using talveno::brain::CommandKind;
using talveno::brain::InfoKey;
using talveno::brain::LineSplitter;
using talveno::brain::ParseCommand;

// One row of the parser's table. A row that leaves out x and y still expects both to be 0, so a
// command without numbers must leave them untouched. A lone size is expected in x: START 15 gives
// x = 15, y = 0.
struct ParseCase {
    const char* name;
    const char* line;
    CommandKind kind;
    int x = 0;
    int y = 0;
    // Such a line keeps the kind BoardStone instead of becoming Invalid, so the kind alone does
    // not show that it is bad; the error text does. The zeros written before this flag in the
    // table only fill the places and are never compared.
    bool malformed = false;  // a stone line that says what is wrong with it
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. It makes a failure show the case's name instead of the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class BrainParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BrainParseTest, GivesKindAndNumbers) {
    const ParseCase& c = GetParam();
    const Command command = ParseCommand(c.line);
    EXPECT_EQ(command.kind, c.kind) << '"' << c.line << '"';
    // Two ways to be refused, one check: the error must have some text, whatever its wording, and
    // the numbers are left out of it.
    if (c.kind == CommandKind::Invalid || c.malformed) {
        EXPECT_STRNE(command.error, "") << "an invalid command says what is wrong";
    } else {
        // Unknown and Empty lines come here too: neither counts as an error, so the text must be
        // empty and both numbers 0.
        EXPECT_STREQ(command.error, "");
        EXPECT_EQ(command.x, c.x);
        EXPECT_EQ(command.y, c.y);
    }
}

// Each name becomes part of a test's name, so it must be unique and made of letters, digits or
// underscores. The numbers are strict: 99999999999 is above the largest 32-bit int, 2147483647,
// and must be refused, not wrapped; -1 is read, while +1 and 0x1 are not. Keywords match in either
// case but only as whole words, so ENDX is Unknown.
INSTANTIATE_TEST_SUITE_P(
    Lines, BrainParseTest,
    ::testing::Values(ParseCase{"Start", "START 15", CommandKind::Start, 15},
                      ParseCase{"StartLowerCaseWithBlanks", " \tstart   20 ", CommandKind::Start, 20},
                      // The parser reads sizes; whether the engine plays them is the session's call.
                      ParseCase{"StartSizeOutOfRangeStillParses", "START 4", CommandKind::Start, 4},
                      ParseCase{"StartWithoutSize", "START", CommandKind::Invalid},
                      ParseCase{"StartWithTwoSizes", "START 15 15", CommandKind::Invalid},
                      ParseCase{"StartWithWord", "START big", CommandKind::Invalid},
                      ParseCase{"StartSizeBeyondInt", "START 99999999999", CommandKind::Invalid},
                      ParseCase{"RectStart", "RECTSTART 15,20", CommandKind::RectStart, 15, 20},
                      ParseCase{"RectStartBlanksAroundComma", "RECTSTART 15 , 15", CommandKind::RectStart, 15, 15},
                      ParseCase{"RectStartOneNumber", "RECTSTART 15", CommandKind::Invalid},
                      ParseCase{"Turn", "TURN 10,11", CommandKind::Turn, 10, 11},
                      ParseCase{"TurnNegativeParsesForTheBoardCheck", "TURN -1,3", CommandKind::Turn, -1, 3},
                      ParseCase{"TurnPlusSign", "TURN +1,3", CommandKind::Invalid},
                      ParseCase{"TurnThreeNumbers", "TURN 1,2,3", CommandKind::Invalid},
                      ParseCase{"TurnSemicolon", "TURN 1;2", CommandKind::Invalid},
                      ParseCase{"TurnMissingY", "TURN 1,", CommandKind::Invalid},
                      ParseCase{"TurnNothing", "TURN", CommandKind::Invalid},
                      ParseCase{"TurnHex", "TURN 0x1,2", CommandKind::Invalid},
                      ParseCase{"Takeback", "TAKEBACK 3,4", CommandKind::Takeback, 3, 4},
                      ParseCase{"Begin", "BEGIN", CommandKind::Begin},
                      ParseCase{"BeginWithArgument", "BEGIN now", CommandKind::Invalid},
                      ParseCase{"Restart", "restart", CommandKind::Restart},
                      ParseCase{"Board", "BOARD", CommandKind::Board}, ParseCase{"Done", "DONE", CommandKind::Done},
                      ParseCase{"End", "\tEND\t", CommandKind::End}, ParseCase{"About", "About", CommandKind::About},
                      ParseCase{"StoneLine", "7,8,1", CommandKind::BoardStone, 7, 8},
                      ParseCase{"StoneLineBlanks", " 7 , 8 , 2 ", CommandKind::BoardStone, 7, 8},
                      ParseCase{"StoneLineNegative", "-1,8,2", CommandKind::BoardStone, -1, 8},
                      ParseCase{"StoneLineFieldZero", "7,8,0", CommandKind::BoardStone, 0, 0, true},
                      ParseCase{"StoneLineFieldFour", "7,8,4", CommandKind::BoardStone, 0, 0, true},
                      ParseCase{"StoneLineTwoNumbers", "7,8", CommandKind::BoardStone, 0, 0, true},
                      ParseCase{"StoneLineFourNumbers", "7,8,1,1", CommandKind::BoardStone, 0, 0, true},
                      ParseCase{"StoneLineLoneMinus", "-", CommandKind::BoardStone, 0, 0, true},
                      ParseCase{"EmptyLine", "", CommandKind::Empty},
                      ParseCase{"BlankLine", " \t ", CommandKind::Empty},
                      ParseCase{"UnknownWord", "HELLO there", CommandKind::Unknown},
                      ParseCase{"KeywordPrefixIsNoKeyword", "ENDX", CommandKind::Unknown},
                      ParseCase{"KeywordInsideWordIsNoKeyword", "XEND", CommandKind::Unknown},
                      ParseCase{"ProtocolExtensionsAreUnknown", "SWAP2BOARD", CommandKind::Unknown},
                      ParseCase{"ControlBytes", "\x01\x02\x7f", CommandKind::Unknown}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The table above compares only the coordinates of a stone line, so its third number is checked
// here. The values 1 to 3 are all there are; the table has 0 and 4 as malformed.
TEST(BrainParseCommandTest, StoneLinesCarryTheirField) {
    EXPECT_EQ(ParseCommand("1,2,1").field, BoardField::Own);
    EXPECT_EQ(ParseCommand("1,2,2").field, BoardField::Opponent);
    EXPECT_EQ(ParseCommand("1,2,3").field, BoardField::WinningLine);
}

TEST(BrainParseCommandTest, UnknownCommandsKeepTheirFirstWord) {
    // Held in a named string because the command's word points into it: the line must outlive the
    // command.
    const std::string line = "  FROBNICATE 1,2";
    const Command command = ParseCommand(line);
    ASSERT_EQ(command.kind, CommandKind::Unknown);
    EXPECT_EQ(command.word, "FROBNICATE");
    // A view into the line itself, not a copy.
    EXPECT_EQ(command.word.data(), line.data() + 2);
}

// One row of the INFO table. Key and value count only where the kind is Info, and the value only
// where the key is one the brain uses.
struct InfoCase {
    const char* name;
    const char* line;
    CommandKind kind;
    InfoKey key = InfoKey::Other;
    int64_t value = 0;
};

void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

class BrainInfoTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(BrainInfoTest, GivesKeyAndValue) {
    const InfoCase& c = GetParam();
    const Command command = ParseCommand(c.line);
    ASSERT_EQ(command.kind, c.kind) << '"' << c.line << '"';
    // A refused INFO promises nothing about its key or value, so neither is looked at.
    if (c.kind != CommandKind::Info) return;
    EXPECT_EQ(command.infoKey, c.key);
    // For a key that is not used, what follows may be a path, a cell or nothing at all, so there
    // is no number to expect.
    if (c.key != InfoKey::Other) {
        EXPECT_EQ(command.infoValue, c.value);
    }
}

// Values are 64 bits wide: 123456789012 does not fit in 32 bits and must arrive whole, while
// 99999999999999999999 is above the 64-bit maximum of 9223372036854775807 and is refused. A
// negative or missing value is refused only for keys that are used.
INSTANTIATE_TEST_SUITE_P(
    Lines, BrainInfoTest,
    ::testing::Values(
        InfoCase{"TimeoutTurn", "INFO timeout_turn 1000", CommandKind::Info, InfoKey::TimeoutTurn, 1000},
        InfoCase{"TimeoutMatchUpperCase", "INFO TIMEOUT_MATCH 0", CommandKind::Info, InfoKey::TimeoutMatch, 0},
        InfoCase{"TimeLeftBeyondInt", "INFO time_left 123456789012", CommandKind::Info, InfoKey::TimeLeft,
                 123456789012},
        InfoCase{"MaxMemory", "INFO max_memory 83886080", CommandKind::Info, InfoKey::MaxMemory, 83886080},
        InfoCase{"Rule", "INFO rule 4", CommandKind::Info, InfoKey::Rule, 4},
        InfoCase{"ThreadNum", "INFO thread_num 8", CommandKind::Info, InfoKey::ThreadNum, 8},
        InfoCase{"ExtraBlanks", "INFO   rule    1  ", CommandKind::Info, InfoKey::Rule, 1},
        InfoCase{"NegativeValue", "INFO rule -1", CommandKind::Invalid},
        InfoCase{"WordValue", "INFO timeout_turn soon", CommandKind::Invalid},
        InfoCase{"MissingValue", "INFO timeout_turn", CommandKind::Invalid},
        InfoCase{"ValueBeyondInt64", "INFO time_left 99999999999999999999", CommandKind::Invalid},
        InfoCase{"NoKey", "INFO", CommandKind::Invalid},
        // Keys this brain does not use are taken whatever follows them.
        InfoCase{"FolderWithBlanks", "INFO folder C:\\my games\\x", CommandKind::Info},
        InfoCase{"GameType", "INFO game_type 1", CommandKind::Info},
        InfoCase{"EvaluateCell", "INFO evaluate 7,7", CommandKind::Info},
        InfoCase{"OtherKeyWithoutValue", "INFO something", CommandKind::Info}),
    [](const ::testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

// What a splitter hands out for input arriving in the given pieces.
struct Line {
    std::string text;
    // True when the line was longer than the splitter's limit and only its beginning was
    // delivered.
    bool cut;
    // Lets whole vectors of lines be compared, the cut flag included.
    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& line, std::ostream* os) { *os << '"' << line.text << '"' << (line.cut ? " (cut)" : ""); }

// Feeds the pieces one by one to a single splitter, so that whatever it remembers between reads is
// tested as well.
std::vector<Line> Split(const std::vector<std::string>& pieces) {
    static LineSplitter splitter;  // about a kilobyte: kept off the test's stack
    // The static object outlives the call, so it is reset here; otherwise the end of one case
    // could run into the next.
    splitter = LineSplitter();
    std::vector<Line> lines;
    // Copies the text, so the result does not depend on how long the splitter's view stays valid.
    const auto onLine = [&](std::string_view line, bool cut) { lines.push_back({std::string(line), cut}); };
    for (const std::string& piece : pieces) splitter.Feed(piece, onLine);
    // Must follow the last piece: it delivers a line that had no ending, such as the B of "A\nB".
    splitter.Finish(onLine);
    return lines;
}

struct SplitCase {
    const char* name;
    // Each string is one Feed, like one read from a pipe; where the text is broken is part of the
    // case.
    std::vector<std::string> pieces;
    std::vector<Line> lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class BrainLineSplitterTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(BrainLineSplitterTest, DeliversTheLines) { EXPECT_EQ(Split(GetParam().pieces), GetParam().lines); }

// A CR at the end of one piece and the LF that opens the next are one ending. The overlong line
// gives its first kMaxLine characters, marked cut; the other 500 are dropped and do not turn up as
// a line, and END after it is intact. A line of exactly kMaxLine is not cut, as its CR LF does not
// count towards the limit.
INSTANTIATE_TEST_SUITE_P(
    Endings, BrainLineSplitterTest,
    ::testing::Values(
        SplitCase{"Lf", {"START 15\nBEGIN\n"}, {{"START 15", false}, {"BEGIN", false}}},
        SplitCase{"CrLf", {"START 15\r\nBEGIN\r\n"}, {{"START 15", false}, {"BEGIN", false}}},
        SplitCase{"LoneCr", {"START 15\rBEGIN\r"}, {{"START 15", false}, {"BEGIN", false}}},
        SplitCase{"CrLfSplitBetweenReads", {"START 15\r", "\nBEGIN\r", "\n"}, {{"START 15", false}, {"BEGIN", false}}},
        SplitCase{"LineSplitBetweenReads", {"STA", "RT 1", "5\n"}, {{"START 15", false}}},
        SplitCase{"BlankLinesDropped", {"\r\n\nA\r\r\n\nB\n\n"}, {{"A", false}, {"B", false}}},
        SplitCase{"LastLineWithoutEnding", {"A\nB"}, {{"A", false}, {"B", false}}}, SplitCase{"NothingAtAll", {""}, {}},
        SplitCase{"LongLineCutThenNextLineWhole",
                  {std::string(LineSplitter::kMaxLine + 500, 'x') + "\nEND\n"},
                  {{std::string(LineSplitter::kMaxLine, 'x'), true}, {"END", false}}},
        SplitCase{"LineOfExactlyTheLimitIsWhole",
                  {std::string(LineSplitter::kMaxLine, 'y') + "\r\n"},
                  {{std::string(LineSplitter::kMaxLine, 'y'), false}}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

}  // namespace
