// Practice: Master's judgement of an answer, the positions of a review and
// of the threat-win suite, and the repetition.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "review/practice.h"
#include "moves_of.h"

namespace talveno::review {
namespace {

// Practice is tested here in two halves: answers are judged by searching the position they leave,
// and a record is then moved through its boxes. The positions come from cells typed in the tests,
// from a review filled in by hand, and from the text lines of a suite file. In each of them the
// parity of the move count says whose turn it is, so no position stores the side to move
// separately.
constexpr search::Limits kNodes{0, 20000, 0, 0};

TEST(PracticeTest, AnAnswerIsJudgedByWhatItLeaves) {
    // The same class can be right or wrong: Holds fails when findWin asks for a win, but passes
    // when the task is only to survive.
    struct Case {
        const char* cells;
        bool findWin;
        const char* answer;
        AnswerClass answerClass;
        bool right;
    };
    const Case cases[] = {
        // O to move with the four D6..G6: H6 is the five, A1 lets it go.
        {"D6 C6 E6 J10 F6 J11 G6 A12", true, "H6", AnswerClass::Wins, true},
        {"D6 C6 E6 J10 F6 J11 G6 A12", true, "A1", AnswerClass::Holds, false},
        // X to move must block the four at H6; any other move loses.
        {"D6 C6 E6 J10 F6 J11 G6", false, "H6", AnswerClass::Holds, true},
        {"D6 C6 E6 J10 F6 J11 G6", false, "A12", AnswerClass::Loses, false},
        {"D6 C6 E6 J10 F6 J11 G6", false, "D6", AnswerClass::Occupied, false},
    };
    auto engine = std::make_unique<search::Engine>();
    for (const Case& c : cases) {
        PracticePosition position;
        position.moves = MovesOf(c.cells);
        position.findWin = c.findWin;
        // Cells are 1-based here: "H6" gives column 'H' - 'A' + 1 = 8, and the row is read from
        // the text after the letter.
        const AnswerJudgement judgement = JudgeAnswer(position, c.answer[0] - 'A' + 1, std::stoi(c.answer + 1),
                                                      *engine, kNodes);
        EXPECT_EQ(judgement.answer, c.answerClass) << c.cells << " " << c.answer;
        EXPECT_EQ(IsRightAnswer(position, judgement), c.right) << c.cells << " " << c.answer;
        // A single move is enough for the refutation: X spent its turn on A12, so O completes
        // D6..H6 at once.
        if (c.answerClass == AnswerClass::Loses) {
            // The refutation: O's five at H6.
            ASSERT_EQ(judgement.line.count, 1);
            EXPECT_EQ(judgement.line.moves[0].column, 8);
            EXPECT_EQ(judgement.line.moves[0].row, 6);
        }
    }
}

TEST(PracticeTest, TheReviewGivesThePositionsOfThePlayersOwnErrors) {
    const GameMoves moves = MovesOf("D6 C6 E6 J10 F6 J11 G6 A12 A1 H6");
    auto review = std::make_unique<GameReview>();
    review->count = moves.count;
    // O moves first, so even indices are the player's. The classes set below stand in for a
    // search, and the other moves keep their default class.
    for (int i = 0; i < moves.count; ++i) review->moves[i].byPlayer = i % 2 == 0;
    review->moves[7].moveClass = MoveClass::Mistake;    // the computer's
    review->moves[8].moveClass = MoveClass::MissedWin;  // the player's
    PracticePosition position;
    // Index 7 is an error but the computer's; index 0 is the player's but no error. Both
    // conditions must hold.
    EXPECT_FALSE(PracticePositionOf(moves, *review, 7, position));
    EXPECT_FALSE(PracticePositionOf(moves, *review, 0, position));
    ASSERT_TRUE(PracticePositionOf(moves, *review, 8, position));
    // The position stops before the error: moves 0 to 7 are kept, A1 at index 8 is left out, and O
    // is to move again.
    EXPECT_EQ(position.moves.count, 8);
    EXPECT_TRUE(position.findWin);
}

// Every 12 x 12 position of the suite reads, with the side to move to play
// next; Master finds the win in the first few.
TEST(PracticeTest, TheSuitesPositionsRead) {
    std::ifstream suite(TALVENO_THREAT_SUITE);
    ASSERT_TRUE(suite.good());
    std::string line;
    int read = 0;
    auto engine = std::make_unique<search::Engine>();
    while (std::getline(suite, line)) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test that skips the lines of other board sizes.
        if (line.rfind("12 ", 0) != 0) continue;
        PracticePosition position;
        ASSERT_TRUE(ParseSuitePosition(line.c_str(), position)) << line;
        EXPECT_TRUE(position.findWin);
        // In "12 freestyle x" the side to move is the character at index 13.
        EXPECT_EQ(position.moves.playerSign, line[13] == 'x' ? 'X' : 'O');
        // The count rises for each position read, but only the first five are searched, which
        // keeps the test short.
        if (read++ < 5) {
            engine->NewGame(kBoardSize, search::Rule::Freestyle);
            for (int i = 0; i < position.moves.count; ++i) {
                engine->Place(position.moves.column[i] - 1, position.moves.row[i] - 1,
                              i % 2 == 0 ? search::Stone::Black : search::Stone::White);
            }
            const search::Result result = engine->Think(
                position.moves.count % 2 == 0 ? search::Stone::Black : search::Stone::White, search::Limits{0, 3000000});
            EXPECT_GT(result.winIn, 0) << line;
        }
    }
    // Without this floor, a suite with no 12 x 12 lines would pass with the loop body never
    // checked.
    EXPECT_GE(read, 100);
    PracticePosition position;
    EXPECT_FALSE(ParseSuitePosition("15 freestyle x 9 ....", position));
    // The header is acceptable here, but three cells cannot fill a 12 x 12 board.
    EXPECT_FALSE(ParseSuitePosition("12 freestyle x 9 x.o", position));
}

TEST(PracticeTest, RightAnswersRestLongerAndWrongOnesComeBackSoon) {
    PracticeRecord record;
    RecordAnswer(record, true, 1000);
    EXPECT_EQ(record.box, 1);
    // The rest is taken from the box the record was in before it rose: 0 here, then 1 for the
    // second answer.
    EXPECT_EQ(record.dueAt, 1000 + kRestAfterRight[0]);
    RecordAnswer(record, true, 2000);
    EXPECT_EQ(record.box, 2);
    EXPECT_EQ(record.dueAt, 2000 + kRestAfterRight[1]);
    RecordAnswer(record, false, 3000);
    EXPECT_EQ(record.box, 0);
    EXPECT_EQ(record.dueAt, 3000 + kRestAfterWrong);
    EXPECT_EQ(record.right, 2);
    EXPECT_EQ(record.wrong, 1);
    // The box must stop at the last one instead of running past the table. Ten answers from box 0
    // reach the last rest only while there are at most ten boxes.
    for (int i = 0; i < 10; ++i) RecordAnswer(record, true, 4000);
    EXPECT_EQ(record.box, kPracticeBoxes - 1);
    EXPECT_EQ(record.dueAt, 4000 + kRestAfterRight[kPracticeBoxes - 1]);
}

}  // namespace
}  // namespace talveno::review
