// The Options dialog, the About box and the Help window, driven offscreen.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <cstring>
#include <iterator>
#include <memory>

#include "game/game.h"
#include "game/moves.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/dialogs/options_dialog.h"

using namespace talveno;

namespace {

// What a question box looked like and how the test answered it.
struct AnsweredBox {
    // Zero means that no box was raised, which the tests with nothing to ask check for; a second
    // question would show as 2.
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Compared as a set of flags, so the order in which the buttons were added does not matter.
    QMessageBox::StandardButtons buttons;
};

// Answers every message box with `answer` and notes the last one.
void AnswerBoxes(AnsweredBox& seen, QMessageBox::StandardButton answer, std::function<void()> whileOpen = {}) {
    // The presenter keeps `seen` by reference but copies the answer and the callback, so the
    // record must live as long as the test can still raise a box. cleanup() then takes the
    // presenter out.
    SetMessagePresenter([&seen, answer, whileOpen](QMessageBox& box) {
        ++seen.count;
        seen.title = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        // Runs before the answer is returned, so to the code that raised the box the question is
        // still open. That is the moment a test uses to send events to the dialog underneath.
        if (whileOpen) whileOpen();
        return answer;
    });
}

// Tests change single settings on top of what InitGame leaves. They count on its defaults: First
// To Win, O's, Player first, 100 %, thinking and sounds on.
std::unique_ptr<Game> NewGame() {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    return game;
}

// One stone for each side is enough of a game for the OK button to ask before restarting.
void PlayTwoStones(Game& game) {
    RecordMove(game, 7, 7, PlayerStone);
    RecordMove(game, 6, 6, ComputerStone);
    // Filled by hand so that the restart test can see the text being emptied, and so that SameGame
    // has a reason text to compare.
    std::strcpy(game.computerMove.reason, "Simple Move !");
}

// A missing button reads as unchecked, so a QVERIFY around this call fails cleanly instead of
// crashing on a null pointer.
bool IsChecked(QWidget& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    return button != nullptr && button->isChecked();
}

void Click(QWidget& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    // On failure this returns from Click only. The test is marked failed, but the caller goes on
    // with its next statement.
    QVERIFY2(button != nullptr, name);
    // click() toggles the button and emits its signals as a user's press would, with no dependence
    // on mouse positions or on the focus.
    button->click();
}

// Chooses, in the shown dialog, the opposite of the defaults: Score, X's,
// Computer first, 60 %, thinking off, sounds on.
void ChooseNonDefaults(OptionsDialog& form) {
    // The level buttons run from RadioButton7 for level 0 to RadioButton12 for level 5, so
    // RadioButton8 is level 1. Clicking CheckBox1 toggles it, which turns thinking off only
    // because it starts on. CheckBox2 is left alone, so sounds keep their default.
    for (const char* name : {"RadioButton1", "RadioButton3", "RadioButton5", "RadioButton8", "CheckBox1"}) {
        Click(form, name);
    }
}

// The settings that ChooseNonDefaults leads to once OK has applied them. A failed QCOMPARE leaves
// this helper only, not the test that called it.
void ExpectNonDefaults(const GameSettings& settings) {
    QCOMPARE(settings.gameMode, 0);
    QCOMPARE(settings.yourSign, 0);
    QCOMPARE(settings.firstMove, 0);
    QCOMPARE(settings.level, 1);
    QCOMPARE(settings.thinking, 0);
    QCOMPARE(settings.sounds, 1);
}

// Settings, board and move lines must match byte for byte. The reason is compared as a string, so
// leftover bytes after its terminator do not count as a difference.
bool SameGame(const Game& a, const Game& b) {
    return std::memcmp(&a.gameSettings, &b.gameSettings, sizeof a.gameSettings) == 0 && a.moveCount == b.moveCount &&
           std::memcmp(a.board, b.board, sizeof a.board) == 0 &&
           std::memcmp(a.moveLines, b.moveLines, sizeof a.moveLines) == 0 &&
           std::strcmp(a.computerMove.reason, b.computerMove.reason) == 0;
}

// The Help text as the user has always read it, line by line.
const char* const kHelpText[] = {
    "",
    "PROJECT:",
    "Talveno",
    "",
    "VERSION:",
    "0.3 (Untested)",
    "",
    "GAME DESCRIPTION:",
    "In this game you play against the computer, alternately.",
    "You are setting the elements (X's or O's) on the 12 x 12 play board.",
    "The winner is the one who first joins 5 consecutive elements in any direction. ",
    "",
    "GAME MENU:",
    "",
    "1.Game",
    "1.1.New!",
    "(Re)starts a new game.",
    "If the computer has to start first, this command triggers the computer's move.",
    "  ",
    "1.2.Open...",
    "Loads a previously saved game position",
    "and shows the current state onto the play board.",
    "      ",
    "1.3.Save...",
    "Saves the current position of the game.",
    "      ",
    "1.4.Exit!",
    "Exits the game.",
    "",
    "2.Settings",
    "2.1.Options",
    "- Chose The Game Mode...",
    "( ) Score",
    "(*) First To Win",
    "This switch is not implemented in the current version of the game.",
    "Only the \"First To Win\"  is active.",
    "        ",
    "- Chose Your Sign ...",
    "( ) X's",
    "(*) O's",
    "Determines the player's favour sign.",
    "        ",
    "- Who'll Take the First Move ...",
    "( ) Computer",
    "(*) Player",
    "Determines who'll take the first move.",
    "        ",
    "- Level of Difficulty ...",
    "( ) 50 %",
    "( ) 60 %",
    "( ) 70 %",
    "( ) 80 %",
    "( ) 90 %",
    "(*) 100 %",
    "Determines the game difficulty.",
    "        ",
    "- Extra Settings ...",
    "[x] Show Computer Think",
    "Determines whether or not the computer's thinking will be displayed.",
    "[x] Play Sounds",
    "This command is not implemented in the current version of the game.",
    "        ",
    "2.2.Reset!",
    "Resets the default settings of this game.",
    "",
    "3.Help",
    "3.1.About",
    "Notes about the game and the author.",
    "",
    "3.2.Help",
    "This help.",
    "",
    "TIPS AND TRICKS:",
    "Try to click on any item from the moves list",
    "&",
    "Try to click the right mouse button on the playboard",
    "",
    "BUG REPORT:",
    "Please report any bugs to the author.",
    "",
};

// The numbers follow the object names Form2, Form3 and Form4, and any number but 2 or 3 gives the
// Help window. Only the Options dialog is given the game, which the caller must keep alive while
// the dialog exists.
std::unique_ptr<QDialog> MakeForm(int number, Game& game) {
    if (number == 2) return std::make_unique<OptionsDialog>(game);
    if (number == 3) return std::make_unique<AboutBox>();
    return std::make_unique<HelpWindow>();
}

}  // namespace

// Qt Test runs the private slots in order, calling cleanup() after each. A slot with a _data
// partner runs once for each row of its table and reads the columns with QFETCH. The class has no
// fields, so each test builds its own game and dialog, and the one thing to undo afterwards is the
// global message presenter.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row, failed ones included. The presenter refers to a
    // record local to the test, so it must not stay installed for the next one.
    void cleanup() { SetMessagePresenter({}); }

    void optionsControlsHaveTheirCaptions_data();
    void optionsControlsHaveTheirCaptions();
    void optionsShowsTheGameSettings_data();
    void optionsShowsTheGameSettings();
    void optionsCopiesSettingsOnEveryShowing();
    void optionsTabLandsOnTheCheckedChoices_data();
    void optionsTabLandsOnTheCheckedChoices();
    void okOnAnEmptyBoardAppliesWithoutAsking();
    void okDuringAGameAsksToRestart_data();
    void okDuringAGameAsksToRestart();
    void choicesSurviveTheReactivationAfterTheQuestion();
    void cancelAndFrameCloseChangeNothing_data();
    void cancelAndFrameCloseChangeNothing();
    void enterAndEscapePressNoButton();
    void emptyLevelGroupKeepsTheLevel();

    void aboutShowsItsTextsAndPicture();
    void aboutAndHelpCloseWithOk_data();
    void aboutAndHelpCloseWithOk();
    void helpHoldsItsTextLineByLine();
    void helpSitsInsideAButtonFaceBorder();
    void controlsSitInTheirPlaces_data();
    void controlsSitInTheirPlaces();
};

void DialogsTest::optionsControlsHaveTheirCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const char* const rows[][2] = {
        {"RadioButton1", "Score"},
        {"RadioButton2", "First To Win"},
        {"RadioButton3", "X's"},
        {"RadioButton4", "O's"},
        {"RadioButton5", "Computer"},
        {"RadioButton6", "Player"},
        {"RadioButton7", "50 %"},
        {"RadioButton8", "60 %"},
        {"RadioButton9", "70 %"},
        {"RadioButton10", "80 %"},
        {"RadioButton11", "90 %"},
        {"RadioButton12", "100 %"},
        {"CheckBox1", "Show Computer Thinking"},
        {"CheckBox2", "Play Sounds"},
        {"Button1", "OK"},
        {"Button2", "Cancel"},
    };
    // Streaming a C string into a row stores it as a QString, which matches the column type
    // declared above.
    for (const auto& row : rows) QTest::newRow(row[0]) << row[0] << row[1];
    const char* const groups[][2] = {
        {"GroupBox1", "Chose the Game Mode ..."},        {"GroupBox2", "Chose Your Sign ..."},
        {"GroupBox3", "Who'll Take the First Move ..."}, {"GroupBox4", "Extra Settings ..."},
        {"GroupBox5", "Level of Difficulty ..."},
    };
    // Group boxes share the table with the buttons. The test tells them apart by first looking for
    // a QGroupBox of that name.
    for (const auto& row : groups) QTest::newRow(row[0]) << row[0] << row[1];
}

void DialogsTest::optionsControlsHaveTheirCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto game = NewGame();
    OptionsDialog form(*game);
    QCOMPARE(form.objectName(), QStringLiteral("Form2"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(form.size(), QSize(544, 341));
    if (auto* box = form.findChild<QGroupBox*>(name)) {
        QCOMPARE(box->title(), caption);
    } else {
        // QAbstractButton is the common base of radio buttons, check boxes and push buttons, so
        // one lookup covers every name that is not a group box.
        auto* button = form.findChild<QAbstractButton*>(name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        // Only radio buttons and check boxes must be as wide as their hint. The push buttons have
        // a fixed size, checked in controlsSitInTheirPlaces.
        if (qobject_cast<QPushButton*>(button) == nullptr) {
            QVERIFY2(button->width() >= button->sizeHint().width(), "caption cut off");
        }
    }
}

void DialogsTest::optionsShowsTheGameSettings_data() {
    QTest::addColumn<int>("gameMode");
    QTest::addColumn<int>("yourSign");
    QTest::addColumn<int>("firstMove");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("thinking");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<QStringList>("checked");
    // Each choice adds its value to the number of the first button in its group: game mode from 1,
    // sign from 3, first move from 5, level from 7. Level 5 is therefore RadioButton12, and level
    // 3 in the mixed row is RadioButton10.
    QTest::newRow("defaults") << 1 << 1 << 1 << 5 << 1 << 1
                              << QStringList{"RadioButton2",  "RadioButton4", "RadioButton6",
                                             "RadioButton12", "CheckBox1",    "CheckBox2"};
    QTest::newRow("all low") << 0 << 0 << 0 << 0 << 0 << 0
                             << QStringList{"RadioButton1", "RadioButton3", "RadioButton5", "RadioButton7"};
    QTest::newRow("mixed") << 0 << 1 << 0 << 3 << 0 << 1
                           << QStringList{"RadioButton1", "RadioButton4", "RadioButton5", "RadioButton10", "CheckBox2"};
}

void DialogsTest::optionsShowsTheGameSettings() {
    QFETCH(int, gameMode);
    QFETCH(int, yourSign);
    QFETCH(int, firstMove);
    QFETCH(int, level);
    QFETCH(int, thinking);
    QFETCH(int, sounds);
    QFETCH(QStringList, checked);
    auto game = NewGame();
    game->gameSettings.gameMode = gameMode;
    game->gameSettings.yourSign = yourSign;
    game->gameSettings.firstMove = firstMove;
    game->gameSettings.level = level;
    game->gameSettings.thinking = thinking;
    game->gameSettings.sounds = sounds;
    OptionsDialog form(*game);
    // The dialog copies the settings when it is shown, so the game must hold the row's values
    // before this call.
    form.show();
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        // Skips the OK and Cancel buttons, Button1 and Button2. The radio buttons stay in, since
        // their names contain "Button" but do not start with it.
        if (button->objectName().startsWith("Button")) continue;
        // Compares in both directions: a button in the list must be checked and one outside it
        // must not be. The name is paired with the state so that a failure says which button is
        // wrong.
        QCOMPARE(qMakePair(button->objectName(), button->isChecked()),
                 qMakePair(button->objectName(), checked.contains(button->objectName())));
    }
}

void DialogsTest::optionsTabLandsOnTheCheckedChoices_data() {
    QTest::addColumn<int>("gameMode");
    QTest::addColumn<int>("yourSign");
    QTest::addColumn<int>("firstMove");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("stops");  // the radio buttons Tab lands on, top to bottom
    QTest::newRow("defaults") << 1 << 1 << 1 << 5
                              << QStringList{"RadioButton2", "RadioButton4", "RadioButton6", "RadioButton12"};
    QTest::newRow("all low") << 0 << 0 << 0 << 0
                             << QStringList{"RadioButton1", "RadioButton3", "RadioButton5", "RadioButton7"};
    QTest::newRow("mixed") << 0 << 1 << 0 << 3
                           << QStringList{"RadioButton1", "RadioButton4", "RadioButton5", "RadioButton10"};
}

// Tab from the first control goes down the left column, down the right one
// and to the buttons, stopping in each group on its checked choice only, so
// Space never changes a setting by accident. An arrow key moves the stop.
void DialogsTest::optionsTabLandsOnTheCheckedChoices() {
    QFETCH(int, gameMode);
    QFETCH(int, yourSign);
    QFETCH(int, firstMove);
    QFETCH(int, level);
    QFETCH(QStringList, stops);
    auto game = NewGame();
    game->gameSettings.gameMode = gameMode;
    game->gameSettings.yourSign = yourSign;
    game->gameSettings.firstMove = firstMove;
    game->gameSettings.level = level;
    OptionsDialog form(*game);
    form.show();
    form.activateWindow();
    // There is a focus widget to send keys to only while the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Four group stops, two check boxes, two push buttons and the first stop again make nine
    // entries, so eight Tabs go round the whole dialog and prove that the order wraps.
    const QStringList expected = stops + QStringList{"CheckBox1", "CheckBox2", "Button1", "Button2", stops.front()};
    QStringList seen{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    // Starts at 1 because entry 0 is the focus the dialog had on opening, before any Tab.
    for (int tab = 1; tab < expected.size(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);

    // Down in the level group checks the next level; Tab then Backtab come
    // back to it, not to the old one.
    auto* levelStop = form.findChild<QRadioButton*>(stops[3]);
    // The round of Tabs ended on the first stop, in the game mode group, so the focus is put on
    // the level group before the arrow key is tried.
    levelStop->setFocus(Qt::TabFocusReason);
    // Level 5 is the last button of its group, so there the step goes up instead of down.
    const Qt::Key arrow = level == 5 ? Qt::Key_Up : Qt::Key_Down;
    QTest::keyClick(levelStop, arrow);
    QWidget* moved = QApplication::focusWidget();
    QVERIFY(moved != levelStop);
    QVERIFY(qobject_cast<QRadioButton*>(moved)->isChecked());
    QTest::keyClick(moved, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), moved);
}

void DialogsTest::optionsCopiesSettingsOnEveryShowing() {
    auto game = NewGame();
    OptionsDialog form(*game);
    form.show();
    ChooseNonDefaults(form);
    // Hidden without OK or Cancel, so nothing but the next showing can bring the old settings back
    // into the controls.
    form.hide();
    form.show();
    QVERIFY(IsChecked(form, "RadioButton2"));
    QVERIFY(IsChecked(form, "RadioButton12"));
    QVERIFY(IsChecked(form, "CheckBox1"));
    form.hide();
    // Changed behind the dialog's back while it is hidden: the next showing must read the game
    // again, not a copy kept from before. Level 2 is RadioButton9, 7 + 2.
    game->gameSettings.level = 2;
    form.show();
    QVERIFY(IsChecked(form, "RadioButton9"));
}

void DialogsTest::okOnAnEmptyBoardAppliesWithoutAsking() {
    auto game = NewGame();
    AnsweredBox seen;
    // No is the answer that would expose an unwanted question twice: the count would rise and the
    // new settings would not be applied.
    AnswerBoxes(seen, QMessageBox::No);
    OptionsDialog form(*game);
    QSignalSpy reasonCleared(&form, &OptionsDialog::reasonCleared);
    QSignalSpy gameCleared(&form, &OptionsDialog::gameCleared);
    form.show();
    ChooseNonDefaults(form);
    Click(form, "Button1");
    QCOMPARE(seen.count, 0);
    ExpectNonDefaults(game->gameSettings);
    // With no game to drop, only gameCleared is expected. Both signals are expected once when a
    // game in progress is restarted.
    QCOMPARE(reasonCleared.count(), 0);
    QCOMPARE(gameCleared.count(), 1);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void DialogsTest::okDuringAGameAsksToRestart_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restarts");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    // Anything but No counts as Yes.
    QTest::newRow("closed otherwise") << int(QMessageBox::Cancel) << true;
}

void DialogsTest::okDuringAGameAsksToRestart() {
    QFETCH(int, answer);
    QFETCH(bool, restarts);
    auto game = NewGame();
    PlayTwoStones(*game);
    // A full copy taken after the stones and before the dialog opens, as the state that answering
    // No must leave untouched.
    auto before = std::make_unique<Game>(*game);
    AnsweredBox seen;
    AnswerBoxes(seen, static_cast<QMessageBox::StandardButton>(answer));
    OptionsDialog form(*game);
    QSignalSpy reasonCleared(&form, &OptionsDialog::reasonCleared);
    QSignalSpy gameCleared(&form, &OptionsDialog::gameCleared);
    form.show();
    ChooseNonDefaults(form);
    Click(form, "Button1");

    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Confirm"));
    QCOMPARE(seen.text, QStringLiteral("Restart the Game?"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    // The dialog closes whichever way the question is answered; No does not lead back to the
    // choices.
    QVERIFY(!form.isVisible());
    if (restarts) {
        ExpectNonDefaults(game->gameSettings);
        QCOMPARE(game->moveCount, 0);
        QCOMPARE(GetCell(*game, 7, 7), 0);
        QCOMPARE(GetCell(*game, 6, 6), 0);
        QCOMPARE(game->computerMove.reason[0], '\0');
        QCOMPARE(reasonCleared.count(), 1);
        QCOMPARE(gameCleared.count(), 1);
    } else {
        // No gives up the new settings as well as the restart, so the whole game is compared and
        // not just its board.
        QVERIFY(SameGame(*game, *before));
        QCOMPARE(reasonCleared.count(), 0);
        QCOMPARE(gameCleared.count(), 0);
        form.show();
        QVERIFY(IsChecked(form, "RadioButton2"));  // the old settings again
    }
}

// The dialog is activated again when the question box closes; the choices
// made before the question must be the ones applied.
void DialogsTest::choicesSurviveTheReactivationAfterTheQuestion() {
    auto game = NewGame();
    PlayTwoStones(*game);
    OptionsDialog form(*game);
    AnsweredBox seen;
    // sendEvent delivers each event before it returns, so the dialog has handled leaving and
    // regaining activation by the time the answer comes back. If it reloaded its controls from the
    // game on activation, the defaults would replace the choices and ExpectNonDefaults would fail.
    AnswerBoxes(seen, QMessageBox::Yes, [&form] {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&form, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        QEvent change(QEvent::ActivationChange);
        QCoreApplication::sendEvent(&form, &change);
    });
    form.show();
    ChooseNonDefaults(form);
    Click(form, "Button1");
    QCOMPARE(seen.count, 1);
    ExpectNonDefaults(game->gameSettings);
}

void DialogsTest::cancelAndFrameCloseChangeNothing_data() {
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("Cancel") << false;
    QTest::newRow("frame") << true;
}

void DialogsTest::cancelAndFrameCloseChangeNothing() {
    QFETCH(bool, byFrame);
    auto game = NewGame();
    PlayTwoStones(*game);
    auto before = std::make_unique<Game>(*game);
    AnsweredBox seen;
    // Yes is the answer that would apply the choices, so a question raised here by mistake would
    // also change the game.
    AnswerBoxes(seen, QMessageBox::Yes);
    OptionsDialog form(*game);
    QSignalSpy gameCleared(&form, &OptionsDialog::gameCleared);
    form.show();
    ChooseNonDefaults(form);
    if (byFrame) {
        // close() sends the same close event as the button in the window's frame, a different way
        // out from the Cancel button.
        form.close();
    } else {
        Click(form, "Button2");
    }
    QVERIFY(!form.isVisible());
    QCOMPARE(seen.count, 0);
    QCOMPARE(gameCleared.count(), 0);
    QVERIFY(SameGame(*game, *before));
}

void DialogsTest::enterAndEscapePressNoButton() {
    auto game = NewGame();
    OptionsDialog form(*game);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ChooseNonDefaults(form);
    auto* ok = form.findChild<QPushButton*>("Button1");
    // In a plain QDialog, Enter presses the focused button and Escape closes the window. Focusing
    // OK makes this the case where a stray press is most likely.
    ok->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Each key goes to the focused button and then to the dialog itself, so neither handler
        // may act on it.
        QTest::keyClick(ok, key);
        QTest::keyClick(&form, key);
        QVERIFY(form.isVisible());
    }
    // RadioButton1 is chosen in the dialog, so an OK that slipped through would have made this 0.
    QCOMPARE(game->gameSettings.gameMode, 1);
}

// Auto-exclusive buttons cannot be all unchecked by the user, but a group
// with none checked must not invent a level.
void DialogsTest::emptyLevelGroupKeepsTheLevel() {
    auto game = NewGame();
    // Neither 0 nor the default 5, so a level made up from an empty group would show.
    game->gameSettings.level = 3;
    OptionsDialog form(*game);
    form.show();
    for (int number = 7; number <= 12; ++number) {
        auto* button = form.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(number));
        // Must come before the uncheck: Qt refuses to uncheck the checked button of an
        // auto-exclusive group.
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    // The board is empty, so OK applies without asking and no presenter is needed here.
    Click(form, "Button1");
    QCOMPARE(game->gameSettings.level, 3);
}

void DialogsTest::aboutShowsItsTextsAndPicture() {
    AboutBox form;
    QCOMPARE(form.objectName(), QStringLiteral("Form3"));
    QCOMPARE(form.windowTitle(), QStringLiteral("About"));
    QCOMPARE(form.size(), QSize(433, 178));
    const char* const texts[][2] = {
        {"Label1", "Ostrel Software Design"},
        {"Label2", "Presents:"},
        {"Label3", "TALVENO"},
        {"Label4", "Version 0.4"},
    };
    for (const auto& row : texts) QCOMPARE(form.findChild<QLabel*>(row[0])->text(), QString::fromLatin1(row[1]));
    const QString credit = form.findChild<QLabel*>("Label5")->text();
    QVERIFY(credit.startsWith("Coded by:"));
    QVERIFY(credit.endsWith("The TALVENO Team"));
    auto* image = form.findChild<QLabel*>("Image1");
    QCOMPARE(image->geometry(), QRect(281, 24, 128, 89));
    const QImage picture = image->pixmap().toImage();
    // The picture is four pixels shorter than its label, 85 against 89, so the two sizes are
    // checked separately.
    QCOMPARE(picture.size(), QSize(128, 85));
    QCOMPARE(picture.depth() == 24 || picture.depth() == 32, true);
    // With 85 rows the last is 84, so the first point is the bottom left corner and the second
    // lies well inside the picture.
    QVERIFY(picture.pixelColor(0, 84) != picture.pixelColor(40, 40));  // something is drawn
}

void DialogsTest::aboutAndHelpCloseWithOk_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("About") << 3;
    QTest::newRow("Help") << 4;
}

void DialogsTest::aboutAndHelpCloseWithOk() {
    QFETCH(int, which);
    std::unique_ptr<QDialog> form;
    const char* okName = "Button1";
    if (which == 3) {
        form = std::make_unique<AboutBox>();
    } else {
        form = std::make_unique<HelpWindow>();
        okName = "BitBtn1";
    }
    // The second round shows the same object again, so closing with OK must leave the window
    // usable and not destroy it.
    for (int showing = 0; showing < 2; ++showing) {
        form->show();
        QVERIFY(form->isVisible());
        auto* ok = form->findChild<QPushButton*>(okName);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        ok->click();
        QVERIFY(!form->isVisible());
    }
}

void DialogsTest::helpHoldsItsTextLineByLine() {
    HelpWindow form;
    QCOMPARE(form.objectName(), QStringLiteral("Form4"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Help"));
    auto* memo = form.findChild<QTextEdit*>("Memo1");
    QVERIFY(memo->isReadOnly());
    const QStringList lines = memo->toPlainText().split('\n');
    // Checked before the loop because a mismatch ends the test here; otherwise a longer memo would
    // index past the end of kHelpText. The empty first and last lines count too.
    QCOMPARE(lines.size(), int(std::size(kHelpText)));
    for (int line = 0; line < lines.size(); ++line) {
        // The line number, counted from 1, is paired with the text so that a failure points to its
        // place in the Help text.
        QCOMPARE(qMakePair(line + 1, lines[line]), qMakePair(line + 1, QString::fromLatin1(kHelpText[line])));
    }
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        // The mask drops any vertical flags, so only the horizontal alignment of each paragraph is
        // compared.
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

// The memo and the button panel fill a 471 x 308 area inside a border of
// 32 pixels in the colour of a button's face.
void DialogsTest::helpSitsInsideAButtonFaceBorder() {
    HelpWindow form;
    // This makes 535 x 372 pixels, so the last pixel is at (534, 371).
    QCOMPARE(form.size(), QSize(32 + 471 + 32, 32 + 308 + 32));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shown = form.grab().toImage();
    const QRgb face = form.palette().color(QPalette::Button).rgb();
    // The points sit on the edges of the border: 31 is the last column on the left and the last
    // row at the top, while 503 (32 + 471) and 340 (32 + 308) are the first column on the right
    // and the first row at the bottom. A border one pixel too thin on any side fails.
    for (QPoint border : {QPoint(0, 0), QPoint(31, 200), QPoint(250, 31), QPoint(503, 100), QPoint(534, 371),
                          QPoint(250, 340), QPoint(5, 366)}) {
        QCOMPARE(qMakePair(border, shown.pixel(border)), qMakePair(border, face));
    }
    QCOMPARE(shown.pixel(40, 40), qRgb(192, 192, 192));  // the memo's silver starts inside the border
}

// Every control where the layout puts it: inside its parent, left, top,
// width and height. Labels size themselves to their texts (-1), and a check
// box may grow inside its group box to show its whole caption.
void DialogsTest::controlsSitInTheirPlaces_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    struct Row {
        int form;
        const char* name;
        const char* parent;
        QRect place;
    };
    // Positions are relative to the parent, so the radio buttons of each group start again at (8,
    // 24). The Help rows must add up: the memo's top 32 and height 264 give the panel's top 296,
    // and its height 44 ends at 340, leaving 32 pixels of border below.
    const Row rows[] = {
        {2, "GroupBox1", "Form2", {32, 32, 185, 81}},
        {2, "RadioButton1", "GroupBox1", {8, 24, 113, 17}},
        {2, "RadioButton2", "GroupBox1", {8, 48, 113, 17}},
        {2, "GroupBox2", "Form2", {32, 128, 185, 81}},
        {2, "RadioButton3", "GroupBox2", {8, 24, 113, 17}},
        {2, "RadioButton4", "GroupBox2", {8, 48, 113, 17}},
        {2, "GroupBox3", "Form2", {32, 224, 185, 81}},
        {2, "RadioButton5", "GroupBox3", {8, 24, 113, 17}},
        {2, "RadioButton6", "GroupBox3", {8, 48, 113, 17}},
        {2, "GroupBox4", "Form2", {240, 224, 185, 81}},
        {2, "CheckBox1", "GroupBox4", {8, 24, 145, 17}},
        {2, "CheckBox2", "GroupBox4", {8, 48, 97, 17}},
        {2, "GroupBox5", "Form2", {240, 32, 185, 177}},
        {2, "RadioButton7", "GroupBox5", {8, 24, 113, 17}},
        {2, "RadioButton8", "GroupBox5", {8, 48, 113, 17}},
        {2, "RadioButton9", "GroupBox5", {8, 72, 113, 17}},
        {2, "RadioButton10", "GroupBox5", {8, 96, 113, 17}},
        {2, "RadioButton11", "GroupBox5", {8, 120, 113, 17}},
        {2, "RadioButton12", "GroupBox5", {8, 144, 113, 17}},
        {2, "Button1", "Form2", {448, 40, 75, 25}},
        {2, "Button2", "Form2", {448, 80, 75, 25}},
        {3, "Label1", "Form3", {60, 16, -1, -1}},
        {3, "Label2", "Form3", {103, 40, -1, -1}},
        {3, "Label3", "Form3", {35, 64, -1, -1}},
        {3, "Label4", "Form3", {98, 87, -1, -1}},
        {3, "Label5", "Form3", {46, 111, -1, -1}},
        {3, "Image1", "Form3", {281, 24, 128, 89}},
        {3, "Button1", "Form3", {308, 128, 75, 25}},
        {4, "Memo1", "Form4", {32, 32, 471, 264}},
        {4, "Panel1", "Form4", {32, 296, 471, 44}},
        {4, "BitBtn1", "Panel1", {200, 16, 71, 25}},
    };
    for (const Row& row : rows) {
        // The form number is part of the row name because Form2 and Form3 both have a Button1.
        QTest::addRow("Form%d %s", row.form, row.name) << row.form << row.name << row.parent << row.place;
    }
}

void DialogsTest::controlsSitInTheirPlaces() {
    QFETCH(int, form);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    auto game = NewGame();
    std::unique_ptr<QDialog> dialog = MakeForm(form, *game);
    // Shown first, so that the sizes read below are those the user sees, after the style and
    // layout have settled.
    dialog->show();
    auto* control = dialog->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // The place is measured inside the parent, so the same numbers under another parent would be a
    // different spot.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    const QRect shown = control->geometry();
    QCOMPARE(shown.topLeft(), place.topLeft());
    if (place.width() < 0) {
        QCOMPARE(shown.size(), control->sizeHint());  // sized to its text
    } else if (qobject_cast<QCheckBox*>(control) != nullptr) {
        QCOMPARE(shown.height(), place.height());
        QVERIFY(shown.width() >= place.width());
        // right() is the last column covered, left + width - 1. CheckBox1 at its least width ends
        // at 8 + 145 - 1 = 152, inside its group's 185, and may grow until it would reach the
        // edge.
        QVERIFY(shown.right() < control->parentWidget()->width());
    } else {
        QCOMPARE(shown.size(), place.size());
    }
}

// Supplies main() with the QApplication that widgets need. The include after it brings in the
// generated meta-object code, needed because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
