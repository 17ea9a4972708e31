// TALVENO: five-in-a-row against the computer on a 12 x 12 board.
#include <QApplication>
#include <QIcon>
#include <csignal>

#include "ui/language/app_language.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"

int main(int argc, char* argv[]) {
    // A save beyond the file size limit (ulimit -f) then fails with EFBIG and
    // shows "Save Error!", instead of the signal ending the program and the
    // game on screen with it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    // The menu entry's icon, also for every window; the desktop file name lets
    // Wayland compositors match the windows to that entry.
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/talveno-256.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.talveno.Talveno"));
    // The user's settings from the last run, kept again as they change.
    talveno::UserSettings settings;
    // The language chosen in Settings > Language, else the system's
    // (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English; its translations
    // and the faces that draw its letters.
    talveno::UseLanguage(application, settings.Language(), QString::fromLatin1(talveno::kTranslationsFolder));
    talveno::MainWindow form(nullptr, &settings);
    form.show();
    application.exec();
    return 0;
}
