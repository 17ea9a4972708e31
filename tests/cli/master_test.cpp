// Black-box checks of Master in talveno-cli: `choose --master` and `hint`.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "storage/game_file.h"
#include "support/cli_runner.h"

namespace {

using nlohmann::json;
using talveno::testing::CliRun;
using talveno::testing::TempFolder;

// Move n is the computer's when (n + firstMove) is odd; the player plays O.
std::string MoveLine(int number, bool playerFirst, const char* cell) {
    const bool computer = (number + (playerFirst ? 1 : 0)) % 2 == 1;
    char line[32];
    std::snprintf(line, sizeof line, "%03d.%s (%c) %c-%-2s", number, computer ? "Comp" : "Play", computer ? 'X' : 'O',
                  cell[0], cell + 1);
    return line;
}

class MasterCliTest : public ::testing::Test {
protected:
    // A game file with the moves in the order played, e.g. {"D6", "C6", ...}.
    std::string WriteGame(const char* name, bool playerFirst, const char* status,
                          const std::vector<std::string>& cells) {
        std::string bytes =
            std::to_string(cells.size()) + "\r\n0\r\n0\r\n0\r\nSTATUS=" + status +
            "\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=" + (playerFirst ? "PLAYER" : "COMPUTER") +
            "\r\nLEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n";
        int number = 0;
        for (const std::string& cell : cells) {
            bytes += "MOVES=" + MoveLine(++number, playerFirst, cell.c_str()) + "\r\n";
        }
        return temp_.Write(name, bytes + "END OF FILE\r\n");
    }

    CliRun Run(const std::string& arguments) { return talveno::testing::RunCli(temp_, arguments); }

    static json Parse(const CliRun& run) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return json::parse(run.out, nullptr, false);
    }

    // The player's four D6..G6, closed by the computer at C6: only H6 is left.
    std::string PlayerFour() {
        return WriteGame("four.qgm", true, "GAMEINPROGRESS", {"D6", "C6", "E6", "A1", "F6", "L12", "G6"});
    }

    TempFolder temp_;
};

TEST_F(MasterCliTest, ChooseMasterBlocksTheFour) {
    const std::string path = PlayerFour();
    const CliRun text = Run("choose --master --nodes 5000 " + path);
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, "H-6  Master: block four\n");

    const json out = Parse(Run("choose --master --json --nodes 5000 " + path));
    EXPECT_EQ(out["status"], "InProgress");
    EXPECT_EQ(out["column"], 8);
    EXPECT_EQ(out["row"], 6);
    EXPECT_EQ(out["reason"], "Master: block four");
    EXPECT_EQ(out["reasonPrefix"], "");
    EXPECT_EQ(out["engine"], "master");
    EXPECT_TRUE(out["depth"].is_number_integer());
    EXPECT_TRUE(out["nodes"].is_number_integer());
    EXPECT_LE(out["nodes"].get<long>(), 5000);
    EXPECT_TRUE(out["score"].is_number_integer());
    EXPECT_TRUE(out["winIn"].is_null() || out["winIn"].is_number_integer()) << out["winIn"];
}

TEST_F(MasterCliTest, ANodeBudgetGivesTheSameAnswerEveryTime) {
    const std::string path =
        WriteGame("middle.qgm", true, "GAMEINPROGRESS", {"F6", "G7", "G6", "E6", "H6", "I6", "F7", "F5", "E8"});
    const CliRun first = Run("choose --master --json --nodes 20000 " + path);
    const CliRun second = Run("choose --json --nodes 20000 --master " + path);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(Parse(first)["engine"], "master");
}

TEST_F(MasterCliTest, AForcedWinSaysHowLong) {
    // The computer's closed threes C3..E3 and F5..F7 cross at F3: two fours at once.
    const std::string path = WriteGame("win.qgm", false, "GAMEINPROGRESS",
                                       {"C3", "B3", "D3", "F8", "E3", "A12", "F5", "L12", "F6", "L1", "F7", "A10"});
    const json out = Parse(Run("choose --master --json --nodes 20000 " + path));
    EXPECT_EQ(out["column"], 6);
    EXPECT_EQ(out["row"], 3);
    EXPECT_EQ(out["reason"], "Master: win in 2 moves");
    EXPECT_EQ(out["winIn"], 2);
}

TEST_F(MasterCliTest, ADecidedGameIsReportedAsLoaded) {
    const std::string path =
        WriteGame("won.qgm", true, "PLAYERWIN", {"D6", "A1", "E6", "L12", "F6", "A12", "G6", "L1", "H6"});
    EXPECT_EQ(Run("choose --master " + path).out, "Player Win !\n");
    const json out = Parse(Run("choose --master --json " + path));
    EXPECT_EQ(out["status"], "PlayerWin");
    EXPECT_EQ(out["column"], 0);
    EXPECT_EQ(out["engine"], "master");
    EXPECT_EQ(out["depth"], 0);
    EXPECT_EQ(out["nodes"], 0);
    EXPECT_TRUE(out["winIn"].is_null());
}

TEST_F(MasterCliTest, BudgetOptionsNeedMaster) {
    const std::string path = PlayerFour();
    for (const char* options : {"--time 50", "--nodes 100"}) {
        const CliRun run = Run(std::string("choose ") + options + " " + path);
        EXPECT_EQ(run.exitCode, 2) << options;
        EXPECT_EQ(run.out, "") << options;
        EXPECT_NE(run.err.find("--master"), std::string::npos) << run.err;
    }
}

// A budget of 0 asks for an answer as fast as possible, as the brain's
// timeout_turn 0 does, not for a search without end.
TEST_F(MasterCliTest, ZeroBudgetAnswersAtOnce) {
    const std::string path =
        WriteGame("middle.qgm", true, "GAMEINPROGRESS", {"F6", "G7", "F7", "F8", "E8", "G6", "H8", "D7", "E7", "E6"});
    for (const char* command : {"choose --master --time 0", "choose --master --nodes 0", "hint --time 0",
                                "hint --nodes 0", "hint --time 0 --nodes 0"}) {
        const auto start = std::chrono::steady_clock::now();
        const json out = Parse(Run(std::string(command) + " --json " + path));
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(took, 2000) << command;
        EXPECT_TRUE(out["column"].is_number_integer()) << command;
        EXPECT_LE(out["nodes"].get<long>(), 100000) << command;
    }
}

TEST_F(MasterCliTest, HintNamesThePlayersBestMove) {
    const std::string path = PlayerFour();
    const CliRun text = Run("hint --nodes 3000 " + path);
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, "Hint: H6, five\n");
    const json out = Parse(Run("hint --json --nodes 3000 " + path));
    EXPECT_EQ(out["column"], 8);
    EXPECT_EQ(out["row"], 6);
    EXPECT_EQ(out["reason"], "Master: five");
    EXPECT_EQ(out["text"], "Hint: H6, five");
    EXPECT_EQ(out["engine"], "master");
    EXPECT_EQ(out["winIn"], 1);
}

// Every cell taken and no five: blocks two columns wide and three rows high
// alternate, so no line holds five of one sign.
std::vector<std::string> FullBoardWithoutFive() {
    std::vector<std::string> player;
    std::vector<std::string> computer;
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 12; ++column) {
            const std::string cell = std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
            (((column - 1) / 2 + (row - 1) / 3) % 2 == 0 ? player : computer).push_back(cell);
        }
    }
    std::vector<std::string> moves;
    for (size_t i = 0; i < player.size(); ++i) {
        moves.push_back(player[i]);
        moves.push_back(computer[i]);
    }
    return moves;
}

// A game that is over gets no hint, says so and exits with 3, apart from
// the 0 of a hint and the 1 of a rejected file.
TEST_F(MasterCliTest, AGameThatIsOverHasNoHint) {
    const std::string won =
        WriteGame("won.qgm", true, "PLAYERWIN", {"D6", "A1", "E6", "L12", "F6", "A12", "G6", "L1", "H6"});
    const std::string full = WriteGame("full.qgm", true, "NOWINNER", FullBoardWithoutFive());
    for (const std::string& path : {won, full}) {
        const CliRun text = Run("hint " + path);
        EXPECT_EQ(text.exitCode, 3) << path << text.err;
        EXPECT_EQ(text.out, "No hint: the game is over\n") << path;
        const CliRun run = Run("hint --json " + path);
        EXPECT_EQ(run.exitCode, 3) << path;
        const json out = json::parse(run.out, nullptr, false);
        EXPECT_EQ(out["column"], 0) << path;
        EXPECT_EQ(out["text"], "") << path;
    }
}

TEST_F(MasterCliTest, HintOnARejectedFileGivesItsMessage) {
    const CliRun run = Run("hint " + temp_.Root() + "/missing.qgm");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string(talveno::OpenErrorMessage(-1)) + "\n");
}

}  // namespace

namespace {

using nlohmann::json;
using talveno::testing::CliRun;

class ReviewCliTest : public MasterCliTest {};

// The JSON object of `review --json`, key by key; the computer leaves the
// player's four open and the player misses the five. Until then the computer
// blocks near the player's stones, so that no earlier move already loses.
TEST_F(ReviewCliTest, JsonNamesEveryMoveItsClassAndVerdicts) {
    const std::string path = WriteGame("missed.qgm", true, "GAMEINPROGRESS",
                                       {"D6", "C6", "E6", "D7", "F6", "E7", "G6", "A12", "A1", "H6"});
    const CliRun run = Run("review --json --nodes 20000 " + path);
    // The members come in the documented order.
    EXPECT_EQ(run.out.rfind(R"({"engine":"master","moves":[{"ply":1,"cell":"D6","by":"player","class":")", 0), 0u)
        << run.out;
    // Inaccuracies rest on scores, which move with every change of the
    // engine; the proven classes do not, so only those are pinned here.
    EXPECT_NE(run.out.find(R"(,"summary":{"player":{"mistakes":0,"missedWins":1,"inaccuracies":)"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(R"(},"computer":{"mistakes":1,"missedWins":0,"inaccuracies":)"), std::string::npos)
        << run.out;
    const json out = Parse(run);
    ASSERT_TRUE(out.is_object()) << out;
    EXPECT_EQ(out["engine"], "master");
    ASSERT_EQ(out["moves"].size(), 10u);
    const std::vector<std::string> keys = {"after", "before", "better", "by",  "cell",
                                           "class", "line",   "lineText", "ply", "text"};
    for (size_t i = 0; i < out["moves"].size(); ++i) {
        const json& move = out["moves"][i];
        std::vector<std::string> names;
        for (const auto& item : move.items()) names.push_back(item.key());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, keys);
        const bool hasOrder = run.out.find("{\"ply\":" + std::to_string(i + 1) + ",\"cell\":") != std::string::npos;
        EXPECT_TRUE(hasOrder) << i;
        EXPECT_EQ(move["ply"], i + 1);
        EXPECT_EQ(move["by"], i % 2 == 0 ? "player" : "computer");
        for (const char* verdict : {"before", "after"}) {
            EXPECT_TRUE(move[verdict]["score"].is_number_integer());
            for (const char* count : {"winIn", "lossIn"}) {
                EXPECT_TRUE(move[verdict][count].is_null() || move[verdict][count].is_number_integer()) << move;
            }
        }
        const std::string moveClass = move["class"];
        const bool hasBetter = moveClass == "mistake" || moveClass == "missed win" || moveClass == "inaccuracy";
        EXPECT_EQ(move["better"].is_string(), hasBetter) << move;
        const bool hasLine = moveClass == "mistake" || moveClass == "missed win";
        EXPECT_EQ(move["line"].is_array(), hasLine) << move;
        EXPECT_EQ(move["lineText"].is_array(), hasLine) << move;
        EXPECT_EQ(move["text"].get<std::string>().rfind("Move " + std::to_string(i + 1) + ", ", 0), 0u) << move;
    }
    EXPECT_EQ(out["moves"][0]["cell"], "D6");
    EXPECT_EQ(out["moves"][9]["cell"], "H6");

    const json& mistake = out["moves"][7];
    EXPECT_EQ(mistake["class"], "mistake");
    EXPECT_EQ(mistake["better"], "H6");
    EXPECT_EQ(mistake["after"]["lossIn"], 1);
    const json& missed = out["moves"][8];
    EXPECT_EQ(missed["class"], "missed win");
    EXPECT_EQ(missed["better"], "H6");
    EXPECT_EQ(missed["before"]["winIn"], 1);
    EXPECT_TRUE(missed["after"]["winIn"].is_null());
    // Both lines are the one five: after the mistake O's, before the missed win the player's own.
    EXPECT_EQ(mistake["line"], json::parse(R"(["H6"])"));
    EXPECT_EQ(mistake["lineText"], json::parse(R"(["O makes five at H6"])"));
    EXPECT_EQ(missed["line"], json::parse(R"(["H6"])"));

    int inaccuracies[2] = {0, 0};
    for (size_t i = 0; i < out["moves"].size(); ++i) inaccuracies[i % 2] += out["moves"][i]["class"] == "inaccuracy";
    EXPECT_EQ(out["summary"], json::parse(R"({"player":{"mistakes":0,"missedWins":1,"inaccuracies":)" +
                                          std::to_string(inaccuracies[0]) +
                                          R"(},"computer":{"mistakes":1,"missedWins":0,"inaccuracies":)" +
                                          std::to_string(inaccuracies[1]) + "}}"));

    const CliRun text = Run("review --nodes 20000 " + path);
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_NE(text.out.find("Move 9, your A1 missed the five at H6.\n"), std::string::npos) << text.out;
    // The summary also counts the inaccuracies, if any, which rest on scores.
    EXPECT_NE(text.out.find("missed 1 win; the computer made 1 mistake"), std::string::npos) << text.out;
}

TEST_F(ReviewCliTest, ABadFileGetsTheMessageOfChoose) {
    const CliRun run = Run("review --json " + temp_.Root() + "/missing.qgm");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string(talveno::OpenErrorMessage(-1)) + "\n");
}

// As for choose and hint, a budget of 0 asks for the fastest review, not for
// searches without end (a 20-move game took about a minute either way).
TEST_F(ReviewCliTest, ZeroBudgetReviewsAtOnce) {
    const std::string path =
        WriteGame("twenty.qgm", true, "GAMEINPROGRESS",
                  {"F6", "G7", "F7", "F8", "E8", "G6", "H8", "D7", "E7", "E6", "G8", "D9", "C8", "H7", "I6", "J5",
                   "D6", "C5", "B4", "K9"});
    for (const char* budget : {"--time 0", "--nodes 0"}) {
        const auto start = std::chrono::steady_clock::now();
        const CliRun run = Run(std::string("review --json ") + budget + " " + path);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(took, 5000) << budget;
        const json out = Parse(run);
        ASSERT_TRUE(out.is_object()) << budget << ": " << run.out;
        EXPECT_EQ(out["moves"].size(), 20u) << budget;
    }
}

TEST_F(ReviewCliTest, TimeAndNodesExcludeEachOther) {
    const std::string path = WriteGame("short.qgm", true, "GAMEINPROGRESS", {"F6"});
    EXPECT_NE(Run("review --time 10 --nodes 100 " + path).exitCode, 0);
    EXPECT_EQ(Run("review --time 10 " + path).exitCode, 0);
}

}  // namespace
