// Play through the real main window as it reaches the screen: clicks sent
// through the window system, pictures read back from what the window put on
// the screen (the offscreen platform's backing store), never from the canvas.
// The blinks run on the fixture's clock, which moves on at each pause: the
// window paints every step of them as it would, and none takes real time.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "dialogs_modal.h"
#include "game/game.h"
#include "game/moves.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/look/colours.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

constexpr QRect kBoard(31, 31, 384, 384);

// Cells as the move list names them, "B-4" or "C-10".
QPoint Cell(const char* name) {
    int column = 0;
    int row = 0;
    char text[kMoveLineWidth] = "001.Play (O)     ";
    std::snprintf(text + 13, sizeof text - 13, "%-4s", name);
    if (!ParseMoveLineCell(text, column, row)) qFatal("not a cell: %s", name);
    return {column, row};
}

QStringList Items(QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
    return items;
}

// What the window shows of a client area rectangle, read back from the screen.
QImage OnScreen(MainWindow& window, QRect area) {
    const QPoint at = window.centralWidget()->mapTo(&window, area.topLeft());
    return window.screen()->grabWindow(window.winId(), at.x(), at.y(), area.width(), area.height()).toImage();
}

bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u)) return true;
        }
    }
    return false;
}

// The inner square of a cell shows a sign when anything in it is not black.
bool ShowsSign(const QImage& cell) {
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if ((cell.pixel(x, y) | 0xFF000000u) != (BlackColour | 0xFF000000u)) return true;
        }
    }
    return false;
}

// Looks at one cell on the screen each time the board is about to be painted
// again: what the painting before put there. A window that drew nothing
// while it blinked shows one unchanging state.
class CellWatch : public QObject {
public:
    CellWatch(MainWindow& window, QPoint cell) : window_(window), cell_(cell) {
        window.centralWidget()->installEventFilter(this);
    }
    ~CellWatch() override { window_.centralWidget()->removeEventFilter(this); }

    void Look() {
        const bool shown = ShowsSign(OnScreen(window_, QRect(32 * cell_.x(), 32 * cell_.y(), 29, 29)));
        if (states_.isEmpty() || states_.back() != shown) states_ << shown;
    }
    // The states seen, each change once: true for the sign, false for black.
    const QList<bool>& States() const { return states_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) Look();
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow& window_;
    QPoint cell_;
    QList<bool> states_;
};

// Games one click from their end, the player on O's moving first:
//   the player's: o o o o on row 4 (B to E), F-4 makes five;
//   the computer's: x x x x on row 6 (B to E), it completes five after H-1.
void AddWinningGames() {
    QTest::newRow("the player's win") << QStringList{"B-4", "J-10", "C-4", "K-12", "D-4", "A-12", "E-4", "L-1"}
                                      << Cell("F-4") << 1 << "Player Win !";
    QTest::newRow("the computer's win") << QStringList{"A-1", "B-6", "A-3", "C-6", "L-12", "D-6", "L-10", "E-6"}
                                        << Cell("H-1") << 2 << "Computer Win !";
}

void AddGameColumns() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("moves");  // the stones the click adds, the take-back removes
    QTest::addColumn<QString>("outcome");
}

}  // namespace

class WindowPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void blinkReachesTheScreen_data();
    void blinkReachesTheScreen();
    void takeBackThroughTheWindow_data();
    void takeBackThroughTheWindow();
    void outcomeStaysWithThinkingOff_data();
    void outcomeStaysWithThinkingOff();
    void moveListShowsOnlyItsSelection();

private:
    void SetUp(const QStringList& cells);
    void Click(QPoint cell, Qt::MouseButton button = Qt::LeftButton);
    void RightClick();
    QString Status();

    WindowFixture window_;
    QStringList messages_;
};

void WindowPlayTest::init() {
    messages_.clear();
    RecordMessageTexts(messages_);
    QVERIFY(window_.Open({.instantClock = true, .active = true}));
}

void WindowPlayTest::cleanup() {
    window_.Close();
    SetMessagePresenter({});
}

// Plays the cells in turn, the player (O's, first) and the computer taking
// turns, and shows the game as opening it would.
void WindowPlayTest::SetUp(const QStringList& cells) {
    Game& game = window_->game();
    for (const QString& name : cells) {
        const QPoint cell = Cell(qPrintable(name));
        RecordMove(game, cell.x(), cell.y(), StoneOfMove(game, game.moveCount + 1));
        window_->AppendMoveLine(game.moveLines[game.moveCount]);
    }
    window_->DrawBoard();
    HandlePostedEvents();
}

// A mouse button on a cell, as the window system delivers it.
void WindowPlayTest::Click(QPoint cell, Qt::MouseButton button) {
    const QPoint at = window_->centralWidget()->mapTo(window_.get(), QPoint(32 * cell.x() + 15, 32 * cell.y() + 15));
    QTest::mouseClick(window_->windowHandle(), button, {}, at);
    HandlePostedEvents();
}

void WindowPlayTest::RightClick() {
    const QPoint free = window_->centralWidget()->mapTo(window_.get(), QPoint(600, 440));
    QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, free);
    HandlePostedEvents();
}

QString WindowPlayTest::Status() { return StatusOf(*window_); }

void WindowPlayTest::blinkReachesTheScreen_data() {
    QTest::addColumn<bool>("replay");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("the computer's answer") << false << Cell("F-6");
    QTest::newRow("a replayed line") << true << Cell("G-7");
}

// Three times shown and hidden, and shown at the end: at least six changes
// reach the screen.
void WindowPlayTest::blinkReachesTheScreen() {
    QFETCH(bool, replay);
    QFETCH(QPoint, cell);
    if (replay) Click(Cell("G-7"));
    CellWatch watch(*window_, cell);
    watch.Look();
    if (replay) {
        QListWidget& list = *window_->moveList();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    } else {
        Click(Cell("G-7"));
    }
    HandlePostedEvents();
    watch.Look();
    QVERIFY2(watch.States().size() >= 7, qPrintable(QStringLiteral("%1 states").arg(watch.States().size())));
    QCOMPARE(watch.States().back(), true);
}

void WindowPlayTest::takeBackThroughTheWindow_data() {
    AddGameColumns();
    QTest::newRow("an exchange") << QStringList{"G-7", "F-6"} << Cell("H-8") << 2 << QString();
    AddWinningGames();
}

// A right click after the move: the list lines, the stones and any winning
// line go, and the screen shows the game as it was before the move.
void WindowPlayTest::takeBackThroughTheWindow() {
    QFETCH(QStringList, before);
    QFETCH(QPoint, click);
    QFETCH(int, moves);
    QFETCH(QString, outcome);
    SetUp(before);
    const QStringList itemsBefore = Items(*window_->moveList());
    const QImage boardBefore = OnScreen(*window_, kBoard);
    QVERIFY(!HasColour(boardBefore, YellowColour));

    Click(click);
    const Game& game = window_->game();
    QCOMPARE(game.moveCount, int(before.size()) + moves);
    QCOMPARE(window_->moveList()->count(), game.moveCount);
    QCOMPARE(HasColour(OnScreen(*window_, kBoard), YellowColour), !outcome.isEmpty());
    if (!outcome.isEmpty()) QCOMPARE(Status(), outcome);
    int column = 0;
    int row = 0;
    QVERIFY(ParseMoveLineCell(game.moveLines[game.moveCount], column, row));
    const QPoint last(column, row);

    RightClick();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(game.moveCount, int(before.size()));
    QCOMPARE(game.gameSettings.status, InProgress);
    QCOMPARE(Items(*window_->moveList()), itemsBefore);
    QCOMPARE(GetCell(game, click.x(), click.y()) < BorderCell, true);
    QCOMPARE(GetCell(game, last.x(), last.y()) < BorderCell, true);
    QCOMPARE(OnScreen(*window_, kBoard), boardBefore);
    QCOMPARE(Status(), QString());  // thinking shown: the emptied reason
    QVERIFY(IsPlayerToMove(game));
}

void WindowPlayTest::outcomeStaysWithThinkingOff_data() {
    AddGameColumns();
    AddWinningGames();
}

// With thinking hidden the status line changes only to an outcome text, and
// keeps it through a take-back and New! until the next outcome.
void WindowPlayTest::outcomeStaysWithThinkingOff() {
    QFETCH(QStringList, before);
    QFETCH(QPoint, click);
    QFETCH(QString, outcome);
    SetThinking(window_->game(), 0);
    SetUp(before);
    Click(click);
    QCOMPARE(Status(), outcome);
    RightClick();
    QCOMPARE(window_->game().moveCount, int(before.size()));
    QCOMPARE(Status(), outcome);
    window_->findChild<QAction*>(QStringLiteral("New1"))->trigger();
    QCOMPARE(window_->game().moveCount, 0);
    QCOMPARE(Status(), outcome);
    Click(Cell("G-7"));
    QCOMPARE(window_->game().moveCount, 2);
    QCOMPARE(Status(), outcome);
}

// In a later game, after the list had the focus and the window was left and
// entered again, no line shows a frame or any highlight it was not given.
void WindowPlayTest::moveListShowsOnlyItsSelection() {
    QListWidget& list = *window_->moveList();
    Click(Cell("G-7"));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    QVERIFY(list.hasFocus());
    window_->findChild<QAction*>(QStringLiteral("New1"))->trigger();
    Click(Cell("H-8"));
    QCOMPARE(list.count(), 2);
    WhileModal([&] { window_->showAbout(); }, [](QWidget& about) { static_cast<QDialog&>(about).accept(); });
    window_->activateWindow();  // as the window manager gives it back
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    HandlePostedEvents();

    const QImage shown = list.viewport()->grab().toImage();
    const QRgb background = BoardColour | 0xFF000000u;
    for (int item = 0; item < list.count(); ++item) {
        const QRect line = list.visualItemRect(list.item(item));
        for (int x = line.left(); x <= line.right(); ++x) {
            for (int y : {line.top(), line.bottom()}) {
                QCOMPARE(qMakePair(QPoint(x, y), shown.pixel(x, y) | 0xFF000000u), qMakePair(QPoint(x, y), background));
            }
        }
        for (int y = line.top(); y <= line.bottom(); ++y) {
            for (int x : {line.left(), line.right()}) {
                QCOMPARE(qMakePair(QPoint(x, y), shown.pixel(x, y) | 0xFF000000u), qMakePair(QPoint(x, y), background));
            }
        }
    }

    // A selection it is given still shows.
    list.setCurrentRow(1);
    const QImage selected = list.viewport()->grab().toImage();
    const QRect second = list.visualItemRect(list.item(1));
    QVERIFY((selected.pixel(second.left() + 1, second.center().y()) | 0xFF000000u) != background);
    QCOMPARE(selected.pixel(1, list.visualItemRect(list.item(0)).center().y()) | 0xFF000000u, background);
}

QTEST_MAIN(WindowPlayTest)
#include "window_play_test.moc"
