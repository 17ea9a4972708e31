// The classes of the review on small hand-made games, and cancelling it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "review/game_review.h"
#include "moves_of.h"
#include "review/review_words.h"
#include "review/review_workers.h"
#include "review/winning_line.h"

namespace talveno::review {
namespace {

// The sentence the review's plan for a move reads as on the command line.
std::string Text(const ReviewedMove& move) {
    char text[192];
    SentenceText(move.plan, text);
    return text;
}

// A node budget makes every review repeat exactly.
constexpr ReviewLimits kNodes{0, 20000};

struct ClassCase {
    const char* name;
    const char* cells;
    bool playerFirst;
    int ply;  // the move that matters, from 1
    MoveClass moveClass;
    const char* better;  // one of these cells, or "" for none
    const char* text;    // the sentence, or nullptr to leave it unchecked
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class ReviewClassTest : public ::testing::TestWithParam<ClassCase> {
protected:
    std::unique_ptr<search::Engine> engine_ = std::make_unique<search::Engine>();
    std::unique_ptr<GameReview> review_ = std::make_unique<GameReview>();
};

TEST_P(ReviewClassTest, ClassesTheMoveThatMatters) {
    const ClassCase& c = GetParam();
    const GameMoves moves = MovesOf(c.cells, c.playerFirst);
    ReviewGame(moves, *engine_, kNodes, *review_);
    ASSERT_TRUE(review_->complete);
    ASSERT_EQ(review_->count, moves.count);

    const ReviewedMove& move = review_->moves[c.ply - 1];
    EXPECT_STREQ(ClassName(move.moveClass), ClassName(c.moveClass)) << Text(move);
    if (c.better[0] != '\0') {
        char better[8];
        CellName(move.bestColumn, move.bestRow, better);
        EXPECT_NE(std::string(c.better).find(better), std::string::npos) << better;
    }
    if (c.text != nullptr) {
        EXPECT_EQ(Text(move), c.text);
    }

    for (int i = 0; i < review_->count; ++i) {
        const ReviewedMove& each = review_->moves[i];
        // A side that had a proven win cannot throw it away by a mistake: that is a missed win.
        if (each.before.winIn >= 1) {
            EXPECT_NE(each.moveClass, MoveClass::Mistake) << Text(each);
        }
        // Mistakes and missed wins rest on proofs.
        if (each.moveClass == MoveClass::Mistake) {
            EXPECT_GE(each.after.lossIn, 1) << Text(each);
        }
        if (each.moveClass == MoveClass::MissedWin) {
            EXPECT_GE(each.before.winIn, 1) << Text(each);
        }
        EXPECT_EQ(each.byPlayer, (i % 2 == 0) == c.playerFirst);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, ReviewClassTest,
    ::testing::Values(
        // O's four D6..G6 is closed at C6; O plays A1 instead of the five at H6.
        ClassCase{"MissedFive", "D6 C6 E6 J10 F6 J11 G6 A12 A1 H6", true, 9, MoveClass::MissedWin, "H6",
                  "Move 9, your A1 missed the five at H6."},
        // X leaves O's four open: O could make five at once. X's D7 and E7
        // keep O from a win by threats until then (after J10 and J11 instead,
        // O already wins by force).
        ClassCase{"FourLeftOpen", "D6 C6 E6 D7 F6 E7 G6 A12 A1 H6", true, 8, MoveClass::Mistake, "H6",
                  "Move 8, the computer's A12: a mistake; now O makes five with its next move. Better was H6, "
                  "which blocks the four."},
        // O's open three E6..G6: an open four wins in two moves; O plays L1 and X blocks.
        // X's D7, F5 and H7 hold once the three is blocked (with X's stones on
        // the edge, A10..A12, O wins by threats even after L1).
        ClassCase{"MissedOpenFourWin", "E6 D7 F6 F5 G6 H7 L1 H6", true, 7, MoveClass::MissedWin, "D6 H6", nullptr},
        // X's closed three C3..E3 and F4 F5 meet at F3, a four and an open
        // three at once; O plays J12 instead of taking F3.
        ClassCase{"UnstoppableForkAllowed", "C3 B3 D3 D2 E3 G6 F5 E5 F4 J12 F3", false, 10, MoveClass::Mistake, "F3",
                  "Move 10, your J12: a mistake; now X wins by force in 3 moves. Better was F3, which stops the "
                  "threats."},
        // An opening in which nobody leaves the other a forced win.
        ClassCase{"QuietGame", "F6 G7 G6 F7 E6 H6 E7 E8 D8", true, 1, MoveClass::Best, "F6",
                  "Move 1, your F6: the best move."}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays the line of move `index` from its position and says whether every
// stone goes on an empty cell and the last, and only the last, makes five
// for the side the line is for.
::testing::AssertionResult LineReplays(const GameMoves& moves, int index, const ReviewedMove& move) {
    const bool missed = move.moveClass == MoveClass::MissedWin;
    const int from = missed ? index : index + 1;
    search::Engine engine(size_t{1} << 20);
    engine.NewGame(kBoardSize, search::Rule::Freestyle);
    const auto stoneOf = [](int ply) { return ply % 2 == 0 ? search::Stone::Black : search::Stone::White; };
    for (int i = 0; i < from; ++i) engine.Place(moves.column[i] - 1, moves.row[i] - 1, stoneOf(i));
    const WinningLine& line = move.line;
    if (line.count == 0 || line.count % 2 == 0) return ::testing::AssertionFailure() << "count " << line.count;
    for (int step = 0; step < line.count; ++step) {
        const LineMove& cell = line.moves[step];
        const search::Stone stone = stoneOf(from + step);
        if (!engine.Place(cell.column - 1, cell.row - 1, stone)) {
            return ::testing::AssertionFailure() << "step " << step << " is not legal";
        }
        const bool five = ThreatOfStone(engine, cell.column - 1, cell.row - 1, stone) == LineThreat::Five;
        if (five != (step == line.count - 1)) return ::testing::AssertionFailure() << "five at step " << step;
    }
    return ::testing::AssertionSuccess();
}

// Every mistake and missed win of the class cases has its winning line, and
// each replays to the winner's five; a missed win's starts with the better move.
TEST(ReviewLineTest, EveryLineReplaysToTheWinnersFive) {
    auto engine = std::make_unique<search::Engine>();
    auto review = std::make_unique<GameReview>();
    int lines = 0, longest = 0;
    for (const char* cells : {"D6 C6 E6 J10 F6 J11 G6 A12 A1 H6", "E6 A12 F6 A11 G6 A10 L1 H6",
                              "C3 B3 D3 D2 E3 G6 F5 E5 F4 J12 F3"}) {
        const GameMoves moves = MovesOf(cells, true);
        ReviewGame(moves, *engine, kNodes, *review);
        for (int i = 0; i < review->count; ++i) {
            const ReviewedMove& move = review->moves[i];
            const bool wanted = move.moveClass == MoveClass::Mistake || move.moveClass == MoveClass::MissedWin;
            if (!wanted) {
                EXPECT_EQ(move.line.count, 0) << Text(move);
                continue;
            }
            EXPECT_TRUE(LineReplays(moves, i, move)) << Text(move);
            if (move.moveClass == MoveClass::MissedWin) {
                EXPECT_EQ(move.line.moves[0].column, move.bestColumn) << Text(move);
                EXPECT_EQ(move.line.moves[0].row, move.bestRow) << Text(move);
            } else {
                // The other side's moves to its five, as the verdict counts them.
                EXPECT_EQ((move.line.count + 1) / 2, move.after.lossIn) << Text(move);
            }
            ++lines;
            longest = std::max(longest, move.line.count);
        }
    }
    EXPECT_GE(lines, 4);
    EXPECT_GE(longest, 5);  // the fork: a four and a three, a block, the open four, a block, the five
}

// A position has one verdict, whichever move it is looked at from: after
// the mistake it is the one before the winner's next move. In this game
// (Master against itself) the line replayed after move 8 wins in 7 moves,
// while the proof of the position after it takes 9: the sentence once said
// the line's 7 and the next move's verdict 9.
TEST(ReviewLineTest, TheLineDoesNotGiveThePositionASecondVerdict) {
    auto engine = std::make_unique<search::Engine>();
    auto review = std::make_unique<GameReview>();
    const GameMoves moves = MovesOf("H7 F7 G8 F9 G6 I8 H6 G9 F6 I6 H4 H5 G5 E7 F4 I7 G4 G7 E4 I4 D4", false);
    ReviewGame(moves, *engine, kNodes, *review);
    ASSERT_TRUE(review->complete);
    int mistakes = 0;
    for (int i = 0; i + 1 < review->count; ++i) {
        const ReviewedMove& move = review->moves[i];
        const ReviewedMove& next = review->moves[i + 1];
        EXPECT_EQ(move.after.lossIn, next.before.winIn) << "move " << i + 1 << ": " << Text(move);
        EXPECT_EQ(move.after.winIn, next.before.lossIn) << "move " << i + 1 << ": " << Text(move);
        if (move.moveClass == MoveClass::Mistake && move.line.count > 0) ++mistakes;
    }
    EXPECT_GE(mistakes, 1);
}

// The words of each step: what the attacker's stone makes and how the defender must answer.
TEST(ReviewLineTest, StepsSayTheThreatAndTheForcedReply) {
    WinningLine line;
    const auto add = [&line](int column, int row, LineThreat threat) {
        line.moves[line.count++] = LineMove{static_cast<uint8_t>(column), static_cast<uint8_t>(row), threat};
    };
    add(5, 6, LineThreat::Four);
    add(6, 7, LineThreat::Quiet);
    add(3, 3, LineThreat::Three);
    add(2, 2, LineThreat::Quiet);
    add(4, 4, LineThreat::OpenFour);
    add(7, 7, LineThreat::Quiet);
    add(8, 8, LineThreat::Five);
    char text[96];
    const std::pair<int, const char*> steps[] = {{0, "X plays E6: a four; O must block at F7"},
                                                 {2, "X plays C3: an open three; O answers at B2"},
                                                 {4, "X plays D4: an open four; O answers at G7"},
                                                 {6, "X makes five at H8"}};
    for (const auto& [index, words] : steps) {
        DescribeLineStep(line, index, 'X', text);
        EXPECT_STREQ(text, words);
    }
}

// The threat of a stone on a small board of its own.
TEST(ReviewLineTest, ThreatOfAStone) {
    struct Case {
        const char* black;  // the stones, the last one the stone judged
        const char* white;
        LineThreat threat;
    };
    const Case cases[] = {
        {"D6 E6 F6 G6 H6", "", LineThreat::Five},
        {"D6 E6 F6 G6", "", LineThreat::OpenFour},
        {"D6 E6 F6 G6", "C6", LineThreat::Four},
        {"E6 F6 G6", "", LineThreat::Three},
        {"E6 F6 G6", "D6", LineThreat::Quiet},
        {"C3 D3 E3 F5 F4 F3", "B3", LineThreat::FourThree},
        {"C3 D3 E3 F5 F4 F3", "B3 F6", LineThreat::Four},
        {"E4 E5 G6 H6 E6", "", LineThreat::TwoThrees},
    };
    for (const Case& c : cases) {
        search::Engine engine(size_t{1} << 20);
        engine.NewGame(kBoardSize, search::Rule::Freestyle);
        int lastColumn = 0, lastRow = 0;
        for (const auto& [cells, stone] : {std::pair{c.white, search::Stone::White}, {c.black, search::Stone::Black}}) {
            std::istringstream words(cells);
            std::string cell;
            while (words >> cell) {
                lastColumn = cell[0] - 'A';
                lastRow = std::stoi(cell.substr(1)) - 1;
                engine.Place(lastColumn, lastRow, stone);
            }
        }
        EXPECT_EQ(static_cast<int>(ThreatOfStone(engine, lastColumn, lastRow, search::Stone::Black)),
                  static_cast<int>(c.threat))
            << c.black;
    }
}

// The positions are shared out among the engines; with a node budget the
// review is the same on any number of them.
TEST(ReviewWorkersTest, SameReviewOnOneEngineAndOnFour) {
    const GameMoves moves = MovesOf("C3 B3 D3 D2 E3 G6 F5 E5 F4 J12 F3", false);
    auto one = std::make_unique<GameReview>();
    auto four = std::make_unique<GameReview>();
    auto engine = std::make_unique<search::Engine>();
    ReviewGame(moves, *engine, kNodes, *one);
    ReviewWorkers workers(4, size_t{4} << 20);
    std::vector<int> done;
    ReviewGame(moves, workers, kNodes, *four, [&done](int position, int) { done.push_back(position); });
    ASSERT_TRUE(four->complete);
    ASSERT_EQ(four->count, one->count);
    EXPECT_EQ(done.size(), static_cast<size_t>(moves.count + 1));
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    for (int i = 0; i < one->count; ++i) {
        EXPECT_EQ(Text(four->moves[i]), Text(one->moves[i]));
        EXPECT_EQ(four->moves[i].after.score, one->moves[i].after.score);
        EXPECT_EQ(four->moves[i].line.count, one->moves[i].line.count);
    }
}

TEST(ReviewTest, AQuietGameHasNoMistakeAndNoMissedWin) {
    auto engine = std::make_unique<search::Engine>();
    auto review = std::make_unique<GameReview>();
    ReviewGame(MovesOf("F6 G7 G6 F7 E6 H6 E7 E8 D8", true), *engine, kNodes, *review);
    for (const Tally* tally : {&review->player, &review->computer}) {
        EXPECT_EQ(tally->mistakes, 0);
        EXPECT_EQ(tally->missedWins, 0);
    }
}

TEST(ReviewTest, ProgressCountsEveryPositionOnce) {
    auto engine = std::make_unique<search::Engine>();
    auto review = std::make_unique<GameReview>();
    std::vector<int> done;
    ReviewGame(MovesOf("F6 G7 G6 F7 E6", true), *engine, ReviewLimits{0, 2000}, *review,
               [&done](int position, int total) {
                   EXPECT_EQ(total, 6);
                   done.push_back(position);
               });
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ReviewTest, StopsAtTheFirstFive) {
    auto engine = std::make_unique<search::Engine>();
    auto review = std::make_unique<GameReview>();
    // O's five on move 9; the two moves after it are not part of the game.
    ReviewGame(MovesOf("D6 C6 E6 J10 F6 J11 G6 A12 H6 A1 B1", true), *engine, kNodes, *review);
    ASSERT_TRUE(review->complete);
    EXPECT_EQ(review->count, 9);
    EXPECT_EQ(review->moves[8].after.winIn, 0);
}

// The window cancels from its own thread while a search runs.
TEST(ReviewTest, CancellingStopsAtOnceAndLeavesNoMoves) {
    auto engine = std::make_unique<search::Engine>();
    auto review = std::make_unique<GameReview>();
    std::atomic<bool> cancel{false};
    const GameMoves moves = MovesOf("F6 G7 G6 F7 E6 H6 E7 E8 D8 C9 D7 D6", true);
    const auto start = std::chrono::steady_clock::now();
    std::thread worker([&] { ReviewGame(moves, *engine, ReviewLimits{10000, 0}, *review, {}, &cancel); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel = true;
    worker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(review->complete);
    EXPECT_EQ(review->count, 0);
}

TEST(ReviewTest, CancellingFromTheProgressCallback) {
    auto engine = std::make_unique<search::Engine>();
    auto review = std::make_unique<GameReview>();
    std::atomic<bool> cancel{false};
    int calls = 0;
    ReviewGame(
        MovesOf("F6 G7 G6 F7 E6 H6 E7", true), *engine, ReviewLimits{0, 2000}, *review,
        [&](int done, int) {
            ++calls;
            if (done == 3) cancel = true;
        },
        &cancel);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(review->complete);
}

}  // namespace
}  // namespace talveno::review
