// Which language the window speaks, and loading its translations: the
// game's own (talveno_<code>.qm) and Qt's (qtbase_<code>.qm, for the
// standard buttons and the file dialog).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QCoreApplication;

namespace talveno {

// A language the game is translated to, with its name as its speakers write it.
struct AppLanguage {
    const char* code;        // "de", "pt_BR", "zh_CN"; the suffix of the .qm files
    const char* nativeName;  // "Deutsch", "Português (Brasil)", "简体中文"
};

// English first (it needs no translation), then the twelve translations.
const std::vector<AppLanguage>& AppLanguages();

// The code of the language to speak, "en" when there is no translation for
// it. `chosen` is the player's choice kept in the settings: a code of
// AppLanguages() or "en_XA" (the pseudo-translation, for checking the
// layout), or empty for the system's language, which is the first
// of `uiLanguages` (as QLocale::system().uiLanguages() lists them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that has a translation. Traditional
// Chinese never falls back to Simplified; any Portuguese gets Brazil's.
QString ResolveLanguage(const QString& chosen, const QStringList& uiLanguages);

// Installs the translators of `code` into the application, replacing any
// installed by an earlier call. The game's file is looked for in `folder`
// (a resource folder or the installed one), Qt's where Qt keeps its own.
// False when the game's file of a language other than English is missing.
bool InstallTranslations(QCoreApplication& application, const QString& code, const QString& folder);

// The language to speak for `chosen` (as ResolveLanguage, with the
// system's languages), its translations installed from `folder` and its
// faces put first: at start and whenever the player chooses another. Qt
// then tells every window of the change (QEvent::LanguageChange).
QString UseLanguage(QCoreApplication& application, const QString& chosen, const QString& folder);

// Where the program keeps its translations.
inline constexpr char kTranslationsFolder[] = ":/translations";

// True while no translation of the game is installed: the window keeps the
// geometry made for its English texts.
bool SpeaksEnglish();

}  // namespace talveno
