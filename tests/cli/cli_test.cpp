#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CliResult {
    int exitCode;
    std::string out;
};

// Runs talveno-cli with `arguments` (already quoted for the shell);
// `stderrTo` says where its error output goes.
CliResult RunCli(const std::string& arguments, const std::string& stderrTo = "/dev/null") {
    const std::string command = std::string("'") + TALVENO_CLI_PATH + "' " + arguments + " 2>" + stderrTo;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string out;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char kGame[] =
    "3\r\n0\r\n0\r\n0\r\n"
    "STATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"
    "LEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\n"
    "MOVES=001.Play (O) F-6 \r\nMOVES=002.Comp (X) G-7 \r\nMOVES=003.Play (O) F-7 \r\n"
    "END OF FILE\r\n";

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "talveno-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string folder;
};

TEST_F(CliTest, CatalogueHasOneLineOf13FieldsPerRecord) {
    const CliResult run = RunCli("catalogue");
    ASSERT_EQ(run.exitCode, 0);
    std::istringstream lines(run.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::size_t tabs = 0;
        for (char c : line) tabs += c == '\t';
        ASSERT_EQ(tabs, 12u) << line;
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
        const CliResult run = RunCli("check '" + path + "'");
        EXPECT_EQ(run.out, c.line);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.line;
    }
    for (const std::string& path : {folder + "/missing.qgm", folder}) {
        const CliResult run = RunCli("check '" + path + "'");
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
    const std::string in = Write("in.qgm", loose);
    const std::string out = folder + "/out.qgm";
    const CliResult run = RunCli("rewrite '" + in + "' '" + out + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadBytes(out), kGame);
}

TEST_F(CliTest, RewriteFailuresSayWhyAndWriteNothing) {
    const std::string good = Write("good.qgm", kGame);
    const std::string bad = Write("bad.qgm", "145\r\n");
    const std::string errors = folder + "/errors.txt";

    CliResult run = RunCli("rewrite '" + bad + "' '" + folder + "/out.qgm'", errors);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(ReadBytes(errors).find("Number of Moves Error"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder + "/out.qgm"));

    run = RunCli("rewrite '" + good + "' '" + folder + "'", errors);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(ReadBytes(errors).find("cannot write"), std::string::npos);

    run = RunCli("rewrite '" + good + "' '" + good + "/out.qgm'", errors);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(ReadBytes(good), kGame);
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
    for (const char* arguments : {"", "check", "check a b", "rewrite a", "rewrite a b c", "frobnicate", "--nonsense"}) {
        EXPECT_EQ(RunCli(arguments).exitCode, 2) << arguments;
    }
    for (const char* arguments : {"--help", "check --help", "rewrite --help", "catalogue --help"}) {
        const CliResult run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        EXPECT_NE(run.out.find("Usage"), std::string::npos) << arguments;
    }
}

}  // namespace
