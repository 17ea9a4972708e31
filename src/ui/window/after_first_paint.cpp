#include "ui/window/after_first_paint.h"

#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace talveno {
namespace {

constexpr int kLatestMilliseconds = 1000;

// Watches the window for its first paint event; the work is queued behind
// it, so it runs once the painted picture has been flushed.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
        window.installEventFilter(this);
        QTimer::singleShot(kLatestMilliseconds, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run() {
        if (!work_) return;
        std::function<void()> work = std::move(work_);
        work_ = nullptr;
        parent()->removeEventFilter(this);
        deleteLater();
        work();
    }

    std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work) { new FirstPaintWatch(window, std::move(work)); }

}  // namespace talveno
