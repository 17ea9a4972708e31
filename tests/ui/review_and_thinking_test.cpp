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
#include "review/review_words.h"
#include "support/run_queue_wait.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/review/review_chart.h"
#include "ui/review/review_window.h"
#include "ui/settings/user_settings.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

// The longest pause of the window's event loop the player should never
// notice; an instrumented build runs every step several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 kUnnoticedStallMs = 150;
#else
constexpr qint64 kUnnoticedStallMs = 50;
#endif

struct Stall {
    qint64 own = 0;   // the window's thread running or waiting on something
    qint64 real = 0;  // the same stretch in real time
};

// The longest stretch between two ticks of a 5 ms timer while `until` is
// false: how long the window's event loop was kept from answering. A
// measurement over a span of real time, not a wait for work to end. The
// window's own share leaves out the time its thread stood ready while the
// processors ran other threads: on a busy machine another program's, which
// says nothing of the window. What the window does wrong (Master's work on
// its thread, a wait for Master's thread) is all in its own share.
Stall LongestStall(const std::function<bool()>& until, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    int64_t lastWaitNs = talveno::testing::RunQueueWaitNs();
    Stall longest;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const int64_t waitNs = talveno::testing::RunQueueWaitNs();
        const qint64 own = now - last - static_cast<qint64>((waitNs - lastWaitNs) / 1000000);
        longest.own = std::max(longest.own, own);
        longest.real = std::max(longest.real, now - last);
        last = now;
        lastWaitNs = waitNs;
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
    void chartMarksMistakesAndInaccuraciesByShape();
    void rightClickAndBackspaceTakeBackWhileMasterThinks();
    void optionsOkWhileMasterThinksKeepsTheNewGame();
    void aChangedGameCancelsTheReview_data();
    void aChangedGameCancelsTheReview();
    void reviewProgressCountsTheGamesMoves();
    void anOldReviewActsNotOnANewGame();

private:
    void click(int column, int row) { QTest::mouseClick(form->client(), Qt::LeftButton, {}, CellCentre(column, row)); }
    // A player who fills row 12 from the left against Master, who wins.
    void loseQuickly();
    // Master at 5 s thinking on the player's G7.
    void masterThinksOnG7();
    // A quick review through the window's session, and its window once shown.
    ReviewWindow* reviewQuickly();

    // The blinks take no real time.
    WindowFixture form;
};

// Every test starts from the defaults.
void ReviewAndThinkingTest::init() { QVERIFY(form.Open({.ownSettings = true, .instantClock = true})); }

void ReviewAndThinkingTest::cleanup() { form.Close(); }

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
    const Stall stall = LongestStall([] { return false; }, 1500);
    qInfo("longest stall while Master thinks: %lld ms of the window's own, %lld ms in real time", stall.own,
          stall.real);
    QVERIFY2(stall.own < kUnnoticedStallMs, qPrintable(QString::number(stall.own)));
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
    // Nothing of the dropped think arrives later: a bounded wait, since
    // what is looked for must not come.
    QTest::qWait(50);
    QCOMPARE(GetMoveCount(form->game()), movesLeft);
}

void ReviewAndThinkingTest::mastersTimeIsKeptUntilReset() {
    ActionOf(*form, "MasterTime1s")->trigger();
    form.Remake();
    QVERIFY(ActionOf(*form, "MasterTime1s")->isChecked());
    ActionOf(*form, "Reset1")->trigger();
    QVERIFY(ActionOf(*form, "MasterTime01")->isChecked());
    form.Remake();
    QVERIFY(ActionOf(*form, "MasterTime01")->isChecked());
}

void ReviewAndThinkingTest::escapeCancelsAReview() {
    loseQuickly();
    ActionOf(*form, "Review1")->trigger();
    QVERIFY2(StatusOf(*form).startsWith("Reviewing: move "), qPrintable(StatusOf(*form)));
    // The positions are judged side by side, 200 ms each: Escape comes before the first are done.
    const Stall stall = LongestStall([] { return false; }, 150);
    qInfo("longest stall while reviewing: %lld ms of the window's own, %lld ms in real time", stall.own, stall.real);
    QVERIFY2(stall.own < kUnnoticedStallMs, qPrintable(QString::number(stall.own)));
    QVERIFY2(StatusOf(*form).startsWith("Reviewing: move "), qPrintable(StatusOf(*form)));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(StatusOf(*form), QStringLiteral("Review cancelled."), 2000);
    QVERIFY(form->findChild<ReviewWindow*>() == nullptr || !form->findChild<ReviewWindow*>()->isVisible());
}

void ReviewAndThinkingTest::reviewWindowShowsTheGameAndTriesAgain() {
    loseQuickly();
    const int played = GetMoveCount(form->game());
    // As the program started with --review-nodes: the same verdicts, and
    // the same work, however busy the machine is.
    form->session().SetReviewNodes(20000);
    ActionOf(*form, "Review1")->trigger();
    ReviewWindow* window = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((window = form->findChild<ReviewWindow*>()) != nullptr && window->isVisible(), 60000);
    QCOMPARE(window->windowTitle(), QStringLiteral("Review"));
    QVERIFY(!window->isModal());
    const review::GameReview& review = window->review();
    QVERIFY(review.complete);
    QCOMPARE(review.count, played);
    char summary[192];
    review::SummaryText(review.summary, summary);
    QVERIFY2(review.player.mistakes + review.player.missedWins > 0, summary);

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
        char text[192];
        review::SentenceText(review.moves[mistake].plan, text);
        if (list->item(r)->text() == QString::fromLatin1(text)) row = r;
    }
    QVERIFY(row >= 0);
    list->setCurrentRow(row);
    QCOMPARE(window->findChild<ReviewChart*>()->current(), mistake);

    // The board as it stood after the mistake, the later stones off it and the better move marked.
    const review::ReviewedMove& chosen = review.moves[mistake];
    const Game* shown = form->client()->ShownGame();
    QVERIFY(shown != &form->game());
    QCOMPARE(GetMoveCount(*shown), mistake + 1);
    QCOMPARE(GetCell(*shown, chosen.column, chosen.row), GetCell(form->game(), chosen.column, chosen.row));
    for (int later = mistake + 1; later < played; ++later) {
        const int32_t cell = GetCell(*shown, review.moves[later].column, review.moves[later].row);
        QVERIFY(cell != PlayerStone && cell != ComputerStone);
    }
    if (chosen.bestColumn > 0) {
        QCOMPARE(form->client()->BetterColumn(), chosen.bestColumn);
        QCOMPARE(form->client()->BetterRow(), chosen.bestRow);
    }
    // Show the win: the line's stones on the board step by step, with words, to the five.
    auto* showWin = window->findChild<QPushButton*>("ReviewShowWin");
    auto* next = window->findChild<QPushButton*>("ReviewLineNext");
    auto* back = window->findChild<QPushButton*>("ReviewLineBack");
    auto* words = window->findChild<QLabel*>("ReviewLineWords");
    QCOMPARE(showWin->isEnabled(), chosen.line.count > 0);
    if (chosen.line.count > 0) {
        showWin->click();
        const review::LineMove& first = chosen.line.moves[0];
        QVERIFY(GetCell(*form->client()->ShownGame(), first.column, first.row) >= ComputerStone);
        QVERIFY(!words->text().isEmpty());
        QVERIFY(!back->isEnabled());
        int steps = 1;
        while (next->isEnabled()) {
            next->click();
            ++steps;
        }
        QCOMPARE(steps, (chosen.line.count + 1) / 2);
        QVERIFY2(words->text().contains(QStringLiteral("makes five")), qPrintable(words->text()));
        const review::LineMove& last = chosen.line.moves[chosen.line.count - 1];
        QVERIFY(GetCell(*form->client()->ShownGame(), last.column, last.row) >= ComputerStone);
        if (steps > 1) {
            QVERIFY(back->isEnabled());
            back->click();
            const int32_t cell = GetCell(*form->client()->ShownGame(), last.column, last.row);
            QVERIFY(cell != PlayerStone && cell != ComputerStone);
        }
    }
    window->findChild<QPushButton*>("ReviewBackToGame")->click();
    QCOMPARE(form->client()->ShownGame(), &form->game());
    QCOMPARE(form->client()->BetterColumn(), 0);

    auto* tryAgain = window->findChild<QPushButton*>("ReviewTryAgain");
    QVERIFY(tryAgain->isEnabled());
    tryAgain->click();
    QCOMPARE(GetMoveCount(form->game()), mistake);
    QCOMPARE(form->moveList()->count(), mistake);
    QVERIFY(IsPlayerToMove(form->game()));
    QCOMPARE(GetStatus(form->game()), InProgress);
    // Taking back repainted the game: the moment is gone.
    QCOMPARE(form->client()->ShownGame(), &form->game());
}

// A mistake's mark and an inaccuracy's differ by shape, not only colour: a
// diamond is half as wide a quarter of its height above its middle as in
// its middle, a dot about 87 % as wide.
void ReviewAndThinkingTest::chartMarksMistakesAndInaccuraciesByShape() {
    auto review = std::make_unique<review::GameReview>();
    review->count = 5;
    review->complete = true;
    for (int index = 0; index < review->count; ++index) {
        review->moves[index].byPlayer = index % 2 == 0;
        review->moves[index].moveClass = review::MoveClass::Good;
        review->moves[index].column = index + 1;
        review->moves[index].row = index + 1;
    }
    review->moves[1].moveClass = review::MoveClass::Mistake;
    review->moves[3].moveClass = review::MoveClass::Inaccuracy;
    ReviewChart chart;
    chart.resize(480, 180);
    chart.setReview(review.get());
    // Drawn four times as fine, so that the pixels show the shapes.
    constexpr int kZoom = 4;
    QImage picture(chart.size() * kZoom, QImage::Format_ARGB32);
    picture.setDevicePixelRatio(kZoom);
    chart.render(&picture);
    const auto narrowing = [&](int index, QColor fill) {
        const QRect area = chart.pointArea(index).adjusted(-2, -2, 2, 2);
        const QRect around(area.topLeft() * kZoom, area.size() * kZoom);
        const auto filled = [&](int x, int y) {
            const QColor colour = picture.pixelColor(x, y);
            return std::abs(colour.red() - fill.red()) + std::abs(colour.green() - fill.green()) +
                       std::abs(colour.blue() - fill.blue()) <=
                   60;
        };
        QRect marked;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                if (filled(x, y)) marked |= QRect(x, y, 1, 1);
            }
        }
        const auto width = [&](int y) {
            int count = 0;
            for (int x = marked.left(); x <= marked.right(); ++x) count += filled(x, y) ? 1 : 0;
            return count;
        };
        const int middle = marked.center().y();
        return marked.isEmpty() ? 0.0 : double(width(middle - marked.height() / 4)) / width(middle);
    };
    const double diamond = narrowing(1, QColor(210, 30, 30));
    const double dot = narrowing(3, QColor(235, 150, 20));
    QVERIFY2(diamond > 0.3 && diamond < 0.65, qPrintable(QStringLiteral("diamond %1").arg(diamond)));
    QVERIFY2(dot > 0.72, qPrintable(QStringLiteral("dot %1").arg(dot)));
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

void ReviewAndThinkingTest::masterThinksOnG7() {
    ActionOf(*form, "Master1")->trigger();
    ActionOf(*form, "MasterTime5s")->trigger();
    click(7, 7);
    QVERIFY(form->controller().IsThinking());
}

ReviewWindow* ReviewAndThinkingTest::reviewQuickly() {
    review::ReviewLimits limits;
    limits.nodes = 3000;
    form->session().StartReview(limits);
    ReviewWindow* window = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] { return (window = form->findChild<ReviewWindow*>()) != nullptr && window->isVisible(); }, 30000);
    return shown ? window : nullptr;
}

// A right click and Backspace are Take Back, also while Master thinks.
void ReviewAndThinkingTest::rightClickAndBackspaceTakeBackWhileMasterThinks() {
    masterThinksOnG7();
    QTest::mouseClick(form->client(), Qt::RightButton, {}, CellCentre(3, 3));
    QVERIFY(!form->controller().IsThinking());
    QCOMPARE(GetMoveCount(form->game()), 0);
    QCOMPARE(form->moveList()->count(), 0);
    QVERIFY(!StatusOf(*form).contains("thinking"));
    click(7, 7);
    QVERIFY(form->controller().IsThinking());
    form->client()->setFocus();
    QTest::keyClick(form->client(), Qt::Key_Backspace);
    QVERIFY(!form->controller().IsThinking());
    QCOMPARE(GetMoveCount(form->game()), 0);
    QCOMPARE(form->moveList()->count(), 0);
}

// Options' OK ("Restart the Game?" Yes) while Master thinks: the think
// stops first, and its answer never brings the old game back.
void ReviewAndThinkingTest::optionsOkWhileMasterThinksKeepsTheNewGame() {
    masterThinksOnG7();
    SetMessagePresenter([](QMessageBox&) { return QMessageBox::Yes; });
    OptionsDialog* options = &form->optionsDialog();
    options->showGameSettings();
    options->applyOptions();
    SetMessagePresenter({});
    QVERIFY(!form->controller().IsThinking());
    // A bounded wait: the old think's answer, if it came at all, would come now.
    QTest::qWait(200);
    QCOMPARE(GetMoveCount(form->game()), 0);
    QCOMPARE(GetCell(form->game(), 7, 7), 0);
    QCOMPARE(form->moveList()->count(), 0);
    click(7, 7);
    QCOMPARE(GetCell(form->game(), 7, 7), PlayerStone);
}

void ReviewAndThinkingTest::aChangedGameCancelsTheReview_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("New!") << "New1";
    QTest::newRow("Reset!") << "Reset1";
    QTest::newRow("Take Back") << "TakeBack1";
}

// Ctrl+R, then at once a command that changes the game: the review stops
// and no Review window opens for the game that is gone.
void ReviewAndThinkingTest::aChangedGameCancelsTheReview() {
    QFETCH(QString, command);
    loseQuickly();
    ActionOf(*form, "Review1")->trigger();
    QVERIFY(form->session().Reviewing());
    ActionOf(*form, qPrintable(command))->trigger();
    QVERIFY(!form->session().Reviewing());
    // A bounded wait: a window for the game that is gone must not open.
    QTest::qWait(300);
    auto* window = form->findChild<ReviewWindow*>();
    QVERIFY(window == nullptr || !window->isVisible());
}

// "Reviewing: move N of M" counts the game's moves: M is the number
// played and N never passes it.
void ReviewAndThinkingTest::reviewProgressCountsTheGamesMoves() {
    loseQuickly();
    const int played = GetMoveCount(form->game());
    QStringList seen;
    review::ReviewLimits limits;
    limits.nodes = 3000;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString text = StatusOf(*form);
        if (text.startsWith("Reviewing: move ") && (seen.isEmpty() || seen.last() != text)) seen << text;
    });
    watch.start(0);
    form->session().StartReview(limits);
    seen << StatusOf(*form);
    QTRY_VERIFY_WITH_TIMEOUT(!form->session().Reviewing(), 30000);
    QVERIFY(!seen.isEmpty());
    for (const QString& text : seen) {
        const QStringList words = text.split(' ');
        QCOMPARE(words.size(), 5);
        QCOMPARE(words[4].toInt(), played);
        QVERIFY2(words[2].toInt() <= played, qPrintable(text));
    }
}

// After New! and new stones, the old game's Review window is gone, and
// its "Try again from here" takes nothing back.
void ReviewAndThinkingTest::anOldReviewActsNotOnANewGame() {
    loseQuickly();
    ReviewWindow* window = reviewQuickly();
    QVERIFY(window != nullptr);
    ActionOf(*form, "New1")->trigger();
    QVERIFY(!window->isVisible());
    for (int column = 1; column <= 12 && GetMoveCount(form->game()) < 6; ++column) click(column, 1);
    const int now = GetMoveCount(form->game());
    QVERIFY(now >= 6);
    emit window->tryAgain(2);
    QCOMPARE(GetMoveCount(form->game()), now);
    emit window->showMove(1);
    QCOMPARE(GetMoveCount(form->game()), now);
}

QTEST_MAIN(ReviewAndThinkingTest)
#include "review_and_thinking_test.moc"
