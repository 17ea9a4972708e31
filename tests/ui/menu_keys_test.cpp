// The menus from the keyboard: every shortcut, every underlined letter, and
// "Take Back", which is a right click by another road.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "dialogs_modal.h"
#include "game/game.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/message_boxes.h"
#include "window_fixture.h"

using namespace talveno;

// Drives the window's menus through synthetic key presses and checks which action fires, which
// modal window opens and what happens to the game. Every test function, and every data row of one,
// gets a window opened in init() and closed in cleanup(), so no game carries over from one row to
// the next. The file name provider and the environment are process-wide, so they are set before a
// window opens. Messages the window would show are collected by the fixture and read through one
// shared list. The later tests play stones with mouse clicks and compare game, move list and
// picture after taking back and putting back.
class MenuKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Open and Save make their folder in the user's documents.
    void initTestCase() {
        // If this fails, Qt Test runs none of the test functions, so nothing is ever written
        // outside the temporary folder.
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        // A set XDG_CONFIG_HOME takes precedence over HOME for settings paths, so changing HOME
        // alone would not redirect them.
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Runs before each data row as well. The provider yields an empty optional, so Open and Save
    // finish without a dialog; that is why their rows below name no modal window.
    void init() {
        // Every file dialog is cancelled at once.
        SetFileNameProvider([](QFileDialog&) { return std::optional<QString>(); });
        QVERIFY(form.Open({.active = true, .recordMessages = true}));
    }

    // The provider is global and outlives the window, so it is put back to an empty function once
    // the window is closed.
    void cleanup() {
        form.Close();
        SetFileNameProvider({});
    }

    // Within each menu, and across the menu bar, every entry has its own letter.
    void everyEntryHasItsOwnUnderlinedLetter() {
        // Letters are compared only within one menu, since just one menu is open at a time: "O"
        // may serve both Open and Options. The titles are collected separately and checked at the
        // end.
        QStringList titles;
        for (QAction* menu : form->menuBar()->actions()) {
            titles << QKeySequence::mnemonic(menu->text()).toString();
            QStringList letters;
            for (QAction* item : menu->menu()->actions()) {
                if (item->isSeparator()) continue;
                const QString letter = QKeySequence::mnemonic(item->text()).toString();
                QVERIFY2(!letter.isEmpty(), qPrintable(item->objectName()));
                QVERIFY2(!letters.contains(letter), qPrintable(item->objectName()));
                letters << letter;
            }
        }
        // One comparison covers number, order and distinctness of the menus: a fourth menu, a
        // missing letter or a repeated one all make the lists differ.
        QCOMPARE(titles, (QStringList{"Alt+G", "Alt+S", "Alt+H"}));
    }

    void shortcutsChooseTheirItems_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("window");  // the modal window the item opens, if any
        // Keys and modifiers travel as plain int because a value streamed into a row must have
        // exactly the column's type. The test casts them back.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("New!") << "New1" << int(Qt::Key_N) << ctrl << "";
        QTest::newRow("Open ...") << "Open1" << int(Qt::Key_O) << ctrl << "";
        QTest::newRow("Save ...") << "Save1" << int(Qt::Key_S) << ctrl << "";
        QTest::newRow("Take Back") << "TakeBack1" << int(Qt::Key_Z) << ctrl << "";
        QTest::newRow("Exit!") << "Exit1" << int(Qt::Key_Q) << ctrl << "";
        QTest::newRow("Help") << "Help2" << int(Qt::Key_F1) << int(Qt::NoModifier) << "Form4";
    }

    // The shortcuts work wherever the keyboard is in the window.
    void shortcutsChooseTheirItems() {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, window);
        // The whole check runs twice, once with the focus on the board and once on the move list,
        // so a shortcut that a focused widget swallows is noticed.
        for (QWidget* focus : {static_cast<QWidget*>(form->client()), static_cast<QWidget*>(form->moveList())}) {
            // Needed on the second pass of the "Exit!" row, where the first pass has hidden the
            // window; a hidden window cannot become active and would get no shortcut.
            form->show();
            form->activateWindow();
            focus->setFocus();
            QVERIFY(WaitUntilActive(form.get()));
            // A new spy for each pass, so the expected count is 1 both times. Two actions sharing
            // a key would also fail here, as Qt does not trigger either one on an ambiguous
            // shortcut.
            QSignalSpy chosen(form->findChild<QAction*>(item), &QAction::triggered);
            const auto press = [&] { QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
            if (window.isEmpty()) {
                press();
            } else {
                // The press is handed over instead of made directly, because the item opens a
                // modal window. The empty handler does nothing with it; only the returned name is
                // compared, "Form4" for Help.
                QCOMPARE(WhileModal(press, [](QWidget&) {}), window);
            }
            QCOMPARE(chosen.count(), 1);
        }
        if (item == "Exit1") QVERIFY(!form->isVisible());
        // No stone has been played, so each of the two passes adds one refusal, and the list must
        // hold exactly two equal texts.
        if (item == "TakeBack1") QCOMPARE(messages, QStringList(2, QStringLiteral("Insufficient Number of Moves !")));
    }

    void underlinedLettersChooseTheirItems_data() {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("itemKey");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Game, New!") << int(Qt::Key_G) << int(Qt::Key_N) << "New1"
                                    << "";
        QTest::newRow("Game, Open ...") << int(Qt::Key_G) << int(Qt::Key_O) << "Open1"
                                        << "";
        QTest::newRow("Game, Save ...") << int(Qt::Key_G) << int(Qt::Key_S) << "Save1"
                                        << "";
        QTest::newRow("Game, Take Back") << int(Qt::Key_G) << int(Qt::Key_T) << "TakeBack1"
                                         << "";
        QTest::newRow("Game, Exit!") << int(Qt::Key_G) << int(Qt::Key_X) << "Exit1"
                                     << "";
        QTest::newRow("Settings, Options") << int(Qt::Key_S) << int(Qt::Key_O) << "Options1"
                                           << "Form2";
        QTest::newRow("Settings, Reset!") << int(Qt::Key_S) << int(Qt::Key_R) << "Reset1"
                                          << "";
        QTest::newRow("Help, About") << int(Qt::Key_H) << int(Qt::Key_A) << "About1"
                                     << "Form3";
        QTest::newRow("Help, Help") << int(Qt::Key_H) << int(Qt::Key_H) << "Help2"
                                    << "Form4";
        QTest::newRow("Help, Keys and Master") << int(Qt::Key_H) << int(Qt::Key_K) << "KeysHelp1"
                                               << "Form5";
    }

    // Alt and the menu's letter open the menu; the item's letter chooses the item.
    void underlinedLettersChooseTheirItems() {
        QFETCH(int, menuKey);
        QFETCH(int, itemKey);
        QFETCH(QString, item);
        QFETCH(QString, window);
        QSignalSpy chosen(form->findChild<QAction*>(item), &QAction::triggered);
        QTest::keyClick(form->client(), Qt::Key(menuKey), Qt::AltModifier);
        // The item's letter has to go to the open menu and not to the board, so the popup is
        // looked up after the Alt key and must exist before the second press.
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup != nullptr);
        const auto press = [&] { QTest::keyClick(popup, Qt::Key(itemKey)); };
        if (window.isEmpty()) {
            press();
        } else {
            QCOMPARE(WhileModal(press, [](QWidget&) {}), window);
        }
        QCOMPARE(chosen.count(), 1);
        // Choosing an item must also close its menu; a popup left open would take the keys that
        // follow.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // Every dialog can be worked and closed from the keyboard: Tab reaches
    // each control, Space presses it.
    void dialogsWorkFromTheKeyboard_data() {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("itemKey");
        QTest::addColumn<QStringList>("pressed");  // in order; the last one closes the dialog
        QTest::newRow("Options: thinking off, OK")
            << int(Qt::Key_S) << int(Qt::Key_O) << QStringList{"CheckBox1", "Button1"};
        QTest::newRow("About: OK") << int(Qt::Key_H) << int(Qt::Key_A) << QStringList{"Button1"};
        QTest::newRow("Help: OK") << int(Qt::Key_H) << int(Qt::Key_H) << QStringList{"BitBtn1"};
        QTest::newRow("Keys and Master: OK") << int(Qt::Key_H) << int(Qt::Key_K) << QStringList{"BitBtn1"};
    }

    // The checks inside the handler leave only the handler when they fail. closedByKeys starts
    // false and is set on its last line, so an early exit also fails the check after WhileModal.
    void dialogsWorkFromTheKeyboard() {
        QFETCH(int, menuKey);
        QFETCH(int, itemKey);
        QFETCH(QStringList, pressed);
        bool closedByKeys = false;
        QTest::keyClick(form->client(), Qt::Key(menuKey), Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup != nullptr);
        WhileModal([&] { QTest::keyClick(popup, Qt::Key(itemKey)); },
                   [&](QWidget& dialog) {
                       // The keys go where the focus is: wait until the dialog has it.
                       QTRY_VERIFY(dialog.isActiveWindow());
                       for (const QString& name : pressed) {
                           // Tabs until the wanted control has the focus, which may take no press
                           // at all. The limit of 40 ends the search when Tab never gets there,
                           // and the comparison below then reports the name it stopped on.
                           for (int tabs = 0; tabs < 40 && QApplication::focusWidget()->objectName() != name; ++tabs) {
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                           }
                           QCOMPARE(QApplication::focusWidget()->objectName(), name);
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                       }
                       // Read after the last Space and inside the handler, so it is the key press
                       // that has to have closed the dialog.
                       closedByKeys = !dialog.isVisible();
                   });
        QVERIFY(closedByKeys);
        // Only the Options row presses the check box; its Space must reach the game once Button1
        // has closed the dialog.
        if (pressed.contains("CheckBox1")) QCOMPARE(form->game().gameSettings.thinking, 0);
    }

    // Two windows given the same game, one takes back by the menu item, the
    // other by a right click: they end alike, game, list and picture.
    void takeBackIsARightClick() {
        // A second window with its own game. Both get the same clicks, so the final comparison
        // holds only if the computer answers alike in both.
        MainWindow clicked;
        for (MainWindow* window : {form.get(), &clicked}) {
            QTest::mouseClick(window->client(), Qt::LeftButton, {}, QPoint(223, 223));
            // Cells are 32 pixels apart, so 32 * 9 + 15 = 303 is the middle of column 9 and of row
            // 9. Two clicks and two answers make the 4 moves checked next.
            QTest::mouseClick(window->client(), Qt::LeftButton, {}, QPoint(32 * 9 + 15, 32 * 9 + 15));
            QCOMPARE(window->game().moveCount, 4);
        }
        form->findChild<QAction*>("TakeBack1")->trigger();
        // The point is far from both played stones: a right click takes back wherever it lands,
        // here one stone and its answer, 4 to 2.
        QTest::mouseClick(clicked.client(), Qt::RightButton, {}, QPoint(600, 440));
        QCOMPARE(form->game().moveCount, 2);
        // Compares every byte of the two games, so a field that only one of the two ways changes
        // is caught even if it never shows on screen.
        QCOMPARE(std::memcmp(&form->game(), &clicked.game(), sizeof(Game)), 0);
        QCOMPARE(form->moveList()->count(), clicked.moveList()->count());
        QCOMPARE(form->client()->GetCanvas().Image(), clicked.client()->GetCanvas().Image());
        QVERIFY(messages.isEmpty());
    }

    // Redo is on only while a Take Back has left something to put back; both
    // its keys and its letter put back the player's stone and the answer.
    void redoPutsBackWhatTakeBackTook() {
        // The game is brought to 4 moves and its list and picture are kept. Each way of asking for
        // Redo must then restore exactly these, and Redo must be off whenever there is nothing to
        // put back.
        QAction* redo = form->findChild<QAction*>("Redo1");
        QVERIFY(redo != nullptr);
        QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                         QKeySequence(QStringLiteral("Ctrl+Y"))}));
        QVERIFY(!redo->isEnabled());
        QTest::mouseClick(form->client(), Qt::LeftButton, {}, QPoint(223, 223));
        QTest::mouseClick(form->client(), Qt::LeftButton, {}, QPoint(32 * 9 + 15, 32 * 9 + 15));
        QCOMPARE(form->game().moveCount, 4);
        const QImage played = form->client()->GetCanvas().Image();
        QVERIFY(!redo->isEnabled());
        const auto items = [this] {
            QStringList lines;
            for (int row = 0; row < form->moveList()->count(); ++row) lines << form->moveList()->item(row)->text();
            return lines;
        };
        const QStringList listed = items();

        const auto byKey = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            // Key and modifiers are captured by value, because the returned function runs long
            // after byKey's parameters are gone.
            return [this, key, modifiers] { QTest::keyClick(form->client(), key, modifiers); };
        };
        const auto byLetter = [this] {
            QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
            QMenu* game = form->findChild<QMenu*>("Game1");
            QTRY_VERIFY(game->isVisible());
            QTest::keyClick(game, Qt::Key_E);
        };
        const std::function<void()> ways[] = {byKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier),
                                              byKey(Qt::Key_Y, Qt::ControlModifier), byLetter};
        // Every pass takes back from 4 moves to 2 and ends at 4 again, so the next way starts from
        // the same position.
        for (const auto& way : ways) {
            form->client()->setFocus();
            form->findChild<QAction*>("TakeBack1")->trigger();
            QCOMPARE(form->game().moveCount, 2);
            QCOMPARE(form->moveList()->count(), 2);
            QVERIFY(redo->isEnabled());
            way();
            QTRY_COMPARE(form->game().moveCount, 4);
            QCOMPARE(items(), listed);
            // The picture must match pixel for pixel, so the stones have to return to their old
            // cells and not merely in the right number.
            QCOMPARE(form->client()->GetCanvas().Image(), played);
            QVERIFY(!redo->isEnabled());
        }
        // A new stone ends it.
        form->findChild<QAction*>("TakeBack1")->trigger();
        QVERIFY(redo->isEnabled());
        QTest::mouseClick(form->client(), Qt::LeftButton, {}, QPoint(32 * 10 + 15, 32 * 3 + 15));
        // The new stone and its answer give 4 moves, the same count a redo would give, so the
        // disabled action is what shows that the taken-back moves were dropped.
        QCOMPARE(form->game().moveCount, 4);
        QVERIFY(!redo->isEnabled());
        QVERIFY(messages.isEmpty());
    }

private:
    QTemporaryDir home;
    WindowFixture form;
    // A reference to the fixture's list, not a copy, so it shows what the window has reported so
    // far. It is declared after form because members are initialised in that order.
    QStringList& messages = form.messages;
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
