#include "ui/window/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QThread>

namespace talveno {

StartWarmUp::StartWarmUp()
    : thread_(QThread::create([this] {
          FcInit();
          applicationMade_.acquire();
          // Qt's font database exists only with an application. The session
          // bus is left to the main thread: Qt's bus manager deadlocks when two
          // threads ask for it at once while it starts a bus of its own.
          if (!withApplication_) return;
          QFontDatabase::families();
      })) {
    thread_->start();
}

StartWarmUp::~StartWarmUp() { Wait(); }

void StartWarmUp::ApplicationMade() { goOn(true); }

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
