#include "search/reference/threat_proof_check.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "search/reference/proof_search.h"
#include "search/vct.h"

namespace talveno::search::test {

namespace {

constexpr uint64_t kThreatSearchNodes = 500000;

struct FiveCells {
    int count = 0;
    int x = -1, y = -1;
};

FiveCells FivesOf(PlainPosition& position, int side) {
    FiveCells fives;
    for (int y = 0; y < position.size; ++y) {
        for (int x = 0; x < position.size; ++x) {
            if (position.At(x, y) != 0 || !MakesFive(position, x, y, side)) continue;
            ++fives.count;
            fives.x = x;
            fives.y = y;
        }
    }
    return fives;
}

// Both walks return the plies to the attacker's five on the longest line the
// defence can force, or 0 when the defence holds within `pliesLeft`.
class Checker {
public:
    // With `proposalNodes` 0 the attack comes from the depth-limited threat
    // search alone, asked for a win that fits in the plies left, so that the
    // first limit a check passes at is close to the shortest win.
    Checker(SearchContext& context, PlainPosition& position, int attacker, uint64_t proposalNodes)
        : context_(context),
          position_(position),
          attacker_(attacker),
          defender_(Other(attacker)),
          proposalNodes_(proposalNodes) {}

    int Attack(int pliesLeft) {
        if (FivesOf(position_, attacker_).count > 0) return pliesLeft >= 1 ? 1 : 0;
        if (pliesLeft < 3) return 0;  // a move, an answer and the five at the least
        // Keyed by the cells themselves, not a hash, so that no collision can
        // pass a position off as won.
        const std::string key(position_.cells.begin(), position_.cells.end());
        const auto known = proven_.find(key);
        if (known != proven_.end() && known->second <= pliesLeft) return known->second;
        const int cell = Propose(pliesLeft);
        if (cell < 0) return 0;
        const int x = Board::XOf(cell);
        const int y = Board::YOf(cell);
        if (!position_.Contains(x, y) || position_.At(x, y) != 0) return 0;
        const int plies = Move(x, y, pliesLeft);
        if (plies > 0) proven_[key] = plies;
        return plies;
    }

    // The attacker's stone at (x, y), then every defence.
    int Move(int x, int y, int pliesLeft) {
        Play(x, y, attacker_);
        const int defended = Defend(pliesLeft - 1);
        Take(x, y);
        return defended > 0 ? 1 + defended : 0;
    }

    int Defend(int pliesLeft) {
        if (FivesOf(position_, defender_).count > 0) return 0;
        const FiveCells attackerFives = FivesOf(position_, attacker_);
        if (attackerFives.count >= 2) return pliesLeft >= 2 ? 2 : 0;
        int longest = 0;  // stays 0 on a full board: a draw is no win
        for (int y = 0; y < position_.size; ++y) {
            for (int x = 0; x < position_.size; ++x) {
                if (position_.At(x, y) != 0) continue;
                if (attackerFives.count == 1 && (x != attackerFives.x || y != attackerFives.y)) continue;
                Play(x, y, defender_);
                const int plies = Attack(pliesLeft - 1);
                Take(x, y);
                if (plies == 0) return 0;
                longest = std::max(longest, 1 + plies);
            }
        }
        return longest;
    }

private:
    // The proof search first; where it proves nothing, the depth-limited
    // search, whose move choice differs enough to find wins the other misses.
    int Propose(int pliesLeft) {
        if (proposalNodes_ != 0) {
            context_.control.Start(0, 0, nullptr);
            const ProofResult proof = ProveThreatWin(context_, attacker_, proposalNodes_, false);
            if (proof.outcome == ProofOutcome::kProven) return proof.firstMove;
        }
        // One threat more at a time, as a search allowed many threats wanders
        // far before it finds a short win; bounded, as where there is no win
        // it can take very long, and running out only fails this attempt.
        context_.control.Start(0, kThreatSearchNodes, nullptr);
        for (int threats = 1; threats <= (pliesLeft - 1) / 2; ++threats) {
            int cell = -1;
            if (SolveVct(context_, attacker_, threats, &cell) > 0) return cell;
            if (context_.control.Aborted()) break;
        }
        return -1;
    }

    void Play(int x, int y, int side) {
        position_.Set(x, y, static_cast<uint8_t>(side));
        context_.board.Play(context_.board.Index(x, y), side);
    }
    void Take(int x, int y) {
        position_.Set(x, y, 0);
        context_.board.Undo(context_.board.Index(x, y));
    }

    SearchContext& context_;
    PlainPosition& position_;
    int attacker_;
    int defender_;
    uint64_t proposalNodes_;
    std::unordered_map<std::string, int> proven_;  // attacker to move -> plies of its checked win
};

}  // namespace

bool CheckThreatWin(SearchContext& context, PlainPosition& position, int attacker, int maxPlies) {
    return ThreatWinPlies(context, position, attacker, maxPlies) > 0;
}

int ThreatWinPlies(SearchContext& context, PlainPosition& position, int attacker, int maxPlies,
                   uint64_t proposalNodes) {
    Checker checker(context, position, attacker, proposalNodes);
    return checker.Attack(maxPlies);
}

int ShortThreatWinPlies(SearchContext& context, PlainPosition& position, int attacker, int maxPlies) {
    for (int limit = 1; limit <= maxPlies; limit += 2) {
        Checker checker(context, position, attacker, 0);
        const int plies = checker.Attack(limit);
        if (plies > 0) return plies;
    }
    return 0;
}

int ThreatWinPliesAfterMove(SearchContext& context, PlainPosition& position, int attacker, int x, int y, int maxPlies,
                            uint64_t proposalNodes) {
    if (!position.Contains(x, y) || position.At(x, y) != 0 || maxPlies < 1) return 0;
    if (MakesFive(position, x, y, attacker)) return 1;
    Checker checker(context, position, attacker, proposalNodes);
    return checker.Move(x, y, maxPlies);
}

}  // namespace talveno::search::test
