// Three of the slowest steps of the program's start are reading the font
// configuration, listing the fonts in Qt's font database, and connecting to
// the session bus, which Qt's screen-reader bridge, and so the first widget,
// waits for (where no bus runs, one is started first). Threads of their own
// take them on: one reads the font configuration from the first line of
// main, while Qt connects to the display, and lists the fonts once the
// application exists; another connects to the bus meanwhile. While the bus
// is not there yet, the main thread makes what the first picture needs of
// the fonts, which Qt keeps per thread; on a desktop, whose bus answers at
// once, it goes straight on to the window instead. The results are shared
// by every thread.
//
// Only one thread at a time may ask Qt for the session bus: its bus manager
// deadlocked when two asked at once while it started a bus of its own. So
// nothing on the main thread may ask for it (a widget, the screen-reader
// bridge, a native menu bar) before UntilSessionBus has returned.
#pragma once

#include <QMutex>
#include <QWaitCondition>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace talveno {

class StartWarmUp {
public:
    // Starts reading the font configuration, which needs no application
    // yet, and the thread that will connect to the bus, so that it is
    // running when the application is made.
    StartWarmUp();
    // Waits for the threads.
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

    // The application exists: one thread goes on to list the fonts and then
    // to load Qt's image readers (the menu bar's first icon loads every one
    // there is), another connects to the session bus.
    void ApplicationMade();
    // Runs `steps` in turn on the calling thread, each once the fonts are
    // listed, as long as the session bus is not connected; returns once it
    // is, or once the thread has found that there is none, with the steps
    // not reached left undone. Without ApplicationMade first, it runs no
    // step and the threads stop.
    void UntilSessionBus(const std::vector<std::function<void()>>& steps);
    // Makes Qt's screen-reader bridge on the calling thread, the main one.
    // It connects to the session bus: call it after UntilSessionBus.
    static void ConnectScreenReaderBridge();
    // Waits for the threads to end (at once, if the application was never
    // made); call it before the application goes.
    void Wait();

private:
    // Whether the application was made, once main has said so; only the
    // first word counts.
    void decide(bool withApplication);
    bool awaitApplication();
    void announce(bool StartWarmUp::*done);

    QMutex mutex_;
    QWaitCondition changed_;
    bool decided_ = false;
    bool withApplication_ = false;
    bool fontsListed_ = false;
    bool busConnected_ = false;
    std::unique_ptr<QThread> fonts_;
    std::unique_ptr<QThread> bus_;
};

}  // namespace talveno
