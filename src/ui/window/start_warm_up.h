// One of the slowest steps of the program's start is reading the font
// configuration with the list of fonts; the first text waits for it. A
// thread of its own takes it on meanwhile, while the main thread connects to
// the display and builds the window, so that the first paint comes sooner.
// The result is shared by every thread.
#pragma once

#include <QSemaphore>
#include <memory>

class QThread;

namespace talveno {

class StartWarmUp {
public:
    // Starts reading the font configuration, which needs no application yet.
    StartWarmUp();
    // Waits for the thread.
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

    // The application exists: the thread goes on to list the fonts in Qt's
    // font database.
    void ApplicationMade();
    // Waits for the thread to end (at once, if the application was never
    // made); call it before the application goes.
    void Wait();

private:
    void goOn(bool withApplication);

    QSemaphore applicationMade_;
    bool released_ = false;
    bool withApplication_ = false;
    std::unique_ptr<QThread> thread_;
};

}  // namespace talveno
