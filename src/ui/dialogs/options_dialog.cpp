#include "ui/dialogs/options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <algorithm>

#include "play/options.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/language/fit_texts.h"
#include "ui/look/colours.h"
#include "ui/look/fixed_palette.h"
#include "ui/look/fonts.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

constexpr int kGroupWidth = 185;
constexpr int kControlHeight = 17;
constexpr int kRadioWidth = 113;

QString NumberedName(const char* kind, int number) { return QString::fromLatin1(kind) + QString::number(number); }

}  // namespace

OptionsDialog::OptionsDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName(QString::fromLatin1(names::OptionsDialog));
    setWindowTitle(tr("Options"));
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
    QPushButton* ok = addButton(1, QT_TR_NOOP("OK"), 40);
    QPushButton* cancel = addButton(2, QT_TR_NOOP("Cancel"), 80);
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::applyOptions);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::cancel);
    FitTexts(*this);
    createKeyboardOrder();
    CoverControlsWithDialogPalette(*this);
}

// Tab goes down the left column, then down the right one, then to the
// buttons, and lands on the checked choice of each group: landing on an
// unchecked one would let Space change a setting by accident. The arrow
// keys still move between the choices of a group, which ignores focus
// policies, and checking one makes it the group's Tab stop.
void OptionsDialog::createKeyboardOrder() {
    const QList<QWidget*> order{scoreMode_,
                                firstToWinMode_,
                                crossSign_,
                                ringSign_,
                                computerFirst_,
                                playerFirst_,
                                levelButtons_[0],
                                levelButtons_[1],
                                levelButtons_[2],
                                levelButtons_[3],
                                levelButtons_[4],
                                levelButtons_[5],
                                showThinking_,
                                playSounds_,
                                findChild<QPushButton*>(NumberedName(names::ButtonPrefix, 1)),
                                findChild<QPushButton*>(NumberedName(names::ButtonPrefix, 2))};
    for (qsizetype index = 1; index < order.size(); ++index) setTabOrder(order[index - 1], order[index]);
    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        connect(button, &QRadioButton::toggled, this, &OptionsDialog::updateTabStops);
    }
    updateTabStops();
}

// In each group the checked choice takes Tab; with none checked, the first.
void OptionsDialog::updateTabStops() {
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
        const QList<QRadioButton*> buttons = box->findChildren<QRadioButton*>();
        const bool anyChecked = std::any_of(buttons.begin(), buttons.end(), [](auto* b) { return b->isChecked(); });
        for (QRadioButton* button : buttons) {
            const bool stop = button->isChecked() || (!anyChecked && button == buttons.front());
            button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

QGroupBox* OptionsDialog::addGroupBox(const char* name, const char* caption, int left, int top, int height) {
    auto* box = new QGroupBox(tr(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, kGroupWidth, height);
    return box;
}

QRadioButton* OptionsDialog::addRadioButton(QGroupBox* box, int number, const char* caption, int top) {
    auto* button = new QRadioButton(tr(caption), box);
    button->setObjectName(NumberedName(names::RadioButtonPrefix, number));
    button->setGeometry(8, top, kRadioWidth, kControlHeight);
    return button;
}

QCheckBox* OptionsDialog::addCheckBox(QGroupBox* box, int number, const char* caption, int top, int width) {
    auto* check = new QCheckBox(tr(caption), box);
    check->setObjectName(NumberedName(names::CheckBoxPrefix, number));
    // The layout's widths fit narrower check marks than some styles draw; a
    // caption is never cut off while there is room inside the group box.
    check->setGeometry(8, top, std::clamp(check->sizeHint().width(), width, kGroupWidth - 10), kControlHeight);
    check->setChecked(true);
    return check;
}

// Neither button is a default button, so Enter presses nothing.
QPushButton* OptionsDialog::addButton(int number, const char* caption, int top) {
    auto* button = new QPushButton(tr(caption), this);
    button->setObjectName(NumberedName(names::ButtonPrefix, number));
    button->setGeometry(448, top, 75, 25);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void OptionsDialog::createGameModeGroup() {
    QGroupBox* box = addGroupBox(names::GameModeGroup, QT_TR_NOOP("Chose the Game Mode ..."), 32, 32, 81);
    scoreMode_ = addRadioButton(box, 1, QT_TR_NOOP("Score"), 24);
    firstToWinMode_ = addRadioButton(box, 2, QT_TR_NOOP("First To Win"), 48);
    scoreMode_->setChecked(true);
}

void OptionsDialog::createSignGroup() {
    QGroupBox* box = addGroupBox(names::SignGroup, QT_TR_NOOP("Chose Your Sign ..."), 32, 128, 81);
    crossSign_ = addRadioButton(box, 3, QT_TR_NOOP("X's"), 24);
    ringSign_ = addRadioButton(box, 4, QT_TR_NOOP("O's"), 48);
    crossSign_->setChecked(true);
}

void OptionsDialog::createFirstMoveGroup() {
    QGroupBox* box = addGroupBox(names::FirstMoveGroup, QT_TR_NOOP("Who'll Take the First Move ..."), 32, 224, 81);
    computerFirst_ = addRadioButton(box, 5, QT_TR_NOOP("Computer"), 24);
    playerFirst_ = addRadioButton(box, 6, QT_TR_NOOP("Player"), 48);
    computerFirst_->setChecked(true);
}

void OptionsDialog::createExtraSettingsGroup() {
    QGroupBox* box = addGroupBox(names::ExtraSettingsGroup, QT_TR_NOOP("Extra Settings ..."), 240, 224, 81);
    showThinking_ = addCheckBox(box, 1, QT_TR_NOOP("Show Computer Thinking"), 24, 145);
    playSounds_ = addCheckBox(box, 2, QT_TR_NOOP("Play Sounds"), 48, 97);
}

void OptionsDialog::createLevelGroup() {
    QGroupBox* box = addGroupBox(names::LevelGroup, QT_TR_NOOP("Level of Difficulty ..."), 240, 32, 177);
    static const char* const captions[6] = {QT_TR_NOOP("50 %"), QT_TR_NOOP("60 %"), QT_TR_NOOP("70 %"),
                                            QT_TR_NOOP("80 %"), QT_TR_NOOP("90 %"), QT_TR_NOOP("100 %")};
    for (int index = 0; index < 6; ++index) {
        levelButtons_[index] = addRadioButton(box, names::FirstLevelButton + index, captions[index], 24 + 24 * index);
    }
    levelButtons_[5]->setChecked(true);
}

// Copied when the dialog is shown, not on every activation: the window is
// activated again when the "Restart the Game?" box closes, and copying then
// would wipe the choices the user has just made.
void OptionsDialog::showEvent(QShowEvent* event) {
    showGameSettings();
    QDialog::showEvent(event);
}

// Only "Cancel" and the frame close the dialog; Escape does nothing.
void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OptionsDialog::showGameSettings() {
    const GameOptions settings = CurrentOptions(game_);
    showThinking_->setChecked(settings.thinking == 1);
    playSounds_->setChecked(settings.sounds == 1);
    (settings.firstMove != 0 ? playerFirst_ : computerFirst_)->setChecked(true);
    (settings.yourSign != 0 ? ringSign_ : crossSign_)->setChecked(true);
    (settings.gameMode != 0 ? firstToWinMode_ : scoreMode_)->setChecked(true);
    for (int index = 0; index < 6; ++index) {
        levelButtons_[index] =
            findChild<QRadioButton*>(NumberedName(names::RadioButtonPrefix, names::FirstLevelButton + index));
    }
    for (int index = 0; index < 6; ++index) {
        // Auto-exclusive buttons cannot be unchecked one by one; checking the
        // level's own button unchecks the others.
        if (settings.level == index) levelButtons_[index]->setChecked(true);
    }
}

void OptionsDialog::applyOptions() {
    if (IsGameUnderWay(game_)) {
        if (!ConfirmQuestion(this, tr("Restart the Game?"))) {
            reject();
            return;
        }
        emit aboutToRestart();
        BeginRestart(game_);
        emit reasonCleared();
    } else {
        emit aboutToRestart();
    }
    ApplyOptions(game_, chosenOptions());
    emit gameCleared();
    accept();
}

void OptionsDialog::cancel() { reject(); }

// A level group with no button checked keeps the game's level.
GameOptions OptionsDialog::chosenOptions() const {
    GameOptions options = CurrentOptions(game_);
    options.firstMove = computerFirst_->isChecked() ? 0 : 1;
    options.yourSign = crossSign_->isChecked() ? 0 : 1;
    options.gameMode = scoreMode_->isChecked() ? 0 : 1;
    options.thinking = showThinking_->isChecked() ? 1 : 0;
    options.sounds = playSounds_->isChecked() ? 1 : 0;
    for (int index = 0; index < 6; ++index) {
        if (levelButtons_[index] != nullptr && levelButtons_[index]->isChecked()) {
            options.level = static_cast<uint8_t>(index);
            break;
        }
    }
    return options;
}

}  // namespace talveno
