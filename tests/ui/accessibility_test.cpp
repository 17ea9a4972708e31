// What a screen reader is given, read through QAccessible as it reads it:
// the board as a table of named cells with the cursor as the focused cell,
// the status line, the menus and the controls of every dialog.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "ui/board/board_cursor.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/message_boxes.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

// Drives a real main window by key presses and accessible actions, then compares what the
// accessibility interfaces report with what is on the board. Board, CellAt and NameOf walk from
// the client area's interface to the table, its cells and their names, while UnnamedControls
// sweeps a widget tree for anything left nameless. Each test gets a freshly opened window from
// init, which also puts a function in place to answer message boxes, and cleanup undoes both.
QAccessibleInterface* Board(MainWindow& form) {
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(form.client());
    return client != nullptr ? client->child(0) : nullptr;
}

// Cells are asked for as a reader does, by row and column from 0; "G7" is row 6, column 6.
QAccessibleInterface* CellAt(MainWindow& form, const char* name) {
    // The letter counts from 'A' and the digits after it from 1: "L12" gives column 11 and row 11.
    // Only capital letters work.
    const int column = name[0] - 'A';
    const int row = QByteArray(name + 1).toInt() - 1;
    return Board(form)->tableInterface()->cellAt(row, column);
}

// A missing interface reads as an empty name, so the checks for unnamed controls catch it as well.
QString NameOf(QAccessibleInterface* iface) { return iface != nullptr ? iface->text(QAccessible::Name) : QString(); }

// The controls a reader lands on must say what they are: everything that
// takes the keyboard and every label with a text. A picture is named where
// it is content (the About picture); a message box's icon is decoration.
QStringList UnnamedControls(QWidget& root) {
    QStringList unnamed;
    // The search covers all descendants but not root itself, which is why the dialog test checks
    // the window's own name separately.
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if root were shown. Dialogs that were
        // never opened can therefore be checked, while parts hidden on purpose are skipped.
        if (!widget->isVisibleTo(&root)) continue;
        auto* label = qobject_cast<QLabel*>(widget);
        const bool control = widget->focusPolicy() != Qt::NoFocus || (label != nullptr && !label->text().isEmpty());
        if (!control) continue;
        if (NameOf(QAccessible::queryAccessibleInterface(widget)).isEmpty()) {
            // Class and object name identify the culprit when the list is compared with an empty
            // one and the difference is printed.
            unnamed << widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
        }
    }
    return unnamed;
}

}  // namespace

// Qt Test calls init before and cleanup after every test function and every data row, so no test
// sees the stones or cursor of another.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Boxes are answered with Ok in code, so none can hold up a test waiting for a click.
        SetMessagePresenter([](QMessageBox&) { return QMessageBox::Ok; });
        // A failed check in init makes Qt Test skip the test function itself, so the tests can
        // rely on an open window.
        QVERIFY(form.Open({.active = true}));
    }

    void cleanup() {
        form.Close();
        // Drops whichever presenter is set, that of init or one a test put in its place. The
        // latter may hold references to the test's local variables and must not outlive them.
        SetMessagePresenter({});
    }

    void boardIsATableOfTwelveByTwelveCells() {
        QAccessibleInterface* board = Board(*form);
        QVERIFY(board != nullptr);
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(NameOf(board), QStringLiteral("Board"));
        QCOMPARE(board->parent(), QAccessible::queryAccessibleInterface(form->client()));
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 12);
        QCOMPARE(table->columnCount(), 12);
        QCOMPARE(board->childCount(), 144);
        QCOMPARE(table->columnDescription(0), QStringLiteral("A"));
        QCOMPARE(table->rowDescription(11), QStringLiteral("12"));
        // Row 12 is one past the last, as rows count from 0; asking for it must give null, not a
        // cell.
        QCOMPARE(table->cellAt(12, 0), nullptr);

        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 12; ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->parent(), board);
                // indexOfChild and child must undo each other, whatever order the children are
                // numbered in.
                QCOMPARE(board->child(board->indexOfChild(cell)), cell);
                QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
                QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
                QCOMPARE(cell, table->cellAt(row, column));  // one interface per cell, kept
                // Accessible rectangles are in screen coordinates, hence mapToGlobal. CellArea
                // takes the column first and counts from 1, so row 0, column 0 of the table is
                // CellArea(1, 1).
                const QRect shown(form->client()->mapToGlobal(CellArea(column + 1, row + 1).topLeft()), QSize(32, 32));
                QCOMPARE(cell->rect(), shown);
                // The way back: the point in the middle of the cell's rectangle must find the same
                // cell.
                QCOMPARE(board->childAt(shown.center().x(), shown.center().y()), cell);
            }
        }
        QCOMPARE(NameOf(table->cellAt(0, 0)), QStringLiteral("A1, empty"));
        QCOMPARE(NameOf(table->cellAt(11, 11)), QStringLiteral("L12, empty"));
    }

    // yourSign 1 puts the player on O and 0 on X. The cells are the same in both rows, only the
    // signs in their names change places.
    void cellsNameWhoseStoneTheyHold_data() {
        QTest::addColumn<int>("yourSign");
        QTest::addColumn<QString>("g7");
        QTest::addColumn<QString>("f6");
        QTest::newRow("the player on O's") << 1 << "G7, your O"
                                           << "F6, computer's X, last move";
        QTest::newRow("the player on X's") << 0 << "G7, your X"
                                           << "F6, computer's O, last move";
    }

    void cellsNameWhoseStoneTheyHold() {
        QFETCH(int, yourSign);
        QFETCH(QString, g7);
        QFETCH(QString, f6);
        // The sign is set before the first stone, so the whole short game is played with it.
        SetYourSign(form->game(), uint8_t(yourSign));
        // Enter plays at the cursor, which stands on G7 in a new game. The names are read straight
        // afterwards, so the computer's answer on F6 must be on the board when the key press
        // returns.
        QTest::keyClick(form->client(), Qt::Key_Return);
        QCOMPARE(NameOf(CellAt(*form, "G7")), g7);
        QCOMPARE(NameOf(CellAt(*form, "F6")), f6);
        QCOMPARE(NameOf(CellAt(*form, "H8")), QStringLiteral("H8, empty"));
        QTest::keyClick(form->client(), Qt::Key_Backspace);
        QCOMPARE(NameOf(CellAt(*form, "G7")), QStringLiteral("G7, empty"));
    }

    // The focused cell is the cursor's, while the board has the keyboard.
    void theFocusedCellIsTheCursor() {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(form->client());
        QCOMPARE(client->focusChild(), CellAt(*form, "G7"));
        QVERIFY(CellAt(*form, "G7")->state().focused);
        // One step right and one down lead from G7 to H8, the letter being the column.
        QTest::keyClick(form->client(), Qt::Key_Right);
        QTest::keyClick(form->client(), Qt::Key_Down);
        QCOMPARE(client->focusChild(), CellAt(*form, "H8"));
        QVERIFY(CellAt(*form, "H8")->state().focused);
        QVERIFY(!CellAt(*form, "G7")->state().focused);

        // Tab takes the keyboard off the board. H8 must then lose the focused state and no longer
        // be the client area's focus child.
        QTest::keyClick(form->client(), Qt::Key_Tab);
        QVERIFY(!CellAt(*form, "H8")->state().focused);
        QVERIFY(client->focusChild() != CellAt(*form, "H8"));
    }

    // A reader can move the cursor to a cell and press it, as Enter does.
    void cellActionsFocusAndPress() {
        QAccessibleActionInterface* actions = CellAt(*form, "C3")->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Setting the focus only moves the cursor, here to column 3, row 3 counted from 1; the
        // move count must stay 0.
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(form->client()->Cursor().Column(), 3);
        QCOMPARE(form->client()->Cursor().Row(), 3);
        QCOMPARE(form->game().moveCount, 0);
        // The cursor still stands on C3, so the press has to bring it to H8 and play there. Two
        // moves are counted: the player's stone and the computer's reply.
        CellAt(*form, "H8")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(GetCell(form->game(), 8, 8), PlayerStone);
        QCOMPARE(form->game().moveCount, 2);
        QCOMPARE(form->client()->Cursor().Column(), 8);
    }

    void statusLineIsAStatusBarNamedByItsText() {
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(form->findChild<QLabel*>("Panel2"));
        QCOMPARE(status->role(), QAccessible::StatusBar);
        // The name follows the label's text: nothing before the first move, the words for the
        // computer's reply after it.
        QCOMPARE(NameOf(status), QString());
        QTest::keyClick(form->client(), Qt::Key_Return);
        QCOMPARE(NameOf(status), QStringLiteral("Simple Move !"));
    }

    // The board comes first among the client area's children, then its widgets.
    void clientAreaHoldsTheBoardAndItsWidgets() {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(form->client());
        QStringList names;
        for (int index = 0; index < client->childCount(); ++index) {
            QAccessibleInterface* child = client->child(index);
            // Children are found by index and must give that index and the client area back, or a
            // reader could not step between them.
            QCOMPARE(client->indexOfChild(child), index);
            QCOMPARE(child->parent(), client);
            names << NameOf(child);
        }
        QCOMPARE(names.value(0), QStringLiteral("Board"));
        QVERIFY(names.count(QStringLiteral("List of Played Moves")) == 2);  // the caption and the list
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->moveList());
        QCOMPARE(list->role(), QAccessible::List);
        // Index 0 is the board, and an interface that is not a child would give -1.
        QVERIFY(client->indexOfChild(list) > 0);
    }

    void menusReadTheirCaptions() {
        // Each string is a menu's title, a colon and its captions in order. The part before the
        // colon is also compared with the menu bar's own entry.
        const QStringList expected{"Game: New!, Open ..., Save ..., Hint, Review, Practice, Take Back, Redo, Exit!",
                                   "Settings: Options, Master Computer, Master's Time, Mark the Last Move, Coach, Reset!, Language",
                                   "Help: About, Help, Keys and Master"};
        QStringList read;
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->menuBar());
        QCOMPARE(bar->childCount(), 3);
        for (int title = 0; title < 3; ++title) {
            QCOMPARE(NameOf(bar->child(title)), expected[title].section(':', 0, 0));
        }
        for (QAction* title : form->menuBar()->actions()) {
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(title->menu());
            QStringList items;
            for (int index = 0; index < menu->childCount(); ++index) {
                const QString name = NameOf(menu->child(index));
                // Entries with an empty name are left out of the joined text.
                if (!name.isEmpty()) items << name;
            }
            read << NameOf(menu) + ": " + items.join(", ");
        }
        QCOMPARE(read, expected);
    }

    void everyDialogControlHasAName_data() {
        // Dialogs are looked up by object name; the row titles serve only for test messages.
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Options") << "Form2";
        QTest::newRow("About") << "Form3";
        QTest::newRow("Help") << "Form4";
        QTest::newRow("Keys and Master") << "Form5";
    }

    void everyDialogControlHasAName() {
        QFETCH(QString, dialog);
        // The dialogs have to exist before findChild can see them. They are not shown, which
        // isVisibleTo allows for.
        form->makeDialogs();
        auto* window = form->findChild<QDialog*>(dialog);
        QVERIFY(window != nullptr);
        QVERIFY(!NameOf(QAccessible::queryAccessibleInterface(window)).isEmpty());
        QCOMPARE(UnnamedControls(*window), QStringList());
        // A label holding only a picture has no text, so UnnamedControls may pass over it. Where a
        // dialog has Image1, its name is checked here.
        if (auto* picture = window->findChild<QLabel*>("Image1")) {
            QVERIFY(!NameOf(QAccessible::queryAccessibleInterface(picture)).isEmpty());
        }
    }

    void messageBoxesHaveNamedControls() {
        QStringList unnamed;
        QStringList texts;
        // Takes the place of the presenter set by init and inspects each box while it exists,
        // collecting into the two lists above.
        SetMessagePresenter([&](QMessageBox& box) {
            unnamed << UnnamedControls(box);
            texts << NameOf(QAccessible::queryAccessibleInterface(box.findChild<QLabel*>("qt_msgbox_label")));
            return QMessageBox::No;
        });
        // With no moves played, Backspace brings up the first box; the question below brings the
        // second. The texts are expected in that order.
        QTest::keyClick(form->client(), Qt::Key_Backspace);
        ConfirmQuestion(form.get(), QStringLiteral("Restart the Game?"));
        QCOMPARE(texts, (QStringList{"Insufficient Number of Moves !", "Restart the Game?"}));
        QCOMPARE(unnamed, QStringList());
    }

    // The central widget itself is not examined, only what lies inside it.
    void theMainWindowsControlsHaveNames() { QCOMPARE(UnnamedControls(*form->centralWidget()), QStringList()); }

private:
    // One fixture serves all tests; init opens it and cleanup closes it.
    WindowFixture form;
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
