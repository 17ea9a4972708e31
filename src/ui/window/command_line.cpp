#include "ui/window/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace talveno {

namespace {

const char kUsage[] = "usage: talveno [--review-nodes N]\n";

QString Refusal(const QString& what) { return QStringLiteral("talveno: %1\n").arg(what) + QString::fromLatin1(kUsage); }

// Digits alone: QString's own conversion would also take a sign, spaces
// and, with base 0, hexadecimal.
bool ReadNodes(const QString& text, uint64_t& nodes) {
    // More digits than this may not fit in 64 bits, and are out of range anyway.
    constexpr int kMostDigits = 18;
    if (text.isEmpty() || text.size() > kMostDigits) return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    nodes = text.toULongLong();
    return nodes >= 1 && nodes <= kMaxReviewNodes;
}

}  // namespace

bool ParseCommandLine(const QStringList& arguments, CommandLine& line, QString& refusal) {
    QCommandLineParser parser;
    QCommandLineOption reviewNodes(QStringLiteral("review-nodes"));
    reviewNodes.setValueName(QStringLiteral("N"));  // it takes a value
    parser.addOption(reviewNodes);
    if (!parser.parse(arguments)) {
        refusal = Refusal(parser.errorText());
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        refusal = Refusal(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
        return false;
    }
    const QStringList values = parser.values(reviewNodes);
    if (values.size() > 1) {
        refusal = Refusal(QStringLiteral("--review-nodes is given %1 times").arg(values.size()));
        return false;
    }
    CommandLine read;
    if (values.size() == 1 && !ReadNodes(values.first(), read.reviewNodes)) {
        refusal = Refusal(QStringLiteral("--review-nodes takes a whole number from 1 to %1, not '%2'")
                              .arg(kMaxReviewNodes)
                              .arg(values.first()));
        return false;
    }
    line = read;
    return true;
}

}  // namespace talveno
