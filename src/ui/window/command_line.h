// What the program takes from its command line. A player needs nothing
// there; a test that drives the real program gives the review a node budget,
// so that the review does the same work, and comes to the same verdicts,
// however busy the machine is.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace talveno {

struct CommandLine {
    // Master's budget for each reviewed position in nodes; 0 keeps the
    // review's own time budget.
    uint64_t reviewNodes = 0;
};

// The largest node budget taken: far beyond what anyone waits for, each
// position searched that long and the longer searches after them a few
// times longer still.
inline constexpr uint64_t kMaxReviewNodes = 100'000'000;

// Reads `arguments` (the program's name first, Qt's own options already
// taken out by QApplication). Anything it does not take, a value out of
// range among them, gives false and in `refusal` the lines to print on
// stderr; nothing falls back to a default without a word.
bool ParseCommandLine(const QStringList& arguments, CommandLine& line, QString& refusal);

}  // namespace talveno
