// The Options dialog: the six user settings of the game, applied together
// with a fresh game on "OK".
#pragma once

#include <QDialog>
#include <array>

#include "play/options.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace talveno {

struct Game;

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(Game& game, QWidget* parent = nullptr);

    // Copies the game's settings into the controls.
    void showGameSettings();

signals:
    // The options are about to change the game: whatever works on it stops first.
    void aboutToRestart();
    // The reason was emptied: the status line should follow it.
    void reasonCleared();
    // The settings were applied and the game cleared: empty the list, repaint the board.
    void gameCleared();

public slots:
    void applyOptions();  // "OK"
    void cancel();        // "Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGroupBox* addGroupBox(const char* name, const char* caption, int left, int top, int height);
    QRadioButton* addRadioButton(QGroupBox* box, int number, const char* caption, int top);
    QCheckBox* addCheckBox(QGroupBox* box, int number, const char* caption, int top, int width);
    QPushButton* addButton(int number, const char* caption, int top);
    void createGameModeGroup();
    void createSignGroup();
    void createFirstMoveGroup();
    void createExtraSettingsGroup();
    void createLevelGroup();
    void createKeyboardOrder();
    void updateTabStops();
    GameOptions chosenOptions() const;

    Game& game_;
    QRadioButton* scoreMode_;
    QRadioButton* firstToWinMode_;
    QRadioButton* crossSign_;
    QRadioButton* ringSign_;
    QRadioButton* computerFirst_;
    QRadioButton* playerFirst_;
    QCheckBox* showThinking_;
    QCheckBox* playSounds_;
    // The level buttons "50 %" to "100 %", looked up by name when the dialog is shown.
    std::array<QRadioButton*, 6> levelButtons_{};
};

}  // namespace talveno
