// The steps of a winning line in the player's language: "X plays E6: a
// four; O must block at F7" ... "X makes five at H8", from the line's facts.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "review/winning_line.h"

namespace talveno {

class LineWords {
    Q_DECLARE_TR_FUNCTIONS(LineWords)

public:
    // The attacker's move `index` (even) of the line with the reply after it.
    static QString step(const review::WinningLine& line, int index, QChar attacker);
};

}  // namespace talveno
