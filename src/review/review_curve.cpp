#include "review/review_curve.h"

#include <cmath>

namespace talveno::review {
namespace {

// The score at which the chance is 1 / (1 + e^-1), about 0.73.
constexpr double kScoreScale = 800.0;
// Unproven chances stay this far inside 0 and 1, apart from the proofs.
constexpr double kUnprovenMargin = 0.03;

}  // namespace

double PlayerChanceAfter(const GameReview& review, int index) {
    if (index < 0 || index >= review.count) return 0.5;
    const ReviewedMove& move = review.moves[index];
    const Verdict& after = move.after;
    double mover = 0.0;
    if (after.winIn >= 0) {
        mover = 1.0;
    } else if (after.lossIn >= 0) {
        mover = 0.0;
    } else {
        const double guess = 1.0 / (1.0 + std::exp(-after.score / kScoreScale));
        mover = kUnprovenMargin + (1.0 - 2.0 * kUnprovenMargin) * guess;
    }
    return move.byPlayer ? mover : 1.0 - mover;
}

bool IsTurningPoint(const ReviewedMove& move) { return move.moveClass <= MoveClass::Inaccuracy; }

bool CanTryAgain(const ReviewedMove& move) {
    return move.byPlayer && (move.moveClass == MoveClass::Mistake || move.moveClass == MoveClass::MissedWin);
}

}  // namespace talveno::review
