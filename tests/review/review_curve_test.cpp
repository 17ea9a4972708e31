// The Review window's curve and offers, from hand-made reviews.
#include "review/review_curve.h"

#include <gtest/gtest.h>

namespace talveno::review {
namespace {

// Verdicts are turned into the player's winning chance, and move classes into the marks and offers
// of the curve. A verdict is given from the mover's side, so the same one must read the opposite
// way when the computer moved: a score of 1500 gives 0.8 to 0.9 for the player's move and 0.1 to
// 0.2 for the computer's. No search runs; each review is filled in by hand.
struct ChanceCase {
    const char* name;
    bool byPlayer;
    Verdict after;  // the mover's
    // Equal bounds demand an exact value, used for proofs and for the even score.
    double low, high;
};

TEST(ReviewCurveTest, ChancesAreThePlayersAndCertainOnlyWhenProven) {
    const ChanceCase cases[] = {
        {"player proves a win", true, {29990, 5, -1}, 1.0, 1.0},
        {"computer proves a win", false, {29990, 5, -1}, 0.0, 0.0},
        {"player proven lost", true, {-29990, -1, 3}, 0.0, 0.0},
        {"computer proven lost", false, {-29990, -1, 3}, 1.0, 1.0},
        {"even", true, {0, -1, -1}, 0.5, 0.5},
        {"player well ahead, unproven", true, {1500, -1, -1}, 0.8, 0.9},
        {"computer well ahead, unproven", false, {1500, -1, -1}, 0.1, 0.2},
        {"huge score without a proof", true, {29000, -1, -1}, 0.9, 0.98},
        {"huge loss without a proof", true, {-29000, -1, -1}, 0.02, 0.1},
    };
    for (const ChanceCase& c : cases) {
        GameReview review;
        review.count = 1;
        review.moves[0].byPlayer = c.byPlayer;
        review.moves[0].after = c.after;
        const double chance = PlayerChanceAfter(review, 0);
        EXPECT_GE(chance, c.low) << c.name;
        EXPECT_LE(chance, c.high) << c.name;
    }
    // A review with no moves has no index 0, so the chance falls back to even.
    GameReview empty;
    EXPECT_EQ(PlayerChanceAfter(empty, 0), 0.5) << "beyond the review";
}

TEST(ReviewCurveTest, TryAgainIsOfferedOnThePlayersMistakesAndMissedWinsOnly) {
    struct Case {
        bool byPlayer;
        MoveClass moveClass;
        bool turningPoint, tryAgain;
    };
    // An inaccuracy is a turning point without a second try, and the computer's errors are turning
    // points that are never offered.
    const Case cases[] = {
        {true, MoveClass::MissedWin, true, true},   {true, MoveClass::Mistake, true, true},
        {true, MoveClass::Inaccuracy, true, false}, {true, MoveClass::Good, false, false},
        {true, MoveClass::Best, false, false},      {false, MoveClass::Mistake, true, false},
        {false, MoveClass::MissedWin, true, false},
    };
    for (const Case& c : cases) {
        ReviewedMove move;
        move.byPlayer = c.byPlayer;
        move.moveClass = c.moveClass;
        EXPECT_EQ(IsTurningPoint(move), c.turningPoint) << static_cast<int>(c.moveClass);
        EXPECT_EQ(CanTryAgain(move), c.tryAgain) << c.byPlayer << " " << static_cast<int>(c.moveClass);
    }
}

}  // namespace
}  // namespace talveno::review
