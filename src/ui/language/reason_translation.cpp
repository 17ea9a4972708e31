#include "ui/language/reason_translation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstring>

namespace talveno {
namespace {

// lupdate reads the context only from a literal, so the calls with a literal
// source spell it out too.
constexpr char kContext[] = "Reason";

// The texts that carry no number: the ladder's reasons, the outcomes and
// the hint that has no move.
constexpr const char* kFixedTexts[] = {
    QT_TRANSLATE_NOOP("Reason", "Random move"),
    QT_TRANSLATE_NOOP("Reason", "Avoid mate in 1 move"),
    QT_TRANSLATE_NOOP("Reason", "Mate in 2 moves"),
    QT_TRANSLATE_NOOP("Reason", "Avoid mate in 2 moves"),
    QT_TRANSLATE_NOOP("Reason", "Mate in 3 moves"),
    QT_TRANSLATE_NOOP("Reason", "Avoid mate in 3 moves"),
    QT_TRANSLATE_NOOP("Reason", "Set Mate in 3 Moves"),
    QT_TRANSLATE_NOOP("Reason", "Break Set Mate in 3 Moves"),
    QT_TRANSLATE_NOOP("Reason", "Set Mate in 2 Moves"),
    QT_TRANSLATE_NOOP("Reason", "Break Set Mate in 2 Moves"),
    QT_TRANSLATE_NOOP("Reason", "Set Mate in 1 Move"),
    QT_TRANSLATE_NOOP("Reason", "Break Set Mate in 1 Move"),
    QT_TRANSLATE_NOOP("Reason", "Simple Move !"),
    QT_TRANSLATE_NOOP("Reason", "No Winner !"),
    QT_TRANSLATE_NOOP("Reason", "Computer Win !"),
    QT_TRANSLATE_NOOP("Reason", "Player Win !"),
    QT_TRANSLATE_NOOP("Reason", "Hint: no move to suggest"),
};

// Master's words without a number, as a move's reason ("Master: four") and
// as a hint for the player's cell ("Hint: G7, four"); a move that only
// builds up says where the player stands. Master says "lost, defending"
// only of its own move, never in a hint.
struct MasterWords {
    const char* words;
    const char* reason;
    const char* hint;
};

constexpr MasterWords kMasterWords[] = {
    {"five", QT_TRANSLATE_NOOP("Reason", "Master: five"), QT_TRANSLATE_NOOP("Reason", "Hint: %1, five")},
    {"block four", QT_TRANSLATE_NOOP("Reason", "Master: block four"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, block four")},
    {"stop open three", QT_TRANSLATE_NOOP("Reason", "Master: stop open three"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, stop open three")},
    {"stop threats", QT_TRANSLATE_NOOP("Reason", "Master: stop threats"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, stop threats")},
    {"double threat", QT_TRANSLATE_NOOP("Reason", "Master: double threat"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, double threat")},
    {"stop double threat", QT_TRANSLATE_NOOP("Reason", "Master: stop double threat"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, stop double threat")},
    {"four", QT_TRANSLATE_NOOP("Reason", "Master: four"), QT_TRANSLATE_NOOP("Reason", "Hint: %1, four")},
    {"open three", QT_TRANSLATE_NOOP("Reason", "Master: open three"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, open three")},
    {"best defence", QT_TRANSLATE_NOOP("Reason", "Master: best defence"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, best defence")},
    {"build, even", QT_TRANSLATE_NOOP("Reason", "Master: build, even"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, even")},
    {"build, you are slightly ahead", QT_TRANSLATE_NOOP("Reason", "Master: build, you are slightly ahead"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are slightly ahead")},
    {"build, you are slightly behind", QT_TRANSLATE_NOOP("Reason", "Master: build, you are slightly behind"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are slightly behind")},
    {"build, you are ahead", QT_TRANSLATE_NOOP("Reason", "Master: build, you are ahead"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are ahead")},
    {"build, you are behind", QT_TRANSLATE_NOOP("Reason", "Master: build, you are behind"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are behind")},
    {"build, you are well ahead", QT_TRANSLATE_NOOP("Reason", "Master: build, you are well ahead"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are well ahead")},
    {"build, you are well behind", QT_TRANSLATE_NOOP("Reason", "Master: build, you are well behind"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are well behind")},
    {"lost, defending", QT_TRANSLATE_NOOP("Reason", "Master: lost, defending"), nullptr},
};

// The messages of the turn cycle and of the game-file reader.
constexpr const char* kCoreMessages[] = {
    QT_TRANSLATE_NOOP("CoreMessage", "Insufficient Number of Moves !"),
    QT_TRANSLATE_NOOP("CoreMessage", "Open Error!"),
    QT_TRANSLATE_NOOP("CoreMessage", "Status Error!"),
    QT_TRANSLATE_NOOP("CoreMessage", "Game Mode Error!"),
    QT_TRANSLATE_NOOP("CoreMessage", "Sign Error!"),
    QT_TRANSLATE_NOOP("CoreMessage", "First Move Error!"),
    QT_TRANSLATE_NOOP("CoreMessage", "Level Error!"),
    QT_TRANSLATE_NOOP("CoreMessage", "Thinking Error!"),
    QT_TRANSLATE_NOOP("CoreMessage", "Sounds Error"),
    QT_TRANSLATE_NOOP("CoreMessage", "Play List Error"),
    QT_TRANSLATE_NOOP("CoreMessage", "Duplicated Moves Error"),
    QT_TRANSLATE_NOOP("CoreMessage", "Number of Moves Error"),
    QT_TRANSLATE_NOOP("CoreMessage", "Victory Direction Error"),
};

constexpr char kResignPrefix[] = "Computer Resigns, ";
constexpr char kMasterPrefix[] = "Master: ";

QString Translate(const char* source) { return QCoreApplication::translate(kContext, source); }

// Master's words as a reason, or as a hint when `cell` is not empty; a null
// string when the words are of no known form.
QString TranslateMasterWords(const QString& words, const QString& cell) {
    const bool hint = !cell.isEmpty();
    for (const MasterWords& known : kMasterWords) {
        if (words != QLatin1String(known.words)) continue;
        if (!hint) return Translate(known.reason);
        return known.hint != nullptr ? Translate(known.hint).arg(cell) : QString();
    }
    static const QRegularExpression winIn(QStringLiteral("^win in (\\d{1,3}) moves$"));
    if (const QRegularExpressionMatch match = winIn.match(words); match.hasMatch()) {
        const int moves = match.captured(1).toInt();
        return hint ? QCoreApplication::translate("Reason", "Hint: %1, win in %n moves", nullptr, moves).arg(cell)
                    : QCoreApplication::translate("Reason", "Master: win in %n moves", nullptr, moves);
    }
    return QString();
}

// A null string when the text is of no known form.
QString TranslateKnown(const QString& text) {
    if (text.isEmpty()) return text;
    for (const char* fixed : kFixedTexts) {
        if (text == QLatin1String(fixed)) return Translate(fixed);
    }
    if (text.startsWith(QLatin1String(kResignPrefix))) {
        const QString rest = TranslateKnown(text.mid(int(std::strlen(kResignPrefix))));
        if (rest.isNull()) return QString();
        return QCoreApplication::translate("Reason", "Computer Resigns, %1").arg(rest);
    }
    if (text.startsWith(QLatin1String(kMasterPrefix))) {
        return TranslateMasterWords(text.mid(int(std::strlen(kMasterPrefix))), QString());
    }
    // The cell is a column A to L and a row 1 to 12, as the board names it.
    static const QRegularExpression hint(QStringLiteral("^Hint: ([A-L](?:1[0-2]|[1-9])), (.+)$"));
    if (const QRegularExpressionMatch match = hint.match(text); match.hasMatch()) {
        return TranslateMasterWords(match.captured(2), match.captured(1));
    }
    return QString();
}

}  // namespace

QString translateReason(const char* english) {
    const QString text = QString::fromLatin1(english);
    const QString translated = TranslateKnown(text);
    return translated.isNull() ? text : translated;
}

QString translateCoreMessage(const char* english) {
    const QString text = QString::fromLatin1(english);
    for (const char* message : kCoreMessages) {
        if (text == QLatin1String(message)) return QCoreApplication::translate("CoreMessage", message);
    }
    return text;
}

}  // namespace talveno
