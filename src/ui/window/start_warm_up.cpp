/*
 * Loads fonts, image formats and the session bus on two threads while the caller carries on. Both
 * threads block until decide gives its one answer on whether an application exists, and
 * UntilSessionBus fills the wait for the bus with the caller's steps. The flags they share are
 * guarded by mutex_, and changed_ signals each change.
 */
#include "ui/window/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QAccessible>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QImageReader>
#include <QMutexLocker>
#include <QThread>

namespace talveno {

// Qt's font database, image readers and bus exist only with an application.
StartWarmUp::StartWarmUp()
    : fonts_(QThread::create([this] {
          // Fontconfig needs no application, so this runs before the wait.
          FcInit();
          const bool withApplication = awaitApplication();
          if (withApplication) QFontDatabase::families();
          // Announced even without an application, and ahead of the image formats, so that steps
          // need not wait for those.
          announce(&StartWarmUp::fontsListed_);
          if (withApplication) QImageReader::supportedImageFormats();
      })),
      bus_(QThread::create([this] {
          if (awaitApplication()) QDBusConnection::sessionBus();
          announce(&StartWarmUp::busConnected_);
      })) {
    fonts_->start();
    bus_->start();
}

StartWarmUp::~StartWarmUp() { Wait(); }

void StartWarmUp::ApplicationMade() { decide(true); }

void StartWarmUp::UntilSessionBus(const std::vector<std::function<void()>>& steps) {
    // Has no effect after ApplicationMade; otherwise it releases the bus thread, without which the
    // loop below would never end.
    decide(false);
    size_t next = 0;
    QMutexLocker lock(&mutex_);
    while (!busConnected_) {
        if (withApplication_ && fontsListed_ && next < steps.size()) {
            // Unlocked during a step so the threads can announce meanwhile. If the bus connects
            // during the second of three steps, the third is not run.
            lock.unlock();
            steps[next++]();
            lock.relock();
        } else {
            changed_.wait(&mutex_);
        }
    }
}

void StartWarmUp::ConnectScreenReaderBridge() { QAccessible::isActive(); }

void StartWarmUp::Wait() {
    decide(false);
    fonts_->wait();
    bus_->wait();
}

void StartWarmUp::decide(bool withApplication) {
    QMutexLocker lock(&mutex_);
    if (decided_) return;
    decided_ = true;
    withApplication_ = withApplication;
    changed_.wakeAll();
}

bool StartWarmUp::awaitApplication() {
    QMutexLocker lock(&mutex_);
    while (!decided_) changed_.wait(&mutex_);
    return withApplication_;
}

void StartWarmUp::announce(bool StartWarmUp::*done) {
    QMutexLocker lock(&mutex_);
    this->*done = true;
    changed_.wakeAll();
}

}  // namespace talveno
