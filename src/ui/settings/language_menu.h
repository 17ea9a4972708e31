// Settings > Language: the player's choice of language, kept with the other
// settings and used from the next start (the texts of windows already made
// are not made again).
#pragma once

class QMenu;
class QWidget;

namespace talveno {

class UserSettings;

// Adds the Language submenu to `settings`: "System Language", then every
// language by its own name ("Deutsch", "日本語"), the current choice checked.
// A choice is stored in `store` (when there is one) and the player is told
// that it takes effect at the next start; `owner` parents that message.
QMenu* AddLanguageMenu(QMenu& settings, UserSettings* store, QWidget* owner);

}  // namespace talveno
