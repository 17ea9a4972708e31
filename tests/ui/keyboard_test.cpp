// Playing without a mouse: the board's cursor and keys, Tab between the
// board and the list of played moves, and the list's keys, all driven by key
// events on the real main window offscreen.
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <memory>
#include <vector>

#include "game/game.h"
#include "ui/board/client_area.h"
#include "ui/look/colours.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

struct Cell {
    int column;
    int row;
};

constexpr QRgb kOpaque = 0xFF000000u;

// What the window shows at a client pixel, cursor included.
QRgb ShownPixel(MainWindow& form, int x, int y) {
    return form.client()->grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0) | kOpaque;
}

// The cursor's outline runs along the top of the cell, one pixel in.
QRgb CursorEdgePixel(MainWindow& form, Cell cell) { return ShownPixel(form, 32 * cell.column + 15, 32 * cell.row + 1); }

bool CanvasHasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | kOpaque) == (colour | kOpaque)) return true;
        }
    }
    return false;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(form.Open({.instantClock = true, .active = true, .recordMessages = true})); }

    void cleanup() { form.Close(); }

    void boardHasTheKeyboardAtStartWithTheCursorHidden() {
        QCOMPARE(QApplication::focusWidget(), form->client());
        QCOMPARE(form->client()->Cursor().Column(), 7);
        QCOMPARE(form->client()->Cursor().Row(), 7);
        QVERIFY(!form->client()->Cursor().IsShown());
        QCOMPARE(CursorEdgePixel(*form, {7, 7}), BlackColour | kOpaque);
    }

    void cursorMovesAndStopsAtTheEdges_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
        QTest::newRow("right") << QList<int>{right} << 8 << 7;
        QTest::newRow("left") << QList<int>{left} << 6 << 7;
        QTest::newRow("up") << QList<int>{up} << 7 << 6;
        QTest::newRow("down") << QList<int>{down} << 7 << 8;
        QTest::newRow("home: first column") << QList<int>{Qt::Key_Home} << 1 << 7;
        QTest::newRow("end: last column") << QList<int>{Qt::Key_End} << 12 << 7;
        QTest::newRow("page up: top row") << QList<int>{Qt::Key_PageUp} << 7 << 1;
        QTest::newRow("page down: bottom row") << QList<int>{Qt::Key_PageDown} << 7 << 12;
        QTest::newRow("left edge, no wrap") << QList<int>{Qt::Key_Home, left, left} << 1 << 7;
        QTest::newRow("right edge, no wrap") << QList<int>{Qt::Key_End, right} << 12 << 7;
        QTest::newRow("top edge, no wrap") << QList<int>{Qt::Key_PageUp, up} << 7 << 1;
        QTest::newRow("bottom edge, no wrap") << QList<int>{Qt::Key_PageDown, down} << 7 << 12;
        QTest::newRow("corner A1") << QList<int>{Qt::Key_Home, Qt::Key_PageUp, up, left} << 1 << 1;
        QTest::newRow("corner L12") << QList<int>{Qt::Key_End, Qt::Key_PageDown, down, right} << 12 << 12;
        QList<int> walk(20, right);
        QTest::newRow("twenty steps right") << walk << 12 << 7;
    }

    void cursorMovesAndStopsAtTheEdges() {
        QFETCH(QList<int>, keys);
        QFETCH(int, column);
        QFETCH(int, row);
        for (int key : keys) QTest::keyClick(form->client(), Qt::Key(key));
        QCOMPARE(form->client()->Cursor().Column(), column);
        QCOMPARE(form->client()->Cursor().Row(), row);
        QCOMPARE(form->game().moveCount, 0);
        QVERIFY(messages.isEmpty());
    }

    // The outline is drawn over the board, never into the board's picture,
    // and only from the first key on the board to the next mouse click.
    void cursorShowsAfterAKeyAndHidesOnAClick() {
        const QImage before = form->client()->GetCanvas().Image().copy();
        QTest::keyClick(form->client(), Qt::Key_Right);
        QCOMPARE(CursorEdgePixel(*form, {8, 7}), CursorColour | kOpaque);
        QCOMPARE(CursorEdgePixel(*form, {7, 7}), BlackColour | kOpaque);
        QCOMPARE(form->client()->GetCanvas().Image(), before);

        QTest::mouseClick(form->client(), Qt::LeftButton, {}, QPoint(600, 440));
        QVERIFY(!form->client()->Cursor().IsShown());
        QCOMPARE(CursorEdgePixel(*form, {8, 7}), BlackColour | kOpaque);
        QCOMPARE(form->game().moveCount, 0);

        // Tab away hides it with the focus; Tab back is a keyboard user's move and shows it.
        QTest::keyClick(form->client(), Qt::Key_Left);
        QTest::keyClick(form->client(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->moveList());
        QCOMPARE(CursorEdgePixel(*form, {7, 7}), BlackColour | kOpaque);
        QTest::keyClick(form->moveList(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->client());
        QCOMPARE(CursorEdgePixel(*form, {7, 7}), CursorColour | kOpaque);
    }

    void tabAndBacktabGoBetweenBoardAndList() {
        QTest::keyClick(form->client(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->moveList());
        QTest::keyClick(form->moveList(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->client());
        QTest::keyClick(form->client(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->moveList());
        QTest::keyClick(form->moveList(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->client());
    }

    void placingKeysClickTheCursorCell_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    // The same answer as a click at (223, 223) gives: G7, then the computer's F6.
    void placingKeysClickTheCursorCell() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTest::keyClick(form->client(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const Game& game = form->game();
        QCOMPARE(game.moveCount, 2);
        QCOMPARE(GetCell(game, 7, 7), PlayerStone);
        QCOMPARE(GetCell(game, 6, 6), ComputerStone);
        QCOMPARE(form->moveList()->item(0)->text(), QStringLiteral("001.Play (O) G-7 "));
        QCOMPARE(form->findChild<QLabel*>("Panel2")->text(), QStringLiteral("Simple Move !"));
        QVERIFY(form->client()->Cursor().IsShown());
    }

    void enterOnAnOccupiedCellDoesNothing() {
        QTest::keyClick(form->client(), Qt::Key_Return);
        QCOMPARE(form->game().moveCount, 2);
        auto before = std::make_unique<Game>(form->game());
        QTest::keyClick(form->client(), Qt::Key_Return);  // the player's own G7
        QTest::keyClick(form->client(), Qt::Key_Up);
        QTest::keyClick(form->client(), Qt::Key_Left);
        QTest::keyClick(form->client(), Qt::Key_Space);  // the computer's F6
        QCOMPARE(std::memcmp(&form->game(), before.get(), sizeof(Game)), 0);
        QCOMPARE(form->moveList()->count(), 2);
        QVERIFY(messages.isEmpty());
    }

    void backspaceTakesBackLikeARightClick() {
        QTest::keyClick(form->client(), Qt::Key_Backspace);
        QCOMPARE(messages, QStringList{"Insufficient Number of Moves !"});
        QTest::keyClick(form->client(), Qt::Key_Return);
        QCOMPARE(form->game().moveCount, 2);
        QTest::keyClick(form->client(), Qt::Key_Backspace);
        QCOMPARE(form->game().moveCount, 0);
        QCOMPARE(form->moveList()->count(), 0);
        QCOMPARE(GetCell(form->game(), 7, 7) < BorderCell, true);
        QCOMPARE(messages.size(), 1);
    }

    // The player aims for the corners and edges, far from the computer's
    // stones, until the game is decided; every move goes by the keys.
    void aWholeGameFromTheKeyboard() {
        std::vector<Cell> wanted;
        for (int column = 1; column <= 12; column += 2) wanted.push_back({column, 1});
        for (int column = 2; column <= 12; column += 2) wanted.push_back({column, 12});
        for (int row = 3; row <= 11; row += 2) wanted.push_back({1, row});
        for (int row = 2; row <= 10; row += 2) wanted.push_back({12, row});
        const Game& game = form->game();
        ClientArea* board = form->client();
        std::size_t next = 0;
        while (GetStatus(game) == InProgress && game.moveCount < kMaxMoves && next < wanted.size()) {
            const Cell target = wanted[next++];
            if (GetCell(game, target.column, target.row) > 8) continue;
            while (board->Cursor().Column() < target.column) QTest::keyClick(board, Qt::Key_Right);
            while (board->Cursor().Column() > target.column) QTest::keyClick(board, Qt::Key_Left);
            while (board->Cursor().Row() < target.row) QTest::keyClick(board, Qt::Key_Down);
            while (board->Cursor().Row() > target.row) QTest::keyClick(board, Qt::Key_Up);
            const int movesBefore = game.moveCount;
            QTest::keyClick(board, Qt::Key_Return);
            QVERIFY(game.moveCount > movesBefore);
            QCOMPARE(GetCell(game, target.column, target.row), PlayerStone);
        }
        QCOMPARE(GetStatus(game), ComputerWin);
        QCOMPARE(form->findChild<QLabel*>("Panel2")->text(), QStringLiteral("Computer Win !"));
        QCOMPARE(form->moveList()->count(), game.moveCount);
        QVERIFY(!CanvasHasColour(form->client()->GetCanvas().Image(), CursorColour));

        // Back into play from the keyboard too: the computer's win and the
        // player's move before it are taken back.
        const int finished = game.moveCount;
        QTest::keyClick(board, Qt::Key_Backspace);
        QCOMPARE(GetStatus(game), InProgress);
        QCOMPARE(game.moveCount, finished - 2);
    }

    // Up, Down, Home and End move the selection and replay the move, which
    // blinks for about a second and leaves the game as it was.
    void listKeysReplayTheSelectedMove_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        QTest::newRow("Home") << QList<int>{Qt::Key_Home} << 0;
        QTest::newRow("End") << QList<int>{Qt::Key_End} << 3;
        QTest::newRow("End, Up") << QList<int>{Qt::Key_End, Qt::Key_Up} << 2;
        QTest::newRow("Home, Down") << QList<int>{Qt::Key_Home, Qt::Key_Down} << 1;
    }

    void listKeysReplayTheSelectedMove() {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        QTest::keyClick(form->client(), Qt::Key_Return);
        QTest::keyClick(form->client(), Qt::Key_Down);
        QTest::keyClick(form->client(), Qt::Key_Return);
        QCOMPARE(form->game().moveCount, 4);
        auto before = std::make_unique<Game>(form->game());
        QListWidget* list = form->moveList();
        QTest::keyClick(form->client(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        for (int key : keys) {
            const uint32_t start = clock.now;
            QTest::keyClick(list, Qt::Key(key));
            QVERIFY2(clock.now - start >= 900, "each key replays the selected move");
        }
        QCOMPARE(list->currentRow(), row);
        QVERIFY(list->currentItem()->isSelected());
        QCOMPARE(std::memcmp(&form->game(), before.get(), sizeof(Game)), 0);
        QCOMPARE(list->count(), 4);
    }

    // Keys pressed in the list act on the list alone: the board behind it
    // neither plays, takes back nor moves its cursor. The cursor was left
    // on an empty cell, G9, where Enter would otherwise place a stone.
    void listKeysNeverReachTheBoard_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");  // the list's current row afterwards, -1: none selected
        QTest::newRow("Return") << QList<int>{Qt::Key_Return} << -1;
        QTest::newRow("keypad Enter") << QList<int>{Qt::Key_Enter} << -1;
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << -1;
        QTest::newRow("Backspace") << QList<int>{Qt::Key_Backspace} << -1;
        QTest::newRow("Left, Right") << QList<int>{Qt::Key_Left, Qt::Key_Right} << -1;
        QTest::newRow("a letter") << QList<int>{Qt::Key_0, Qt::Key_G} << -1;
        QTest::newRow("Up on the first line") << QList<int>{Qt::Key_Home, Qt::Key_Up} << 0;
        QTest::newRow("Down on the last line") << QList<int>{Qt::Key_End, Qt::Key_Down} << 1;
        QTest::newRow("End, Return, Backspace") << QList<int>{Qt::Key_End, Qt::Key_Return, Qt::Key_Backspace} << 1;
    }

    void listKeysNeverReachTheBoard() {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        ClientArea* board = form->client();
        QTest::keyClick(board, Qt::Key_Return);
        QTest::keyClick(board, Qt::Key_Down);
        QTest::keyClick(board, Qt::Key_Down);
        QCOMPARE(form->game().moveCount, 2);
        auto before = std::make_unique<Game>(form->game());
        QListWidget* list = form->moveList();
        QTest::keyClick(board, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        for (int key : keys) QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(std::memcmp(&form->game(), before.get(), sizeof(Game)), 0);
        QCOMPARE(list->count(), 2);
        QCOMPARE(board->Cursor().Column(), 7);
        QCOMPARE(board->Cursor().Row(), 9);
        QCOMPARE(QApplication::focusWidget(), list);
        if (row >= 0) QCOMPARE(list->currentRow(), row);
        if (row < 0) QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(messages.isEmpty());
    }

    // The first key in the list starts from the last move, and the line it
    // selects is in view however long the game.
    void theFirstListKeyStartsFromTheLastMoveInView_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("fromEnd");  // the selected row, counted back from the last
        QTest::newRow("Up") << int(Qt::Key_Up) << 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << -1;
    }

    void theFirstListKeyStartsFromTheLastMoveInView() {
        QFETCH(int, key);
        QFETCH(int, fromEnd);
        QListWidget* list = form->moveList();
        for (int line = 1; line <= 40; ++line) {
            form->AppendMoveLine(QStringLiteral("%1.Play (O) A-1 ").arg(line, 3, 10, QLatin1Char('0')).toLatin1());
        }
        QTest::keyClick(form->client(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key(key));
        QVERIFY(list->currentItem() != nullptr && list->currentItem()->isSelected());
        if (fromEnd >= 0) QCOMPARE(list->currentRow(), list->count() - 1 - fromEnd);
        if (fromEnd < 0) QVERIFY(list->currentRow() > 0 && list->currentRow() < list->count() - 1);
        const QRect line = list->visualItemRect(list->currentItem());
        QVERIFY2(list->viewport()->rect().contains(line),
                 qPrintable(QStringLiteral("line %1 is out of view").arg(list->currentRow() + 1)));
    }

    // A held key moves the selection without a blink per line; the line it
    // stops on is replayed once when the key is let go.
    void aHeldKeyReplaysWhereItStops() {
        QTest::keyClick(form->client(), Qt::Key_Return);
        QTest::keyClick(form->client(), Qt::Key_Down);
        QTest::keyClick(form->client(), Qt::Key_Return);
        QListWidget* list = form->moveList();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);

        const uint32_t start = clock.now;
        for (int i = 0; i < 2; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(list, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(list, &release);
        }
        QVERIFY2(clock.now - start < 500, "repeated presses do not blink");
        QCOMPARE(list->currentRow(), 2);
        QKeyEvent last(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list, &last);
        QVERIFY2(clock.now - start >= 900, "letting go replays the line reached");
    }

private:
    // The blinks take no real time; the clock says how long they waited.
    WindowFixture form;
    InstantClock& clock = form.clock;
    QStringList& messages = form.messages;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
