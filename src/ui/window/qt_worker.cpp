/*
 * Gives each kind of job a lane holding its latest watcher and ticket. Run starts the work on the
 * pool, and the finished handler calls done only if neither Run nor Wait has since moved the
 * ticket on.
 */
#include "ui/window/qt_worker.h"

#include <QFutureWatcher>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace talveno {

QtWorker::QtWorker(QObject* parent) : QObject(parent) {}

QtWorker::~QtWorker() {
    for (int kind = 0; kind < kJobKinds; ++kind) Wait(static_cast<Job>(kind));
}

void QtWorker::Run(Job job, std::function<void()> work, std::function<void()> done) {
    Lane& lane = lanes_[static_cast<int>(job)];
    const uint64_t ticket = ++lane.ticket;
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, job, watcher, ticket, done = std::move(done)] {
        Lane& ended = lanes_[static_cast<int>(job)];
        watcher->deleteLater();
        // A later Run may have put its own watcher here, which Wait still needs.
        if (ended.watcher == watcher) ended.watcher = nullptr;
        if (ticket == ended.ticket) done();
    });
    lane.watcher = watcher;
    // The future is set after connecting, so even a job that ends at once is reported.
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void QtWorker::Post(std::function<void()> note) {
    QMetaObject::invokeMethod(this, std::move(note), Qt::QueuedConnection);
}

void QtWorker::Wait(Job job) {
    Lane& lane = lanes_[static_cast<int>(job)];
    // Wait blocks until the work ends, but its done is dropped.
    ++lane.ticket;
    if (lane.watcher != nullptr) lane.watcher->waitForFinished();
}

}  // namespace talveno
