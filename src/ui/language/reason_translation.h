// The window's words for the texts the core writes in English: the ladder's
// and Master's reasons for a move, the outcome of the game and Master's hint.
// The core keeps English, because game files and the command-line tool use
// those texts; only what the window shows is translated.
#pragma once

#include <QString>

namespace talveno {

// The text in the language of the installed translators (context "Reason").
// Fixed texts are looked up as they are; texts with a number or a cell are
// matched by their form and translated with it carried over:
//   "Computer Resigns, <reason>"  ->  "Computer Resigns, %1", the reason translated too
//   "Master: win in 3 moves"      ->  "Master: win in %n moves" with n = 3
//   "Hint: G7, build, even"       ->  "Hint: %1, build, even" with %1 = "G7"
//   "Hint: G7, block four"        ->  "Hint: %1, block four" with %1 = "G7"
// A text of no known form comes back unchanged, so nothing is ever lost.
QString translateReason(const char* english);

// The window's words for the messages the core hands to the window for a
// message box (context "CoreMessage"): the take-back refusal and the reasons
// a game file could not be opened. Unknown texts come back unchanged.
QString translateCoreMessage(const char* english);

}  // namespace talveno
