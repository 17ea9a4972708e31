// The start's warm-up threads: the main thread's steps run one by one, in
// turn, only while the session bus is not there yet, and each ending waits
// for the threads, also when the program stops before its window (a refused
// command line), so that a start never hangs.
#include "ui/window/start_warm_up.h"

#include <QThread>
#include <QtTest>
#include <functional>
#include <vector>

using namespace talveno;

class StartWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithoutBeingToldOfTheApplication();
    void runsTheStepsInTurnUntilTheBusIsThere();
};

void StartWarmUpTest::endsWithoutBeingToldOfTheApplication() {
    StartWarmUp warmUp;
    bool ran = false;
    warmUp.UntilSessionBus({[&ran] { ran = true; }});
    warmUp.Wait();
    warmUp.Wait();
    QVERIFY(!ran);
}

void StartWarmUpTest::runsTheStepsInTurnUntilTheBusIsThere() {
    StartWarmUp warmUp;
    warmUp.ApplicationMade();
    std::vector<int> ran;
    std::vector<QThread*> threads;
    std::vector<std::function<void()>> steps;
    for (int step = 0; step < 3; ++step) {
        steps.push_back([&ran, &threads, step] {
            ran.push_back(step);
            threads.push_back(QThread::currentThread());
        });
    }
    warmUp.UntilSessionBus(steps);
    const size_t done = ran.size();
    QVERIFY(done <= steps.size());
    for (size_t k = 0; k < done; ++k) {
        QCOMPARE(ran[k], int(k));
        QCOMPARE(threads[k], QThread::currentThread());
    }
    // The bus thread has asked already; the main thread's own question, the
    // screen-reader bridge's, finds its answer.
    StartWarmUp::ConnectScreenReaderBridge();
    warmUp.Wait();
    QCOMPARE(ran.size(), done);
}

QTEST_MAIN(StartWarmUpTest)
#include "start_warm_up_test.moc"
