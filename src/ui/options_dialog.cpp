#include "ui/options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <algorithm>

#include "game/game.h"
#include "ui/colours.h"
#include "ui/fixed_palette.h"
#include "ui/fonts.h"
#include "ui/message_boxes.h"

namespace talveno {
namespace {

constexpr int kGroupWidth = 185;
constexpr int kControlHeight = 17;
constexpr int kRadioWidth = 113;
constexpr int kFirstLevelButton = 7;  // "RadioButton7" is "50 %"

QString NumberedName(const char* kind, int number) { return QString::fromLatin1(kind) + QString::number(number); }

}  // namespace

TForm2::TForm2(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(544, 341);
    setFont(SansFont(13));
    setPalette(FixedPalette(ButtonFaceColour));

    createGameModeGroup();
    createSignGroup();
    createFirstMoveGroup();
    createExtraSettingsGroup();
    createLevelGroup();
    QPushButton* ok = addButton(1, "OK", 40);
    QPushButton* cancel = addButton(2, "Cancel", 80);
    connect(ok, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TForm2::Button2Click);
    createKeyboardOrder();
    CoverControlsWithDialogPalette(*this);
}

// Tab goes down the left column, then down the right one, then to the
// buttons, and lands on the checked choice of each group: landing on an
// unchecked one would let Space change a setting by accident. The arrow
// keys still move between the choices of a group, which ignores focus
// policies, and checking one makes it the group's Tab stop.
void TForm2::createKeyboardOrder() {
    const QList<QWidget*> order{RadioButton1,
                                RadioButton2,
                                RadioButton3,
                                RadioButton4,
                                RadioButton5,
                                RadioButton6,
                                LevelButtons[0],
                                LevelButtons[1],
                                LevelButtons[2],
                                LevelButtons[3],
                                LevelButtons[4],
                                LevelButtons[5],
                                CheckBox1,
                                CheckBox2,
                                findChild<QPushButton*>(QStringLiteral("Button1")),
                                findChild<QPushButton*>(QStringLiteral("Button2"))};
    for (qsizetype index = 1; index < order.size(); ++index) setTabOrder(order[index - 1], order[index]);
    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        connect(button, &QRadioButton::toggled, this, &TForm2::updateTabStops);
    }
    updateTabStops();
}

// In each group the checked choice takes Tab; with none checked, the first.
void TForm2::updateTabStops() {
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
        const QList<QRadioButton*> buttons = box->findChildren<QRadioButton*>();
        const bool anyChecked = std::any_of(buttons.begin(), buttons.end(), [](auto* b) { return b->isChecked(); });
        for (QRadioButton* button : buttons) {
            const bool stop = button->isChecked() || (!anyChecked && button == buttons.front());
            button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

QGroupBox* TForm2::addGroupBox(const char* name, const char* caption, int left, int top, int height) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, kGroupWidth, height);
    return box;
}

QRadioButton* TForm2::addRadioButton(QGroupBox* box, int number, const char* caption, int top) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), box);
    button->setObjectName(NumberedName("RadioButton", number));
    button->setGeometry(8, top, kRadioWidth, kControlHeight);
    return button;
}

QCheckBox* TForm2::addCheckBox(QGroupBox* box, int number, const char* caption, int top, int width) {
    auto* check = new QCheckBox(QString::fromLatin1(caption), box);
    check->setObjectName(NumberedName("CheckBox", number));
    // The layout's widths fit narrower check marks than some styles draw; a
    // caption is never cut off while there is room inside the group box.
    check->setGeometry(8, top, std::clamp(check->sizeHint().width(), width, kGroupWidth - 10), kControlHeight);
    check->setChecked(true);
    return check;
}

// Neither button is a default button, so Enter presses nothing.
QPushButton* TForm2::addButton(int number, const char* caption, int top) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(NumberedName("Button", number));
    button->setGeometry(448, top, 75, 25);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void TForm2::createGameModeGroup() {
    QGroupBox* box = addGroupBox("GroupBox1", "Chose the Game Mode ...", 32, 32, 81);
    RadioButton1 = addRadioButton(box, 1, "Score", 24);
    RadioButton2 = addRadioButton(box, 2, "First To Win", 48);
    RadioButton1->setChecked(true);
}

void TForm2::createSignGroup() {
    QGroupBox* box = addGroupBox("GroupBox2", "Chose Your Sign ...", 32, 128, 81);
    RadioButton3 = addRadioButton(box, 3, "X's", 24);
    RadioButton4 = addRadioButton(box, 4, "O's", 48);
    RadioButton3->setChecked(true);
}

void TForm2::createFirstMoveGroup() {
    QGroupBox* box = addGroupBox("GroupBox3", "Who'll Take the First Move ...", 32, 224, 81);
    RadioButton5 = addRadioButton(box, 5, "Computer", 24);
    RadioButton6 = addRadioButton(box, 6, "Player", 48);
    RadioButton5->setChecked(true);
}

void TForm2::createExtraSettingsGroup() {
    QGroupBox* box = addGroupBox("GroupBox4", "Extra Settings ...", 240, 224, 81);
    CheckBox1 = addCheckBox(box, 1, "Show Computer Thinking", 24, 145);
    CheckBox2 = addCheckBox(box, 2, "Play Sounds", 48, 97);
}

void TForm2::createLevelGroup() {
    QGroupBox* box = addGroupBox("GroupBox5", "Level of Difficulty ...", 240, 32, 177);
    static const char* const captions[6] = {"50 %", "60 %", "70 %", "80 %", "90 %", "100 %"};
    for (int index = 0; index < 6; ++index) {
        LevelButtons[index] = addRadioButton(box, kFirstLevelButton + index, captions[index], 24 + 24 * index);
    }
    LevelButtons[5]->setChecked(true);
}

// Copied when the dialog is shown, not on every activation: the window is
// activated again when the "Restart the Game?" box closes, and copying then
// would wipe the choices the user has just made.
void TForm2::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

// Only "Cancel" and the frame close the dialog; Escape does nothing.
void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::FormActivate() {
    const GameSettings& settings = game_.gameSettings;
    CheckBox1->setChecked(settings.thinking == 1);
    CheckBox2->setChecked(settings.sounds == 1);
    (settings.firstMove != 0 ? RadioButton6 : RadioButton5)->setChecked(true);
    (settings.yourSign != 0 ? RadioButton4 : RadioButton3)->setChecked(true);
    (settings.gameMode != 0 ? RadioButton2 : RadioButton1)->setChecked(true);
    for (int index = 0; index < 6; ++index) {
        LevelButtons[index] = findChild<QRadioButton*>(NumberedName("RadioButton", kFirstLevelButton + index));
    }
    for (int index = 0; index < 6; ++index) {
        // Auto-exclusive buttons cannot be unchecked one by one; checking the
        // level's own button unchecks the others.
        if (settings.level == index) LevelButtons[index]->setChecked(true);
    }
}

void TForm2::Button1Click() {
    if (game_.moveCount != 0) {
        if (!ConfirmQuestion(this, QStringLiteral("Restart the Game?"))) {
            reject();
            return;
        }
        game_.computerMove.reason[0] = '\0';
        emit reasonCleared();
    }
    applySettings();
    ClearGame(game_);
    emit gameCleared();
    accept();
}

void TForm2::Button2Click() { reject(); }

void TForm2::applySettings() {
    GameSettings& settings = game_.gameSettings;
    settings.firstMove = RadioButton5->isChecked() ? 0 : 1;
    settings.yourSign = RadioButton3->isChecked() ? 0 : 1;
    settings.gameMode = RadioButton1->isChecked() ? 0 : 1;
    settings.thinking = CheckBox1->isChecked() ? 1 : 0;
    settings.sounds = CheckBox2->isChecked() ? 1 : 0;
    for (int index = 0; index < 6; ++index) {
        if (LevelButtons[index] != nullptr && LevelButtons[index]->isChecked()) {
            settings.level = static_cast<uint8_t>(index);
            break;
        }
    }
}

}  // namespace talveno
