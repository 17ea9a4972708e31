// Black-box checks of `talveno-cli choose`: game files written the way the
// program saves them, answered by the built tool.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "storage/game_file.h"
#include "support/cli_runner.h"

namespace {

using talveno::testing::CliRun;
using talveno::testing::TempFolder;

class ChooseCommandTest : public ::testing::Test {
protected:
    // A game file: the numbers and keys, then one "MOVES=" line per move text
    // (17 characters each), all ending in CR LF.
    std::string WriteGame(const char* name, const char* header, std::initializer_list<const char*> moves) {
        std::string bytes = header;
        for (const char* move : moves) bytes += std::string("MOVES=") + move + "\r\n";
        return temp_.Write(name, bytes + "END OF FILE\r\n");
    }

    CliRun Choose(const std::string& arguments) { return talveno::testing::RunCli(temp_, "choose " + arguments); }

    TempFolder temp_;
    const std::string folder_ = temp_.Root();
};

const char* const kPlayerFirstInProgress =
    "5\r\n0\r\n0\r\n0\r\nSTATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"
    "LEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n";

// F6, G7, F7 is an early position: the simple move, which needs the
// neighbour counts recomputed after loading (else it would be A1).
TEST_F(ChooseCommandTest, AnswersAnEarlyPositionWithTheSimpleMove) {
    const std::string path =
        WriteGame("early.qgm",
                  "3\r\n0\r\n0\r\n0\r\nSTATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\n"
                  "FIRSTMOVE=PLAYER\r\nLEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n",
                  {"001.Play (O) F-6 ", "002.Comp (X) G-7 ", "003.Play (O) F-7 "});
    const CliRun json = Choose("--json " + path);
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out,
              "{\"status\":\"InProgress\",\"column\":7,\"row\":6,\"reason\":\"Simple Move !\",\"reasonPrefix\":\"\","
              "\"winLine\":{\"column\":0,\"row\":0,\"direction\":0},\"engine\":\"ladder\"}\n");
    EXPECT_EQ(json.err, "");
    const CliRun text = Choose(path);
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, "G-6  Simple Move !\n");
}

// The player's open three D6..F6 is stopped at C6 or G6; a fixed seed
// repeats the choice.
TEST_F(ChooseCommandTest, BlocksAnOpenThreeReproduciblyWithASeed) {
    const std::string path = WriteGame(
        "three.qgm", kPlayerFirstInProgress,
        {"001.Play (O) D-6 ", "002.Comp (X) A-1 ", "003.Play (O) E-6 ", "004.Comp (X) L-12", "005.Play (O) F-6 "});
    const CliRun first = Choose("--json --seed 5 " + path);
    const CliRun second = Choose(path + " --seed 5 --json");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, second.out);
    const std::string g6 =
        "{\"status\":\"InProgress\",\"column\":7,\"row\":6,\"reason\":\"Avoid mate in 2 moves\",\"reasonPrefix\":\"\","
        "\"winLine\":{\"column\":0,\"row\":0,\"direction\":0},\"engine\":\"ladder\"}\n";
    const std::string c6 =
        "{\"status\":\"InProgress\",\"column\":3,\"row\":6,\"reason\":\"Avoid mate in 2 moves\",\"reasonPrefix\":\"\","
        "\"winLine\":{\"column\":0,\"row\":0,\"direction\":0},\"engine\":\"ladder\"}\n";
    EXPECT_TRUE(first.out == g6 || first.out == c6) << first.out;
}

// Two open threes with no common answer: the whole stored reason carries the
// prefix, and the prefix is reported on its own too.
TEST_F(ChooseCommandTest, ReportsTheResignPrefix) {
    const std::string path = WriteGame(
        "resign.qgm",
        "11\r\n0\r\n0\r\n0\r\nSTATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"
        "LEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n",
        {"001.Play (O) D-3 ", "002.Comp (X) A-11", "003.Play (O) E-3 ", "004.Comp (X) L-11", "005.Play (O) F-3 ",
         "006.Comp (X) F-12", "007.Play (O) D-9 ", "008.Comp (X) L-12", "009.Play (O) E-9 ", "010.Comp (X) A-1 ",
         "011.Play (O) F-9 "});
    const CliRun run = Choose("--json --seed 1 " + path);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"reason\":\"Computer Resigns, Avoid mate in 2 moves\",\"reasonPrefix\":\"Computer "
                           "Resigns, \""),
              std::string::npos)
        << run.out;
}

TEST_F(ChooseCommandTest, ADecidedGameIsReportedAsLoaded) {
    const std::string path = WriteGame(
        "won.qgm",
        "5\r\n2\r\n3\r\n1\r\nSTATUS=PLAYERWIN\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\n"
        "FIRSTMOVE=PLAYER\r\nLEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n",
        {"001.Play (O) D-6 ", "002.Comp (X) A-1 ", "003.Play (O) E-6 ", "004.Comp (X) L-12", "005.Play (O) F-6 "});
    const CliRun json = Choose("--json " + path);
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out,
              "{\"status\":\"PlayerWin\",\"column\":0,\"row\":0,\"reason\":\"\",\"reasonPrefix\":\"\","
              "\"winLine\":{\"column\":2,\"row\":3,\"direction\":1},\"engine\":\"ladder\"}\n");
    EXPECT_EQ(Choose(path).out, "Player Win !\n");
}

// Several fives at once: the computer's before the player's, a row before a
// column or a diagonal, an overline from its first corner. The lines are the
// ones the program has always drawn and saved for these games.
TEST_F(ChooseCommandTest, OfSeveralFivesTheFirstInItsOrderIsTheLine) {
    const char* const kHeaders[] = {
        "17\r\n0\r\n0\r\n0\r\nSTATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"
        "LEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n",
        "23\r\n0\r\n0\r\n0\r\nSTATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"
        "LEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n"};
    // E6 completes the player's column E2..E6 and diagonal I2..E6.
    const std::string crossing = WriteGame(
        "crossing.qgm", kHeaders[0],
        {"001.Play (O) E-2 ", "002.Comp (X) A-12", "003.Play (O) E-3 ", "004.Comp (X) C-12", "005.Play (O) E-4 ",
         "006.Comp (X) E-12", "007.Play (O) E-5 ", "008.Comp (X) G-12", "009.Play (O) I-2 ", "010.Comp (X) L-1 ",
         "011.Play (O) H-3 ", "012.Comp (X) L-3 ", "013.Play (O) G-4 ", "014.Comp (X) L-5 ", "015.Play (O) F-5 ",
         "016.Comp (X) L-7 ", "017.Play (O) E-6 "});
    // The computer's six A10..F10 and diagonal H1..L5, the player's column B1..B5.
    const std::string sixes = WriteGame(
        "sixes.qgm", kHeaders[1],
        {"001.Play (O) B-1 ", "002.Comp (X) A-10", "003.Play (O) B-2 ", "004.Comp (X) B-10", "005.Play (O) B-3 ",
         "006.Comp (X) C-10", "007.Play (O) B-4 ", "008.Comp (X) D-10", "009.Play (O) B-5 ", "010.Comp (X) E-10",
         "011.Play (O) D-12", "012.Comp (X) F-10", "013.Play (O) F-12", "014.Comp (X) H-1 ", "015.Play (O) H-12",
         "016.Comp (X) I-2 ", "017.Play (O) J-12", "018.Comp (X) J-3 ", "019.Play (O) L-12", "020.Comp (X) K-4 ",
         "021.Play (O) D-7 ", "022.Comp (X) L-5 ", "023.Play (O) G-7 "});
    EXPECT_EQ(Choose("--json " + crossing).out,
              "{\"status\":\"PlayerWin\",\"column\":0,\"row\":0,\"reason\":\"\",\"reasonPrefix\":\"\","
              "\"winLine\":{\"column\":5,\"row\":2,\"direction\":1},\"engine\":\"ladder\"}\n");
    EXPECT_EQ(Choose(crossing).out, "Player Win !\n");
    EXPECT_EQ(Choose("--json " + sixes).out,
              "{\"status\":\"ComputerWin\",\"column\":0,\"row\":0,\"reason\":\"\",\"reasonPrefix\":\"\","
              "\"winLine\":{\"column\":1,\"row\":10,\"direction\":0},\"engine\":\"ladder\"}\n");
    EXPECT_EQ(Choose(sixes).out, "Computer Win !\n");
}

TEST_F(ChooseCommandTest, ARejectedFileGivesItsMessageAndExitCodeOne) {
    const std::string tooMany = WriteGame("count.qgm", "145\r\n", {});
    for (const auto& [path, code] : {std::pair{tooMany, -11}, std::pair{folder_ + "/missing.qgm", -1}}) {
        const CliRun run = Choose("--json " + path);
        EXPECT_EQ(run.exitCode, 1) << path;
        EXPECT_EQ(run.out, "") << path;
        EXPECT_EQ(run.err, std::string(talveno::OpenErrorMessage(code)) + "\n") << path;
    }
}

}  // namespace
