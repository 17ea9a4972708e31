// Black-box tests: they run the built talveno-cli the way a user would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/cli_runner.h"

namespace {

using talveno::testing::CliRun;
using talveno::testing::ReadBytes;
using talveno::testing::RunShell;
using talveno::testing::TempFolder;

// Runs the built command-line tool on small files in a temporary folder and checks exit codes,
// output text and the files left behind. A test writes its input through the fixture, passes a
// shell-style argument string to the tool and compares what comes back. Exit code 0 stands for
// success, 1 for a rejected file or failed output and 2 for a usage error. This three-move game is
// both the accepted input and the exact bytes expected from a rewrite, so its CR LF ends and the
// space padding each move must stay.
const char kGame[] =
    "3\r\n0\r\n0\r\n0\r\n"
    "STATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"
    "LEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n"
    "MOVES=001.Play (O) F-6 \r\nMOVES=002.Comp (X) G-7 \r\nMOVES=003.Play (O) F-7 \r\n"
    "END OF FILE\r\n";

// GoogleTest builds a new fixture for each test, so files written by one test are not seen by
// another.
class CliTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) { return temp.Write(name, bytes); }
    CliRun RunCli(const std::string& arguments) { return talveno::testing::RunCli(temp, arguments); }
    TempFolder temp;
    // Must stay declared after temp: members are initialised in declaration order, and this one
    // reads the folder's root.
    const std::string folder = temp.Root();
};

TEST_F(CliTest, CatalogueHasOneLineOf13FieldsPerRecord) {
    const CliRun run = RunCli("catalogue");
    ASSERT_EQ(run.exitCode, 0);
    std::istringstream lines(run.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::size_t tabs = 0;
        // Adds 1 for each tab; 12 separators make 13 fields.
        for (char c : line) tabs += c == '\t';
        ASSERT_EQ(tabs, 12u) << line;
        // The first field is the record's number counted from 0, so 6184 lines must run from 0 to
        // 6183 without a gap or a swap.
        ASSERT_EQ(line.substr(0, line.find('\t')), std::to_string(count));
    }
    EXPECT_EQ(count, 6184);
}

TEST_F(CliTest, CheckPrintsCodeAndMessage) {
    struct Case {
        std::string bytes;
        std::string line;
        int exitCode;
    };
    const std::string game = kGame;
    // Each case breaks one thing in a good game. Replacements keep four characters, so the move
    // line's length stays the same and only the cell is wrong: "F-07" is no valid cell, and a
    // second "F-6 " repeats move 1. The last case passes its length of 10, since otherwise the
    // text would end at its leading zero byte.
    const Case cases[] = {
        {game, "0\tLoaded\n", 0},
        {"", "-11\tNumber of Moves Error\n", 1},
        {"3\r\n0\r\n0\r\n9\r\n", "-12\tVictory Direction Error\n", 1},
        {game.substr(0, game.find("SOUNDS")) + "SOUNDS=MAYBE\r\n", "-8\tSounds Error\n", 1},
        {std::string(game).replace(game.find("F-6 "), 4, "F-07"), "-9\tPlay List Error\n", 1},
        {std::string(game).replace(game.find("F-7 "), 4, "F-6 "), "-10\tDuplicated Moves Error\n", 1},
        {std::string("\0\xff\x01garbage", 10), "-11\tNumber of Moves Error\n", 1},
    };
    for (const Case& c : cases) {
        const std::string path = Write("game.qgm", c.bytes);
        const CliRun run = RunCli("check '" + path + "'");
        EXPECT_EQ(run.out, c.line);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.line;
    }
    // A folder in place of a file gives the same open error as a missing file.
    for (const std::string& path : {folder + "/missing.qgm", folder}) {
        const CliRun run = RunCli("check '" + path + "'");
        EXPECT_EQ(run.out, "-1\tOpen Error!\n");
        EXPECT_EQ(run.exitCode, 1);
    }
}

TEST_F(CliTest, RewriteWritesTheCanonicalFile) {
    // LF line ends, trailing text after keys and lines after the moves all
    // disappear: the output is what the game itself would save.
    const std::string loose =
        "3\n0\n0\n0\n"
        "STATUS=GAMEINPROGRESS\nGAMEMODE=FIRSTTOWIN\nYOURSIGN=O\nFIRSTMOVE=PLAYER\n"
        "LEVEL=6\nTHINKING=YES\nSOUNDS=YES, loud\n"
        "MOVES=001.Play (O) F-6 \nMOVES=002.Comp (X) G-7 \nMOVES=003.Play (O) F-7 \n"
        "MOVES=004.Comp (X) A-1 \nanything";
    // The leading 3 sets how many moves are read, so the fourth MOVES line counts as trailing
    // text, and the absent END OF FILE does not matter.
    const std::string in = Write("in.qgm", loose);
    const std::string out = folder + "/out.qgm";
    const CliRun run = RunCli("rewrite '" + in + "' '" + out + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadBytes(out), kGame);
}

TEST_F(CliTest, RewriteFailuresSayWhyAndWriteNothing) {
    const std::string good = Write("good.qgm", kGame);
    // One more move than the 144 cells of the 12 by 12 board.
    const std::string bad = Write("bad.qgm", "145\r\n");

    CliRun run = RunCli("rewrite '" + bad + "' '" + folder + "/out.qgm'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Number of Moves Error"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder + "/out.qgm"));

    // The target is an existing folder, so the input loads and only the write can fail.
    run = RunCli("rewrite '" + good + "' '" + folder + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos);

    // Here the target path runs through a regular file as if it were a folder; the input must
    // survive the failed save.
    run = RunCli("rewrite '" + good + "' '" + good + "/out.qgm'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(ReadBytes(good), kGame);
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
    for (const char* arguments : {"", "check", "check a b", "rewrite a", "rewrite a b c", "frobnicate", "--nonsense"}) {
        EXPECT_EQ(RunCli(arguments).exitCode, 2) << arguments;
    }
    for (const char* arguments : {"--help", "check --help", "rewrite --help", "catalogue --help"}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        EXPECT_NE(run.out.find("Usage"), std::string::npos) << arguments;
    }
}

// A path in single quotes for the shell.
std::string Quoted(const std::string& path) {
    // The path must not contain a single quote, which would end the quoting early.
    std::string text = "'";
    text += path;
    text += '\'';
    return text;
}

// Numbers on the command line are plain decimal digits: CLI11 alone would
// read an empty text as 0 and "010" as octal.
TEST_F(CliTest, MalformedNumbersAreUsageErrors) {
    const std::string game = Quoted(Write("game.qgm", kGame));
    // The inner quotes are for the shell, so that an empty text or one with a space arrives as a
    // single argument. The last value is 2^32, one past the largest accepted seed.
    for (const char* seed : {"''", "' 5'", "'5 '", "+5", "-1", "0x10", "0b1", "1e3", "5abc", "4294967296"}) {
        const CliRun run = RunCli(std::string("choose --seed ").append(seed).append(" ").append(game));
        EXPECT_EQ(run.exitCode, 2) << seed;
        EXPECT_NE(run.err.find("--seed"), std::string::npos) << seed << ": " << run.err;
        EXPECT_EQ(run.out, "") << seed;
    }
    for (const char* seed : {"0", "010", "4294967295"}) {
        EXPECT_EQ(RunCli(std::string("choose --seed ").append(seed).append(" ").append(game)).exitCode, 0) << seed;
    }
}

// Output lost to a full device is a failure, for the usage text too.
TEST_F(CliTest, OutputThatCannotBeWrittenExitsWithOne) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const std::string game = Quoted(Write("game.qgm", kGame));
    // These commands succeed when their output can be written, so exit code 1 comes from the lost
    // output alone.
    for (const std::string& arguments : {std::string("--help"), std::string("choose --help"), "check " + game,
                                         "choose " + game, std::string("catalogue")}) {
        const CliRun run = RunCli(arguments + " >/dev/full");
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_NE(run.err.find("error writing standard output"), std::string::npos) << arguments << ": " << run.err;
    }
}

// Beyond the file size limit the write fails (EFBIG) instead of the signal
// killing the program half way: a message, exit 1, the old file intact and
// no temporary file. The message goes through the pipe, since the limit
// applies to any file the program writes.
TEST_F(CliTest, ASaveBeyondTheFileSizeLimitFailsCleanly) {
    const std::string in = Write("in.qgm", kGame);
    const std::string out = Write("out.qgm", "the old game");
    // The limit is set in the same shell that starts the tool, which inherits it.
    const CliRun run =
        RunShell("ulimit -f 0; " + Quoted(TALVENO_CLI_PATH) + " rewrite " + Quoted(in) + " " + Quoted(out) + " 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("cannot write: File too large"), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(out), "the old game");
    // Comparing the whole listing catches a leftover file under any name.
    EXPECT_EQ(temp.Names(), (std::vector<std::string>{"in.qgm", "out.qgm"}));
}

}  // namespace
