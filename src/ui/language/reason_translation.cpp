/*
 * Turns the reasons for moves and the core's English messages into text in the installed language.
 * A reason's kind picks a row in one of the constant tables, whose English phrases serve as lookup
 * keys for QCoreApplication::translate; wins in a number of moves bypass the tables, as they need
 * plural forms. Texts that arrive as plain English are matched against lists of known strings and
 * come back unchanged if absent. Since the tables hold sources and not translations, each call
 * follows the language installed at that moment.
 */
#include "ui/language/reason_translation.h"

#include <QCoreApplication>
#include <algorithm>

namespace talveno {
namespace {

// lupdate reads the context only from a literal, so the calls with a literal
// source spell it out too.
constexpr char kContext[] = "Reason";

// The ladder's reasons, by the rung that chose the move.
struct LadderWords {
    reason::Kind kind;
    const char* reason;
};
// QT_TRANSLATE_NOOP only marks a literal for lupdate and leaves it in English, so the table can be
// constexpr; the translation happens in TranslateLadderReason.
constexpr LadderWords kLadderWords[] = {
    {reason::Kind::RandomMove, QT_TRANSLATE_NOOP("Reason", "Random move")},
    {reason::Kind::AvoidMateIn1, QT_TRANSLATE_NOOP("Reason", "Avoid mate in 1 move")},
    {reason::Kind::MateIn2, QT_TRANSLATE_NOOP("Reason", "Mate in 2 moves")},
    {reason::Kind::AvoidMateIn2, QT_TRANSLATE_NOOP("Reason", "Avoid mate in 2 moves")},
    {reason::Kind::MateIn3, QT_TRANSLATE_NOOP("Reason", "Mate in 3 moves")},
    {reason::Kind::AvoidMateIn3, QT_TRANSLATE_NOOP("Reason", "Avoid mate in 3 moves")},
    {reason::Kind::SetMateIn3, QT_TRANSLATE_NOOP("Reason", "Set Mate in 3 Moves")},
    {reason::Kind::BreakSetMateIn3, QT_TRANSLATE_NOOP("Reason", "Break Set Mate in 3 Moves")},
    {reason::Kind::SetMateIn2, QT_TRANSLATE_NOOP("Reason", "Set Mate in 2 Moves")},
    {reason::Kind::BreakSetMateIn2, QT_TRANSLATE_NOOP("Reason", "Break Set Mate in 2 Moves")},
    {reason::Kind::SetMateIn1, QT_TRANSLATE_NOOP("Reason", "Set Mate in 1 Move")},
    {reason::Kind::BreakSetMateIn1, QT_TRANSLATE_NOOP("Reason", "Break Set Mate in 1 Move")},
    {reason::Kind::SimpleMove, QT_TRANSLATE_NOOP("Reason", "Simple Move !")},
};

// The texts the core still hands over as English: the outcomes and the hint
// that has no move.
constexpr const char* kFixedTexts[] = {
    QT_TRANSLATE_NOOP("Reason", "No Winner !"),
    QT_TRANSLATE_NOOP("Reason", "Computer Win !"),
    QT_TRANSLATE_NOOP("Reason", "Player Win !"),
    QT_TRANSLATE_NOOP("Reason", "Hint: no move to suggest"),
};

// Master's words of each kind, as a move's reason ("Master: four"), as a
// hint for the player's cell ("Hint: %1, four"), as the end of a review's
// "Better was G8" and, for a defence, as what it does after the threat the
// move makes ("Hint: %1, four, %2"). Master says "lost, defending" only of
// its own move, never in a hint.
struct MasterWords {
    reason::Kind kind;
    const char* reason;
    // This column and the next two may be nullptr where a kind has no such wording, so they are
    // tested before use.
    const char* hint;
    // Belongs to the context "ReviewWords", so it must not go through Translate, which searches
    // "Reason" and would hand back the English. The leading comma lets it follow a cell name
    // directly.
    const char* better;
    // Fills %2 of a kThreatFirst hint; nullptr makes translateHint use the plain hint.
    const char* does;
};

// WinIn and Build have no row, because their words depend on a number carried by the reason; the
// functions below deal with them apart from this table.
constexpr MasterWords kMasterWords[] = {
    {reason::Kind::Five, QT_TRANSLATE_NOOP("Reason", "Master: five"), QT_TRANSLATE_NOOP("Reason", "Hint: %1, five"),
     QT_TRANSLATE_NOOP("ReviewWords", ", which makes five"), nullptr},
    {reason::Kind::BlockFour, QT_TRANSLATE_NOOP("Reason", "Master: block four"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, block four"), QT_TRANSLATE_NOOP("ReviewWords", ", which blocks the four"),
     QT_TRANSLATE_NOOP("Reason", "blocks the four")},
    {reason::Kind::StopOpenThree, QT_TRANSLATE_NOOP("Reason", "Master: stop open three"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, stop open three"),
     QT_TRANSLATE_NOOP("ReviewWords", ", which stops the open three"),
     QT_TRANSLATE_NOOP("Reason", "stops the open three")},
    {reason::Kind::StopThreats, QT_TRANSLATE_NOOP("Reason", "Master: stop threats"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, stop threats"), QT_TRANSLATE_NOOP("ReviewWords", ", which stops the threats"),
     QT_TRANSLATE_NOOP("Reason", "stops the threats")},
    {reason::Kind::DoubleThreat, QT_TRANSLATE_NOOP("Reason", "Master: double threat"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, double threat"),
     QT_TRANSLATE_NOOP("ReviewWords", ", which makes a double threat"), nullptr},
    {reason::Kind::StopDoubleThreat, QT_TRANSLATE_NOOP("Reason", "Master: stop double threat"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, stop double threat"),
     QT_TRANSLATE_NOOP("ReviewWords", ", which stops the double threat"),
     QT_TRANSLATE_NOOP("Reason", "stops the double threat")},
    {reason::Kind::Four, QT_TRANSLATE_NOOP("Reason", "Master: four"), QT_TRANSLATE_NOOP("Reason", "Hint: %1, four"),
     QT_TRANSLATE_NOOP("ReviewWords", ", which makes a four"), nullptr},
    {reason::Kind::OpenThree, QT_TRANSLATE_NOOP("Reason", "Master: open three"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, open three"), QT_TRANSLATE_NOOP("ReviewWords", ", which makes an open three"),
     nullptr},
    {reason::Kind::BestDefence, QT_TRANSLATE_NOOP("Reason", "Master: best defence"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, best defence"), QT_TRANSLATE_NOOP("ReviewWords", ", the best defence"),
     nullptr},
    {reason::Kind::Lost, QT_TRANSLATE_NOOP("Reason", "Master: lost, defending"), nullptr, nullptr, nullptr},
};

// A move that only builds up says where the player stands, from well behind
// (standing -3) to well ahead (3).
struct StandingWords {
    const char* reason;
    const char* hint;
};
// The position is the key: row i holds standing i - 3. The seven rows must stay in this order and
// match the clamp in StandingOf.
constexpr StandingWords kStandingWords[] = {
    {QT_TRANSLATE_NOOP("Reason", "Master: build, you are well behind"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are well behind")},
    {QT_TRANSLATE_NOOP("Reason", "Master: build, you are behind"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are behind")},
    {QT_TRANSLATE_NOOP("Reason", "Master: build, you are slightly behind"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are slightly behind")},
    {QT_TRANSLATE_NOOP("Reason", "Master: build, even"), QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, even")},
    {QT_TRANSLATE_NOOP("Reason", "Master: build, you are slightly ahead"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are slightly ahead")},
    {QT_TRANSLATE_NOOP("Reason", "Master: build, you are ahead"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are ahead")},
    {QT_TRANSLATE_NOOP("Reason", "Master: build, you are well ahead"),
     QT_TRANSLATE_NOOP("Reason", "Hint: %1, build, you are well ahead")},
};

// The hint for a defence that makes a threat of its own, by that threat.
struct ThreatFirst {
    reason::Makes makes;
    const char* hint;
};
// A threat without a row here is left out of the hint, which then names the defence alone.
constexpr ThreatFirst kThreatFirst[] = {
    {reason::Makes::Four, QT_TRANSLATE_NOOP("Reason", "Hint: %1, four, %2")},
    {reason::Makes::OpenThree, QT_TRANSLATE_NOOP("Reason", "Hint: %1, open three, %2")},
    {reason::Makes::DoubleThreat, QT_TRANSLATE_NOOP("Reason", "Hint: %1, double threat, %2")},
};

// The pointer leads into the static table, so it stays valid and must not be freed. It is nullptr
// for a kind without a row.
const MasterWords* WordsOf(reason::Kind kind) {
    for (const MasterWords& words : kMasterWords) {
        if (words.kind == kind) return &words;
    }
    return nullptr;
}

const StandingWords& StandingOf(const reason::Reason& said) {
    // The clamp keeps the index within 0 to 6: standing -1 reads row 2, "slightly behind", and a
    // standing of 5 is cut to 3 and reads row 6, "well ahead".
    const int standing = std::clamp(int{said.standing}, -3, 3);
    return kStandingWords[standing + 3];
}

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

// For sources in the context "Reason" alone. When no installed translator knows the source, Qt
// returns the source, so English needs no translation file.
QString Translate(const char* source) { return QCoreApplication::translate(kContext, source); }

QString TranslateLadderReason(const reason::Reason& said) {
    for (const LadderWords& words : kLadderWords) {
        if (words.kind != said.kind) continue;
        const QString reason = Translate(words.reason);
        if (!said.resigns) return reason;
        // The reason is translated first and then put into a second translated phrase, in English
        // "Computer Resigns, Avoid mate in 1 move".
        return QCoreApplication::translate("Reason", "Computer Resigns, %1").arg(reason);
    }
    return QString();
}

}  // namespace

// The comparison is exact, including the space before the exclamation mark, so a text reworded in
// the core must be changed in kFixedTexts too or it stays English.
QString translateReason(const char* english) {
    const QString text = QString::fromLatin1(english);
    for (const char* fixed : kFixedTexts) {
        if (text == QLatin1String(fixed)) return Translate(fixed);
    }
    return text;
}

QString translateMasterReason(const reason::Reason& said) {
    // Ladder kinds leave here, before the Master tables are searched, as they have no row in
    // those.
    if (reason::IsLadderKind(said.kind)) return TranslateLadderReason(said);
    if (said.kind == reason::Kind::WinIn) {
        // The count passed as the last argument replaces %n and also selects the plural form,
        // which some languages have several of.
        return QCoreApplication::translate("Reason", "Master: win in %n moves", nullptr, said.winIn);
    }
    if (said.kind == reason::Kind::Build) return Translate(StandingOf(said).reason);
    const MasterWords* words = WordsOf(said.kind);
    return words != nullptr ? Translate(words->reason) : QString();
}

// Tries the most specific wording first. For a BlockFour that counts as a defence and makes a
// four, cell G8 gives "Hint: G8, four, blocks the four"; if the move makes no listed threat, it
// falls through to "Hint: G8, block four".
QString translateHint(const reason::Reason& said, const QString& cell) {
    const MasterWords* words = WordsOf(said.kind);
    if (reason::IsDefence(said.kind) && words != nullptr && words->does != nullptr) {
        for (const ThreatFirst& threat : kThreatFirst) {
            // Passing both texts to one arg call fills %1 and %2 in a single pass, so neither text
            // is searched for placeholders.
            if (threat.makes == said.makes) return Translate(threat.hint).arg(cell, Translate(words->does));
        }
    }
    if (said.kind == reason::Kind::WinIn) {
        // translate fills %n and leaves %1 for arg, so a translation may put the cell and the
        // count in either order.
        return QCoreApplication::translate("Reason", "Hint: %1, win in %n moves", nullptr, said.winIn).arg(cell);
    }
    if (said.kind == reason::Kind::Build) return Translate(StandingOf(said).hint).arg(cell);
    // Lost has a row but no hint, and ladder kinds have no row; both give an empty string.
    return words != nullptr && words->hint != nullptr ? Translate(words->hint).arg(cell) : QString();
}

// Returns the tail of a sentence, not a whole one. Build and Lost give an empty string, so the
// sentence can end at the cell name.
QString translateBetterMove(const reason::Reason& said) {
    if (said.kind == reason::Kind::WinIn) {
        return QCoreApplication::translate("ReviewWords", ", which wins in %n moves", nullptr, said.winIn);
    }
    const MasterWords* words = WordsOf(said.kind);
    return words != nullptr && words->better != nullptr ? QCoreApplication::translate("ReviewWords", words->better)
                                                        : QString();
}

// Works like translateReason, but with its own list and the context "CoreMessage". The match is
// exact here too: "Open Error!" has an exclamation mark and "Sounds Error" has none.
QString translateCoreMessage(const char* english) {
    const QString text = QString::fromLatin1(english);
    for (const char* message : kCoreMessages) {
        if (text == QLatin1String(message)) return QCoreApplication::translate("CoreMessage", message);
    }
    return text;
}

}  // namespace talveno
