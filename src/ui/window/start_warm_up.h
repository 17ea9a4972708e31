// Two of the slowest steps of the program's start are reading the font
// configuration with the list of fonts, which the first text waits for, and
// connecting the screen-reader bridge to the session bus, which the first
// menu waits for. A thread of its own takes on the fonts (and Qt's image
// readers, which the menu bar's first icon loads), while the main thread
// connects to the display and then to the bus, so that the two waits pass
// side by side. The results are shared by every thread.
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

    // The application exists: the thread goes on to load Qt's image readers
    // and to list the fonts in Qt's font database.
    void ApplicationMade();
    // Makes Qt's screen-reader bridge on the calling thread, the main one.
    // It connects to the session bus, which may first have to be started;
    // done at once after ApplicationMade, that wait passes while the thread
    // lists the fonts, instead of after it, as the first menu would ask.
    static void ConnectScreenReaderBridge();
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
