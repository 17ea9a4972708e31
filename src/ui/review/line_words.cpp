/*
 * Turns one attacking move of a winning line, with the reply stored after it, into a translated
 * sentence chosen by the threat the move makes.
 */
#include "ui/review/line_words.h"

namespace talveno {
namespace {

// Columns count from 1: column 8, row 8 gives 'A' + 7, so "H8".
QString CellText(const review::LineMove& move) {
    return QStringLiteral("%1%2").arg(QChar(u'A' + move.column - 1)).arg(move.row);
}

}  // namespace

QString LineWords::step(const review::WinningLine& line, int index, QChar attacker) {
    if (index < 0 || index >= line.count) return {};
    const review::LineMove& attack = line.moves[index];
    const QString cell = CellText(attack);
    if (attack.threat == review::LineThreat::Five) return tr("%1 makes five at %2").arg(attacker, cell);
    const QChar defender = attacker == u'X' ? u'O' : u'X';
    // The defender's reply is the next entry of the line; the bounds test leaves it empty when the
    // line ends here.
    const QString reply = index + 1 < line.count ? CellText(line.moves[index + 1]) : QString();
    QString words;
    switch (attack.threat) {
        case review::LineThreat::Four:
            words = tr("%1 plays %2: a four; %3 must block at %4");
            break;
        case review::LineThreat::FourThree:
            words = tr("%1 plays %2: a four and an open three; %3 must block at %4");
            break;
        case review::LineThreat::OpenFour:
            words = tr("%1 plays %2: an open four; %3 answers at %4");
            break;
        case review::LineThreat::TwoThrees:
            words = tr("%1 plays %2: two open threes; %3 answers at %4");
            break;
        case review::LineThreat::Three:
            words = tr("%1 plays %2: an open three; %3 answers at %4");
            break;
        case review::LineThreat::Quiet:
        case review::LineThreat::Five:
            words = tr("%1 plays %2; %3 answers at %4");
            break;
    }
    // All four values go in by one call, so a translation may reorder the markers and inserted
    // text is not searched for markers again.
    return words.arg(attacker, cell, defender, reply);
}

}  // namespace talveno
