// Scripted conversations with the built pbrain-talveno, playing the
// manager's part: every command, the three line endings, bad input, END in
// the middle of a search, take-backs and the time limits.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "brain_process.h"

namespace {

using talveno::testing::BrainProcess;
using Cell = std::pair<int, int>;
using Millis = std::chrono::milliseconds;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// "x,y" and nothing else.
std::optional<Cell> ParseMove(const std::string& line) {
    int x = 0;
    int y = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "%d,%d%n", &x, &y, &used) != 2 || used != static_cast<int>(line.size())) {
        return std::nullopt;
    }
    return Cell{x, y};
}

long long MillisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start).count();
}

class Conversation {
public:
    explicit Conversation(std::string lineEnd = "\n") : lineEnd_(std::move(lineEnd)) {}

    void Send(const std::string& line) { EXPECT_TRUE(brain_.Send(line + lineEnd_)) << line; }

    std::string Reply(int timeoutMs = 10000) { return brain_.ReadLine(timeoutMs).value_or("<no answer>"); }

    std::string Ask(const std::string& line) {
        Send(line);
        return Reply();
    }

    // Sends the command and reads the MESSAGE line and the move that must
    // follow; the move must be on the board and on an empty cell.
    Cell AskMove(const std::string& line) {
        Send(line);
        return ReadMove(line);
    }

    Cell ReadMove(const std::string& what) {
        const std::string message = Reply();
        EXPECT_TRUE(StartsWith(message, "MESSAGE ")) << what << ": " << message;
        const std::string reply = Reply();
        const std::optional<Cell> move = ParseMove(reply);
        if (!move) {
            ADD_FAILURE() << what << ": no move but " << reply;
            return {-1, -1};
        }
        EXPECT_TRUE(move->first >= 0 && move->first < size && move->second >= 0 && move->second < size)
            << what << ": " << reply << " is off the " << size << "x" << size << " board";
        EXPECT_TRUE(stones.insert(*move).second) << what << ": " << reply << " is taken";
        return *move;
    }

    // The first empty cell in reading order.
    Cell FreeCell() const {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (!stones.count({x, y})) return {x, y};
            }
        }
        return {-1, -1};
    }

    BrainProcess brain_;
    std::string lineEnd_;
    int size = 15;
    std::set<Cell> stones;  // every stone on the board, either side's
};

std::string CellText(Cell cell) { return std::to_string(cell.first) + "," + std::to_string(cell.second); }

struct LineEnd {
    const char* name;
    const char* bytes;
};

void PrintTo(const LineEnd& e, std::ostream* os) { *os << e.name; }

class BrainEveryCommandTest : public ::testing::TestWithParam<LineEnd> {};

// A whole conversation over one line ending: nothing but the documented
// answers, in order (INFO gets none), and legal moves throughout.
TEST_P(BrainEveryCommandTest, AnswersEachCommand) {
    Conversation talk(GetParam().bytes);
    ASSERT_TRUE(talk.brain_.Running());
    const std::string about = talk.Ask("ABOUT");
    EXPECT_TRUE(StartsWith(about, "name=\"talveno\", version=\"")) << about;
    EXPECT_NE(about.find(", author=\""), std::string::npos) << about;
    EXPECT_NE(about.find(", country=\""), std::string::npos) << about;

    EXPECT_EQ(talk.Ask("START 15"), "OK");
    for (const char* info : {"INFO timeout_turn 300", "INFO timeout_match 600000", "INFO time_left 600000",
                             "INFO max_memory 83886080", "INFO rule 0", "INFO game_type 1", "INFO folder /tmp/x y"}) {
        talk.Send(info);
    }
    talk.AskMove("BEGIN");

    const Cell theirs = talk.FreeCell();
    talk.stones.insert(theirs);
    const Cell mine = talk.AskMove("TURN " + CellText(theirs));
    // Both stones taken back: the opponent's cell can be played again.
    EXPECT_EQ(talk.Ask("TAKEBACK " + CellText(mine)), "OK");
    EXPECT_EQ(talk.Ask("TAKEBACK " + CellText(theirs)), "OK");
    talk.stones.erase(mine);
    talk.AskMove("TURN " + CellText(theirs));

    EXPECT_EQ(talk.Ask("RESTART"), "OK");
    talk.stones = {{7, 7}, {7, 8}, {8, 8}};
    for (const char* line : {"BOARD", "7,7,2", "7,8,1", "8,8,2"}) talk.Send(line);
    talk.AskMove("DONE");

    EXPECT_EQ(talk.Ask("RECTSTART 20,20"), "OK");
    talk.size = 20;
    talk.stones.clear();
    talk.AskMove("BEGIN");
    talk.AskMove("TURN 0,19");

    talk.Send("END");
    EXPECT_EQ(talk.brain_.WaitForExit(2000), std::optional<int>(0));
    EXPECT_EQ(talk.brain_.Unread(), "");
}

INSTANTIATE_TEST_SUITE_P(LineEnds, BrainEveryCommandTest,
                         ::testing::Values(LineEnd{"Lf", "\n"}, LineEnd{"CrLf", "\r\n"}, LineEnd{"Cr", "\r"}),
                         [](const ::testing::TestParamInfo<LineEnd>& info) { return std::string(info.param.name); });

// One line sent and the answers expected, by their start; "<move>" stands
// for a MESSAGE line and a legal move.
struct Step {
    std::string send;
    std::vector<std::string> replies;
};

// Mistakes of every kind, each answered and none fatal: the last steps are
// ordinary moves. An ERROR changes nothing, so a refused TURN can be sent
// again once its cause is gone.
TEST(BrainBadInputTest, GetsAnAnswerAndTheBrainStaysUsable) {
    const std::string longLine(5000, 'x');
    const std::vector<Step> steps = {
        {"TURN 7,7", {"ERROR"}},  // before START
        {"BOARD", {"ERROR"}},
        {"RESTART", {"ERROR"}},
        {"TAKEBACK 1,1", {"ERROR"}},
        {"START 4", {"ERROR"}},
        {"START 21", {"ERROR"}},
        {"RECTSTART 15,16", {"ERROR"}},
        {"START 15", {"OK"}},
        {"INFO timeout_turn 100", {}},
        {"HELLO", {"UNKNOWN"}},
        {"", {}},
        {"   ", {}},
        {"\x01\x02 garbage \xff", {"UNKNOWN"}},
        {longLine, {"ERROR"}},
        {"TURN 15,0", {"ERROR"}},
        {"TURN 0,15", {"ERROR"}},
        {"TURN -1,0", {"ERROR"}},
        {"TURN 7", {"ERROR"}},
        {"TURN 7,7 please", {"ERROR"}},
        {"TAKEBACK 7,7", {"ERROR"}},  // no stone there
        {"DONE", {"ERROR"}},
        {"3,3,1", {"ERROR"}},
        // INFO never has an answer, not even when its value makes no sense.
        {"INFO timeout_turn soon", {}},
        {"INFO time_left -5", {}},
        // Positions that cannot arise with the brain to move.
        {"BOARD", {}},
        {"1,1,1", {}},
        {"2,2,1", {}},
        {"DONE", {"ERROR"}},
        {"BOARD", {}},
        {"1,1,2", {}},
        {"2,2,2", {}},
        {"DONE", {"ERROR"}},
        {"BOARD", {}},
        {"1,1,1", {}},
        {"1,1,2", {}},
        {"DONE", {"ERROR"}},
        {"BOARD", {}},
        {"15,1,2", {}},
        {"DONE", {"ERROR"}},
        {"BOARD", {}},
        {"1,1,3", {}},
        {"DONE", {"ERROR"}},
        {"BOARD", {}},
        {"1,1,7", {}},
        {"DONE", {"ERROR"}},
        {"BOARD", {}},
        {"1,1", {}},
        {"DONE", {"ERROR"}},
        // A finished game: the opponent already has five.
        {"BOARD", {}},
        {"0,0,2", {}},
        {"1,0,2", {}},
        {"2,0,2", {}},
        {"3,0,2", {}},
        {"4,0,2", {}},
        {"0,5,1", {}},
        {"1,5,1", {}},
        {"2,5,1", {}},
        {"3,5,1", {}},
        {"DONE", {"ERROR"}},
        // A BOARD cut short by another command: one answer, the refusal, and
        // the command is not carried out.
        {"BOARD", {}},
        {"1,1,2", {}},
        {"ABOUT", {"ERROR"}},
        {"BOARD", {}},
        {"1,1,2", {}},
        {"TURN 7,7", {"ERROR"}},
        // Rules this brain does not play are refused at the next move.
        {"INFO rule 4", {}},
        {"TURN 7,7", {"ERROR"}},
        {"INFO rule 8", {}},
        {"TURN 7,7", {"ERROR"}},
        {"INFO rule 3", {}},
        {"TURN 7,7", {"<move>"}},  // exactly five in a continuous match is fine
        {"TURN 7,7", {"ERROR"}},   // taken now
        {"BEGIN", {"ERROR"}},      // only an empty board is begun on
        {"INFO rule 0", {}},
        {"ABOUT", {"name=\"talveno\""}},
    };
    Conversation talk;
    ASSERT_TRUE(talk.brain_.Running());
    for (const Step& step : steps) {
        talk.Send(step.send);
        for (const std::string& expected : step.replies) {
            if (expected == "<move>") {
                talk.ReadMove(step.send);
                continue;
            }
            const std::string reply = talk.Reply();
            EXPECT_TRUE(StartsWith(reply, expected)) << "after \"" << step.send.substr(0, 40) << "\": " << reply;
            EXPECT_EQ(reply.find_first_of("\r\n"), std::string::npos);
        }
    }
    // Still playing: the position is 7,7 and the brain's answer.
    talk.stones.insert({7, 7});
    const Cell theirs = talk.FreeCell();
    talk.stones.insert(theirs);
    talk.AskMove("TURN " + CellText(theirs));
    EXPECT_EQ(talk.brain_.Unread(), "") << "no answers beyond the expected ones";
}

// INFO may come between BOARD and DONE: it is taken silently and the
// position goes on; a malformed INFO there is passed over as anywhere else.
TEST(BrainBoardTest, InfoInsideBoardKeepsThePosition) {
    Conversation talk;
    EXPECT_EQ(talk.Ask("START 15"), "OK");
    for (const char* line : {"BOARD", "7,7,2", "INFO timeout_turn 100", "INFO max_memory lots", "8,8,1", "6,6,2"}) {
        talk.Send(line);
    }
    talk.stones = {{7, 7}, {8, 8}, {6, 6}};
    talk.AskMove("DONE");
    EXPECT_EQ(talk.brain_.Unread(), "");
}

// A 5 x 5 board filled without a five; the brain gets the last cell, and a
// TURN that would fill the board after a take-back is refused.
TEST(BrainFullBoardTest, LastCellThenNothingLeft) {
    const char* rows[5] = {"xxoox", "ooxxo", "xxoox", "ooxxo", "xxoo."};
    Conversation talk;
    talk.size = 5;
    EXPECT_EQ(talk.Ask("START 5"), "OK");
    talk.Send("INFO timeout_turn 200");
    talk.Send("BOARD");
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            if (rows[y][x] == '.') continue;
            talk.stones.insert({x, y});
            talk.Send(CellText({x, y}) + (rows[y][x] == 'x' ? ",1" : ",2"));
        }
    }
    EXPECT_EQ(talk.AskMove("DONE"), Cell(4, 4));
    EXPECT_TRUE(StartsWith(talk.Ask("BEGIN"), "ERROR")) << "the board is full";
    EXPECT_EQ(talk.Ask("TAKEBACK 4,4"), "OK");
    EXPECT_TRUE(StartsWith(talk.Ask("TURN 4,4"), "ERROR")) << "no cell would be left for the brain";
}

// END while the brain thinks on a minute's budget: it stops and leaves
// without answering the move.
TEST(BrainEndTest, DuringASearchExitsPromptly) {
    Conversation talk;
    EXPECT_EQ(talk.Ask("START 20"), "OK");
    talk.Send("INFO timeout_turn 60000");
    talk.Send("INFO timeout_match 0");
    for (const char* line : {"BOARD", "9,9,2", "10,10,1", "10,9,2", "9,10,1", "11,8,2", "DONE"}) talk.Send(line);
    usleep(300 * 1000);
    const auto sent = std::chrono::steady_clock::now();
    talk.Send("END");
    const std::optional<int> status = talk.brain_.WaitForExit(2000);
    const long long took = MillisSince(sent);
    EXPECT_EQ(status, std::optional<int>(0));
    EXPECT_LT(took, 1000) << "ms from END to exit";
    EXPECT_EQ(talk.brain_.Unread(), "") << "no move after END";
}

// END behind more waiting lines than the brain keeps: the search still stops
// at once and no move follows; what waited is answered or refused, one line each.
TEST(BrainEndTest, DuringASearchBehindManyWaitingLines) {
    Conversation talk;
    EXPECT_EQ(talk.Ask("START 15"), "OK");
    talk.Send("INFO timeout_turn 60000");
    talk.Send("TURN 7,7");
    usleep(200 * 1000);
    std::string abouts;
    for (int i = 0; i < 300; ++i) abouts += "ABOUT\n";
    EXPECT_TRUE(talk.brain_.Send(abouts));
    usleep(100 * 1000);
    const auto sent = std::chrono::steady_clock::now();
    talk.Send("END");
    const std::optional<int> status = talk.brain_.WaitForExit(3000);
    EXPECT_LT(MillisSince(sent), 1000) << "ms from END to exit";
    EXPECT_EQ(status, std::optional<int>(0));
    int answers = 0;
    for (std::optional<std::string> line; (line = talk.brain_.ReadLine(100));) {
        EXPECT_TRUE(StartsWith(*line, "name=") || StartsWith(*line, "ERROR")) << "no move after END: " << *line;
        ++answers;
    }
    EXPECT_EQ(answers, 300) << "one answer for each ABOUT";
}

// A script piped in with END at its end: every command before END is
// answered, moves included, and then the brain leaves.
TEST(BrainEndTest, PipedScriptWithEndGetsItsMoves) {
    Conversation talk;
    EXPECT_TRUE(talk.brain_.Send("START 15\nINFO timeout_turn 100\nBEGIN\nTURN 8,8\nEND\n"));
    EXPECT_EQ(talk.Reply(), "OK");
    talk.ReadMove("BEGIN");
    talk.stones.insert({8, 8});
    talk.ReadMove("TURN 8,8");
    EXPECT_EQ(talk.brain_.WaitForExit(2000), std::optional<int>(0));
    EXPECT_EQ(talk.brain_.Unread(), "");
}

// Input that simply ends (a script piped in) is answered in full first.
TEST(BrainEndTest, EndOfInputAnswersWhatCameBefore) {
    Conversation talk;
    talk.Send("START 15");
    talk.Send("INFO timeout_turn 100");
    talk.Send("BEGIN");
    talk.brain_.CloseInput();
    EXPECT_EQ(talk.Reply(), "OK");
    talk.ReadMove("BEGIN");
    EXPECT_EQ(talk.brain_.WaitForExit(2000), std::optional<int>(0));
}

struct TimeCase {
    const char* name;
    std::vector<std::string> infos;
    long long limitMs;  // the answer must come within this, measured here
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class BrainTimeLimitTest : public ::testing::TestWithParam<TimeCase> {};

// Measured from the manager's side, pipes and process switches included, on
// a middle-game position that gives the engine plenty to search. Limits are
// long enough that a busy machine's scheduling does not decide the outcome;
// bench/brain_selfplay.py measures short turns over many moves.
TEST_P(BrainTimeLimitTest, AnswersInTime) {
    Conversation talk;
    EXPECT_EQ(talk.Ask("START 15"), "OK");
    for (const std::string& info : GetParam().infos) talk.Send(info);
    talk.Send("BOARD");
    const char* rows[] = {"......", ".xo...", "..xo..", "..ox..", "...ox.", "......"};
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            if (rows[y][x] == '.') continue;
            talk.stones.insert({x + 5, y + 5});
            talk.Send(CellText({x + 5, y + 5}) + (rows[y][x] == 'x' ? ",1" : ",2"));
        }
    }
    const auto sent = std::chrono::steady_clock::now();
    talk.AskMove("DONE");
    EXPECT_LE(MillisSince(sent), GetParam().limitMs);
}

INSTANTIATE_TEST_SUITE_P(Limits, BrainTimeLimitTest,
                         ::testing::Values(TimeCase{"TurnOfOneSecond", {"INFO timeout_turn 1000"}, 1000},
                                           // 30 s a move, but 4 s left in the match: a twentieth of that.
                                           TimeCase{"MatchClockNearlySpent",
                                                    {"INFO timeout_turn 30000", "INFO timeout_match 180000",
                                                     "INFO time_left 4000"},
                                                    400}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

// The highest resident memory of the process, from the kernel's count.
long long PeakResidentBytes(pid_t pid) {
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (status == nullptr) return -1;
    char line[256];
    long long kib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %lld kB", &kib) == 1) break;
    }
    std::fclose(status);
    return kib < 0 ? -1 : kib * 1024;
}

struct MemoryCase {
    const char* name;
    long long maxMemory;
    bool plays;  // false: the limit is below what the brain needs, and it says so
    int threads = 1;  // INFO thread_num
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class BrainMemoryTest : public ::testing::TestWithParam<MemoryCase> {};

// The whole process, not just its table, stays within max_memory through a
// search; a limit it cannot work in is refused at the move, not exceeded.
TEST_P(BrainMemoryTest, StaysWithinMaxMemory) {
    const MemoryCase& c = GetParam();
    Conversation talk;
    EXPECT_EQ(talk.Ask("START 15"), "OK");
    talk.Send("INFO max_memory " + std::to_string(c.maxMemory));
    talk.Send("INFO timeout_turn 500");
    talk.Send("INFO thread_num " + std::to_string(c.threads));
    talk.stones.insert({7, 7});
    if (c.plays) {
        talk.AskMove("TURN 7,7");
        const long long peak = PeakResidentBytes(talk.brain_.Pid());
        EXPECT_GT(peak, 0);
#ifndef __SANITIZE_ADDRESS__
        // Under AddressSanitizer the peak is mostly the sanitizer's own
        // shadow memory and quarantine, which no limit of ours can bound.
        EXPECT_LE(peak, c.maxMemory);
#endif
    } else {
        const std::string reply = talk.Ask("TURN 7,7");
        EXPECT_TRUE(StartsWith(reply, "ERROR")) << reply;
        EXPECT_NE(reply.find("max_memory"), std::string::npos) << reply;
        EXPECT_LE(PeakResidentBytes(talk.brain_.Pid()), 16ll << 20) << "no default table was made";
        // A workable limit afterwards lets it play.
        talk.Send("INFO max_memory 0");
        talk.AskMove("TURN 7,7");
    }
    EXPECT_EQ(talk.brain_.Unread(), "");
}

INSTANTIATE_TEST_SUITE_P(Limits, BrainMemoryTest,
                         ::testing::Values(MemoryCase{"TenMillion", 10000000, true},
                                           MemoryCase{"TwentyMillion", 20000000, true},
                                           // Threads make room for themselves in the table's share.
                                           MemoryCase{"TwentyMillionOnFourThreads", 20000000, true, 4},
                                           // Too little for eight: fewer threads, but it plays.
                                           MemoryCase{"TenMillionOnEightThreads", 10000000, true, 8},
                                           MemoryCase{"TooLittle", 1000000, false}),
                         [](const ::testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.name); });

struct RuleCase {
    const char* name;
    int rule;
    const char* rows[3];  // the top three rows of a 15 x 15 board; x the brain's, o the opponent's
    Cell expected;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class BrainRuleTest : public ::testing::TestWithParam<RuleCase> {};

// Both sides have a four; which answer is right depends on the brain knowing
// its own stones (of either colour) and the rule the manager announced.
TEST_P(BrainRuleTest, WinsOrBlocks) {
    const RuleCase& c = GetParam();
    Conversation talk;
    EXPECT_EQ(talk.Ask("START 15"), "OK");
    talk.Send("INFO timeout_turn 500");
    talk.Send("INFO rule " + std::to_string(c.rule));
    talk.Send("BOARD");
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; c.rows[y][x] != '\0'; ++x) {
            if (c.rows[y][x] == '.') continue;
            talk.stones.insert({x, y});
            talk.Send(CellText({x, y}) + (c.rows[y][x] == 'x' ? ",1" : ",2"));
        }
    }
    EXPECT_EQ(talk.AskMove("DONE"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fours, BrainRuleTest,
    ::testing::Values(
        // The brain opened (as many stones each): it completes its five.
        RuleCase{"FirstPlayerTakesFive", 0, {"xxxx...........", "...............", "oooo..........."}, {4, 0}},
        // The opponent opened (one stone more): the same, from the other colour.
        RuleCase{"SecondPlayerTakesFive", 0, {"xxxx...........", "...............", "oooo........o.."}, {4, 0}},
        // xxxx.x: filling the gap makes six, a win in freestyle only.
        RuleCase{"SixWinsInFreestyle", 0, {"xxxx.x.........", "...............", "oooo........o.."}, {4, 0}},
        RuleCase{
            "SixWinsNothingUnderExactlyFive", 1, {"xxxx.x.........", "...............", "oooo........o.."}, {4, 2}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
