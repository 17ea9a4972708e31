// The tactics suite (data/vcf_suite.txt): positions from Master's own games
// in which the side to move wins by continuous fours. The exhaustive search
// confirms each win, the engine's solver finds it too, and Master, within a
// node budget of about a tenth of a second, plays a first move that wins.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "search/reference/exhaustive_vcf.h"
#include "search/search.h"
#include "search/search_context.h"
#include "search/vcf.h"
#include "search_diagram.h"
#include "support/reason_words.h"

namespace talveno::search {
namespace {

struct SuitePosition {
    int line = 0;
    int size = 0;
    Rule rule = Rule::Freestyle;
    int side = 0;   // 1 Black ('x'), 2 White ('o')
    int fours = 0;  // the most fours the win needs
    std::vector<std::string> rows;
};

// "12 freestyle x 3 ..../..../...."; lines starting with '#' are comments.
std::vector<SuitePosition> LoadSuite() {
    std::vector<SuitePosition> suite;
    std::ifstream file(TALVENO_VCF_SUITE);
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        SuitePosition position;
        std::string rule, side, rows;
        fields >> position.size >> rule >> side >> position.fours >> rows;
        position.line = line;
        position.rule = rule == "exactlyfive" ? Rule::ExactlyFive : Rule::Freestyle;
        position.side = side == "x" ? 1 : 2;
        std::istringstream split(rows);
        for (std::string row; std::getline(split, row, '/');) position.rows.push_back(row);
        suite.push_back(position);
    }
    return suite;
}

const std::vector<SuitePosition>& Suite() {
    static const std::vector<SuitePosition> suite = LoadSuite();
    return suite;
}

// About a tenth of a second of searching on an ordinary machine.
constexpr uint64_t kMasterNodes = 100000;

TEST(TacticsSuiteTest, HoldsAtLeastAHundredWellFormedPositions) {
    EXPECT_GE(Suite().size(), 100u);
    for (const SuitePosition& position : Suite()) {
        ASSERT_EQ(static_cast<int>(position.rows.size()), position.size) << "line " << position.line;
        for (const std::string& row : position.rows) {
            ASSERT_EQ(static_cast<int>(row.size()), position.size) << "line " << position.line;
        }
    }
}

// Every position of the suite: the exhaustive search confirms the win, the
// solver finds one, and Master's first move wins. One solver context and one
// engine serve every position, as in play.
TEST(TacticsSuiteTest, EveryWinIsFoundAndPlayed) {
    auto context = std::make_unique<SearchContext>();
    ASSERT_TRUE(context->table.Allocate(size_t{4} << 20));
    Engine engine(size_t{4} << 20);
    for (const SuitePosition& position : Suite()) {
        SCOPED_TRACE(::testing::Message() << "line " << position.line);
        test::PlainPosition plain = test::PlainFromRows(position.rows, position.rule);
        EXPECT_TRUE(test::ExhaustiveVcf(plain, position.side, position.fours)) << "the suite's own claim";

        context->board.Reset(position.size, position.rule);
        ASSERT_TRUE(engine.NewGame(position.size, position.rule));
        for (int y = 0; y < position.size; ++y) {
            for (int x = 0; x < position.size; ++x) {
                const char mark = position.rows[y][x];
                if (mark == '.') continue;
                context->board.Put(context->board.Index(x, y), mark == 'x' ? 1 : 2);
                engine.Place(x, y, mark == 'x' ? Stone::Black : Stone::White);
            }
        }
        context->table.NewSearch();
        context->control.Start(0, 0, nullptr);
        EXPECT_GT(SolveVcf(*context, position.side, kMaxVcfDepth, nullptr), 0) << "the solver agrees";

        Limits limits;
        limits.nodes = kMasterNodes;
        const Result result = engine.Think(position.side == 1 ? Stone::Black : Stone::White, limits);
        EXPECT_GT(result.winIn, 0) << result.reason;
        EXPECT_TRUE(test::IsVcfWinningMove(plain, position.side, result.x, result.y, result.winIn - 1))
            << "Master plays " << test::CellName(result.x, result.y) << ": " << result.reason;
    }
}

}  // namespace
}  // namespace talveno::search
