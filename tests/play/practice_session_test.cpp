// Practice with a worker run by hand and a deck in memory: Master's verdict
// on an answer and the record it leaves, the order the cards come back in,
// a position practised twice staying one card, and a judging dropped when
// the player moves on. Also the built-in positions and the deck's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fake_worker.h"
#include "game/game.h"
#include "play/practice_built_in.h"
#include "play/practice_session.h"

namespace talveno::testing {
namespace {

// Cards in the order added, handed out by when they are due.
class MemoryDeck : public PracticeDeck {
public:
    bool Add(const PracticeCard& card) override {
        PracticeCard known;
        if (!Find(card.key, known)) cards.push_back(card);
        return true;
    }
    bool AddAll(const std::vector<PracticeCard>& many) override {
        ++writes;
        for (const PracticeCard& card : many) Add(card);
        return true;
    }
    bool Find(const std::string& key, PracticeCard& card) override {
        for (const PracticeCard& known : cards) {
            if (known.key == key) {
                card = known;
                return true;
            }
        }
        return false;
    }
    std::vector<PracticeCard> InDueOrder(int limit) override {
        std::vector<PracticeCard> ordered = cards;
        std::stable_sort(ordered.begin(), ordered.end(), [](const PracticeCard& a, const PracticeCard& b) {
            return a.record.dueAt < b.record.dueAt;
        });
        if (static_cast<int>(ordered.size()) > limit) ordered.resize(limit);
        return ordered;
    }
    int Count() override { return static_cast<int>(cards.size()); }
    bool SaveRecord(const std::string& key, const review::PracticeRecord& record) override {
        ++saves;
        for (PracticeCard& known : cards) {
            if (known.key == key) known.record = record;
        }
        return true;
    }

    const review::PracticeRecord& RecordOf(const std::string& key) const {
        for (const PracticeCard& known : cards) {
            if (known.key == key) return known.record;
        }
        static const review::PracticeRecord none;
        return none;
    }

    std::vector<PracticeCard> cards;
    int saves = 0;
    int writes = 0;
};

class ViewLog : public PracticeView {
public:
    void ShowPractice(const PracticeShown& shown) override { states.push_back(shown.state); }
    std::vector<PracticeState> states;
};

// O to move after X's four D6..G6 (X: D6 E6 F6 G6): H6 blocks, anything
// else loses to X's five there.
constexpr const char* kMustBlock = "D6 C6 E6 J10 F6 J11 G6";
// X to move with the four D6..G6 open at H6 and C6 taken: H6 is the five.
constexpr const char* kFive = "D6 C6 E6 J10 F6 J11 G6 A12";
// X to move, two stones on the board: nothing is forced.
constexpr const char* kQuiet = "F6 G7";

review::PracticePosition PositionOf(const char* cells, bool findWin) {
    review::PracticePosition position;
    EXPECT_TRUE(MovesOfPracticeKey(cells, position.moves)) << cells;
    position.moves.playerSign = position.moves.count % 2 == 0 ? 'X' : 'O';
    position.moves.playerFirst = position.moves.count % 2 == 0;
    position.findWin = findWin;
    return position;
}

class PracticeSessionTest : public ::testing::Test {
protected:
    PracticeSessionTest() : session(deck, view, &worker, [this] { return now; }) {
        session.SetBudget(search::Limits{0, 20000, 0, 0});
    }

    void AnswerAndJudge(int column, int row) {
        session.Answer(column, row);
        ASSERT_EQ(session.Shown().state, PracticeState::Judging);
        worker.RunJobs();
        ASSERT_EQ(session.Shown().state, PracticeState::Answered);
    }

    MemoryDeck deck;
    ViewLog view;
    FakeWorker worker;
    int64_t now = 1000;
    PracticeSession session;
};

TEST_F(PracticeSessionTest, AnAnswerIsJudgedOnTheWorkerAndRecorded) {
    struct Case {
        const char* cells;
        bool findWin;
        int column, row;
        review::AnswerClass answer;
        bool right;
        int64_t dueAt;
    };
    const Case cases[] = {
        {kMustBlock, false, 8, 6, review::AnswerClass::Holds, true, 1000 + review::kRestAfterRight[0]},
        {kMustBlock, false, 1, 12, review::AnswerClass::Loses, false, 1000 + review::kRestAfterWrong},
        {kFive, true, 8, 6, review::AnswerClass::Wins, true, 1000 + review::kRestAfterRight[0]},
        // Holding is not enough where the win was to be found.
        {kFive, true, 1, 1, review::AnswerClass::Holds, false, 1000 + review::kRestAfterWrong},
    };
    for (const Case& c : cases) {
        deck.cards.clear();
        ASSERT_TRUE(session.Open(PositionOf(c.cells, c.findWin)));
        ASSERT_EQ(session.Shown().state, PracticeState::Asking);
        AnswerAndJudge(c.column, c.row);
        const PracticeShown& shown = session.Shown();
        EXPECT_EQ(shown.judgement.answer, c.answer) << c.cells << " " << c.column << "," << c.row;
        EXPECT_EQ(shown.right, c.right) << c.cells;
        EXPECT_EQ(shown.card.record.right, c.right ? 1 : 0);
        EXPECT_EQ(shown.card.record.wrong, c.right ? 0 : 1);
        EXPECT_EQ(shown.card.record.dueAt, c.dueAt);
        // The deck holds what the view shows.
        EXPECT_EQ(deck.RecordOf(shown.card.key).dueAt, c.dueAt);
        EXPECT_TRUE(shown.recorded);
        if (c.answer == review::AnswerClass::Loses) {
            // The refutation: X's five at H6, one move.
            EXPECT_EQ(shown.judgement.winIn, 1);
            ASSERT_EQ(shown.judgement.line.count, 1);
            EXPECT_EQ(shown.judgement.line.moves[0].column, 8);
            EXPECT_EQ(shown.judgement.line.moves[0].row, 6);
        }
    }
}

// The board shows the position, the answer and then the refutation's moves,
// with the player (the side to move) in its own sign.
TEST_F(PracticeSessionTest, TheBoardShowsTheAnswerAndTheWinAfterIt) {
    ASSERT_TRUE(session.Open(PositionOf(kMustBlock, false)));
    auto board = std::make_unique<Game>();
    ASSERT_TRUE(session.Board(0, *board));
    EXPECT_EQ(GetMoveCount(*board), 7);
    EXPECT_EQ(GetCell(*board, 4, 6), ComputerStone);  // X's D6
    EXPECT_EQ(GetCell(*board, 3, 6), PlayerStone);    // O's C6
    EXPECT_EQ(board->gameSettings.yourSign, 1);
    AnswerAndJudge(1, 12);
    ASSERT_TRUE(session.Board(0, *board));
    EXPECT_EQ(GetCell(*board, 1, 12), PlayerStone);
    EXPECT_EQ(GetCell(*board, 8, 6), 0);
    ASSERT_TRUE(session.Board(1, *board));
    EXPECT_EQ(GetCell(*board, 8, 6), ComputerStone);
    EXPECT_EQ(GetMoveCount(*board), 9);
}

// A "find the win" answer that only holds shows the win it let go, played
// from the position itself; a right answer has no line to show.
TEST_F(PracticeSessionTest, AMissedWinShowsTheWinFromThePosition) {
    ASSERT_TRUE(session.Open(PositionOf(kFive, true)));
    AnswerAndJudge(1, 1);
    ASSERT_FALSE(session.Shown().right);
    const review::WinningLine& line = ShownLineOf(session.Shown());
    EXPECT_FALSE(ShownLineRefutes(session.Shown()));
    ASSERT_EQ(line.count, 1);
    EXPECT_EQ(line.moves[0].column, 8);
    EXPECT_EQ(line.moves[0].row, 6);
    auto board = std::make_unique<Game>();
    ASSERT_TRUE(session.Board(0, *board));
    EXPECT_EQ(GetCell(*board, 1, 1), PlayerStone);
    ASSERT_TRUE(session.Board(1, *board));
    EXPECT_EQ(GetCell(*board, 1, 1), 0);
    EXPECT_EQ(GetCell(*board, 8, 6), PlayerStone);

    session.Next();
    AnswerAndJudge(8, 6);
    EXPECT_TRUE(session.Shown().right);
    EXPECT_EQ(ShownLineOf(session.Shown()).count, 0);
}

// New cards come in the order added, a right answer rests the card, and the
// card shown is not shown again at once while another is there.
TEST_F(PracticeSessionTest, CardsComeBackInTheOrderOfTheRepetition) {
    const char* const cells[] = {kMustBlock, "A1 B2", "C3 D4"};
    for (const char* c : cells) {
        PracticeCard card;
        card.position = PositionOf(c, false);
        card.key = PracticeKeyOf(card.position.moves);
        card.record.dueAt = now;
        deck.Add(card);
    }
    std::vector<std::string> order;
    const auto next = [&] {
        session.Next();
        order.push_back(session.Shown().card.key);
    };
    next();
    AnswerAndJudge(8, 6);  // right: rests ten minutes
    now += 5;
    next();
    AnswerAndJudge(12, 12);  // a quiet move, holds: right
    now += 5;
    next();
    // C3 D4 unanswered: Next shows the soonest other card.
    next();
    EXPECT_EQ(order[0], kMustBlock);
    EXPECT_EQ(order[1], "A1 B2");
    EXPECT_EQ(order[2], "C3 D4");
    EXPECT_EQ(order[3], kMustBlock);
}

// A wrong answer comes back in a minute, before the cards resting ten.
TEST_F(PracticeSessionTest, AWrongAnswerComesBackBeforeARightOne) {
    for (const char* c : {kMustBlock, "A1 B2"}) {
        PracticeCard card;
        card.position = PositionOf(c, false);
        card.key = PracticeKeyOf(card.position.moves);
        card.record.dueAt = now;
        deck.Add(card);
    }
    session.Next();
    ASSERT_EQ(session.Shown().card.key, kMustBlock);
    AnswerAndJudge(1, 12);  // wrong
    session.Next();
    ASSERT_EQ(session.Shown().card.key, "A1 B2");
    AnswerAndJudge(12, 12);  // right
    session.Next();
    EXPECT_EQ(session.Shown().card.key, kMustBlock);
    EXPECT_EQ(session.Shown().card.record.wrong, 1);
}

TEST_F(PracticeSessionTest, APositionPractisedAgainIsTheSameCard) {
    ASSERT_TRUE(session.Open(PositionOf(kMustBlock, false)));
    AnswerAndJudge(1, 12);
    ASSERT_TRUE(session.Open(PositionOf(kMustBlock, false)));
    EXPECT_EQ(deck.Count(), 1);
    // Shown with the record it has.
    EXPECT_EQ(session.Shown().card.record.wrong, 1);
    EXPECT_EQ(session.Shown().state, PracticeState::Asking);
}

TEST_F(PracticeSessionTest, AnOccupiedCellOrAMoveDuringJudgingIsRefused) {
    ASSERT_TRUE(session.Open(PositionOf(kMustBlock, false)));
    session.Answer(4, 6);
    session.Answer(0, 3);
    EXPECT_EQ(session.Shown().state, PracticeState::Asking);
    EXPECT_TRUE(worker.jobs.empty());
    session.Answer(8, 6);
    session.Answer(1, 12);
    EXPECT_EQ(worker.jobs.size(), 1u);
    EXPECT_EQ(session.Shown().answerColumn, 8);
}

// The player moves on before the verdict: it is never shown nor recorded.
TEST_F(PracticeSessionTest, MovingOnDropsTheJudging) {
    ASSERT_TRUE(session.Open(PositionOf(kMustBlock, false)));
    session.Answer(1, 12);
    ASSERT_TRUE(session.Open(PositionOf(kQuiet, false)));
    worker.RunJobs();
    EXPECT_EQ(session.Shown().state, PracticeState::Asking);
    EXPECT_EQ(session.Shown().card.key, kQuiet);
    EXPECT_EQ(deck.saves, 0);
    EXPECT_EQ(deck.RecordOf(kMustBlock).wrong, 0);
}

// A reviewed game gives the player's own mistakes and missed wins, once each
// however often it is reviewed, and nothing of the computer's.
TEST_F(PracticeSessionTest, AReviewedGameGivesThePlayersErrorsOnce) {
    review::GameMoves moves;
    ASSERT_TRUE(MovesOfPracticeKey("D6 C6 E6 J10 F6 J11 G6 A12 A1 H6", moves));
    moves.playerFirst = false;
    moves.playerSign = 'O';
    auto reviewed = std::make_unique<review::GameReview>();
    reviewed->count = moves.count;
    for (int i = 0; i < moves.count; ++i) reviewed->moves[i].byPlayer = i % 2 == 1;
    reviewed->moves[6].moveClass = review::MoveClass::Mistake;    // the computer's
    reviewed->moves[7].moveClass = review::MoveClass::Mistake;    // the player's A12
    reviewed->moves[9].moveClass = review::MoveClass::MissedWin;  // the player's H6
    EXPECT_EQ(AddReviewedMistakes(deck, moves, *reviewed, now), 2);
    EXPECT_EQ(AddReviewedMistakes(deck, moves, *reviewed, now + 100), 2);
    // One write a review.
    EXPECT_EQ(deck.writes, 2);
    ASSERT_EQ(deck.Count(), 2);
    EXPECT_EQ(deck.cards[0].key, kMustBlock);
    EXPECT_FALSE(deck.cards[0].position.findWin);
    EXPECT_EQ(deck.cards[0].record.dueAt, now);
    EXPECT_EQ(deck.cards[1].key, "D6 C6 E6 J10 F6 J11 G6 A12 A1");
    EXPECT_TRUE(deck.cards[1].position.findWin);
}

TEST_F(PracticeSessionTest, AnEmptyDeckShowsNothingUntilFilled) {
    session.Next();
    EXPECT_EQ(session.Shown().state, PracticeState::Empty);
    auto board = std::make_unique<Game>();
    EXPECT_FALSE(session.Board(0, *board));
    FillNewPracticeDeck(deck, now);
    EXPECT_EQ(deck.Count(), kBuiltInPracticeCount);
    EXPECT_EQ(deck.writes, 1);
    FillNewPracticeDeck(deck, now);
    EXPECT_EQ(deck.Count(), kBuiltInPracticeCount);
    session.Next();
    EXPECT_EQ(session.Shown().state, PracticeState::Asking);
    EXPECT_TRUE(session.Shown().card.position.findWin);
}

// Each built-in position reads, is a win Master proves for the side to move
// within 100000 nodes, and Master's winning move judged as an answer is
// right. That every defence loses rests on the suite's own check.
TEST(PracticeBuiltInTest, EachIsAWinMasterFinds) {
    auto engine = std::make_unique<search::Engine>();
    for (const char* line : kBuiltInPractice) {
        review::PracticePosition position;
        ASSERT_TRUE(review::ParseSuitePosition(line, position)) << line;
        EXPECT_TRUE(position.findWin);
        engine->NewGame(kBoardSize, search::Rule::Freestyle);
        for (int i = 0; i < position.moves.count; ++i) {
            engine->Place(position.moves.column[i] - 1, position.moves.row[i] - 1,
                          i % 2 == 0 ? search::Stone::Black : search::Stone::White);
        }
        const search::Stone side = position.moves.count % 2 == 0 ? search::Stone::Black : search::Stone::White;
        const search::Result win = engine->Think(side, search::Limits{0, 100000});
        ASSERT_GT(win.winIn, 0) << line;
        const review::AnswerJudgement judged =
            review::JudgeAnswer(position, win.x + 1, win.y + 1, *engine, kPracticeBudget);
        EXPECT_TRUE(review::IsRightAnswer(position, judged)) << line;
    }
}

TEST(PracticeKeyTest, KeysAreTheMovesAndReadBack) {
    review::GameMoves moves;
    ASSERT_TRUE(MovesOfPracticeKey("H8 G7 L12 A1", moves));
    EXPECT_EQ(moves.count, 4);
    EXPECT_EQ(moves.column[2], 12);
    EXPECT_EQ(moves.row[2], 12);
    EXPECT_EQ(PracticeKeyOf(moves), "H8 G7 L12 A1");
    ASSERT_TRUE(MovesOfPracticeKey("", moves));
    EXPECT_EQ(moves.count, 0);
    for (const char* bad : {"H8 H8", "M1", "A13", "A0", "H8  G7", "H8 ", " H8", "H", "h8", "A123"}) {
        EXPECT_FALSE(MovesOfPracticeKey(bad, moves)) << bad;
    }
}

}  // namespace
}  // namespace talveno::testing
