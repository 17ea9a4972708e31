/*
 * Judges a player's answer to a practice position, turns a reviewed slip or a line of suite text
 * into such a position, and schedules when it comes back. An answer is judged by replaying the
 * stones on the caller's engine, adding the answer and searching for the other side, so a proof
 * for the opponent decides against it and a proven loss for the opponent decides for it. Colours
 * come from a move's index alone, which is why the parser has to put its stones into an
 * alternating order first. Cells count from 1 in the positions and from 0 in the engine, and the
 * conversion happens at each call.
 */
#include "review/practice.h"

#include <cstdio>
#include <cstring>

#include "search/five.h"

namespace talveno::review {

namespace {

// Also tells who is to move: with 7 stones down, index 7 gives White the answer and index 8 gives
// Black the reply.
search::Stone StoneOf(int index) { return index % 2 == 0 ? search::Stone::Black : search::Stone::White; }

}  // namespace

// A holding move does not solve a "find the win" position, even though it loses nothing.
bool IsRightAnswer(const PracticePosition& position, const AnswerJudgement& judgement) {
    if (judgement.answer == AnswerClass::Wins) return true;
    return !position.findWin && judgement.answer == AnswerClass::Holds;
}

AnswerJudgement JudgeAnswer(const PracticePosition& position, int column, int row, search::Engine& engine,
                            const search::Limits& budget, const std::atomic<bool>* cancel) {
    AnswerJudgement judgement;
    const GameMoves& moves = position.moves;
    engine.NewGame(kBoardSize, search::Rule::Freestyle);
    // The engine's cells start at 0, so column 7, row 8 is placed at 6, 7.
    for (int i = 0; i < moves.count; ++i) engine.Place(moves.column[i] - 1, moves.row[i] - 1, StoneOf(i));
    const search::Stone side = StoneOf(moves.count);
    const search::Stone other = StoneOf(moves.count + 1);
    // An answer off the board returns the default judgement, Occupied, before any search is spent
    // on it.
    if (column < 1 || column > kBoardSize || row < 1 || row > kBoardSize) return judgement;
    // Proving that every defence loses takes far longer than finding the win
    // itself, so in a "find the win" position the move with which Master
    // proves the win counts as a win without the defender's search.
    search::Result win;
    if (position.findWin) {
        win = engine.Think(side, budget, cancel);
        if (win.winIn > 0 && win.x == column - 1 && win.y == row - 1) {
            judgement.answer = AnswerClass::Wins;
            judgement.winIn = win.winIn;
            return judgement;
        }
    }
    // The engine refuses the cell here when it cannot take the stone, and the judgement is still
    // Occupied.
    if (!engine.Place(column - 1, row - 1, side)) return judgement;
    // A five ends the game, so it has to be seen before the other side is given a search.
    if (search::HasFive(engine)) {
        judgement.answer = AnswerClass::Wins;
        judgement.winIn = 1;
        return judgement;
    }
    const search::Result reply = engine.Think(other, budget, cancel);
    if (reply.winIn > 0) {
        judgement.answer = AnswerClass::Loses;
        judgement.winIn = reply.winIn;
        // The cell 0, 0 names no first move, since columns and rows count from 1.
        BuildWinningLine(engine, other, 0, 0, budget, cancel, judgement.line);
    } else if (search::IsProvenLoss(reply.score)) {
        judgement.answer = AnswerClass::Wins;
        // The other side's longest defence counts plies to the five; the answer was one more move.
        judgement.winIn = (search::kWinScore + reply.score) / 2 + 1;
    } else {
        // Neither side has a proof within the budget, so Holds means "no forced win found", not
        // "no forced win exists".
        judgement.answer = AnswerClass::Holds;
    }
    // Only a "find the win" position has run the first search, so only there can win hold a proof.
    // The answer's stone comes off first because the missed win starts from the position before
    // it, with Master's own first move turned back to cells from 1.
    if (judgement.answer != AnswerClass::Wins && win.winIn > 0) {
        engine.Remove(column - 1, row - 1);
        BuildWinningLine(engine, side, win.x + 1, win.y + 1, budget, cancel, judgement.missedWin);
    }
    return judgement;
}

bool PracticePositionOf(const GameMoves& moves, const GameReview& review, int index, PracticePosition& position) {
    // Both counts are checked because a review may cover fewer moves than the game has.
    if (index < 0 || index >= review.count || index >= moves.count) return false;
    const ReviewedMove& move = review.moves[index];
    if (!move.byPlayer || (move.moveClass != MoveClass::Mistake && move.moveClass != MoveClass::MissedWin)) {
        return false;
    }
    position = PracticePosition{};
    position.moves = moves;
    // Cutting the count to index leaves the slip itself as the move to find: for index 6 the
    // stones 0 to 5 stay and the player makes move 7 again. Entries past the count remain in the
    // arrays but are not part of the position.
    position.moves.count = index;
    position.findWin = move.moveClass == MoveClass::MissedWin;
    return true;
}

bool ParseSuitePosition(const char* line, PracticePosition& position) {
    int size = 0, plies = 0;
    char rule[16] = {}, side = 0;
    int consumed = 0;
    // %n is not counted in sscanf's result, so four fields make a full match. The space before it
    // skips the blanks, which leaves consumed at the first cell.
    if (std::sscanf(line, "%d %15s %c %d %n", &size, rule, &side, &plies, &consumed) != 4) return false;
    if (size != kBoardSize || std::strcmp(rule, "freestyle") != 0 || (side != 'x' && side != 'o')) return false;
    int blacks[kMaxMoves][2], whites[kMaxMoves][2];
    int blackCount = 0, whiteCount = 0;
    const char* cell = line + consumed;
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int column = 1; column <= kBoardSize; ++column, ++cell) {
            // The end of the string is neither a stone nor '.', so a line that is too short fails
            // here or at the '/' test before anything beyond it is read.
            if (*cell == 'x' || *cell == 'o') {
                int(&stones)[kMaxMoves][2] = *cell == 'x' ? blacks : whites;
                int& count = *cell == 'x' ? blackCount : whiteCount;
                stones[count][0] = column;
                stones[count][1] = row;
                ++count;
            } else if (*cell != '.') {
                return false;
            }
        }
        if (row < kBoardSize && *cell++ != '/') return false;
    }
    // Black moved first: as many stones each with x to move, one more of x with o to move.
    const int extra = side == 'x' ? 0 : 1;
    // With o to move, 4 of x and 3 of o pass; 4 and 4 do not.
    if (blackCount != whiteCount + extra) return false;
    position = PracticePosition{};
    GameMoves& moves = position.moves;
    // The text gives no order of play, so the stones are dealt out alternately, blacks[0],
    // whites[0], blacks[1] and so on, to match StoneOf. The position is the same, but the order is
    // not that of a real game.
    for (int i = 0; i < blackCount + whiteCount; ++i) {
        const int(&stone)[2] = i % 2 == 0 ? blacks[i / 2] : whites[i / 2];
        moves.column[i] = stone[0];
        moves.row[i] = stone[1];
    }
    moves.count = blackCount + whiteCount;
    // The player is the side to move.
    moves.playerFirst = moves.count % 2 == 0;
    moves.playerSign = side == 'x' ? 'X' : 'O';
    position.findWin = true;
    return true;
}

void RecordAnswer(PracticeRecord& record, bool right, int64_t now) {
    if (right) {
        ++record.right;
        // The box is brought into range before it indexes the rest times, and the rest is taken
        // from the box the position was in, not the one it moves to. A right answer in box 0 rests
        // 600 seconds and goes to box 1; one in box 5 rests 30 days and stays there.
        const int box = record.box < 0 ? 0 : record.box < kPracticeBoxes ? record.box : kPracticeBoxes - 1;
        record.dueAt = now + kRestAfterRight[box];
        record.box = box + 1 < kPracticeBoxes ? box + 1 : kPracticeBoxes - 1;
    } else {
        ++record.wrong;
        record.box = 0;
        record.dueAt = now + kRestAfterWrong;
    }
}

}  // namespace talveno::review
