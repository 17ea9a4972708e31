// The Options dialog: the six user settings of the game, applied together
// with a fresh game on "OK".
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace talveno {

struct Game;

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(Game& game, QWidget* parent = nullptr);

    // Copies the game's settings into the controls.
    void FormActivate();

signals:
    // The reason was emptied: the status line should follow it.
    void reasonCleared();
    // The settings were applied and the game cleared: empty the list, repaint the board.
    void gameCleared();

public slots:
    void Button1Click();  // "OK"
    void Button2Click();  // "Cancel"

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
    void applySettings();
    void createKeyboardOrder();
    void updateTabStops();

    Game& game_;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    // The level buttons "50 %" to "100 %", looked up by name when the dialog is shown.
    std::array<QRadioButton*, 6> LevelButtons{};
};

}  // namespace talveno
