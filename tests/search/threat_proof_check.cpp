/*
 * Tests a threat win by playing it out to the five. Attack asks the proof search for one move and
 * plays it, Defend tries the replies, and the two call each other with one ply less each time.
 * Moves go onto the plain cells and the search board together and are taken back on return, while
 * fives are judged on the plain cells.
 */
#include "threat_proof_check.h"

#include <unordered_set>

#include "search/proof_search.h"

namespace talveno::search::test {

namespace {

// The coordinates are those of the last cell found, so they name the one cell to block only when
// count is 1.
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

class Checker {
public:
    Checker(SearchContext& context, PlainPosition& position, int attacker)
        : context_(context), position_(position), attacker_(attacker), defender_(Other(attacker)) {}

    bool Attack(int pliesLeft) {
        if (FivesOf(position_, attacker_).count > 0) return true;
        // Tested after the five, so a win at hand still counts with 0 plies left.
        if (pliesLeft <= 0) return false;
        // Only wins are remembered, since a failure may just mean that the plies ran out.
        if (proven_.count(context_.board.Hash()) != 0) return true;
        const ProofResult proof = ProveThreatWin(context_, attacker_, 200000, false);
        if (proof.outcome != ProofOutcome::kProven) return false;
        const int x = Board::XOf(proof.firstMove);
        const int y = Board::YOf(proof.firstMove);
        if (position_.At(x, y) != 0) return false;
        Play(x, y, attacker_);
        const bool wins = Defend(pliesLeft - 1);
        Take(x, y);
        // The move has been taken back by now, so this hash is that of the position Attack was
        // asked about.
        if (wins) proven_.insert(context_.board.Hash());
        return wins;
    }

    bool Defend(int pliesLeft) {
        if (FivesOf(position_, defender_).count > 0) return false;
        const FiveCells attackerFives = FivesOf(position_, attacker_);
        // One stone can't fill two cells, so the attacker makes a five next move whatever the
        // reply.
        if (attackerFives.count >= 2) return true;
        for (int y = 0; y < position_.size; ++y) {
            for (int x = 0; x < position_.size; ++x) {
                if (position_.At(x, y) != 0) continue;
                if (attackerFives.count == 1 && (x != attackerFives.x || y != attackerFives.y)) continue;
                Play(x, y, defender_);
                const bool wins = Attack(pliesLeft - 1);
                Take(x, y);
                if (!wins) return false;
            }
        }
        return true;
    }

private:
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
    std::unordered_set<uint64_t> proven_;
};

}  // namespace

bool CheckThreatWin(SearchContext& context, PlainPosition& position, int attacker, int maxPlies) {
    Checker checker(context, position, attacker);
    return checker.Attack(maxPlies);
}

}  // namespace talveno::search::test
