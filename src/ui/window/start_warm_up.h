// Two of the slowest steps of the program's start are reading the font
// configuration, which the first text waits for, and connecting to the
// session bus, which Qt's screen-reader bridge, and so the first widget,
// waits for (where no bus runs, one is started first). A thread of its own
// takes both on: the font configuration from the first line of main, while
// Qt connects to the display, then the session bus, once the application
// exists. Meanwhile the main thread makes what the first picture needs of
// the fonts, which Qt keeps per thread, and then waits for the bus before it
// makes a widget. The results are shared by every thread.
//
// Only one thread at a time may ask Qt for the session bus: its bus manager
// deadlocked when two asked at once while it started a bus of its own. So
// nothing on the main thread may ask for it (a widget, the screen-reader
// bridge, a native menu bar) before WaitForSessionBus has returned.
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

    // The application exists: the thread goes on to connect to the session
    // bus, then to load Qt's image readers (the menu bar's first icon loads
    // every one there is).
    void ApplicationMade();
    // Returns once the thread has connected to the session bus, or found
    // that there is none; at once if the application was never made.
    void WaitForSessionBus();
    // Makes Qt's screen-reader bridge on the calling thread, the main one.
    // It connects to the session bus: call it after WaitForSessionBus.
    static void ConnectScreenReaderBridge();
    // Waits for the thread to end (at once, if the application was never
    // made); call it before the application goes.
    void Wait();

private:
    void goOn(bool withApplication);

    QSemaphore applicationMade_;
    QSemaphore busConnected_;
    bool released_ = false;
    bool withApplication_ = false;
    bool busAwaited_ = false;
    std::unique_ptr<QThread> thread_;
};

}  // namespace talveno
