// The main window: the board drawn on its client area, the list of played
// moves beside it, the status line below and the menu from which every
// command starts. The play session owns the game and what the player does
// with it; the window shows and asks.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "play/game_view.h"
#include "play/play_controller.h"
#include "play/play_session.h"
#include "play/wait_clock.h"

class QAction;
class QKeySequence;
class QLabel;
class QListWidget;
class QMenu;
class QTimer;

namespace talveno {

class AboutBox;
class ClientArea;
class CoachPrompt;
struct Game;
class HelpWindow;
class KeysHelpWindow;
class OptionsDialog;
class PracticeSession;
class PracticeWindow;
class QtWorker;
class ReviewWindow;
class SqliteDeck;
class UserSettings;

class MainWindow : public QMainWindow, public GameView {
    Q_OBJECT

public:
    // With `settings` the window starts with the user's stored settings and
    // keeps them there; without, every run starts from the defaults. The
    // store must outlive the window.
    // The blinks wait on `clock`, the steady one unless given (tests give
    // one that runs at once); it must outlive the window.
    explicit MainWindow(QWidget* parent = nullptr, UserSettings* settings = nullptr, WaitClock* clock = nullptr);
    ~MainWindow() override;
    // Steps that make the font engines of the window's first picture on the
    // calling thread, where Qt keeps them, with no widget: the text of the
    // window and its menu bar, the move list's title and the board's labels,
    // in the language in use. Run on the main thread while it waits for
    // something else, the window then finds them ready.
    static std::vector<std::function<void()>> FirstPictureSteps();

    Game& game() { return session_->game(); }
    PlaySession& session() { return *session_; }
    PlayController& controller() { return session_->controller(); }
    QListWidget* moveList() { return moveList_; }
    ClientArea* client() { return client_; }

    void ShowStatus();

    // The dialogs, made the first time they are wanted; makeDialogs makes
    // them all at once, for looking at them unopened.
    OptionsDialog& optionsDialog();
    AboutBox& aboutBox();
    HelpWindow& helpWindow();
    KeysHelpWindow& keysHelpWindow();
    void makeDialogs();

    // GameView
    void DrawBoard() override;
    void DrawCross(int column, int row) override;
    void DrawRing(int column, int row) override;
    void EraseCell(int column, int row) override;
    void DrawWinLine(int column, int row, int direction) override;
    void SetStatusText(const char* text) override;
    void SetMasterReason(const reason::Reason& said) override;
    void RepaintStatus() override;
    void ClearMoveList() override;
    void AppendMoveLine(const char* text) override;
    void DeleteMoveItem(int index) override;
    void UpdateWindow() override;
    void ShowMessage(const char* text) override;
    void ShowStatusLine(const StatusLine& line) override;
    void ShowHintMarker(int column, int row) override;
    void ClearHintMarker() override;
    void ShowReview(const review::GameReview& review) override;
    void CloseReview() override;
    void ShowCoachWarning(const review::CoachCheck& check) override;
    void ClearCoachWarning() override;

public slots:
    void newGame();
    void openGame();
    void saveGame();
    void suggestMove();
    void takeBack();
    void redo();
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
    void setCoachOn(bool on);
    void reviewGame();
    void cancelReview();
    // Game > Practice: the Practice window on the position due first.
    void showPractice();
    void boardPressed(Qt::MouseButton button, int x, int y);

protected:
    // A new language: every text of the window again, in it.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createGame();
    void createClientArea();
    void createMenus();
    // Redo is offered only while there is something to put back.
    void enableRedo();
    QMenu* addMenu(const char* name, const char* caption);
    QAction* addItem(QMenu* menu, const char* name, const char* caption, void (MainWindow::*handler)(),
                 const QKeySequence& shortcut);
    void addSeparator(QMenu* menu, const char* name);
    void createLabel();
    void createListBox();
    void createStatusLine();
    void placeLabel();
    void placeListBox();
    void placeStatusLine();
    // A caption that follows the language: set now, and again at each change.
    QAction* translatedAction(QAction* action, const char* caption);
    void translatedMenu(QMenu* menu, const char* caption);
    void retranslate();
    void dropDialogs();
    void keepBoardSize(QSize client);
    void placeOnScreen();
    // Where the board's cells lie on the screen, in screen pixels.
    QRect boardOnScreen() const;
    void restoreWindowSize();
    void createKeyboardAccess();
    void storeWindowSize();
    void storeSettings();
    void showDrawing();
    // A screen reader is told each new text; a review's progress, which
    // changes many times a second, only now and then.
    void setStatusLine(const QString& text, bool progress = false);
    QString statusText(const StatusLine& line) const;
    // Master: who answers; the H key of the hint.
    void useMaster(bool on);
    void createHintKey();
    // The Settings choice of Master's time.
    void createMasterTimeMenu(QMenu* settings);
    // Escape for the review under way, and the Review window.
    void createReview();
    void showReviewedMove(int index);
    void tryAgainFrom(int index);
    // The Review window's moment on the board: the position after the
    // chosen move with its better move marked, or with lineMoves >= 0 that
    // many moves of its winning line; backToGame shows the game again.
    void showReviewMoment(int index, int lineMoves);
    void backToGame();
    // A repaint of the game ends a moment shown.
    void endMoment();
    // Settings > Mark the Last Move.
    void createLastMoveItem(QMenu* settings);
    // The practice deck, opened when first wanted (a damaged file is said
    // once); the Practice window and its session, made when first wanted.
    void openDeck();
    void openPractice();
    // The Review window's "Practise this" on move `index` of the reviewed game.
    void practiseReviewed(int index);
    // The player's mistakes and missed wins of a review shown join the deck.
    void addReviewToDeck(const review::GameReview& review);
    void showLastMoveMark(bool on);
    void resetLastMoveMark();
    // Settings > Coach, and its prompt.
    void createCoachItem(QMenu* settings);
    void useCoach(bool on);
    void resetCoach();
    template <typename Dialog>
    Dialog* madeDialog(const char* name);
    template <typename Dialog>
    Dialog& namedDialog(Dialog* dialog);

    UserSettings* settings_ = nullptr;
    QTimer* sizeSaver_ = nullptr;
    SteadyWaitClock steadyClock_;
    WaitClock* clock_;
    // Before the session: its jobs end before the worker goes.
    std::unique_ptr<QtWorker> worker_;
    std::unique_ptr<PlaySession> session_;
    // After the worker too: a judging under way ends before the worker goes.
    std::unique_ptr<SqliteDeck> deck_;
    std::unique_ptr<PracticeSession> practice_;
    PracticeWindow* practiceWindow_ = nullptr;
    ClientArea* client_ = nullptr;
    QLabel* moveListTitle_ = nullptr;
    QListWidget* moveList_ = nullptr;
    QLabel* statusLine_ = nullptr;
    // The name last chosen in the Save dialog, offered again selected.
    QString saveFileName_;
    QAction* masterAction_ = nullptr;
    QList<QAction*> masterTimeActions_;
    ReviewWindow* reviewWindow_ = nullptr;
    // The board of a reviewed moment, while it is shown instead of the game.
    std::unique_ptr<Game> moment_;
    bool momentShown_ = false;
    QAction* cancelReview_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* lastMoveAction_ = nullptr;
    QAction* coachAction_ = nullptr;
    CoachPrompt* coachPrompt_ = nullptr;
    // The captions to translate again when the language changes.
    struct TranslatedCaption {
        QPointer<QAction> action;
        QPointer<QMenu> menu;
        const char* caption;
    };
    std::vector<TranslatedCaption> captions_;
};

}  // namespace talveno
