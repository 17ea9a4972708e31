// TALVENO: five-in-a-row against the computer on a 12 x 12 board.
#include <QApplication>
#include <QIcon>
#include <csignal>
#include <cstdio>

#include "ui/language/app_language.h"
#include "ui/settings/user_settings.h"
#include "ui/window/after_first_paint.h"
#include "ui/window/command_line.h"
#include "ui/window/main_window.h"
#include "ui/window/start_warm_up.h"

int main(int argc, char* argv[]) {
    // A save beyond the file size limit (ulimit -f) then fails with EFBIG and
    // shows "Save Error!", instead of the signal ending the program and the
    // game on screen with it.
    std::signal(SIGXFSZ, SIG_IGN);
    // The font configuration is read beside the start, not before the first
    // text; the session bus is connected beside the fonts of the first
    // picture, not before the first widget.
    talveno::StartWarmUp warmUp;
    QApplication application(argc, argv);
    warmUp.ApplicationMade();
    // Qt has taken its own options out; anything else not understood ends
    // the program before a window, with the reason.
    talveno::CommandLine commandLine;
    QString refusal;
    if (!talveno::ParseCommandLine(QCoreApplication::arguments(), commandLine, refusal)) {
        std::fputs(refusal.toLocal8Bit().constData(), stderr);
        warmUp.Wait();
        return 2;
    }
    // The desktop file name lets Wayland compositors match the windows to
    // the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.talveno.Talveno"));
    // The user's settings from the last run, kept again as they change.
    talveno::UserSettings settings;
    // The language chosen in Settings > Language, else the system's
    // (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English; its translations
    // and the faces that draw its letters.
    talveno::UseLanguage(application, settings.Language(), QString::fromLatin1(talveno::kTranslationsFolder));
    // Up to here nothing asks for the session bus, which the warm-up is
    // connecting; the first widget does, through the screen-reader bridge.
    warmUp.UntilSessionBus(talveno::MainWindow::FirstPictureSteps());
    talveno::StartWarmUp::ConnectScreenReaderBridge();
    talveno::MainWindow form(nullptr, &settings);
    form.session().SetReviewNodes(commandLine.reviewNodes);
    form.show();
    // The menu entry's icon, also for every window. Reading and scaling it
    // waits for the first picture, which does not show it.
    talveno::AfterFirstPaint(form, [&application] {
        application.setWindowIcon(QIcon(QStringLiteral(":/icons/talveno-256.png")));
    });
    application.exec();
    warmUp.Wait();
    return 0;
}
