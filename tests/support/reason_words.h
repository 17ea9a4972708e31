// Master's reasons in the English words the game shows, for comparing them
// with the texts a test expects and for printing them in its messages.
#pragma once

#include <ostream>
#include <string>

#include "reason/reason_words.h"

namespace talveno::reason {

inline std::string Words(const Reason& said) {
    char text[kCapacity];
    ReasonText(said, text);
    return text;
}

inline std::ostream& operator<<(std::ostream& out, const Reason& said) { return out << Words(said); }

}  // namespace talveno::reason
