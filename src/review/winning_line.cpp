/*
 * Plays a forced win out on the engine's own board and records it. Searches for attacker and
 * defender alternate; each attacking stone is placed first and then classified from the four lines
 * through it, and a five ends the loop. Success, failure and cancelling all leave through one
 * helper that removes the recorded stones, so a stone must be recorded as soon as it is placed.
 * The finished record is turned into sentences separately, one attack and its reply at a time.
 */
#include "review/winning_line.h"

#include <cstdio>

#include "search/five.h"

namespace talveno::review {

namespace {

// One step for each pair of opposite directions, since both sides of the stone are read along it.
constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
constexpr int kReach = 5;  // cells looked at on each side of the stone
constexpr uint32_t kLongerTimes = 4;
constexpr uint32_t kLongestTimes = 10;

enum Cell : uint8_t { kEmpty, kOwn, kBlocked };

// The line through the stone in one direction, the stone at kReach.
struct LineCells {
    Cell cells[2 * kReach + 1];
};

// The longest run of own stones through the stone.
int RunThroughStone(const LineCells& line) {
    int from = kReach, to = kReach;
    while (from > 0 && line.cells[from - 1] == kOwn) --from;
    while (to < 2 * kReach && line.cells[to + 1] == kOwn) ++to;
    return to - from + 1;
}

// How many empty cells would make a five through the stone.
int FiveCells(LineCells& line) {
    // Each empty cell is filled on trial and emptied again, so the line comes back unchanged. With
    // own stones at 5 to 8 and cells 4 and 9 empty, both complete a five and the count is 2; with
    // 4 blocked it is 1.
    int count = 0;
    for (int i = 0; i <= 2 * kReach; ++i) {
        if (line.cells[i] != kEmpty) continue;
        line.cells[i] = kOwn;
        if (RunThroughStone(line) >= 5) ++count;
        line.cells[i] = kEmpty;
    }
    return count;
}

// Whether one more stone makes an open four (two cells to five) through the stone.
bool IsThree(LineCells& line) {
    for (int i = 0; i <= 2 * kReach; ++i) {
        if (line.cells[i] != kEmpty) continue;
        line.cells[i] = kOwn;
        // Own stones at 5, 6 and 7 with 3, 4, 8 and 9 empty: filling 8 leaves 4 and 9 as fives, so
        // this is a three. With 4 blocked no single stone leaves two such cells.
        const bool openFour = FiveCells(line) >= 2;
        line.cells[i] = kEmpty;
        if (openFour) return true;
    }
    return false;
}

search::Stone Other(search::Stone stone) {
    return stone == search::Stone::Black ? search::Stone::White : search::Stone::Black;
}

// Takes the line's stones off the board again; the line is kept only when it won.
bool Finish(search::Engine& engine, WinningLine& line, bool won) {
    for (int i = line.count - 1; i >= 0; --i) engine.Remove(line.moves[i].column - 1, line.moves[i].row - 1);
    // Cleared only after the loop above, which needs the count to find the stones.
    if (!won) line.count = 0;
    return won;
}

const char* ThreatWords(LineThreat threat) {
    switch (threat) {
        case LineThreat::Three:
            return ": an open three";
        case LineThreat::TwoThrees:
            return ": two open threes";
        case LineThreat::Four:
            return ": a four";
        case LineThreat::FourThree:
            return ": a four and an open three";
        case LineThreat::OpenFour:
            return ": an open four";
        case LineThreat::Quiet:
        case LineThreat::Five:
            break;
    }
    return "";
}

}  // namespace

LineThreat ThreatOfStone(const search::Engine& engine, int x, int y, search::Stone side) {
    int fours = 0, threes = 0;
    bool openFour = false;
    for (const auto& direction : kDirections) {
        LineCells line;
        for (int i = -kReach; i <= kReach; ++i) {
            const int cx = x + i * direction[0], cy = y + i * direction[1];
            const bool inside = cx >= 0 && cy >= 0 && cx < engine.Size() && cy < engine.Size();
            // A cell off the board counts as the other colour's stone, so the edge blocks a line
            // just as a stone does.
            const search::Stone stone = inside ? engine.At(cx, cy) : Other(side);
            line.cells[i + kReach] = stone == side ? kOwn : stone == search::Stone::Empty ? kEmpty : kBlocked;
        }
        line.cells[kReach] = kOwn;
        if (RunThroughStone(line) >= 5) return LineThreat::Five;
        const int fiveCells = FiveCells(line);
        if (fiveCells >= 2) openFour = true;
        // A line counts as a four or a three, never both, so FourThree needs two directions.
        if (fiveCells >= 1) {
            ++fours;
        } else if (IsThree(line)) {
            ++threes;
        }
    }
    // Two lines through the stone meet only there, so fours in two directions have different
    // completing cells, and one block cannot stop both.
    if (openFour || fours >= 2) return LineThreat::OpenFour;
    if (fours == 1) return threes > 0 ? LineThreat::FourThree : LineThreat::Four;
    if (threes >= 2) return LineThreat::TwoThrees;
    return threes == 1 ? LineThreat::Three : LineThreat::Quiet;
}

bool BuildWinningLine(search::Engine& engine, search::Stone attacker, int firstColumn, int firstRow,
                      const search::Limits& budget, const std::atomic<bool>* cancel, WinningLine& line) {
    line.count = 0;
    const search::Stone defender = Other(attacker);
    // A step the budget cannot prove is searched again with more: the win
    // is known to be there, only its next move is wanted.
    search::Limits longer = budget, longest = budget;
    // Time and nodes grow together: from 100 ms the further tries get 400 and 1000 ms.
    longer.timeMs *= kLongerTimes;
    longer.nodes *= kLongerTimes;
    longest.timeMs *= kLongestTimes;
    longest.nodes *= kLongestTimes;
    const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };
    while (line.count + 1 <= kMaxLineMoves) {
        int x = firstColumn - 1, y = firstRow - 1;
        // A given first move is played without a search; a firstColumn of 0 has the search choose
        // that one too.
        if (line.count > 0 || firstColumn == 0) {
            search::Result move = engine.Think(attacker, budget, cancel);
            if (move.winIn < 1 && !cancelled()) move = engine.Think(attacker, longer, cancel);
            if (move.winIn < 1 && !cancelled()) move = engine.Think(attacker, longest, cancel);
            if (move.winIn < 1 || cancelled()) return Finish(engine, line, false);
            x = move.x;
            y = move.y;
        }
        if (!engine.Place(x, y, attacker)) return Finish(engine, line, false);
        LineMove& attack = line.moves[line.count++];
        attack.column = static_cast<uint8_t>(x + 1);
        attack.row = static_cast<uint8_t>(y + 1);
        attack.threat = ThreatOfStone(engine, x, y, attacker);
        if (attack.threat == LineThreat::Five) return Finish(engine, line, true);
        // The count is odd here. At 37 a reply and one more attack still fit; at 39 the line is
        // full without a five and is given up.
        if (line.count + 2 > kMaxLineMoves) break;
        const search::Result reply = engine.Think(defender, budget, cancel);
        // Place comes last in this test: were the cancel check after it, a reply could stay on the
        // board unrecorded and Finish would not remove it.
        if (reply.x < 0 || cancelled() || !engine.Place(reply.x, reply.y, defender)) {
            return Finish(engine, line, false);
        }
        LineMove& answer = line.moves[line.count++];
        answer.column = static_cast<uint8_t>(reply.x + 1);
        answer.row = static_cast<uint8_t>(reply.y + 1);
        // The defender's five: the win was no win.
        if (search::HasFive(engine)) return Finish(engine, line, false);
    }
    return Finish(engine, line, false);
}

void DescribeLineStep(const WinningLine& line, int index, char attackerSign, char (&text)[96]) {
    text[0] = '\0';
    // An index outside the line leaves the text empty.
    if (index < 0 || index >= line.count) return;
    const LineMove& attack = line.moves[index];
    char attackName[8];
    std::snprintf(attackName, sizeof attackName, "%c%d", static_cast<char>('A' + attack.column - 1), attack.row);
    const char defenderSign = attackerSign == 'X' ? 'O' : 'X';
    if (attack.threat == LineThreat::Five) {
        std::snprintf(text, sizeof text, "%c makes five at %s", attackerSign, attackName);
        return;
    }
    if (index + 1 >= line.count) {
        std::snprintf(text, sizeof text, "%c plays %s%s", attackerSign, attackName, ThreatWords(attack.threat));
        return;
    }
    const LineMove& reply = line.moves[index + 1];
    char replyName[8];
    std::snprintf(replyName, sizeof replyName, "%c%d", static_cast<char>('A' + reply.column - 1), reply.row);
    // Only a threat with a single completing cell in one line forces the reply's place; against an
    // open four the reply merely "answers".
    const bool forced = attack.threat == LineThreat::Four || attack.threat == LineThreat::FourThree;
    std::snprintf(text, sizeof text, "%c plays %s%s; %c %s %s", attackerSign, attackName, ThreatWords(attack.threat),
                  defenderSign, forced ? "must block at" : "answers at", replyName);
}

}  // namespace talveno::review
