// The typefaces each language's texts are drawn in. English and the
// languages written in Latin letters of Liberation's range or in Cyrillic
// keep Liberation Sans and Mono, whose metrics the layout was made for;
// Chinese (simplified and traditional), Japanese and Korean take the Noto CJK
// faces of their own region (the same character has different shapes in
// each), Arabic and Hebrew the Noto face of their script, and Vietnamese,
// whose stacked accents Liberation lacks, takes DejaVu. A face of a script
// other than Latin draws only what Liberation lacks: the cell names, digits
// and Latin names in its texts stay in Liberation.
#pragma once

#include <QString>

namespace talveno {

struct LanguageFonts {
    const char* sans;
    const char* mono;
};

// The faces for a language code of AppLanguages(); Liberation for any other.
LanguageFonts FontsFor(const QString& code);

// Puts the faces of `code` first among the fallbacks of Liberation Sans and
// Liberation Mono, so a text drawn in them finds every glyph in the face of
// its language instead of whichever face the system offers first. Replaces
// the fallbacks set by an earlier call.
void UseFontsFor(const QString& code);

}  // namespace talveno
