// Settings > Language: the player's choice of language, kept with the other
// settings and used at once: the window and its dialogs speak it from the
// moment it is chosen.
#pragma once

class QMenu;

namespace talveno {

class UserSettings;

// Adds the Language submenu to `settings`: "System Language", then every
// language by its own name ("Deutsch", "日本語"), the current choice checked.
// A choice is stored in `store` (when there is one) and its translations
// installed, which makes every window word its texts again.
QMenu* AddLanguageMenu(QMenu& settings, UserSettings* store);

}  // namespace talveno
