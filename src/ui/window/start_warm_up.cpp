#include "ui/window/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QAccessible>
#include <QFontDatabase>
#include <QImageReader>
#include <QThread>

namespace talveno {

StartWarmUp::StartWarmUp()
    : thread_(QThread::create([this] {
          FcInit();
          applicationMade_.acquire();
          // Qt's image readers and font database exist only with an
          // application. The session bus is left to the main thread: Qt's bus
          // manager deadlocks when two threads ask for it at once while it
          // starts a bus of its own.
          if (!withApplication_) return;
          // The menu bar's first icon loads every image reader there is.
          QImageReader::supportedImageFormats();
          QFontDatabase::families();
      })) {
    thread_->start();
}

StartWarmUp::~StartWarmUp() { Wait(); }

void StartWarmUp::ApplicationMade() { goOn(true); }

void StartWarmUp::ConnectScreenReaderBridge() { QAccessible::isActive(); }

void StartWarmUp::Wait() {
    goOn(false);
    thread_->wait();
}

// The semaphore hands the flag over to the thread; only the first call counts.
void StartWarmUp::goOn(bool withApplication) {
    if (released_) return;
    released_ = true;
    withApplication_ = withApplication;
    applicationMade_.release();
}

}  // namespace talveno
