// The main window: the board drawn on its client area, the list of played
// moves beside it, the status line below and the menu from which every
// command starts. It owns the one Game and forwards the player's actions to
// the PlayController; it only draws and forwards.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>

#include "play/game_view.h"
#include "play/play_controller.h"
#include "play/wait_clock.h"

class QAction;
class QKeySequence;
class QLabel;
class QListWidget;
class QMenu;
class QTimer;

namespace talveno {

namespace search {
class Engine;
}

class ClientArea;
struct Game;
class MasterThinker;
class ReviewRunner;
class ReviewWindow;
class UserSettings;

class MainWindow : public QMainWindow, public GameView {
    Q_OBJECT

public:
    // With `settings` the window starts with the user's stored settings and
    // keeps them there; without, every run starts from the defaults. The
    // store must outlive the window.
    explicit MainWindow(QWidget* parent = nullptr, UserSettings* settings = nullptr);
    ~MainWindow() override;

    Game& game() { return *game_; }
    PlayController& controller() { return *controller_; }
    QListWidget* moveList() { return moveList_; }
    ClientArea* client() { return client_; }

    void ShowStatus();

    // GameView
    void DrawBoard() override;
    void DrawCross(int column, int row) override;
    void DrawRing(int column, int row) override;
    void EraseCell(int column, int row) override;
    void DrawWinLine(int column, int row, int direction) override;
    void SetStatusText(const char* text) override;
    void RepaintStatus() override;
    void ClearMoveList() override;
    void AppendMoveLine(const char* text) override;
    void ReadMoveItem(int index, char* text, int capacity) override;
    void DeleteMoveItem(int index) override;
    void UpdateWindow() override;
    void ShowMessage(const char* text) override;

public slots:
    void newGame();
    void openGame();
    void saveGame();
    void suggestMove();
    void takeBack();
    void exitGame();
    void showOptions();
    void setMasterComputer(bool checked);
    void resetSettings();
    void showAbout();
    void showHelp();
    void showKeysHelp();
    void replaySelectedMove();
    void setMasterTime(int choice);
    void setLastMoveMarked(bool on);
    void reviewGame();
    void cancelReview();
    void boardPressed(Qt::MouseButton button, int x, int y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createGame();
    void createClientArea();
    void createMenus();
    QMenu* addMenu(const char* name, const char* caption);
    void addItem(QMenu* menu, const char* name, const char* caption, void (MainWindow::*handler)(),
                 const QKeySequence& shortcut);
    void addSeparator(QMenu* menu, const char* name);
    void createLabel();
    void createListBox();
    void createStatusLine();
    void placeOnScreen();
    void restoreWindowSize();
    void createKeyboardAccess();
    void storeWindowSize();
    void storeSettings();
    void showDrawing();
    void setStatusLine(const QString& text);
    // Master: its engine, made on first use; who answers; the hint shown.
    search::Engine& masterEngine();
    void useMaster(bool on);
    void createHintKey();
    void showHint(const QString& text);
    void clearHint();
    void clearHintIfGameMoved();
    // Master's think on its own thread: the Settings choice of its time, the
    // status line while it thinks, its answer handed to the turn cycle.
    void createMasterTimeMenu(QMenu* settings);
    MasterThinker& masterThinker();
    void masterStarted();
    void masterDecided();
    // Puts back the status line of before the think once it has ended.
    void endThinkingStatus();
    // The review of the game on its own thread, and its window.
    void createReview();
    void reviewProgress(int done, int total);
    void reviewFinished(bool complete);
    void showReviewedMove(int index);
    void tryAgainFrom(int index);
    // Settings > Mark the Last Move.
    void createLastMoveItem(QMenu* settings);
    void showLastMoveMark(bool on);
    void resetLastMoveMark();
    // Creates the dialogs, hidden, once the main window exists.
    void createDialogs();

    UserSettings* settings_ = nullptr;
    QTimer* sizeSaver_ = nullptr;
    std::unique_ptr<Game> game_;
    SteadyWaitClock clock_;
    std::unique_ptr<PlayController> controller_;
    ClientArea* client_ = nullptr;
    QLabel* moveListTitle_ = nullptr;
    QListWidget* moveList_ = nullptr;
    QLabel* statusLine_ = nullptr;
    // The name last chosen in the Save dialog, offered again selected.
    QString saveFileName_;
    QAction* masterAction_ = nullptr;
    std::unique_ptr<search::Engine> master_;
    QList<QAction*> masterTimeActions_;
    QString statusBeforeThinking_;
    // After master_: its thread stops before the engine goes.
    std::unique_ptr<MasterThinker> thinker_;
    ReviewRunner* reviewRunner_ = nullptr;
    ReviewWindow* reviewWindow_ = nullptr;
    QAction* cancelReview_ = nullptr;
    QAction* lastMoveAction_ = nullptr;
    // While a hint is shown: the move it was given at, its status text and
    // the text the status line had before, to put back when the hint goes.
    int hintMoveCount_ = -1;
    QString hintText_;
    QString statusBeforeHint_;
};

}  // namespace talveno
