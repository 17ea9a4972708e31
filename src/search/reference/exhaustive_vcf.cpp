/*
 * Decides by trial whether a side can force a five with fours alone. Wins takes a position with
 * the attacker to move and hands candidate cells to FourWins, which plays one, fills the single
 * blocking cell for the defender and asks Wins again with one four less. Both work on the caller's
 * own position and clear each stone they set, so the cells come back unchanged. A cell to be tried
 * must be empty, because clearing writes 0 whatever was there.
 */
#include "search/reference/exhaustive_vcf.h"

#include <map>
#include <utility>

namespace talveno::search::test {

namespace {

constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// Every empty cell where `side` would make five.
std::vector<std::pair<int, int>> FiveCells(PlainPosition& position, int side) {
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < position.size; ++y) {
        for (int x = 0; x < position.size; ++x) {
            if (position.At(x, y) == 0 && MakesFive(position, x, y, side)) cells.emplace_back(x, y);
        }
    }
    return cells;
}

// The cells where `side` makes five that lie on a line through (x, y) within
// five cells of it. Once `side` had no five to make, a stone at (x, y) can
// only have made new ones there.
std::vector<std::pair<int, int>> FiveCellsAround(PlainPosition& position, int x, int y, int side) {
    std::vector<std::pair<int, int>> cells;
    for (const auto& step : kSteps) {
        // No cell comes up twice, since the lines through (x, y) meet only there and k == 0 is
        // skipped; FourWins relies on this when it takes two entries for two separate fives.
        for (int k = -5; k <= 5; ++k) {
            const int cx = x + k * step[0];
            const int cy = y + k * step[1];
            if (k == 0 || !position.Contains(cx, cy) || position.At(cx, cy) != 0) continue;
            if (MakesFive(position, cx, cy, side)) cells.emplace_back(cx, cy);
        }
    }
    return cells;
}

class Solver {
public:
    Solver(PlainPosition& position, int attacker) : position_(position), attacker_(attacker) {}

    bool Wins(int maxFours) {
        // A five costs no four, so it is looked for before the budget: with maxFours at 0, a
        // position with a five to make still wins.
        if (!FiveCells(position_, attacker_).empty()) return true;
        const auto defenderFives = FiveCells(position_, 3 - attacker_);
        if (defenderFives.size() >= 2 || maxFours <= 0) return false;
        const std::string key = Key();
        const auto known = failures_.find(key);
        // Failing with some number of fours means failing with fewer: a failure noted at 3 answers
        // a call with 2, but a call with 4 searches again.
        if (known != failures_.end() && known->second >= maxFours) return false;
        for (int y = 0; y < position_.size; ++y) {
            for (int x = 0; x < position_.size; ++x) {
                if (position_.At(x, y) != 0) continue;
                // A four of the defender on the board must be blocked first.
                if (defenderFives.size() == 1 && defenderFives[0] != std::pair{x, y}) continue;
                if (FourWins(x, y, maxFours)) return true;
            }
        }
        failures_[key] = maxFours;
        return false;
    }

    // The attacker plays a four at (x, y), the defender blocks, and the win goes on.
    bool FourWins(int x, int y, int maxFours) {
        position_.Set(x, y, static_cast<uint8_t>(attacker_));
        const auto fives = FiveCellsAround(position_, x, y, attacker_);
        // Stays false when the stone makes no four, so Wins can pass in empty cells without
        // testing them. With two fives open, one answer cannot fill both.
        bool wins = false;
        if (fives.size() >= 2) {
            wins = true;
        } else if (fives.size() == 1) {
            const auto [bx, by] = fives[0];
            position_.Set(bx, by, static_cast<uint8_t>(3 - attacker_));
            wins = Wins(maxFours - 1);
            position_.Set(bx, by, 0);
        }
        position_.Set(x, y, 0);
        return wins;
    }

private:
    // The cells alone are enough: the attacker is to move at each lookup, and attacker and rule
    // stay fixed for the life of a Solver.
    std::string Key() const { return std::string(position_.cells.begin(), position_.cells.end()); }

    PlainPosition& position_;
    int attacker_;
    std::map<std::string, int> failures_;  // position -> most fours it was tried with
};

}  // namespace

PlainPosition PlainFromRows(const std::vector<std::string>& rows, Rule rule) {
    PlainPosition position;
    position.size = static_cast<int>(rows.size());
    position.rule = rule;
    position.cells.assign(static_cast<size_t>(position.size * position.size), 0);
    for (int y = 0; y < position.size; ++y) {
        for (int x = 0; x < position.size && x < static_cast<int>(rows[y].size()); ++x) {
            const char mark = rows[y][x];
            position.Set(x, y, mark == 'x' ? 1 : mark == 'o' ? 2 : 0);
        }
    }
    return position;
}

bool MakesFive(PlainPosition& position, int x, int y, int side) {
    position.Set(x, y, static_cast<uint8_t>(side));
    bool five = false;
    for (const auto& step : kSteps) {
        int length = 1;
        for (const int sign : {-1, 1}) {
            int cx = x + sign * step[0];
            int cy = y + sign * step[1];
            while (position.Contains(cx, cy) && position.At(cx, cy) == side) {
                ++length;
                cx += sign * step[0];
                cy += sign * step[1];
            }
        }
        // Two stones on each side give 1 + 2 + 2 = 5. A run of six counts in freestyle only,
        // though another direction may still hold exactly five.
        if (position.rule == Rule::Freestyle ? length >= 5 : length == 5) five = true;
    }
    position.Set(x, y, 0);
    return five;
}

bool ExhaustiveVcf(PlainPosition& position, int attacker, int maxFours) {
    Solver solver(position, attacker);
    return solver.Wins(maxFours);
}

bool IsVcfWinningMove(PlainPosition& position, int attacker, int x, int y, int maxFours) {
    if (!position.Contains(x, y) || position.At(x, y) != 0) return false;
    if (MakesFive(position, x, y, attacker)) return true;
    // FourWins does not look at the defender's fives, so they are settled here first, as Wins does
    // before its loop.
    const auto defenderFives = FiveCells(position, 3 - attacker);
    if (defenderFives.size() >= 2) return false;
    if (defenderFives.size() == 1 && defenderFives[0] != std::pair{x, y}) return false;
    Solver solver(position, attacker);
    return solver.FourWins(x, y, maxFours);
}

}  // namespace talveno::search::test
