// Master in the window: the "Master Computer" switch decides who answers and
// is kept between runs until Reset!; "Hint" marks the player's best cell over
// the board and says why on the status line, and the mark goes with the next
// move, a take-back, New!, Open or Reset!, taking nothing with it.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "game/game.h"
#include "ladder/judging.h"
#include "ui/board/client_area.h"
#include "ui/look/colours.h"
#include "ui/settings/user_settings.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

// What the window shows at a layout pixel (zoom 1: layout and widget agree).
QRgb ShownAt(MainWindow& form, QPoint layout) {
    return form.client()->grab(QRect(layout, QSize(1, 1))).toImage().pixel(0, 0) | 0xFF000000u;
}

bool ShowsHintAt(MainWindow& form, int column, int row) {
    return ShownAt(form, CellCentre(column, row)) == (HintColour | 0xFF000000u);
}

}  // namespace

class MasterWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void masterAnswersWhenChecked();
    void hintMarksACellAndSaysWhy();
    void hintGoesWithTheNextChangeOfTheGame_data();
    void hintGoesWithTheNextChangeOfTheGame();
    void hintSaysSoWhenThePlayerCannotMove();
    void hintKeepsTheOutcomeOfAFinishedGame_data();
    void hintKeepsTheOutcomeOfAFinishedGame();
    void hintMarkIsSeenAtAGlanceAndStaysOffThePicture();
    void hKeyAsksForAHintOnTheBoardOnly();
    void titleSaysWhoPlays();
    void masterIsKeptBetweenRunsUntilReset();

private:
    void click(int column, int row, Qt::MouseButton button = Qt::LeftButton);

    // The blinks take no real time.
    WindowFixture form;
};

void MasterWindowTest::init() { QVERIFY(form.Open({.instantClock = true})); }

void MasterWindowTest::cleanup() { form.Close(); }

// Master answers from its own thread: the click is done once it has.
void MasterWindowTest::click(int column, int row, Qt::MouseButton button) { form.Click(column, row, button); }

void MasterWindowTest::masterAnswersWhenChecked() {
    QAction* master = ActionOf(*form, "Master1");
    QVERIFY(master != nullptr);
    QVERIFY(master->isCheckable());
    QVERIFY(!master->isChecked());
    master->trigger();
    QVERIFY(master->isChecked());
    QVERIFY(form->controller().UsesMaster());

    click(7, 7);
    QCOMPARE(GetMoveCount(form->game()), 2);
    QVERIFY2(StatusOf(*form).startsWith("Master: "), qPrintable(StatusOf(*form)));

    // The rest of the game by a player who fills row 12 from the left and
    // never blocks: Master ends it with its own five.
    const Game& game = form->game();
    for (int column = 1; column <= 12 && GetStatus(game) == InProgress; ++column) {
        click(column, 12);
        if (GetStatus(game) == InProgress)
            QVERIFY2(StatusOf(*form).startsWith("Master: "), qPrintable(StatusOf(*form)));
    }
    QCOMPARE(GetStatus(game), ComputerWin);
    QCOMPARE(StatusOf(*form), QString::fromLatin1(kComputerWinText));
    QCOMPARE(form->moveList()->count(), GetMoveCount(game));

    master->trigger();
    QVERIFY(!form->controller().UsesMaster());
}

void MasterWindowTest::hintMarksACellAndSaysWhy() {
    click(7, 7);
    const int moves = GetMoveCount(form->game());
    ActionOf(*form, "Hint1")->trigger();
    QTRY_VERIFY(!form->session().HintPending());

    ClientArea* client = form->client();
    QVERIFY(client->HasHint());
    const int column = client->HintColumn();
    const int row = client->HintRow();
    QVERIFY(GetCell(form->game(), column, row) <= 8);
    QVERIFY(ShowsHintAt(*form, column, row));
    // "Hint: G7, ..." names the marked cell as the move list would.
    const QString cell = QString(QChar('A' + column - 1)) + QString::number(row);
    QVERIFY2(StatusOf(*form).startsWith("Hint: " + cell + ", "), qPrintable(StatusOf(*form)));
    // Nothing is placed, and the board picture itself is untouched.
    QCOMPARE(GetMoveCount(form->game()), moves);
    QCOMPARE(client->GetCanvas().Image().pixel(CellCentre(column, row)) | 0xFF000000u, BlackColour | 0xFF000000u);
}

void MasterWindowTest::hintGoesWithTheNextChangeOfTheGame_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("the next move") << "move";
    QTest::newRow("a take-back") << "take back";
    QTest::newRow("New!") << "New1";
    QTest::newRow("Reset!") << "Reset1";
}

void MasterWindowTest::hintGoesWithTheNextChangeOfTheGame() {
    QFETCH(QString, change);
    SetThinking(form->game(), 0);
    click(7, 7);
    click(8, 8);
    const QString before = StatusOf(*form);
    ActionOf(*form, "Hint1")->trigger();
    QTRY_VERIFY(!form->session().HintPending());
    ClientArea* client = form->client();
    QVERIFY(client->HasHint());
    const int column = client->HintColumn();
    const int row = client->HintRow();

    // A click on a stone changes nothing, so the hint stays.
    click(7, 7);
    QVERIFY(client->HasHint());

    if (change == "move") {
        // Somewhere other than the hinted cell, so that no stone hides it.
        const int other = column == 1 ? 12 : 1;
        click(other, row == 1 ? 12 : 1);
    } else if (change == "take back") {
        click(1, 1, Qt::RightButton);
    } else {
        ActionOf(*form, qPrintable(change))->trigger();
    }
    QVERIFY(!client->HasHint());
    QVERIFY(!ShowsHintAt(*form, column, row));
    // With thinking off the status line gets back what it had, not the hint.
    QVERIFY2(!StatusOf(*form).startsWith("Hint: "), qPrintable(StatusOf(*form)));
    if (change == "take back") QCOMPARE(StatusOf(*form), before);
}

void MasterWindowTest::hintSaysSoWhenThePlayerCannotMove() {
    // The computer opens and waits for New!: the player has nothing to play.
    SetFirstMove(form->game(), 0);
    ClearGame(form->game());
    ActionOf(*form, "Hint1")->trigger();
    QTRY_VERIFY(!form->session().HintPending());
    QVERIFY(!form->client()->HasHint());
    QCOMPARE(StatusOf(*form), QStringLiteral("Hint: no move to suggest"));
}

void MasterWindowTest::hintKeepsTheOutcomeOfAFinishedGame_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("computer win") << int(ComputerWin) << QString::fromLatin1(kComputerWinText);
    QTest::newRow("player win") << int(PlayerWin) << QString::fromLatin1(kPlayerWinText);
    QTest::newRow("no winner") << int(NoWinner) << QString::fromLatin1(kNoWinnerText);
}

void MasterWindowTest::hintKeepsTheOutcomeOfAFinishedGame() {
    QFETCH(int, status);
    QFETCH(QString, outcome);
    click(7, 7);
    Game& game = form->game();
    SetStatus(game, static_cast<GameStatus>(status));
    SetReason(game, outcome.toLatin1().constData());
    form->ShowStatus();
    QCOMPARE(StatusOf(*form), outcome);
    ActionOf(*form, "Hint1")->trigger();
    QTRY_VERIFY(!form->session().HintPending());
    QVERIFY(!form->client()->HasHint());
    QCOMPARE(StatusOf(*form), outcome);
}

// The mark covers most of the cell in the window, and the board picture
// (what is saved, replayed and read out) never holds it.
void MasterWindowTest::hintMarkIsSeenAtAGlanceAndStaysOffThePicture() {
    ActionOf(*form, "Hint1")->trigger();
    QTRY_VERIFY(!form->session().HintPending());
    ClientArea* client = form->client();
    QVERIFY(client->HasHint());
    const QRect cell(32 * client->HintColumn(), 32 * client->HintRow(), 31, 31);
    const QImage shown = client->grab(cell).toImage();
    int marked = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            marked += (shown.pixel(x, y) | 0xFF000000u) == (HintColour | 0xFF000000u);
    }
    QVERIFY2(marked >= 31 * 31 / 4, qPrintable(QStringLiteral("%1 pixels of the cell are marked").arg(marked)));
    const QImage& picture = client->GetCanvas().Image();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            QVERIFY((picture.pixel(x, y) | 0xFF000000u) != (HintColour | 0xFF000000u));
        }
    }
}

void MasterWindowTest::hKeyAsksForAHintOnTheBoardOnly() {
    QAction* hint = ActionOf(*form, "Hint1");
    QCOMPARE(hint->shortcut(), QKeySequence(Qt::Key_H));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    click(7, 7);
    QListWidget* list = form->moveList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_H);
    QVERIFY(!form->session().HintPending());
    QVERIFY(!form->client()->HasHint());
    form->client()->setFocus();
    QTest::keyClick(form->client(), Qt::Key_H);
    QTRY_VERIFY(!form->session().HintPending());
    QVERIFY(form->client()->HasHint());
    QVERIFY2(StatusOf(*form).startsWith("Hint: "), qPrintable(StatusOf(*form)));
}

void MasterWindowTest::titleSaysWhoPlays() {
    QCOMPARE(form->windowTitle(), QStringLiteral("TALVENO"));
    ActionOf(*form, "Master1")->trigger();
    QCOMPARE(form->windowTitle(), QStringLiteral("TALVENO - Master"));
    ActionOf(*form, "Reset1")->trigger();
    QCOMPARE(form->windowTitle(), QStringLiteral("TALVENO"));
}

void MasterWindowTest::masterIsKeptBetweenRunsUntilReset() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    UserSettings store(folder.filePath("talveno.ini"));
    {
        MainWindow first(nullptr, &store);
        ActionOf(first, "Master1")->trigger();
    }
    UserSettings again(folder.filePath("talveno.ini"));
    MainWindow second(nullptr, &again);
    QVERIFY(ActionOf(second, "Master1")->isChecked());
    QVERIFY(second.controller().UsesMaster());

    ActionOf(second, "Reset1")->trigger();
    QVERIFY(!ActionOf(second, "Master1")->isChecked());
    QVERIFY(!second.controller().UsesMaster());
    UserSettings afterReset(folder.filePath("talveno.ini"));
    QVERIFY(!afterReset.Flag(Setting::MasterComputer, false));
}

QTEST_MAIN(MasterWindowTest)
#include "master_test.moc"
