#include "ui/window/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QAccessible>
#include <QDBusConnection>
#include <QImageReader>
#include <QThread>

namespace talveno {

StartWarmUp::StartWarmUp()
    : thread_(QThread::create([this] {
          FcInit();
          applicationMade_.acquire();
          // Qt's bus and image readers exist only with an application.
          if (withApplication_) QDBusConnection::sessionBus();
          busConnected_.release();
          if (withApplication_) QImageReader::supportedImageFormats();
      })) {
    thread_->start();
}

StartWarmUp::~StartWarmUp() { Wait(); }

void StartWarmUp::ApplicationMade() { goOn(true); }

void StartWarmUp::WaitForSessionBus() {
    goOn(false);
    if (busAwaited_) return;
    busAwaited_ = true;
    busConnected_.acquire();
}

void StartWarmUp::ConnectScreenReaderBridge() { QAccessible::isActive(); }

void StartWarmUp::Wait() {
    WaitForSessionBus();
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
