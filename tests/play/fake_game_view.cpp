/*
 * Stands in for the game's window in the play tests and gives them a ready game to drive. The
 * view's methods pass a line of text to Note and keep what was last shown in plain fields, so a
 * test can check both the calls and the result. PlayFixture ties a new game, this view and a
 * controller together, lays out positions from diagrams and sends clicks. ExpectConsistent then
 * compares the board, the move count, the move lines and the view's list with one another.
 */
#include "fake_game_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ladder/random.h"
#include "ladder/threat_table.h"
#include "game/moves.h"
#include "game/neighbours.h"
#include "reason/reason_words.h"

namespace talveno::testing {
namespace {

// Column first, then one space: column 6, row 7 is noted as "DrawCross 6 7", and a test looking
// for a call must spell it the same way.
std::string Cell(int column, int row) { return std::to_string(column) + " " + std::to_string(row); }

std::unique_ptr<Game> NewGame() {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    return game;
}

}  // namespace

// Passes itself to ShowStatus, so whatever status that shows is noted after "DrawBoard".
void FakeGameView::DrawBoard() {
    Note("DrawBoard");
    ShowStatus(*game_, *this);
}

void FakeGameView::DrawCross(int column, int row) { Note("DrawCross " + Cell(column, row)); }
void FakeGameView::DrawRing(int column, int row) { Note("DrawRing " + Cell(column, row)); }
void FakeGameView::EraseCell(int column, int row) { Note("EraseCell " + Cell(column, row)); }

void FakeGameView::DrawWinLine(int column, int row, int direction) {
    Note("DrawWinLine " + Cell(column, row) + " " + std::to_string(direction));
}

void FakeGameView::SetStatusText(const char* text) {
    statusText = text;
    // Starts from a default line so that no state or move numbers of an earlier ShowStatusLine
    // remain. The copy below is cut to fit the buffer, while statusText keeps the full text.
    statusLine = StatusLine{};
    std::snprintf(statusLine.text, sizeof statusLine.text, "%s", text);
    Note(std::string("SetStatusText ") + text);
}

// Noted in its English words, as the game's reason text holds them.
void FakeGameView::SetMasterReason(const reason::Reason& said) {
    char words[reason::kCapacity];
    reason::ReasonText(said, words);
    SetStatusText(words);
}

void FakeGameView::RepaintStatus() { Note("RepaintStatus"); }

void FakeGameView::ClearMoveList() {
    items.clear();
    Note("Clear");
}

void FakeGameView::AppendMoveLine(const char* text) {
    items.emplace_back(text);
    Note(std::string("Append ") + text);
}


void FakeGameView::DeleteMoveItem(int index) {
    // An index outside the list removes nothing, yet the call is still noted: with three items, 0
    // to 2 delete and -1 or 3 do not.
    if (index >= 0 && index < static_cast<int>(items.size())) items.erase(items.begin() + index);
    Note("Delete " + std::to_string(index));
}

void FakeGameView::ShowMessage(const char* text) {
    messages.emplace_back(text);
    Note(std::string("ShowMessage ") + text);
}

void FakeGameView::ShowStatusLine(const StatusLine& line) {
    statusLine = line;
    // Only a reason or a hint counts as status text; any other state empties it, though statusLine
    // keeps the whole line.
    statusText = line.state == StatusState::Reason || line.state == StatusState::Hint ? line.text : "";
    Note("ShowStatusLine " + std::to_string(static_cast<int>(line.state)) + " " + line.text + " " +
         std::to_string(line.move) + " " + std::to_string(line.moves));
}

void FakeGameView::ShowHintMarker(int column, int row) {
    hintColumn = column;
    hintRow = row;
    Note("ShowHintMarker " + Cell(column, row));
}

void FakeGameView::ClearHintMarker() {
    // Board columns and rows start at 1, so 0, 0 means no marker.
    hintColumn = 0;
    hintRow = 0;
    Note("ClearHintMarker");
}

void FakeGameView::ShowReview(const review::GameReview& review) {
    ++reviewsShown;
    reviewOpen = true;
    reviewScores.clear();
    // Keeps the score before each move; the list was cleared first, so a second review replaces
    // the first.
    for (int i = 0; i < review.count; ++i) reviewScores.push_back(review.moves[i].before.score);
    Note("ShowReview");
}

void FakeGameView::CloseReview() {
    reviewOpen = false;
    Note("CloseReview");
}

void FakeGameView::ShowCoachWarning(const review::CoachCheck& check) {
    coachShown = true;
    coachCheck = check;
    ++coachWarnings;
    Note("ShowCoachWarning");
}

void FakeGameView::ClearCoachWarning() {
    // The last check and the number of warnings stay readable after the warning has gone.
    coachShown = false;
    Note("ClearCoachWarning");
}

PlayFixture::PlayFixture() : game(NewGame()), view(*game), controller(*game, view, clock) { FixRandomSeed(7); }

PlayFixture::~PlayFixture() { UseClockSeed(); }

// Expects a game without moves and with the first mover already set. Stones are gathered row by
// row from the top, then dealt out in move order: with the player first, three o and two x are
// played o, x, o, x, o. A failed ASSERT leaves only this function, not the calling test.
void PlayFixture::SetUpPosition(const Diagram& diagram) {
    std::vector<std::pair<int, int>> player;
    std::vector<std::pair<int, int>> computer;
    for (int row = 1; row <= kBoardSize; ++row) {
        ASSERT_EQ(std::strlen(diagram[row - 1]), 12u) << "row " << row;
        for (int column = 1; column <= kBoardSize; ++column) {
            const char mark = diagram[row - 1][column - 1];
            if (mark == 'o') player.emplace_back(column, row);
            if (mark == 'x') computer.emplace_back(column, row);
        }
    }
    std::size_t nextPlayer = 0;
    std::size_t nextComputer = 0;
    const int total = static_cast<int>(player.size() + computer.size());
    for (int move = 1; move <= total; ++move) {
        const bool computers = StoneOfMove(*game, move) == ComputerStone;
        std::vector<std::pair<int, int>>& side = computers ? computer : player;
        std::size_t& next = computers ? nextComputer : nextPlayer;
        // Fails when the side to move has run out of stones. Since the loop runs once per stone,
        // reaching its end means that both lists are used up.
        ASSERT_LT(next, side.size()) << "the diagram's stone counts do not fit who moves first";
        const auto [column, row] = side[next++];
        RecordMove(*game, column, row, computers ? ComputerStone : PlayerStone);
        // RecordMove is given only the game, so the view's list is filled here, without noting a
        // call.
        view.items.emplace_back(game->moveLines[move]);
    }
}

void PlayFixture::ClickCell(int column, int row) {
    controller.MouseDown(MouseButton::Left, column, row);
}

void PlayFixture::RightClick() { controller.MouseDown(MouseButton::Right, 0, 0); }

// Take the size of view.calls before an action and pass it as from; only later calls are searched,
// and the whole text must match.
bool PlayFixture::CalledSince(std::size_t from, const std::string& call) const {
    return std::find(view.calls.begin() + static_cast<std::ptrdiff_t>(from), view.calls.end(), call) !=
           view.calls.end();
}

void ExpectConsistent(const Game& game, const FakeGameView& view) {
    const int count = game.moveCount;
    ASSERT_GE(count, 0);
    ASSERT_LE(count, kMaxMoves);
    ASSERT_EQ(static_cast<int>(view.items.size()), count);
    int stones = 0;
    // 0 and 13 are the border ring around the cells 1 to 12.
    for (int column = 0; column <= 13; ++column) {
        for (int row = 0; row <= 13; ++row) {
            const int32_t cell = GetCell(game, column, row);
            const bool border = column == 0 || row == 0 || column == 13 || row == 13;
            if (border) {
                ASSERT_EQ(cell, BorderCell) << column << "," << row;
            } else {
                ASSERT_TRUE(cell >= 0 && cell <= 8 ? true : cell == PlayerStone || cell == ComputerStone)
                    << column << "," << row << " holds " << cell;
                if (cell > BorderCell) ++stones;
            }
        }
    }
    ASSERT_EQ(stones, count);
    for (int move = 1; move <= count; ++move) {
        const std::string& item = view.items[static_cast<std::size_t>(move - 1)];
        ASSERT_EQ(item, std::string(game.moveLines[move])) << "move " << move;
        int column = 0;
        int row = 0;
        ASSERT_TRUE(ParseMoveLineCell(item.c_str(), column, row)) << item;
        ASSERT_EQ(GetCell(game, column, row), StoneOfMove(game, move)) << item;
    }
    // The neighbour counts are what a fresh count gives.
    static const std::unique_ptr<Game> fresh = std::make_unique<Game>();
    // Only the board is copied, so one static Game can serve each call; recounting over the copy
    // must leave every byte as it was.
    std::memcpy(fresh->board, game.board, sizeof game.board);
    UpdateNeighbourCounts(*fresh);
    ASSERT_EQ(std::memcmp(fresh->board, game.board, sizeof game.board), 0);
}

}  // namespace talveno::testing
