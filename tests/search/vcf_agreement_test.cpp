// The search by fours works out each node's fours from its parent's and
// leaves out the fours that lead nowhere without playing them. The solver
// that scans the whole board at every node and plays every four
// (search/reference/scanning_vcf.h) must give the same answers: the same
// length and first move from any position, as the root asks it, and from a
// scanned position, as the alpha-beta's leaves and the threat search ask it.
// Positions: random games on two sizes and both rules, and the tactics and
// threat-win suites.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "search/move_scan.h"
#include "search/reference/scanning_vcf.h"
#include "search/search_context.h"
#include "search/vcf.h"
#include "search_diagram.h"

namespace talveno::search {
namespace {

constexpr int kLeafFours = 8;  // as at the alpha-beta's horizon

struct Tally {
    int positions = 0;
    int wins = 0;      // positions where the attacker wins by fours
    int leafWins = 0;  // of those, found from the scanned position within kLeafFours
};

// One context per solver, each table cleared for every question, so that
// neither answer depends on what was asked before.
class Agreement {
public:
    Agreement() {
        EXPECT_TRUE(engine_->table.Allocate(size_t{1} << 20));
        EXPECT_TRUE(scans_->table.Allocate(size_t{1} << 20));
    }

    Board& EngineBoard() { return engine_->board; }
    Board& ScansBoard() { return scans_->board; }

    // Both boards hold the same position; every side with nothing decided.
    void Check(const std::string& where, Tally& tally) {
        for (const int attacker : {1, 2}) {
            SCOPED_TRACE(where + (attacker == 1 ? ", x attacks" : ", o attacks"));
            ++tally.positions;
            for (const int fours : {kLeafFours, kMaxVcfDepth}) {
                int engineMove = -1;
                int scansMove = -1;
                Fresh(*engine_);
                Fresh(*scans_);
                const int engineLength = SolveVcf(*engine_, attacker, fours, &engineMove);
                const int scansLength = test::SolveVcfByScans(*scans_, attacker, fours, &scansMove);
                ASSERT_EQ(engineLength, scansLength) << "within " << fours << " fours";
                if (scansLength > 0) {
                    EXPECT_EQ(engineMove, scansMove) << "within " << fours << " fours";
                }
                if (fours == kMaxVcfDepth && scansLength > 0) ++tally.wins;
            }
            // The alpha-beta asks only where neither side has a five to make.
            const ArenaMark mark(scans_->arena);
            const Scan scan = ScanBoard(scans_->board, attacker, scans_->arena);
            if (scan.ownFive >= 0 || scan.oppFives > 0 || scan.ownFourCells == 0) continue;
            Fresh(*engine_);
            Fresh(*scans_);
            const ScanMove* moves = scans_->arena.At(scan.begin);
            int engineMove = -1;
            int scansMove = -1;
            const int engineLength = SolveVcfScanned(*engine_, attacker, kLeafFours, moves, scan.count, &engineMove);
            const int scansLength =
                test::SolveVcfScannedByScans(*scans_, attacker, kLeafFours, moves, scan.count, &scansMove);
            ASSERT_EQ(engineLength, scansLength) << "from the scanned position";
            if (scansLength > 0) {
                EXPECT_EQ(engineMove, scansMove) << "from the scanned position";
                ++tally.leafWins;
            }
        }
    }

private:
    static void Fresh(SearchContext& context) {
        context.table.NewSearch();
        context.control.Start(0, 0, nullptr);
        context.arena.Release(0);
    }

    std::unique_ptr<SearchContext> engine_ = std::make_unique<SearchContext>();
    std::unique_ptr<SearchContext> scans_ = std::make_unique<SearchContext>();
};

bool HasFive(const Board& board, int cell) {
    const int side = board.At(cell);
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        int run = 1;
        for (int other = cell + kDirections[dir]; board.At(other) == side; other += kDirections[dir]) ++run;
        for (int other = cell - kDirections[dir]; board.At(other) == side; other -= kDirections[dir]) ++run;
        if (board.GetRule() == Rule::Freestyle ? run >= 5 : run == 5) return true;
    }
    return false;
}

// Random games, biased to the cells where a stone makes a threat so that
// fours and their answers are common, each position checked as it comes.
TEST(VcfAgreementTest, RandomGames) {
    Agreement agreement;
    Tally tally;
    std::mt19937 random(2412);
    for (int game = 0; game < 240; ++game) {
        const int size = game % 2 == 0 ? 12 : 15;
        const Rule rule = game % 3 == 0 ? Rule::ExactlyFive : Rule::Freestyle;
        agreement.EngineBoard().Reset(size, rule);
        agreement.ScansBoard().Reset(size, rule);
        Board& board = agreement.ScansBoard();
        int side = 1;
        for (int move = 0; move < size * size; ++move) {
            // Cells near the stones, those making a threat for either side counted thrice.
            std::vector<int> cells;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const int cell = board.Index(x, y);
                    if (!board.IsEmpty(cell) || (move > 0 && board.Neighbours(cell) == 0)) continue;
                    const bool threat = ThreatAt(board, side, cell).level >= kThreatOpenThree ||
                                        ThreatAt(board, Other(side), cell).level >= kThreatOpenThree;
                    for (int copies = threat ? 3 : 1; copies > 0; --copies) cells.push_back(cell);
                }
            }
            if (cells.empty()) break;
            const int cell = cells[random() % cells.size()];
            agreement.EngineBoard().Put(cell, side);
            board.Put(cell, side);
            if (HasFive(board, cell)) break;
            agreement.Check("game " + std::to_string(game) + ", move " + std::to_string(move + 1), tally);
            if (::testing::Test::HasFatalFailure()) return;
            side = Other(side);
        }
    }
    // The games must reach the cases that matter, not only quiet positions.
    EXPECT_GT(tally.positions, 20000);
    EXPECT_GT(tally.wins, 10000);
    EXPECT_GT(tally.leafWins, 2000);
}

// "12 freestyle x 3 ..../..../...."; lines starting with '#' are comments.
std::vector<test::Rows> LoadRows(const char* path, std::vector<Rule>& rules) {
    std::vector<test::Rows> positions;
    std::ifstream file(path);
    for (std::string text; std::getline(file, text);) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        int size = 0;
        int length = 0;
        std::string rule, side, rows;
        fields >> size >> rule >> side >> length >> rows;
        test::Rows split;
        std::istringstream parts(rows);
        for (std::string row; std::getline(parts, row, '/');) split.push_back(row);
        positions.push_back(split);
        rules.push_back(rule == "exactlyfive" ? Rule::ExactlyFive : Rule::Freestyle);
    }
    return positions;
}

TEST(VcfAgreementTest, TacticsAndThreatSuites) {
    Agreement agreement;
    for (const char* path : {TALVENO_VCF_SUITE, TALVENO_THREAT_SUITE}) {
        Tally tally;
        std::vector<Rule> rules;
        const std::vector<test::Rows> suite = LoadRows(path, rules);
        ASSERT_GE(suite.size(), 100u) << path;
        for (size_t i = 0; i < suite.size(); ++i) {
            test::SetUpBoard(agreement.EngineBoard(), suite[i], rules[i]);
            test::SetUpBoard(agreement.ScansBoard(), suite[i], rules[i]);
            agreement.Check(std::string(path) + ", position " + std::to_string(i + 1), tally);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Most threat wins need open threes, but some of either suite's are by fours.
        EXPECT_GT(tally.wins, 10) << path;
    }
}

}  // namespace
}  // namespace talveno::search
