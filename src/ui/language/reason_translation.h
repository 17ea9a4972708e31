// The window's words for the texts the core writes in English (the outcomes
// of the game, the messages for a message box) and for the computer's
// reasons, Master's and the ladder's, which the core hands over as data. The core keeps
// English for game files and the command-line tool; only what the window
// shows is translated.
#pragma once

#include <QString>

#include "reason/reason.h"

namespace talveno {

// A fixed text in the language of the installed translators (context
// "Reason"): the outcomes and "Hint: no move to suggest". A text of no known
// form comes back unchanged, so nothing is ever lost.
QString translateReason(const char* english);

// The computer's reason as the status line shows it: "Master: four",
// "Master: win in %n moves", "Master: build, you are behind"; the ladder's
// "Mate in 2 moves", "Computer Resigns, %1" with the reason translated too.
QString translateMasterReason(const reason::Reason& said);

// Master's hint for the player's `cell`: "Hint: %1, four"; a defence
// that makes a threat names the threat first, "Hint: %1, four, %2" with %2
// "stops the threats".
QString translateHint(const reason::Reason& said, const QString& cell);

// How the review ends "Better was G8" (context "ReviewWords"): ", which
// blocks the four", ", which wins in %n moves"; empty for a move that only
// builds up.
QString translateBetterMove(const reason::Reason& said);

// The window's words for the messages the core hands to the window for a
// message box (context "CoreMessage"): the take-back refusal and the reasons
// a game file could not be opened. Unknown texts come back unchanged.
QString translateCoreMessage(const char* english);

}  // namespace talveno
