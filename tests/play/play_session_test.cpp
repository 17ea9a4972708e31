// The play session with a worker that runs its jobs when the test says so:
// the status line's states, the hint going stale, a game opened on the
// computer's turn, and a review that acts only on the game it was made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fake_game_view.h"
#include "fake_worker.h"
#include "game/cell_name.h"
#include "game/moves.h"
#include "ladder/random.h"
#include "play/play_session.h"
#include "play/worker.h"
#include "reason/reason_words.h"
#include "support/temp_folder.h"

namespace talveno::testing {
namespace {

class PlaySessionTest : public ::testing::Test {
protected:
    PlaySessionTest() : view(Placeholder()), session(view, clock, &worker) {
        view.SetGame(session.game());
        FixRandomSeed(7);
    }
    ~PlaySessionTest() override { UseClockSeed(); }

    Game& game() { return session.game(); }
    void Click(int column, int row) { session.Press(MouseButton::Left, column, row); }

    // A short game against the ladder, the player's stones on row 12.
    void PlayMoves(int playerMoves) {
        for (int column = 1; column <= playerMoves; ++column) Click(column, 12);
    }

    // The view's game until the session's exists.
    static const Game& Placeholder() {
        static const Game* game = new Game();
        return *game;
    }

    FakeClock clock;
    FakeWorker worker;
    FakeGameView view;
    PlaySession session;
};

TEST_F(PlaySessionTest, TheStatusLineSaysMasterThinksAndThenWhatItSaidBefore) {
    session.UseMaster(true);
    session.SetMasterTime(10);
    Click(7, 7);
    ASSERT_TRUE(session.IsThinking());
    EXPECT_EQ(view.statusLine.state, StatusState::Thinking);
    ASSERT_EQ(worker.jobs.size(), 1u);
    worker.RunJobs();
    EXPECT_FALSE(session.IsThinking());
    EXPECT_EQ(GetMoveCount(game()), 2);
    EXPECT_EQ(view.statusText.rfind("Master: ", 0), 0u) << view.statusText;

    // A think stopped by Take Back puts back the line of before it.
    Click(2, 2);
    ASSERT_EQ(view.statusLine.state, StatusState::Thinking);
    const std::string before = view.statusText;
    session.TakeBack();
    EXPECT_FALSE(session.IsThinking());
    EXPECT_EQ(GetMoveCount(game()), 2);
    EXPECT_NE(view.statusLine.state, StatusState::Thinking);
    EXPECT_EQ(view.statusText, before);
}

TEST_F(PlaySessionTest, AnAnswerForAnotherPositionIsNeverApplied) {
    session.UseMaster(true);
    session.SetMasterTime(10);
    Click(7, 7);
    ASSERT_TRUE(session.IsThinking());
    // Options' OK with the player's agreement: the think stops first.
    session.StopForOptions();
    ApplyOptions(game(), CurrentOptions(game()));
    session.OptionsApplied();
    worker.RunJobs();
    EXPECT_EQ(GetMoveCount(game()), 0) << "the old game came back";
    EXPECT_EQ(GetCell(game(), 7, 7), 0);
    EXPECT_TRUE(view.items.empty());
    Click(7, 7);
    EXPECT_EQ(GetCell(game(), 7, 7), PlayerStone);
}

TEST_F(PlaySessionTest, AHintIsShownUntilTheGameMovesOn) {
    Click(7, 7);
    view.SetStatusText("Simple Move !");
    session.Hint();
    // Master thinks for the player on the worker.
    EXPECT_TRUE(session.HintPending());
    EXPECT_FALSE(session.HintShown());
    worker.RunJobs();
    EXPECT_FALSE(session.HintPending());
    ASSERT_TRUE(session.HintShown());
    EXPECT_EQ(view.statusLine.state, StatusState::Hint);
    EXPECT_EQ(std::string(view.statusLine.text).rfind("Hint: ", 0), 0u) << view.statusLine.text;
    EXPECT_NE(view.hintColumn, 0);
    // The window gets Master's reason as data, for the marker's cell; the
    // English text is the core's words of the same data.
    EXPECT_NE(view.statusLine.said.kind, reason::Kind::None);
    EXPECT_EQ(view.statusLine.said.whose, reason::Whose::Player);
    EXPECT_EQ(view.statusLine.column, view.hintColumn);
    EXPECT_EQ(view.statusLine.row, view.hintRow);
    char english[reason::kCapacity];
    reason::HintText(view.statusLine.said, CellName(view.hintColumn, view.hintRow).text, english);
    EXPECT_STREQ(view.statusLine.text, english);
    // A click that changes nothing keeps it.
    session.Press(MouseButton::Left, 0, 0);
    EXPECT_TRUE(session.HintShown());
    Click(view.hintColumn, view.hintRow);
    EXPECT_FALSE(session.HintShown());
    EXPECT_EQ(view.hintColumn, 0);
    EXPECT_NE(view.statusLine.state, StatusState::Hint);
}

// A click while the hint is being found drops it: the stone is placed and
// no hint of the position before it arrives.
TEST_F(PlaySessionTest, AHintUnderWayGoesWithTheNextMove) {
    Click(7, 7);
    session.Hint();
    ASSERT_TRUE(session.HintPending());
    Click(2, 2);
    EXPECT_FALSE(session.HintPending());
    EXPECT_EQ(GetCell(game(), 2, 2), PlayerStone);
    worker.RunJobs();
    EXPECT_FALSE(session.HintShown());
    EXPECT_EQ(view.hintColumn, 0);
}

TEST_F(PlaySessionTest, AGameOpenedOnTheComputersTurnGoesOn) {
    PlayMoves(2);
    ASSERT_EQ(GetMoveCount(game()), 4);
    // The player's third stone, saved before the computer answered.
    RecordMove(game(), 3, 12, PlayerStone);
    TempFolder folder;
    const std::string path = folder.Path("computer to move.qgm");
    ASSERT_EQ(session.Save(path.c_str()), SaveResult::Saved);
    session.NewGame();
    const OpenResult result = session.Open(path.c_str());
    ASSERT_TRUE(result.opened) << result.message;
    EXPECT_EQ(GetMoveCount(game()), 6);
    EXPECT_TRUE(IsPlayerToMove(game()));
    ExpectConsistent(game(), view);
    session.TakeBack();
    EXPECT_EQ(GetMoveCount(game()), 4);
    EXPECT_TRUE(IsPlayerToMove(game()));

    const OpenResult missing = session.Open(folder.Path("none.qgm").c_str());
    EXPECT_FALSE(missing.opened);
    EXPECT_STREQ(missing.message, "Open Error!");
    EXPECT_EQ(GetMoveCount(game()), 4);
}

// Take Back during Master's think took the player's stone alone: Redo puts
// it back and Master thinks on it anew. While Master thinks, Redo is refused:
// the think belongs to the newest move.
TEST_F(PlaySessionTest, RedoOfAStoneTakenFromMastersThinkThinksAgain) {
    session.UseMaster(true);
    session.SetMasterTime(10);
    Click(7, 7);
    worker.RunJobs();
    Click(2, 2);
    ASSERT_TRUE(session.IsThinking());
    EXPECT_FALSE(session.CanRedo());
    session.TakeBack();
    ASSERT_EQ(GetMoveCount(game()), 2);
    ASSERT_TRUE(session.CanRedo());
    worker.jobs.clear();

    session.Redo();
    EXPECT_EQ(GetMoveCount(game()), 3);
    EXPECT_EQ(GetCell(game(), 2, 2), PlayerStone);
    ASSERT_TRUE(session.IsThinking());
    EXPECT_EQ(view.statusLine.state, StatusState::Thinking);
    EXPECT_FALSE(session.CanRedo());
    session.Redo();
    EXPECT_EQ(GetMoveCount(game()), 3);
    EXPECT_TRUE(session.IsThinking());
    ASSERT_EQ(worker.jobs.size(), 1u) << "one think, not a second";
    worker.RunJobs();
    EXPECT_EQ(GetMoveCount(game()), 4);
    EXPECT_TRUE(IsPlayerToMove(game()));
    ExpectConsistent(game(), view);
}

// The file saved after Redo is the file of before the Take Back; Open and
// Options' OK begin another game, with nothing to put back.
TEST_F(PlaySessionTest, RedoRestoresTheSavedGameAndAnotherGameForgetsIt) {
    PlayMoves(3);
    TempFolder folder;
    const std::string before = folder.Path("before.qgm");
    ASSERT_EQ(session.Save(before.c_str()), SaveResult::Saved);
    session.TakeBack();
    session.TakeBack();
    session.Redo();
    session.Redo();
    const std::string after = folder.Path("after.qgm");
    ASSERT_EQ(session.Save(after.c_str()), SaveResult::Saved);
    EXPECT_EQ(ReadBytes(after), ReadBytes(before));
    ExpectConsistent(game(), view);

    session.TakeBack();
    ASSERT_TRUE(session.CanRedo());
    EXPECT_FALSE(session.Open(folder.Path("none.qgm").c_str()).opened);
    EXPECT_TRUE(session.CanRedo()) << "a file refused leaves the game as it was";
    ASSERT_TRUE(session.Open(before.c_str()).opened);
    EXPECT_FALSE(session.CanRedo());

    session.TakeBack();
    ASSERT_TRUE(session.CanRedo());
    session.StopForOptions();
    ApplyOptions(game(), CurrentOptions(game()));
    session.OptionsApplied();
    EXPECT_FALSE(session.CanRedo());
}

TEST_F(PlaySessionTest, ReviewProgressCountsTheMovesAndTheReviewIsShown) {
    PlayMoves(3);
    const int played = GetMoveCount(game());
    review::ReviewLimits limits;
    limits.nodes = 2000;
    session.StartReview(limits);
    ASSERT_TRUE(session.Reviewing());
    EXPECT_EQ(view.statusLine.state, StatusState::ReviewProgress);
    EXPECT_EQ(view.statusLine.moves, played);
    std::vector<std::pair<int, int>> progress;
    const std::size_t from = view.calls.size();
    worker.RunJobs();
    for (std::size_t i = from; i < view.calls.size(); ++i) {
        int state = 0, move = 0, moves = 0;
        if (std::sscanf(view.calls[i].c_str(), "ShowStatusLine %d  %d %d", &state, &move, &moves) == 3 &&
            state == static_cast<int>(StatusState::ReviewProgress)) {
            progress.emplace_back(move, moves);
        }
    }
    ASSERT_FALSE(progress.empty());
    for (const auto& [move, moves] : progress) {
        EXPECT_EQ(moves, played);
        EXPECT_LE(move, moves) << "move " << move << " of " << moves;
    }
    EXPECT_EQ(progress.back().first, played);
    EXPECT_FALSE(session.Reviewing());
    EXPECT_EQ(view.statusLine.state, StatusState::ReviewDone);
    EXPECT_EQ(view.reviewsShown, 1);
    EXPECT_TRUE(session.ReviewFits(2));
}

// The budget the program was started with is the one Game > Review
// takes: a review by nodes alone repeats exactly.
TEST_F(PlaySessionTest, TheSessionsNodeBudgetIsTheReviewsBudget) {
    PlayMoves(4);
    review::ReviewLimits byNodes;
    byNodes.timeMs = 0;
    byNodes.nodes = 3000;
    session.StartReview(byNodes);
    worker.RunJobs();
    ASSERT_EQ(view.reviewsShown, 1);
    const std::vector<int> expected = view.reviewScores;
    ASSERT_FALSE(expected.empty());

    session.SetReviewNodes(3000);
    session.StartReview();
    worker.RunJobs();
    ASSERT_EQ(view.reviewsShown, 2);
    EXPECT_EQ(view.reviewScores, expected);
}

struct ChangeCase {
    const char* name;
    void (*command)(PlaySession&);
};

class ReviewChangeTest : public PlaySessionTest, public ::testing::WithParamInterface<ChangeCase> {};

// Ctrl+R, then at once a command that changes the game: the review stops
// and nothing of it is shown.
TEST_P(ReviewChangeTest, ACommandThatChangesTheGameCancelsARunningReview) {
    PlayMoves(3);
    session.StartReview();
    ASSERT_TRUE(session.Reviewing());
    GetParam().command(session);
    EXPECT_FALSE(session.Reviewing());
    worker.RunJobs();
    EXPECT_EQ(view.reviewsShown, 0);
    EXPECT_FALSE(session.ReviewFits(0));
    EXPECT_FALSE(session.TryAgainFrom(0));
}

INSTANTIATE_TEST_SUITE_P(Commands, ReviewChangeTest,
                         ::testing::Values(ChangeCase{"NewGame", [](PlaySession& s) { s.NewGame(); }},
                                           ChangeCase{"ResetSettings", [](PlaySession& s) { s.ResetSettings(); }},
                                           ChangeCase{"TakeBack", [](PlaySession& s) { s.TakeBack(); }},
                                           ChangeCase{"RightClick",
                                                      [](PlaySession& s) { s.Press(MouseButton::Right, 0, 0); }},
                                           ChangeCase{"Options",
                                                      [](PlaySession& s) {
                                                          s.StopForOptions();
                                                          ApplyOptions(s.game(), CurrentOptions(s.game()));
                                                          s.OptionsApplied();
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// After "Try again" the window stays for the game taken back; once the game
// goes another way, or another game begins, it closes and acts no more.
TEST_F(PlaySessionTest, AShownReviewActsOnlyOnTheGameItWasMadeOf) {
    PlayMoves(4);
    const int played = GetMoveCount(game());
    review::ReviewLimits limits;
    limits.nodes = 2000;
    session.StartReview(limits);
    worker.RunJobs();
    ASSERT_TRUE(view.reviewOpen);
    ASSERT_TRUE(session.TryAgainFrom(played - 2)) << played;
    EXPECT_EQ(GetMoveCount(game()), played - 2);
    EXPECT_TRUE(view.reviewOpen);
    EXPECT_FALSE(session.ReviewFits(played - 1)) << "a move the game no longer has";
    EXPECT_TRUE(session.ReviewFits(2));
    // Another stone than the reviewed game's: the review no longer fits.
    Click(12, 1);
    ASSERT_EQ(GetCell(game(), 12, 1), PlayerStone);
    EXPECT_FALSE(view.reviewOpen);
    EXPECT_FALSE(session.TryAgainFrom(2));
    EXPECT_EQ(GetMoveCount(game()), played);

    session.StartReview(limits);
    worker.RunJobs();
    ASSERT_TRUE(view.reviewOpen);
    session.NewGame();
    EXPECT_FALSE(view.reviewOpen);
    PlayMoves(3);
    const int now = GetMoveCount(game());
    EXPECT_FALSE(session.TryAgainFrom(2)) << "the old review took the new game back";
    EXPECT_EQ(GetMoveCount(game()), now);
}

// The computer's open three E6 F6 G6 on row 6, the player's stones in the
// corner; then the player's quiet L1 lets the three become an open four.
class CoachTest : public PlaySessionTest {
protected:
    void SetUpOpenThree() {
        const std::pair<int, int> computer[] = {{5, 6}, {6, 6}, {7, 6}};
        const std::pair<int, int> player[] = {{1, 1}, {1, 3}, {1, 5}};
        int nextComputer = 0, nextPlayer = 0;
        while (nextComputer < 3 || !IsPlayerToMove(game())) {
            const bool computers = StoneOfMove(game(), GetMoveCount(game()) + 1) == ComputerStone;
            const auto [column, row] = computers ? computer[nextComputer++] : player[nextPlayer++];
            RecordMove(game(), column, row, computers ? ComputerStone : PlayerStone);
        }
    }
    int CoachJobs() const {
        int count = 0;
        for (const auto& queued : worker.jobs) count += queued.job == Job::Coach ? 1 : 0;
        return count;
    }
};

TEST_F(CoachTest, AMoveThatLetsTheComputerWinIsShownUntilTheGameMovesOn) {
    session.UseCoach(true);
    SetUpOpenThree();
    const int before = GetMoveCount(game());
    Click(12, 1);
    ASSERT_EQ(GetMoveCount(game()), before + 2) << "the ladder answered at once";
    ASSERT_EQ(CoachJobs(), 1);
    EXPECT_TRUE(session.CoachChecking());
    const std::string answered = view.statusText;
    worker.RunJobs();
    ASSERT_TRUE(view.coachShown);
    EXPECT_TRUE(session.CoachWarningShown());
    EXPECT_EQ(view.coachCheck.warning, review::CoachWarning::LetsWin);
    EXPECT_GE(view.coachCheck.winIn, 1);
    EXPECT_EQ(view.statusLine.state, StatusState::CoachLetsWin);
    EXPECT_EQ(view.statusLine.moves, view.coachCheck.winIn);

    // Play on: the prompt goes, the line says again what the ladder said.
    session.DismissCoachWarning();
    EXPECT_FALSE(view.coachShown);
    EXPECT_EQ(view.statusLine.state, StatusState::Reason);
    EXPECT_EQ(view.statusText, answered);

    // Take back from a shown warning: the move and its answer go, and so does the warning.
    session.TakeBack();
    Click(12, 1);
    worker.RunJobs();
    ASSERT_TRUE(view.coachShown);
    session.TakeBack();
    EXPECT_EQ(GetMoveCount(game()), before);
    EXPECT_FALSE(view.coachShown);
    EXPECT_FALSE(session.CoachWarningShown());
}

struct StaleCase {
    const char* name;
    void (*command)(PlaySession&);
};

class CoachStaleTest : public CoachTest, public ::testing::WithParamInterface<StaleCase> {};

// The check of a position the game has left is never shown: its job is
// waited for and its end dropped.
TEST_P(CoachStaleTest, ACheckOfAPositionTheGameLeftIsDropped) {
    session.UseCoach(true);
    SetUpOpenThree();
    Click(12, 1);
    ASSERT_EQ(CoachJobs(), 1);
    GetParam().command(session);
    EXPECT_FALSE(session.CoachChecking());
    worker.RunJobs();
    EXPECT_EQ(view.coachWarnings, 0);
    EXPECT_FALSE(session.CoachWarningShown());
}

INSTANTIATE_TEST_SUITE_P(Commands, CoachStaleTest,
                         ::testing::Values(StaleCase{"TakeBack", [](PlaySession& s) { s.TakeBack(); }},
                                           StaleCase{"NewGame", [](PlaySession& s) { s.NewGame(); }},
                                           StaleCase{"CoachOff", [](PlaySession& s) { s.UseCoach(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Off, the coach does nothing at all: no job, no warning, with the ladder or Master.
TEST_F(CoachTest, OffNoCheckRuns) {
    SetUpOpenThree();
    Click(12, 1);
    EXPECT_EQ(CoachJobs(), 0);
    session.UseMaster(true);
    session.SetMasterTime(10);
    Click(12, 3);
    ASSERT_TRUE(session.IsThinking());
    EXPECT_EQ(CoachJobs(), 0);
    worker.RunJobs();
    EXPECT_EQ(view.coachWarnings, 0);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), std::string("ClearCoachWarning")), 0);
}

// With Master, the check runs beside the think; a warning that arrives
// after Master's answer is still of the game.
TEST_F(CoachTest, TheCheckRunsBesideMastersThink) {
    session.UseCoach(true);
    session.UseMaster(true);
    session.SetMasterTime(10);
    SetUpOpenThree();
    Click(12, 1);
    ASSERT_TRUE(session.IsThinking());
    ASSERT_EQ(worker.jobs.size(), 2u);
    EXPECT_EQ(worker.jobs[0].job, Job::Answer);
    EXPECT_EQ(worker.jobs[1].job, Job::Coach);
    worker.RunJobs();
    EXPECT_FALSE(session.IsThinking());
    EXPECT_TRUE(view.coachShown);
}

}  // namespace
}  // namespace talveno::testing
