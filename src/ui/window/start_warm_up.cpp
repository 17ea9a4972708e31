#include "ui/window/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QFontDatabase>
#include <QThread>

namespace talveno {

StartWarmUp::StartWarmUp()
    : thread_(QThread::create([this] {
          FcInit();
          applicationMade_.acquire();
          // Qt's bus and font database exist only with an application.
          if (!withApplication_) return;
          QDBusConnection::sessionBus();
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
