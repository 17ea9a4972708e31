// Settings > Coach in the window: off by default and kept between runs until
// Reset!; with it on, a move that lets the computer win by force brings the
// prompt, whose "Take back" takes the move and its answer back and whose
// "Play on" closes it, both from the keys.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "game/moves.h"
#include "ui/board/client_area.h"
#include "ui/settings/user_settings.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

// The computer's open three E6 F6 G6, the player's stones in a corner, the player to move.
void SetUpOpenThree(Game& game) {
    const int computer[3][2] = {{5, 6}, {6, 6}, {7, 6}};
    const int player[3][2] = {{1, 1}, {1, 3}, {1, 5}};
    int nextComputer = 0, nextPlayer = 0;
    while (nextComputer < 3 || !IsPlayerToMove(game)) {
        const bool computers = StoneOfMove(game, GetMoveCount(game) + 1) == ComputerStone;
        const int* cell = computers ? computer[nextComputer++] : player[nextPlayer++];
        RecordMove(game, cell[0], cell[1], computers ? ComputerStone : PlayerStone);
    }
}

}  // namespace

class CoachTest : public QObject {
    Q_OBJECT

private slots:
    void offByDefaultKeptAndReset();
    void promptOnALosingMoveTakesBackOrPlaysOn();

private:
    QWidget* prompt(MainWindow& form) { return form.findChild<QWidget*>(QStringLiteral("CoachPrompt")); }
};

void CoachTest::offByDefaultKeptAndReset() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    UserSettings store(folder.filePath("talveno.ini"));
    {
        MainWindow first(nullptr, &store);
        QAction* coach = ActionOf(first, "Coach1");
        QVERIFY(coach != nullptr);
        QVERIFY(coach->isCheckable());
        QVERIFY(!coach->isChecked());
        QVERIFY(!first.session().UsesCoach());
        // Off, no prompt is ever made.
        QVERIFY(prompt(first) == nullptr);
        coach->trigger();
        QVERIFY(first.session().UsesCoach());
    }
    UserSettings again(folder.filePath("talveno.ini"));
    QVERIFY(again.Flag(Setting::Coach, false));
    MainWindow second(nullptr, &again);
    QVERIFY(ActionOf(second, "Coach1")->isChecked());
    QVERIFY(second.session().UsesCoach());
    ActionOf(second, "Reset1")->trigger();
    QVERIFY(!ActionOf(second, "Coach1")->isChecked());
    QVERIFY(!second.session().UsesCoach());
    UserSettings afterReset(folder.filePath("talveno.ini"));
    QVERIFY(!afterReset.Flag(Setting::Coach, false));
}

void CoachTest::promptOnALosingMoveTakesBackOrPlaysOn() {
    WindowFixture window;
    QVERIFY(window.Open({.instantClock = true, .active = true}));
    MainWindow& form = *window;
    ActionOf(form, "Coach1")->trigger();
    SetUpOpenThree(form.game());
    form.DrawBoard();
    const int before = GetMoveCount(form.game());
    const auto playQuietMove = [&] {
        QTest::mouseClick(form.client(), Qt::LeftButton, {},
                          form.client()->LayoutToWidget(QPointF(CellCentre(12, 1))).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(prompt(form) != nullptr && prompt(form)->isVisible(), 5000);
    };

    playQuietMove();
    QCOMPARE(GetMoveCount(form.game()), before + 2);
    const auto* text = prompt(form)->findChild<QLabel*>(QStringLiteral("CoachText"));
    QVERIFY(text->text().startsWith(QStringLiteral("This move lets the computer win by force.")));
    auto* takeBack = prompt(form)->findChild<QPushButton*>(QStringLiteral("CoachTakeBack"));
    auto* playOn = prompt(form)->findChild<QPushButton*>(QStringLiteral("CoachPlayOn"));
    QCOMPARE(takeBack->accessibleName(), QStringLiteral("Take back"));
    QCOMPARE(playOn->accessibleName(), QStringLiteral("Play on"));
    QVERIFY(takeBack->focusPolicy() & Qt::TabFocus);
    QVERIFY(playOn->focusPolicy() & Qt::TabFocus);
    // The prompt sits beside the board, over the move list, not on the cells.
    QVERIFY(prompt(form)->geometry().left() >= form.moveList()->geometry().left());

    // Alt+T: the move and the computer's answer go back (an access key
    // clicks its button a moment later, as it shows the press).
    QTest::keyClick(form.client(), Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(GetMoveCount(form.game()), before);
    QVERIFY(!prompt(form)->isVisible());

    // Alt+P: the prompt closes, the game stays. Before that, the window
    // grows and the prompt keeps to the foot of the list.
    playQuietMove();
    form.resize(form.size() * 3 / 2);
    QTRY_COMPARE(prompt(form)->geometry().bottom(), form.moveList()->geometry().bottom());
    QCOMPARE(prompt(form)->geometry().left(), form.moveList()->geometry().left());
    QTest::keyClick(form.client(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!prompt(form)->isVisible());
    QCOMPARE(GetMoveCount(form.game()), before + 2);
    QVERIFY(!form.session().CoachWarningShown());
}

QTEST_MAIN(CoachTest)
#include "coach_test.moc"
