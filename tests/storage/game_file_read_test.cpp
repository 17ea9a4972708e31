/*
 * Feeds game files as raw bytes to ReadGameFile and checks both the code it returns and the Game
 * it leaves behind. Most inputs start from one valid example: its lines are edited, joined with
 * line ends, written to a temporary folder and read into a game already in play. A refused file
 * must leave that game unchanged byte for byte outside the staging area. A loaded one replaces it
 * except for the move list, which stays blank until the caller runs CopyStagedMoveLines. Other
 * tests cover unreadable paths, links, a file growing during the read and the error texts.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game_helpers.h"
#include "storage/game_file.h"

namespace talveno {
namespace {

using testing::Diagram;
using testing::TempFolder;

using Lines = std::vector<std::string>;

// The three-move game of the file format's example: F6, G7, F7.
Lines ExampleLines() {
    return {"3",
            "0",
            "0",
            "0",
            "STATUS=GAMEINPROGRESS",
            "GAMEMODE=FIRSTTOWIN",
            "YOURSIGN=O",
            "FIRSTMOVE=PLAYER",
            "LEVEL=6",
            "THINKING=YES",
            "SOUNDS=YES",
            "MOVES=001.Play (O) F-6 ",
            "MOVES=002.Comp (X) G-7 ",
            "MOVES=003.Play (O) F-7 ",
            "END OF FILE"};
}

std::string Join(const Lines& lines, const std::string& end = "\r\n") {
    std::string text;
    // The last line gets a line end too, so a case that needs a file without one has to cut it off
    // or spell out its bytes.
    for (const std::string& line : lines) text += line + end;
    return text;
}

// The example with one edit applied, lines ending in CR LF.
std::string Example(const std::function<void(Lines&)>& edit) {
    Lines lines = ExampleLines();
    // The edit runs before the line ends are added, so a line end inside an edited line produces
    // extra lines: "0" with "\r\n" appended becomes "0" followed by a blank line.
    edit(lines);
    return Join(lines);
}

std::string WithLine(std::size_t index, const std::string& text) {
    // The index counts from 0 and must be below 15, the number of lines in the example; the text
    // replaces the whole line and still gets its CR LF from Join.
    return Example([&](Lines& lines) { lines[index] = text; });
}

// Line index of move n in ExampleLines.
constexpr std::size_t Move(std::size_t n) { return 10 + n; }

struct ReadCase {
    const char* name;
    // Held as std::string because some cases contain NUL bytes; those give their length
    // explicitly, as a plain literal would end at the first NUL. NulFirst also splits its literal
    // after "\0", since "\03" would be read as a single octal escape.
    std::string bytes;
    // The code of the first stage that refuses the file, in the order count, win line, the seven
    // keys, move lines, duplicates. A file with two faults therefore expects the code of the
    // earlier stage.
    int code;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name and not
// its bytes, which run to a megabyte in some cases.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

// Several cases hold values that careless arithmetic would accept. 4294967299 is 2^32 + 3, a count
// of 3 if cut to 32 bits, and 4294967296 becomes column 0. Subtracting '0' without checking for a
// digit turns "0/;" into 0 * 100 - 1 * 10 + 11 = 1, the right move number, and "0:" into row 10.
std::vector<ReadCase> ReadCases() {
    // Blank lines are skipped after the numbers but not between the keys: a blank line after
    // STATUS is taken as the game mode line, hence that code. Likewise the 31-character STATUS
    // line is accepted as a status, and what is left of it fails as the game mode.
    const std::string numbersOnly = "3\r\n0\r\n0\r\n0\r\n";
    // The 4096-character cases count as follows. With 4094 line feeds added to the count line, the
    // column's field is 4094 + 2 for CR LF + 1 digit = 4097, one too many. The direction's field
    // is the 2 characters of the line end before it, its digit, the added line feeds and its own
    // CR LF: 4091 added make 4096, 4092 make 4097. The cut at 194 bytes, with the end mark
    // removed, drops just the CR LF of the last move line.
    return {
        // Accepted forms.
        {"Example", Join(ExampleLines()), ReadLoaded},
        {"LineFeedOnly", Join(ExampleLines(), "\n"), ReadLoaded},
        {"ZeroMovesNeedNoMoveLines",
         "0\r\n0\r\n0\r\n0\r\nSTATUS=NOWINNER\r\nGAMEMODE=TOSCORE\r\nYOURSIGN=X\r\nFIRSTMOVE=COMPUTER\r\n"
         "LEVEL=1\r\nTHINKING=NO\r\nSOUNDS=NO",
         ReadLoaded},
        {"TrailingTextAfterKeys", Example([](Lines& l) {
             // Indexes 4 to 10 are the seven key lines. The longest, STATUS, grows from 21 to 23
             // characters, still short enough not to run on into the next key.
             for (std::size_t i = 4; i <= 10; ++i) l[i] += "?!";
         }),
         ReadLoaded},
        {"NumbersOnOneLine", Example([](Lines& l) {
             // Takes out the column, row and direction lines, because the new first line carries
             // all four numbers: 3, 0, 00 and 0, with a plus sign, a tab and a leading zero among
             // the accepted forms.
             l.erase(l.begin() + 1, l.begin() + 4);
             l[0] = "  +3 0\t00 0";
         }),
         ReadLoaded},
        {"BlankLinesAfterNumbers", Example([](Lines& l) { l[3] += "\r\n\r\n  \r\n"; }), ReadLoaded},
        {"MoreMoveLinesThanCount", WithLine(0, "2"), ReadLoaded},
        {"NoEndMark", Example([](Lines& l) { l.pop_back(); }), ReadLoaded},

        // Line 1 to 4.
        {"EmptyFile", "", ReadMoveCountError},
        {"CountTooLarge", WithLine(0, "145"), ReadMoveCountError},
        {"CountNegative", WithLine(0, "-1"), ReadMoveCountError},
        {"CountNotANumber", WithLine(0, "three"), ReadMoveCountError},
        {"CountWrapsToThreeIn32Bits", WithLine(0, "4294967299"), ReadMoveCountError},
        {"CountHuge", WithLine(0, "99999999999999999999999999"), ReadMoveCountError},
        {"CountBelowInt32", WithLine(0, "-2147483649"), ReadMoveCountError},
        {"ColumnTooLarge", WithLine(1, "13"), ReadWinLineError},
        {"ColumnWrapsToZero", WithLine(1, "4294967296"), ReadWinLineError},
        {"RowTooLarge", WithLine(2, "13"), ReadWinLineError},
        {"DirectionTooLarge", WithLine(3, "4"), ReadWinLineError},
        {"DirectionMissing", "3\r\n0\r\n0\r\n", ReadWinLineError},
        {"NumberRunsIntoText", "3\r\n0x\r\n0\r\n0\r\n", ReadWinLineError},

        // A number field is read up to 4096 characters and no further. Its
        // text runs from the end of the number before it, so the fields after
        // the first begin with the line end before them; the blanks after the
        // last number count with it.
        {"FieldOf4096Characters", WithLine(0, std::string(4095, ' ') + "3"), ReadLoaded},
        {"FieldOf4097Characters", WithLine(0, std::string(4096, ' ') + "3"), ReadMoveCountError},
        {"LeadingZerosBeyondTheLimit", WithLine(0, std::string(4096, '0') + "3"), ReadMoveCountError},
        {"ValidGameAfterAMegabyteOfBlanks", std::string(1 << 20, ' ') + Join(ExampleLines()), ReadMoveCountError},
        {"BlankLinesBeforeColumnBeyondTheLimit", Example([](Lines& l) { l[0] += std::string(4094, '\n'); }),
         ReadWinLineError},
        {"ColumnFieldBeyondTheLimit", WithLine(1, std::string(5000, '\t') + "0"), ReadWinLineError},
        {"BlankLinesAfterDirectionUpToTheLimit", Example([](Lines& l) { l[3] += std::string(4091, '\n'); }),
         ReadLoaded},
        {"BlankLinesAfterDirectionBeyondTheLimit", Example([](Lines& l) { l[3] += std::string(4092, '\n'); }),
         ReadWinLineError},

        // The seven keys.
        {"StatusLowerCase", WithLine(4, "status=GAMEINPROGRESS"), ReadStatusError},
        {"StatusMissing", numbersOnly, ReadStatusError},
        {"KeyLineLongerThan29RunsOn", WithLine(4, "STATUS=GAMEINPROGRESS.........."), ReadGameModeError},
        {"BlankLineBetweenKeys", Example([](Lines& l) { l[4] += "\r\n"; }), ReadGameModeError},
        {"GameModeUnknown", WithLine(5, "GAMEMODE=SCORE"), ReadGameModeError},
        {"SignUnknown", WithLine(6, "YOURSIGN=Y"), ReadSignError},
        {"FirstMoveUnknown", WithLine(7, "FIRSTMOVE=NOBODY"), ReadFirstMoveError},
        {"LevelSeven", WithLine(8, "LEVEL=7"), ReadLevelError},
        {"LevelZero", WithLine(8, "LEVEL=0"), ReadLevelError},
        {"ThinkingUnknown", WithLine(9, "THINKING=MAYBE"), ReadThinkingError},
        {"SoundsLowerCase", WithLine(10, "sounds=yes"), ReadSoundsError},
        {"SoundsMissing", Example([](Lines& l) { l.resize(10); }), ReadSoundsError},

        // Move lines.
        {"TrailingBlankRemoved", WithLine(Move(1), "MOVES=001.Play (O) F-6"), ReadMoveLineError},
        {"ExtraCharacter", WithLine(Move(1), "MOVES=001.Play (O) F-6 ?"), ReadMoveLineError},
        {"FewerMoveLinesThanCount", WithLine(0, "4"), ReadMoveLineError},
        {"LastMoveLineWithoutLineEnd", Example([](Lines& l) { l.pop_back(); }).substr(0, 194), ReadMoveLineError},
        {"WrongPrefix", WithLine(Move(1), "MOVEZ=001.Play (O) F-6 "), ReadMoveLineError},
        {"WrongNumber", WithLine(Move(1), "MOVES=002.Play (O) F-6 "), ReadMoveLineError},
        {"NumberWithNonDigits", WithLine(Move(1), "MOVES=0/;.Play (O) F-6 "), ReadMoveLineError},
        {"ComputerLabelOnPlayersMove", WithLine(Move(1), "MOVES=001.Comp (X) F-6 "), ReadMoveLineError},
        {"WrongSign", WithLine(Move(2), "MOVES=002.Comp (O) G-7 "), ReadMoveLineError},
        {"WrongPunctuation", WithLine(Move(1), "MOVES=001,Play (O) F-6 "), ReadMoveLineError},
        {"ColumnM", WithLine(Move(1), "MOVES=001.Play (O) M-6 "), ReadMoveLineError},
        {"ColumnLowerCase", WithLine(Move(1), "MOVES=001.Play (O) f-6 "), ReadMoveLineError},
        {"RowWithLeadingZero", WithLine(Move(1), "MOVES=001.Play (O) F-07"), ReadMoveLineError},
        {"RowColonBlank", WithLine(Move(1), "MOVES=001.Play (O) F-: "), ReadMoveLineError},
        {"RowZeroColonIsNotTen", WithLine(Move(1), "MOVES=001.Play (O) F-0:"), ReadMoveLineError},
        {"RowZero", WithLine(Move(1), "MOVES=001.Play (O) F-0 "), ReadMoveLineError},
        {"RowThirteen", WithLine(Move(1), "MOVES=001.Play (O) F-13"), ReadMoveLineError},
        {"LongMoveLine", WithLine(Move(1), "MOVES=001.Play (O) F-6 " + std::string(40, ' ')), ReadMoveLineError},

        // Duplicates, judged after every move line.
        {"SameCellTwice", WithLine(Move(3), "MOVES=003.Play (O) F-6 "), ReadDuplicateMoveError},
        {"SameCellTenTwice", Example([](Lines& l) {
             // A two-digit row takes the place of the closing blank, so these lines have no blank
             // at the end and are still 23 characters.
             l[Move(1)] = "MOVES=001.Play (O) F-10";
             l[Move(3)] = "MOVES=003.Play (O) F-10";
         }),
         ReadDuplicateMoveError},
        {"LaterBadLineBeatsDuplicate", Example([](Lines& l) {
             // Move 2 repeats the F-6 of move 1, and move 3 lacks its closing blank. The expected
             // move line code shows that duplicates are not reported before the later lines have
             // been checked.
             l[Move(2)] = "MOVES=002.Comp (X) F-6 ";
             l[Move(3)] = "MOVES=003.Play (O) F-6";
         }),
         ReadMoveLineError},

        // Hostile bytes.
        {"BinaryBytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), ReadMoveCountError},
        {"NulFirst",
         std::string("\0"
                     "3\r\n",
                     4),
         ReadMoveCountError},
        {"NulInStatus", WithLine(4, std::string("STATUS=\0GAMEINPROGRESS", 22)), ReadStatusError},
        {"NulInMoveLine", WithLine(Move(1), std::string("MOVES=001.Play (O) F-6\0", 23)), ReadMoveLineError},
        {"NulAfterMoveText", WithLine(Move(1), std::string("MOVES=001.Play (O) F-6 \0", 24)), ReadMoveLineError},
        {"VeryLongLine", std::string(1 << 20, '7'), ReadMoveCountError},
        {"OnlyWhiteSpace", std::string(100000, '\n'), ReadMoveCountError},
        {"HighBytesInKey", WithLine(6, "YOURSIGN=\xd8"), ReadSignError},
    };
}

// Each failing case must leave the game exactly as it was, apart from the
// reader's staging area; so the reads run on a game with stones, changed
// settings and a win line.
class ReadCodeTest : public ::testing::TestWithParam<ReadCase> {
protected:
    // Runs before the TEST_F tests as well as the TEST_P ones, so it must not call GetParam, which
    // is valid only in a parameterized test.
    void SetUp() override {
        game = testing::NewGame();
        SetLevel(*game, 2);
        SetThinking(*game, 0);
        testing::PlayMoves(*game, {{1, 1}, {12, 12}, {5, 9}});
        // Nonzero values, unlike the zeros in the example file, so that a win line overwritten by
        // a failed read or left over after a successful one shows up.
        game->winLine = WinLine{3, 4, 2, 77};
        std::strcpy(game->computerMove.reason, "Simple Move !");
    }

    // The game's bytes apart from the staging area.
    static std::vector<unsigned char> Snapshot(const Game& game) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&game);
        // The copy joins two ranges: everything before loadStaging, and everything from
        // analysisTables to the end of the struct. What lies between them is left out, so a field
        // added to Game between these two members would not be compared.
        constexpr std::size_t head = offsetof(Game, loadStaging);
        constexpr std::size_t tail = sizeof(Game) - offsetof(Game, analysisTables);
        std::vector<unsigned char> copy(head + tail);
        std::memcpy(copy.data(), bytes, head);
        std::memcpy(copy.data() + head, bytes + offsetof(Game, analysisTables), tail);
        return copy;
    }

    TempFolder folder;
    std::unique_ptr<Game> game;
};

TEST_P(ReadCodeTest, GivesItsCodeAndKeepsTheGameOnFailure) {
    const ReadCase& c = GetParam();
    const std::string path = folder.Write("game.qgm", c.bytes);
    // Taken before the read, since the reader works on the same object.
    const std::vector<unsigned char> before = Snapshot(*game);
    EXPECT_EQ(ReadGameFile(*game, path.c_str()), c.code);
    // A successful load is meant to change the game, so the bytes are compared for failures only.
    if (c.code != ReadLoaded) {
        // Compared inside EXPECT_TRUE so that a failure prints the message instead of the contents
        // of two byte vectors.
        EXPECT_TRUE(Snapshot(*game) == before) << "a failed read changed the game";
    }
}

// The case names become test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, ReadCodeTest, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths that are not regular files are refused at once, without blocking.
TEST_F(ReadCodeTest, OnlyRegularFilesAreRead) {
    // Opening a pipe for reading normally waits for a writer, and none exists here, so a reader
    // that simply opened the path would hang the test.
    const std::string fifo = folder.Path("pipe.qgm");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = folder.Path("link.qgm");
    // This link leads to a directory, so it is refused for its target and not for being a link;
    // ALinkToAGameFileIsRead covers the accepted kind.
    ASSERT_EQ(symlink(folder.Root().c_str(), link.c_str()), 0);
    const std::vector<unsigned char> before = Snapshot(*game);
    for (const std::string& path : {folder.Root(), fifo, link, std::string("/dev/null"), std::string("/dev/zero"),
                                    folder.Path("missing.qgm"), std::string("")}) {
        EXPECT_EQ(ReadGameFile(*game, path.c_str()), ReadOpenError) << path;
    }
    // Tested apart from the loop because a std::string cannot be built from a null pointer.
    EXPECT_EQ(ReadGameFile(*game, nullptr), ReadOpenError);
    EXPECT_TRUE(Snapshot(*game) == before);
}

// A file that keeps growing while it is read (a log, a download) is given
// up on after the first number field, not followed while it grows: the
// writer below is still appending blanks when the reader has answered.
TEST_F(ReadCodeTest, AGrowingFileIsNotFollowed) {
    // The file starts with 65536 blanks, well past the 4096 characters allowed for the count, so
    // the answer does not depend on how far the writer has got.
    const std::string path = folder.Write("growing.qgm", std::string(1 << 16, ' '));
    constexpr long kCap = 64L << 20;  // keeps the disk safe if the reader follows
    // Both threads use these two variables, so they are atomic.
    std::atomic<bool> readerDone{false};
    std::atomic<long> appended{0};
    std::thread writer([&] {
        const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const std::string chunk(1 << 16, ' ');
        // Stops at the reader's answer, at the cap or at a failed write, so the join below cannot
        // wait forever. The cap is 1024 chunks of 64 KiB.
        while (fd >= 0 && !readerDone && appended < kCap) {
            if (write(fd, chunk.data(), chunk.size()) <= 0) break;
            appended += static_cast<long>(chunk.size());
        }
        if (fd >= 0) close(fd);
    });
    const int code = ReadGameFile(*game, path.c_str());
    // Read before readerDone is set: the writer may append more in between, and that must not
    // count against the reader.
    const long appendedWhenAnswered = appended;
    // Must come before the join, or the writer would go on to the cap before the test could
    // continue.
    readerDone = true;
    writer.join();
    EXPECT_EQ(code, ReadMoveCountError);
    EXPECT_LT(appendedWhenAnswered, kCap) << "the reader waited for the file to stop growing";
}

TEST_F(ReadCodeTest, ALinkToAGameFileIsRead) {
    const std::string target = folder.Write("game.qgm", Join(ExampleLines()));
    const std::string link = folder.Path("link.qgm");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(ReadGameFile(*game, link.c_str()), ReadLoaded);
}

TEST_F(ReadCodeTest, LoadReplacesTheGameButLeavesTheListToTheCaller) {
    const std::string path = folder.Write("game.qgm", Example([](Lines& l) {
                                              // The count drops to 2 to match the third move line
                                              // being erased below. The sign and first-move keys
                                              // also have to fit the move lines: the player has X
                                              // and the computer starts, so move 1 reads Comp (O)
                                              // and move 2 Play (X).
                                              l[0] = "2";
                                              l[1] = "8";
                                              l[2] = "2";
                                              l[3] = "3";
                                              l[4] = "STATUS=COMPUTERWIN";
                                              l[5] = "GAMEMODE=TOSCORE";
                                              l[6] = "YOURSIGN=X";
                                              l[7] = "FIRSTMOVE=COMPUTER";
                                              l[8] = "LEVEL=3";
                                              l[9] = "THINKING=NO";
                                              l[10] = "SOUNDS=NO";
                                              l[Move(1)] = "MOVES=001.Comp (O) L-12";
                                              l[Move(2)] = "MOVES=002.Play (X) C-10";
                                              l.erase(l.begin() + Move(3));
                                          }));
    ASSERT_EQ(ReadGameFile(*game, path.c_str()), ReadLoaded);

    const GameSettings& s = game->gameSettings;
    EXPECT_EQ(s.status, ComputerWin);
    EXPECT_EQ(s.gameMode, 0);
    EXPECT_EQ(s.yourSign, 0);
    EXPECT_EQ(s.firstMove, 0);
    // The file counts levels from 1 and the game from 0, so LEVEL=3 is stored as 2.
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.thinking, 0);
    EXPECT_EQ(s.sounds, 0);
    EXPECT_EQ(game->moveCount, 2);
    EXPECT_EQ(game->winLine.column, 8);
    EXPECT_EQ(game->winLine.row, 2);
    EXPECT_EQ(game->winLine.direction, 3);
    // The file has no field for this one, so the 77 from SetUp must be reset and not kept.
    EXPECT_EQ(game->winLine.patternIndex, 0);
    EXPECT_STREQ(game->computerMove.reason, "");
    // The column letter counts from A = 1, so L-12 is cell (12, 12) and C-10 is (3, 10). The Comp
    // or Play label decides whose stone it is.
    EXPECT_EQ(GetCell(*game, 12, 12), ComputerStone);
    EXPECT_EQ(GetCell(*game, 3, 10), PlayerStone);
    // The old stones are gone and no neighbour counts are made.
    EXPECT_EQ(Diagram(*game), (std::vector<std::string>{
                                  "............",  //
                                  "............",  //
                                  "............",  //
                                  "............",  //
                                  "............",  //
                                  "............",  //
                                  "............",  //
                                  "............",  //
                                  "............",  //
                                  "..x.........",  //
                                  "............",  //
                                  "...........o",  //
                              }));
    // This cell touches the stone at (12, 12), so a neighbour count would show here as a nonzero
    // value.
    EXPECT_EQ(GetCell(*game, 11, 11), 0);
    // Column 0 lies outside the playing columns 1 to 12; the border must still be in place after
    // the board is cleared.
    EXPECT_EQ(GetCell(*game, 0, 5), BorderCell);
    // The bounds enclose just the two loaded stones. Had the old stone at (1, 1) still counted,
    // both minimums would be 1.
    EXPECT_EQ(game->moveBounds.minColumn, 3);
    EXPECT_EQ(game->moveBounds.maxColumn, 12);
    EXPECT_EQ(game->moveBounds.minRow, 10);
    EXPECT_EQ(game->moveBounds.maxRow, 12);

    // moveLines is blanked by the clear (first 14 characters) until the
    // caller copies the staged lines in.
    EXPECT_EQ(std::string(game->moveLines[1], 14), std::string(14, ' '));
    // Works from the staging area, which a failed read is allowed to change, so a caller should
    // copy only after ReadLoaded. The copied lines are indexed by move number from 1 and lack the
    // "MOVES=" prefix.
    CopyStagedMoveLines(*game);
    EXPECT_STREQ(game->moveLines[1], "001.Comp (O) L-12");
    EXPECT_STREQ(game->moveLines[2], "002.Play (X) C-10");
    EXPECT_STREQ(game->loadStaging.stagedCellTexts[1], "L-12");
    EXPECT_STREQ(game->loadStaging.stagedCellTexts[2], "C-10");
}

TEST(OpenErrorMessageTest, EachCodeHasItsText) {
    // The codes are written as numbers, not by their names, so renumbering them without moving the
    // texts fails here. The texts must match exactly, including the absence of an exclamation mark
    // from -8 on.
    const std::pair<int, const char*> expected[] = {
        {-1, "Open Error!"},
        {-2, "Status Error!"},
        {-3, "Game Mode Error!"},
        {-4, "Sign Error!"},
        {-5, "First Move Error!"},
        {-6, "Level Error!"},
        {-7, "Thinking Error!"},
        {-8, "Sounds Error"},
        {-9, "Play List Error"},
        {-10, "Duplicated Moves Error"},
        {-11, "Number of Moves Error"},
        {-12, "Victory Direction Error"},
    };
    for (const auto& [code, text] : expected) EXPECT_STREQ(OpenErrorMessage(code), text) << code;
    // 0 and -13 lie just outside the range of error codes and give an empty string, not a null
    // pointer, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(OpenErrorMessage(0), "");
    EXPECT_STREQ(OpenErrorMessage(-13), "");
}

}  // namespace
}  // namespace talveno
