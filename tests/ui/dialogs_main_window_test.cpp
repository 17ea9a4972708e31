// The dialogs as the main window's menu shows them: modally, each answered
// by the test while it is open.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

#include "dialogs_modal.h"
#include "game/game.h"
#include "game/moves.h"
#include "play/play_controller.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/window/main_window.h"

using namespace talveno;

namespace {

// Opens the Options, About and Help dialogs through the main window's own methods and checks what
// they leave behind in the game, the move list, the status line and the drawn board. WhileModal
// takes one callable that opens the dialog and one that works on it while it is open, and the
// tests compare its result with the form's name. Click presses a button found by its object name;
// its QVERIFY2 records a failure but returns only from Click, so the calling test goes on. Message
// boxes go to a presenter that init() installs before each test, which notes the text and returns
// answer_.
void Click(QWidget& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    button->click();
}

}  // namespace

class DialogsMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // The presenter from init() captures this, so an empty one takes its place after every test
    // and row.
    void cleanup() { SetMessagePresenter({}); }

    void computerFirstWaitsForNewAfterOptions();
    void optionsDuringAGame_data();
    void optionsDuringAGame();
    void aboutAndHelpChangeNothing_data();
    void aboutAndHelpChangeNothing();
    void dialogsOpenInTheMiddleOfTheScreen_data();
    void dialogsOpenInTheMiddleOfTheScreen();

private:
    QTemporaryDir home_;
    QStringList messages_;
    // Unlike messages_, this is not reset by init(): a value set by one test stays for the next,
    // so a test that depends on the answer must set it itself.
    QMessageBox::StandardButton answer_ = QMessageBox::Yes;
};

// The window's file dialogs would make their folder in the user's documents.
void DialogsMainWindowTest::initTestCase() {
    // Runs once, before any MainWindow exists, so that the folder lookups already see the
    // temporary home. The directory is removed together with the test object.
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    // If set, this variable would take precedence over HOME/.config when Qt looks up the user's
    // folders.
    qunsetenv("XDG_CONFIG_HOME");
}

void DialogsMainWindowTest::init() {
    messages_.clear();
    SetMessagePresenter([this](QMessageBox& box) {
        messages_ << box.text();
        return answer_;
    });
}

void DialogsMainWindowTest::computerFirstWaitsForNewAfterOptions() {
    MainWindow window;
    const QString seen = WhileModal([&] { window.showOptions(); },
                                    [](QWidget& form) {
                                        // The starting state is checked first: if RadioButton5
                                        // were already checked, clicking it would change nothing
                                        // and the test would prove little.
                                        QVERIFY(form.findChild<QAbstractButton*>("RadioButton6")->isChecked());
                                        Click(form, "RadioButton5");
                                        Click(form, "Button1");
                                    });
    QCOMPARE(seen, QStringLiteral("Form2"));
    QVERIFY(messages_.isEmpty());  // nothing asked on an empty board
    const Game& game = window.game();
    QCOMPARE(game.gameSettings.firstMove, 0);
    QCOMPARE(game.moveCount, 0);

    // The new setting holds, but no game has been started with it: a click on the free cell (7, 7)
    // must neither place a stone nor bring a reply.
    window.controller().MouseDown(MouseButton::Left, 7, 7);
    QCOMPARE(game.moveCount, 0);
    QCOMPARE(window.moveList()->count(), 0);

    window.newGame();
    QCOMPARE(game.moveCount, 1);
    QCOMPARE(window.moveList()->count(), 1);
    int column = 0, row = 0;
    // Move lines count from 1, so moveLines[1] is the first move. The cell is read back from its
    // text and then looked up on the board, which ties the two records together.
    QVERIFY(ParseMoveLineCell(game.moveLines[1], column, row));
    // The opening move may be any of the 16 cells in the middle, columns and rows 5 to 8, so the
    // test does not depend on which one is picked.
    QVERIFY(column >= 5 && column <= 8 && row >= 5 && row <= 8);
    QCOMPARE(GetCell(game, column, row), ComputerStone);
}

void DialogsMainWindowTest::optionsDuringAGame_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes restarts") << true;
    QTest::newRow("No keeps the game") << false;
}

void DialogsMainWindowTest::optionsDuringAGame() {
    QFETCH(bool, yes);
    answer_ = yes ? QMessageBox::Yes : QMessageBox::No;
    MainWindow window;
    window.controller().MouseDown(MouseButton::Left, 7, 7);
    // One click makes two moves, the player's and the computer's reply.
    QCOMPARE(window.game().moveCount, 2);
    // A copy of the whole Game, so that the No row can compare every byte, settings included.
    auto before = std::make_unique<Game>(window.game());
    const QString statusBefore = window.findChild<QLabel*>("Panel2")->text();
    QVERIFY(!statusBefore.isEmpty());

    WhileModal([&] { window.showOptions(); },
               [](QWidget& form) {
                   // Toggles the sounds, which gives the dialog a changed setting to apply: after
                   // Yes the game has sounds 0, after No the old value must still be there.
                   Click(form, "CheckBox2");
                   Click(form, "Button1");
               });
    // The whole list is compared, so the question must come exactly once, whichever answer
    // follows.
    QCOMPARE(messages_, QStringList{"Restart the Game?"});
    const Game& game = window.game();
    const QString status = window.findChild<QLabel*>("Panel2")->text();
    if (yes) {
        QCOMPARE(game.moveCount, 0);
        QCOMPARE(game.gameSettings.sounds, 0);
        QCOMPARE(window.moveList()->count(), 0);
        QCOMPARE(status, QString());
        // A window that has seen no game supplies the expected picture: the restarted board must
        // equal it pixel for pixel, with no stone left over.
        MainWindow fresh;
        QCOMPARE(window.client()->GetCanvas().Image(), fresh.client()->GetCanvas().Image());
    } else {
        QCOMPARE(std::memcmp(&game, before.get(), sizeof(Game)), 0);
        QCOMPARE(window.moveList()->count(), 2);
        QCOMPARE(status, statusBefore);
    }
}

void DialogsMainWindowTest::aboutAndHelpChangeNothing_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("About") << true;
    QTest::newRow("Help") << false;
}

void DialogsMainWindowTest::aboutAndHelpChangeNothing() {
    QFETCH(bool, about);
    MainWindow window;
    // The move is recorded directly in the game, so no computer reply follows. The list and the
    // picture are not touched by that and are brought into step by the two calls below.
    RecordMove(window.game(), 7, 7, PlayerStone);
    window.AppendMoveLine(window.game().moveLines[1]);
    window.DrawBoard();
    auto before = std::make_unique<Game>(window.game());
    // copy() takes the pixels themselves, so drawing on the canvas later cannot alter the picture
    // compared at the end.
    const QImage board = window.client()->GetCanvas().Image().copy();

    // Shown twice from the same window, so a dialog that opens properly only the first time is
    // caught.
    for (int showing = 0; showing < 2; ++showing) {
        const QString seen = WhileModal([&] { about ? window.showAbout() : window.showHelp(); },
                                        [about](QWidget& form) { Click(form, about ? "Button1" : "BitBtn1"); });
        QCOMPARE(seen, QString::fromLatin1(about ? "Form3" : "Form4"));
    }
    QVERIFY(messages_.isEmpty());
    QCOMPARE(std::memcmp(&window.game(), before.get(), sizeof(Game)), 0);
    QCOMPARE(window.moveList()->count(), 1);
    QCOMPARE(window.client()->GetCanvas().Image(), board);
}

void DialogsMainWindowTest::dialogsOpenInTheMiddleOfTheScreen_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("closeButton");
    // Options is closed with Button2 here, not with the Button1 that the other tests use to apply
    // the settings.
    QTest::newRow("Options") << "Form2"
                             << "Button2";
    QTest::newRow("About") << "Form3"
                           << "Button1";
    QTest::newRow("Help") << "Form4"
                          << "BitBtn1";
}

// Centred on the screen the main window is on, wherever the main window is,
// and every time they are shown.
void DialogsMainWindowTest::dialogsOpenInTheMiddleOfTheScreen() {
    QFETCH(QString, form);
    QFETCH(QString, closeButton);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // The second position lies 150 pixels right and 90 down of the first. A dialog centred on the
    // main window would move along with it and miss the screen's centre in at least one of the two
    // rounds.
    for (QPoint corner : {screen.topLeft(), screen.topLeft() + QPoint(150, 90)}) {
        window.move(corner);
        QRect placed;
        const QString seen = WhileModal(
            [&] {
                if (form == "Form2") window.showOptions();
                if (form == "Form3") window.showAbout();
                if (form == "Form4") window.showHelp();
            },
            [&](QWidget& dialog) {
                // Taken while the dialog is open, and with its frame, since the window as a whole
                // is what must be centred.
                placed = dialog.frameGeometry();
                Click(dialog, qPrintable(closeButton));
            });
        QCOMPARE(seen, form);
        const QPoint offCentre = placed.center() - screen.center();
        // QRect::center() rounds to whole pixels, so one pixel is allowed over both axes together:
        // an offset of (1, 0) passes, (1, 1) has length 2 and fails.
        QVERIFY2(offCentre.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("frame centred at %1,%2, screen centre %3,%4")
                                .arg(placed.center().x())
                                .arg(placed.center().y())
                                .arg(screen.center().x())
                                .arg(screen.center().y())));
    }
}

// The tests create widgets, which need the QApplication that this macro sets up.
QTEST_MAIN(DialogsMainWindowTest)
#include "dialogs_main_window_test.moc"
