// Work that takes seconds leaves the window live: Master's longer thinking
// times and the review of a game both run on threads of their own. The
// window never stops answering for long, a click on the board waits for
// Master, the commands that change the game stop its think at once, Escape
// cancels a review, and the Review window's "Try again from here" takes
// the game back to before the player's mistake.
#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "game/game.h"
#include "review/game_review.h"
#include "ui/board/client_area.h"
#include "ui/review/review_chart.h"
#include "ui/review/review_window.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"

using namespace talveno;

namespace {

QPoint CellCentre(int column, int row) { return QPoint(32 * column + 15, 32 * row + 15); }

QString StatusOf(MainWindow& form) { return form.findChild<QLabel*>(QStringLiteral("Panel2"))->text(); }

QAction* ActionOf(MainWindow& form, const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }

// The longest stretch between two ticks of a 5 ms timer while `until` is
// false: how long the window's event loop was kept from answering.
qint64 LongestStall(const std::function<bool()>& until, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    heartbeat.start(5);
    while (!until() && clock.elapsed() < timeoutMs) QTest::qWait(1);
    return longest;
}

}  // namespace

class ReviewAndThinkingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void masterThinksWithoutFreezingAndStopsAtOnce_data();
    void masterThinksWithoutFreezingAndStopsAtOnce();
    void mastersTimeIsKeptUntilReset();
    void escapeCancelsAReview();
    void reviewWindowShowsTheGameAndTriesAgain();
    void chartAndListAreReachableByKeys();

private:
    void click(int column, int row) { QTest::mouseClick(form->client(), Qt::LeftButton, {}, CellCentre(column, row)); }
    // A player who fills row 12 from the left against Master, who wins.
    void loseQuickly();

    QTemporaryDir folder;
    std::unique_ptr<UserSettings> settings;
    std::unique_ptr<MainWindow> form;
};

void ReviewAndThinkingTest::init() {
    // Every test starts from the defaults.
    QFile::remove(folder.filePath("talveno.ini"));
    settings = std::make_unique<UserSettings>(folder.filePath("talveno.ini"));
    form = std::make_unique<MainWindow>(nullptr, settings.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void ReviewAndThinkingTest::cleanup() {
    form.reset();
    settings.reset();
}

void ReviewAndThinkingTest::loseQuickly() {
    ActionOf(*form, "Master1")->trigger();
    for (int column = 1; column <= 12 && GetStatus(form->game()) == InProgress; ++column) {
        click(column, 12);
        QTRY_VERIFY(!form->controller().IsThinking());
    }
    QCOMPARE(GetStatus(form->game()), ComputerWin);
    ActionOf(*form, "Master1")->trigger();
}

void ReviewAndThinkingTest::masterThinksWithoutFreezingAndStopsAtOnce_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("movesLeft");
    QTest::newRow("New!") << "New1" << 0;
    QTest::newRow("Take Back") << "TakeBack1" << 0;
    QTest::newRow("Reset!") << "Reset1" << 0;
}

void ReviewAndThinkingTest::masterThinksWithoutFreezingAndStopsAtOnce() {
    QFETCH(QString, command);
    QFETCH(int, movesLeft);
    ActionOf(*form, "Master1")->trigger();
    ActionOf(*form, "MasterTime5s")->trigger();
    click(7, 7);
    QVERIFY(form->controller().IsThinking());
    QVERIFY2(StatusOf(*form).contains("thinking"), qPrintable(StatusOf(*form)));
    click(8, 8);
    QCOMPARE(GetMoveCount(form->game()), 1);

    QElapsedTimer think;
    think.start();
    const qint64 stall = LongestStall([] { return false; }, 1500);
    qInfo("longest stall while Master thinks: %lld ms", stall);
    QVERIFY2(stall < 50, qPrintable(QString::number(stall)));
    QVERIFY(form->controller().IsThinking());

    QElapsedTimer stop;
    stop.start();
    ActionOf(*form, qPrintable(command))->trigger();
    const qint64 stopped = stop.elapsed();
    qInfo("%s stopped the think in %lld ms", qPrintable(command), stopped);
    QVERIFY2(stopped < 100, qPrintable(QString::number(stopped)));
    QVERIFY(!form->controller().IsThinking());
    QCOMPARE(GetMoveCount(form->game()), movesLeft);
    QVERIFY(!StatusOf(*form).contains("thinking"));
    // Nothing of the dropped think arrives later.
    QTest::qWait(50);
    QCOMPARE(GetMoveCount(form->game()), movesLeft);
}

void ReviewAndThinkingTest::mastersTimeIsKeptUntilReset() {
    ActionOf(*form, "MasterTime1s")->trigger();
    form.reset();
    form = std::make_unique<MainWindow>(nullptr, settings.get());
    QVERIFY(ActionOf(*form, "MasterTime1s")->isChecked());
    ActionOf(*form, "Reset1")->trigger();
    QVERIFY(ActionOf(*form, "MasterTime01")->isChecked());
    form.reset();
    form = std::make_unique<MainWindow>(nullptr, settings.get());
    QVERIFY(ActionOf(*form, "MasterTime01")->isChecked());
}

void ReviewAndThinkingTest::escapeCancelsAReview() {
    loseQuickly();
    ActionOf(*form, "Review1")->trigger();
    QVERIFY2(StatusOf(*form).startsWith("Reviewing: move "), qPrintable(StatusOf(*form)));
    const qint64 stall = LongestStall([this] { return StatusOf(*form).startsWith("Reviewing: move 3 "); }, 10000);
    qInfo("longest stall while reviewing: %lld ms", stall);
    QVERIFY2(stall < 50, qPrintable(QString::number(stall)));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(StatusOf(*form), QStringLiteral("Review cancelled."), 2000);
    QVERIFY(form->findChild<ReviewWindow*>() == nullptr || !form->findChild<ReviewWindow*>()->isVisible());
}

void ReviewAndThinkingTest::reviewWindowShowsTheGameAndTriesAgain() {
    loseQuickly();
    const int played = GetMoveCount(form->game());
    ActionOf(*form, "Review1")->trigger();
    ReviewWindow* window = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((window = form->findChild<ReviewWindow*>()) != nullptr && window->isVisible(), 60000);
    QCOMPARE(window->windowTitle(), QStringLiteral("Review"));
    QVERIFY(!window->isModal());
    const review::GameReview& review = window->review();
    QVERIFY(review.complete);
    QCOMPARE(review.count, played);
    QVERIFY2(review.player.mistakes + review.player.missedWins > 0, review.summary);

    // The first of the player's mistakes, chosen in the list of turning points.
    int mistake = -1;
    for (int index = 0; index < review.count && mistake < 0; ++index) {
        const review::ReviewedMove& move = review.moves[index];
        if (move.byPlayer && move.moveClass <= review::MoveClass::Mistake) mistake = index;
    }
    QVERIFY(mistake >= 0);
    auto* list = window->findChild<QListWidget*>("ReviewList");
    int row = -1;
    for (int r = 0; r < list->count(); ++r) {
        if (list->item(r)->text() == QString::fromLatin1(review.moves[mistake].text)) row = r;
    }
    QVERIFY(row >= 0);
    list->setCurrentRow(row);
    QCOMPARE(window->findChild<ReviewChart*>()->current(), mistake);
    auto* tryAgain = window->findChild<QPushButton*>("ReviewTryAgain");
    QVERIFY(tryAgain->isEnabled());
    tryAgain->click();
    QCOMPARE(GetMoveCount(form->game()), mistake);
    QCOMPARE(form->moveList()->count(), mistake);
    QVERIFY(IsPlayerToMove(form->game()));
    QCOMPARE(GetStatus(form->game()), InProgress);
}

// A review made by hand: the chart's keys walk the moves and follow the
// list; Try again is offered on the player's mistake only.
void ReviewAndThinkingTest::chartAndListAreReachableByKeys() {
    auto review = std::make_unique<review::GameReview>();
    review->count = 4;
    review->complete = true;
    for (int index = 0; index < 4; ++index) {
        review->moves[index].byPlayer = index % 2 == 0;
        review->moves[index].moveClass = review::MoveClass::Good;
        review->moves[index].column = index + 1;
        review->moves[index].row = index + 1;
    }
    review->moves[2].moveClass = review::MoveClass::Mistake;
    review->moves[2].after.lossIn = 4;
    review->moves[3].moveClass = review::MoveClass::Inaccuracy;
    ReviewWindow window;
    window.setReview(*review);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* chart = window.findChild<ReviewChart*>();
    auto* list = window.findChild<QListWidget*>("ReviewList");
    auto* tryAgain = window.findChild<QPushButton*>("ReviewTryAgain");
    QCOMPARE(list->count(), 2);
    QVERIFY(!chart->accessibleName().isEmpty());
    QVERIFY(!list->accessibleName().isEmpty());

    QSignalSpy shown(&window, &ReviewWindow::showMove);
    QSignalSpy tried(&window, &ReviewWindow::tryAgain);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(chart->current(), 0);
    // With the focus and a mistake's red dot drawn, the space between the
    // lines stays the background.
    QVERIFY(chart->hasFocus());
    const QImage picture = chart->grab().toImage();
    QCOMPARE(picture.pixelColor(picture.width() * 3 / 4, picture.height() / 3).rgb(),
             chart->palette().color(QPalette::Base).rgb());
    QVERIFY(!tryAgain->isEnabled());
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(chart->current(), 2);
    QCOMPARE(list->currentRow(), 0);
    // The chosen move's sentence: the name of the chart's focused item, read
    // by a screen reader, and the line under the chart.
    const QString third = QStringLiteral("Move 3, your C3: a mistake; now O wins by force in 4 moves.");
    QAccessibleInterface* chosen = QAccessible::queryAccessibleInterface(chart)->focusChild();
    QVERIFY(chosen != nullptr);
    QCOMPARE(chosen->text(QAccessible::Name), third);
    QCOMPARE(window.findChild<QLabel*>("ReviewChosen")->text(), third);
    QVERIFY(tryAgain->isEnabled());
    QTest::keyClick(chart, Qt::Key_Return);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toInt(), 2);
    QTest::keyClick(chart, Qt::Key_End);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY2(!tryAgain->isEnabled(), "an inaccuracy is no turning point to try again");
    // The button is pressed with Space once Tab has reached it (Alt+T is
    // checked through the real program in tests/smoke/review_test.sh).
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(chart->current(), 2);
    tryAgain->setFocus();
    QTest::keyClick(tryAgain, Qt::Key_Space);
    QCOMPARE(tried.count(), 1);
    QCOMPARE(tried.at(0).at(0).toInt(), 2);
}

QTEST_MAIN(ReviewAndThinkingTest)
#include "review_and_thinking_test.moc"
