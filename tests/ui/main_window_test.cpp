// The main window offscreen: its components, menu and layout, the board on
// its client area, the list of played moves, and which clicks reach the board.
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "ui/board/client_area.h"
#include "ui/look/colours.h"

using namespace talveno;

// Simulated clicks, menu actions and direct calls drive the window, and the results are read back
// from the game's move count, the list, the recorded messages and single pixels of the canvas. Qt
// Test runs init before and cleanup after each test function, and again for each data row. Methods
// ending in _data supply the rows for the test of the same name. Expected positions are client
// coordinates at the opening size of 641 by 465, so a test that resized the window could not reuse
// them. Results are compared as soon as a click returns, without waiting.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Recorded messages are what the click tests read through the messages member. If opening
    // fails here, Qt Test skips the test function instead of running it without a window.
    void init() { QVERIFY(form.Open({.recordMessages = true})); }

    void cleanup() { form.Close(); }

    void windowHasItsCaptionClientSizeAndEmptyStart() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("TALVENO"));
        QCOMPARE(form->centralWidget()->size(), QSize(641, 465));
        // The client area starts right below the menu bar, so y = 0 in the tests' client
        // coordinates is the first row under the menu.
        QCOMPARE(form->centralWidget()->mapTo(form.get(), QPoint(0, 0)).y(), form->menuBar()->height());
        QCOMPARE(form->game().moveCount, 0);
        QCOMPARE(form->moveList()->count(), 0);
        QCOMPARE(form->findChild<QLabel*>("Panel2")->text(), QString());
        QCOMPARE(form->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(form->font().pixelSize(), 13);
    }

    void componentsSitAtTheirClientPositions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // Columns are x, y, width, height, then font. Label and list share the left edge 448; the
        // list ends at y = 34 + 378 = 412 and the status line at 432 + 25 = 457, inside the client
        // height of 465.
        QTest::newRow("Label1") << "Label1" << QRect(448, 10, 147, 18) << "Liberation Sans" << 15 << true;
        QTest::newRow("ListBox1") << "ListBox1" << QRect(448, 34, 177, 378) << "Liberation Mono" << 15 << false;
        QTest::newRow("Panel2") << "Panel2" << QRect(31, 432, 384, 25) << "Liberation Sans" << 16 << true;
    }

    void componentsSitAtTheirClientPositions() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // geometry() is relative to the parent, so the rectangles mean client positions only while
        // the central widget is the direct parent.
        QCOMPARE(widget->parentWidget(), form->centralWidget());
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        // QColor::rgb() returns an opaque value with alpha 0xFF; setting the same bits in the
        // constant leaves only red, green and blue to differ.
        QCOMPARE(widget->palette().color(QPalette::Window).rgb(), BoardColour | 0xFF000000u);
    }

    void labelAndStatusLineTexts() {
        auto* label = form->findChild<QLabel*>("Label1");
        QCOMPARE(label->text(), QStringLiteral("List of Played Moves"));
        QCOMPARE(label->palette().color(QPalette::WindowText).rgb(), WhiteColour | 0xFF000000u);
        auto* panel = form->findChild<QLabel*>("Panel2");
        QCOMPARE(panel->alignment(), Qt::AlignCenter);
        QCOMPARE(panel->palette().color(QPalette::WindowText).rgb(), WhiteColour | 0xFF000000u);
    }

    void menuHasEveryItemInOrder() {
        QCOMPARE(form->menuBar()->objectName(), QStringLiteral("MainMenu1"));
        const QList<QAction*> menus = form->menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        const QStringList titles{"Game", "Settings", "Help"};
        const QStringList menuNames{"Game1", "Settings1", "Help1"};
        // Captions, names and shortcuts are parallel tables, read with the same menu and item
        // index, so a new item needs an entry at the same place in all three. A "-" stands for a
        // separator, which still has an object name (N1, N2).
        const QList<QStringList> captions{{"New!", "Open ...", "Save ...", "Hint", "Review", "Practice", "Take Back", "Redo", "-", "Exit!"},
                                          {"Options", "Master Computer", "Master's Time", "Mark the Last Move", "Coach", "Reset!", "Language"},
                                          {"About", "-", "Help", "Keys and Master"}};
        const QList<QStringList> names{{"New1", "Open1", "Save1", "Hint1", "Review1", "Practice1", "TakeBack1", "Redo1", "N1", "Exit1"},
                                       {"Options1", "Master1", "MasterTime1", "LastMove1", "Coach1", "Reset1", "Language1"},
                                       {"About1", "N2", "Help2", "KeysHelp1"}};
        // The standard shortcuts, H for Hint and Ctrl+R for Review; the other items have none.
        // Redo also answers Ctrl+Y, and is off until a Take Back gives it something to put back.
        const QList<QStringList> shortcuts{{"Ctrl+N", "Ctrl+O", "Ctrl+S", "H", "Ctrl+R", "", "Ctrl+Z", "Ctrl+Shift+Z", "", "Ctrl+Q"},
                                           {"", "", "", "", "", "", ""},
                                           {"", "", "F1", ""}};
        // Captions are shown without the "&" that marks the underlined letter.
        const auto shown = [](const QAction* action) { return QString(action->text()).remove(QLatin1Char('&')); };
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(shown(menus[m]), titles[m]);
            QMenu* menu = menus[m]->menu();
            QVERIFY(menu != nullptr);
            QCOMPARE(menu->objectName(), menuNames[m]);
            const QList<QAction*> items = menu->actions();
            // A failed comparison leaves the test here, before the loop could index past the end
            // of a shorter row.
            QCOMPARE(items.size(), captions[m].size());
            for (int i = 0; i < items.size(); ++i) {
                const bool separator = captions[m][i] == "-";
                QCOMPARE(items[i]->isSeparator(), separator);
                // A separator's "-" is only a marker in the table, so its text is not compared.
                if (!separator) QCOMPARE(shown(items[i]), captions[m][i]);
                QCOMPARE(items[i]->objectName(), names[m][i]);
                // The portable form does not change with the platform or language, so the table's
                // "Ctrl+..." strings match everywhere.
                QCOMPARE(items[i]->shortcut().toString(QKeySequence::PortableText), shortcuts[m][i]);
                QCOMPARE(items[i]->isEnabled(), names[m][i] != "Redo1");
                QVERIFY(items[i]->isVisible());
            }
        }
    }

    void startPictureShowsTheEmptyBoardOnTheWindowColour() {
        // The samples fit a step of 32 pixels: 31 = 32 * 1 - 1 lies on a line in the board colour,
        // 200 = 32 * 6 + 8 lies inside a black cell, and 600, 440 lies beyond the board.
        const QImage& image = form->client()->GetCanvas().Image();
        QCOMPARE(image.pixel(31, 31) | 0xFF000000u, BoardColour | 0xFF000000u);
        QCOMPARE(image.pixel(200, 200) | 0xFF000000u, BlackColour | 0xFF000000u);
        QCOMPARE(image.pixel(600, 440) | 0xFF000000u, BoardColour | 0xFF000000u);
        // What the widget shows is the canvas.
        const QImage shown = form->centralWidget()->grab(QRect(0, 0, 420, 420)).toImage();
        QCOMPARE(shown.pixel(200, 200) | 0xFF000000u, BlackColour | 0xFF000000u);
        QCOMPARE(shown.pixel(63, 100) | 0xFF000000u, BoardColour | 0xFF000000u);
    }

    void clickOnTheBoardPlaysAndListsBothMoves() {
        // 223 is 32 * 7 - 1, one pixel before the 32 * 7 the ring is sampled from below, and still
        // counts as column 7, row 7: G-7.
        QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(223, 223));
        QCOMPARE(form->game().moveCount, 2);
        QListWidget* list = form->moveList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("001.Play (O) G-7 "));
        QCOMPARE(list->item(1)->text(), QStringLiteral("002.Comp (X) F-6 "));
        QCOMPARE(list->visualItemRect(list->item(1)).height(), 17);
        QCOMPARE(form->findChild<QLabel*>("Panel2")->text(), QStringLiteral("Simple Move !"));
        const QImage& image = form->client()->GetCanvas().Image();
        // Both samples start from 32 times the cell's number: G-7 gives 228, 239, on the ring, and
        // F-6 gives 206, 206, on the cross.
        QCOMPARE(image.pixel(32 * 7 + 4, 32 * 7 + 15) | 0xFF000000u, WhiteColour | 0xFF000000u);  // the ring
        QCOMPARE(image.pixel(32 * 6 + 14, 32 * 6 + 14) | 0xFF000000u, RedColour | 0xFF000000u);   // the cross
    }

    void rightClickOnTheFreeClientAreaTakesBack() {
        // This point is right of the status line, which ends at x = 415, and below the list, so
        // the central widget itself gets the click. With no move played, the message is the only
        // sign that it arrived.
        QTest::mouseClick(form->centralWidget(), Qt::RightButton, {}, QPoint(600, 440));
        QCOMPARE(messages, QStringList{"Insufficient Number of Moves !"});
    }

    void clicksOnTheComponentsDoNotReachTheBoard_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label1") << "Label1";
        QTest::newRow("ListBox1") << "ListBox1";
        QTest::newRow("Panel2") << "Panel2";
    }

    void clicksOnTheComponentsDoNotReachTheBoard() {
        QFETCH(QString, name);
        auto* widget = form->findChild<QWidget*>(name);
        // A list widget takes mouse events on its viewport, so the click has to be sent there.
        if (auto* list = qobject_cast<QListWidget*>(widget)) widget = list->viewport();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(widget, button, {}, QPoint(5, 5));
        }
        // Both checks are needed: a left click reaching the board would add moves, while a right
        // click with no moves played would leave only a message.
        QVERIFY(messages.isEmpty());
        QCOMPARE(form->game().moveCount, 0);
    }

    void listScrollsToItsBottomAndFollowsTakeBack() {
        QListWidget* list = form->moveList();
        for (int i = 0; i < 40; ++i) form->AppendMoveLine("001.Play (O) G-7 ");
        // Without this check the next one could pass as 0 == 0. Forty lines of 17 pixels need 680,
        // more than the list's height of 378.
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QCOMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
        // Items count from 0, so 39 is the last of the forty.
        form->DeleteMoveItem(39);
        QCOMPARE(list->count(), 39);
        QCOMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
        // Each item keeps the game's line as it was written.
        QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), QStringLiteral("001.Play (O) G-7 "));
        // An index past the end gives a null pointer from QListWidget::item, so callers must check
        // it.
        QVERIFY(list->item(99) == nullptr);
        form->ClearMoveList();
        QCOMPARE(list->count(), 0);
    }

    void clickOnAListedMoveReplaysItAndLeavesTheGameAlone() {
        QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(223, 223));
        QListWidget* list = form->moveList();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        // The time is taken around the click alone, so the replay has to run before mouseClick
        // returns. Only a lower bound is tested, which a slow machine cannot break.
        QVERIFY2(timer.elapsed() >= 900, "the replay blinks for about a second");
        QCOMPARE(form->game().moveCount, 2);
        QCOMPARE(list->count(), 2);
        const QImage& image = form->client()->GetCanvas().Image();
        // The blinking must end with the computer's cross drawn on F-6.
        QCOMPARE(image.pixel(32 * 6 + 14, 32 * 6 + 14) | 0xFF000000u, RedColour | 0xFF000000u);
    }

    void newAndResetClearTheListAndTheBoard() {
        QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(223, 223));
        form->findChild<QAction*>("New1")->trigger();
        QCOMPARE(form->moveList()->count(), 0);
        // The same pixel is red once the computer has answered on F-6, so black shows that the
        // stone was wiped from the picture.
        QCOMPARE(form->client()->GetCanvas().Image().pixel(32 * 6 + 14, 32 * 6 + 14) | 0xFF000000u,
                 BlackColour | 0xFF000000u);
        // Thinking is moved away from 1 first, so that finding 1 afterwards shows that Reset put
        // it back.
        SetThinking(form->game(), 0);
        form->findChild<QAction*>("Reset1")->trigger();
        QCOMPARE(form->game().gameSettings.thinking, 1);
    }

private:
    WindowFixture form;
    // A reference to the fixture's own list, not a copy. It is bound when the test object is
    // built, so form must stay declared above it.
    QStringList& messages = form.messages;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
