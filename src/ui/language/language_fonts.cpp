/*
 * Maps a language code to a pair of faces and registers them as Qt's substitutes for the two
 * Liberation faces. Codes match exactly, and a code without a table row gets Liberation itself.
 */
#include "ui/language/language_fonts.h"

#include <QFont>
#include <QStringList>

namespace talveno {
namespace {

constexpr LanguageFonts kLiberation{"Liberation Sans", "Liberation Mono"};

struct LanguageFace {
    const char* code;
    LanguageFonts fonts;
};

constexpr LanguageFace kFaces[] = {
    {"zh_CN", {"Noto Sans CJK SC", "Noto Sans Mono CJK SC"}},
    {"ja", {"Noto Sans CJK JP", "Noto Sans Mono CJK JP"}},
    {"vi", {"DejaVu Sans", "DejaVu Sans Mono"}},
    {"ko", {"Noto Sans CJK KR", "Noto Sans Mono CJK KR"}},
    {"zh_TW", {"Noto Sans CJK TC", "Noto Sans Mono CJK TC"}},
    // Arabic and Hebrew letters have no monospaced Noto face; the move list's
    // Latin part stays in Liberation Mono, only its one word takes these.
    {"ar", {"Noto Sans Arabic", "Noto Sans Arabic"}},
    {"he", {"Noto Sans Hebrew", "Noto Sans Hebrew"}},
};

}  // namespace

LanguageFonts FontsFor(const QString& code) {
    for (const LanguageFace& face : kFaces) {
        if (code == QLatin1String(face.code)) return face.fonts;
    }
    return kLiberation;
}

void UseFontsFor(const QString& code) {
    const LanguageFonts fonts = FontsFor(code);
    const auto fallbacks = [](const char* family) {
        return family == nullptr ? QStringList() : QStringList{QString::fromLatin1(family)};
    };
    // Only the sans names are compared, so a table row must change the sans face for its mono face
    // to be registered.
    const bool own = QLatin1String(fonts.sans) != QLatin1String(kLiberation.sans);
    // Clearing comes before the early return, so a switch from "ja" to "de" leaves no Japanese
    // face behind. It also matters between two table languages, since insertSubstitutions adds to
    // the list already there.
    QFont::removeSubstitutions(QString::fromLatin1(kLiberation.sans));
    QFont::removeSubstitutions(QString::fromLatin1(kLiberation.mono));
    if (!own) return;
    QFont::insertSubstitutions(QString::fromLatin1(kLiberation.sans), fallbacks(fonts.sans));
    QFont::insertSubstitutions(QString::fromLatin1(kLiberation.mono), fallbacks(fonts.mono));
}

}  // namespace talveno
