// "Open ..." and "Save ..." of the main window, with the file dialogs and
// message boxes answered by the test.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

#include "dialogs_modal.h"
#include "game/game.h"
#include "play/play_controller.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/window/main_window.h"

using namespace talveno;

namespace {

// The lines of a game file; every field can be spoiled on its own.
struct GameFileLines {
    // The win line as column, row and direction, each on a line of its own; three zeros go with a
    // game that nobody has won.
    QByteArray column = "0", row = "0", direction = "0";
    // The defaults describe a valid unfinished game with the player on O and moving first, so a
    // test sets just the fields it is about.
    QByteArray status = "STATUS=GAMEINPROGRESS", mode = "GAMEMODE=FIRSTTOWIN", sign = "YOURSIGN=O",
               first = "FIRSTMOVE=PLAYER", level = "LEVEL=6", thinking = "THINKING=YES", sounds = "SOUNDS=YES";
    QList<QByteArray> moves;   // what follows "MOVES="
    // A value given here is written as it stands, even when it disagrees with the moves that
    // follow, such as 145 above two move lines.
    std::optional<int> count;  // the number of moves unless given

    // Joins the parts in file order: the count, the three win line numbers, the status, the
    // settings, one line for each move, then the end mark. Each line ends in CR LF, and the order
    // in the braces is the order in the file.
    QByteArray Text() const {
        QByteArray text = QByteArray::number(count.value_or(int(moves.size()))) + "\r\n";
        for (const QByteArray& line : {column, row, direction, status, mode, sign, first, level, thinking, sounds}) {
            text += line + "\r\n";
        }
        for (const QByteArray& move : moves) text += "MOVES=" + move + "\r\n";
        return text + "END OF FILE\r\n";
    }
};

// Move lines for cells such as "F-6" or "C-10", the player on O's moving
// first unless the computer does.
QList<QByteArray> MoveLines(const QStringList& cells, bool computerFirst = false) {
    QList<QByteArray> lines;
    for (int index = 0; index < cells.size(); ++index) {
        // Even indexes are the player's unless computerFirst turns the pattern round. For index 0
        // and computerFirst, true != true is false, which gives "Comp (X)"; index 1 then gives
        // "Play (O)".
        const char* mover = (index % 2 == 0) != computerFirst ? "Play (O)" : "Comp (X)";
        // The number is padded with zeros to three digits and the cell with blanks on the right to
        // four characters. Move 30 on F-3 becomes "030.Comp (X) F-3 " with a trailing blank, while
        // C-10 fills its four characters by itself.
        lines
            << QStringLiteral("%1.%2 %3").arg(index + 1, 3, 10, QChar('0')).arg(mover).arg(cells[index], -4).toLatin1();
    }
    return lines;
}

// n distinct cells, row by row from A-1.
QStringList Cells(int count) {
    QStringList cells;
    for (int index = 0; index < count; ++index) {
        // Twelve letters make a row: index 11 is L-1, index 12 is A-2, and index 29 is F-3, since
        // 29 % 12 is 5 and 29 / 12 + 1 is 3. Up to 144 cells the letters stay within A to L and
        // the rows within 1 to 12.
        cells << QStringLiteral("%1-%2").arg(QChar('A' + index % 12)).arg(index / 12 + 1);
    }
    return cells;
}

QStringList Items(QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
    return items;
}

// Compares the boards by their stones alone. A value above 8 counts as a stone and must be equal
// on both sides; values of 8 or less count as no stone, so a difference among them is passed over.
bool SameStones(const Game& a, const Game& b) {
    for (int column = 0; column < 14; ++column) {
        for (int row = 0; row < 14; ++row) {
            const bool stoneA = a.board[column][row] > 8, stoneB = b.board[column][row] > 8;
            if (stoneA != stoneB || (stoneA && a.board[column][row] != b.board[column][row])) return false;
        }
    }
    return true;
}

// The settings and the move lines are compared byte for byte over their whole size, so text left
// beyond moveCount counts as a difference too. The board goes through SameStones instead, which
// ignores what cells without a stone hold.
bool SameGame(const Game& a, const Game& b) {
    return std::memcmp(&a.gameSettings, &b.gameSettings, sizeof a.gameSettings) == 0 && a.moveCount == b.moveCount &&
           SameStones(a, b) && std::memcmp(a.moveLines, b.moveLines, sizeof a.moveLines) == 0 &&
           a.winLine.column == b.winLine.column && a.winLine.row == b.winLine.row &&
           a.winLine.direction == b.winLine.direction;
}

// What a person sees of a window: the game behind it, the list, the board and the status line.
struct Snapshot {
    // A copy of the window's game, owned by the snapshot, so what the window does later leaves it
    // as it was.
    std::unique_ptr<Game> game;
    QStringList items;
    QImage board;
    QString status;
};

// Copies the four parts at one moment. QImage::copy() duplicates the pixels, so later painting on
// the canvas cannot reach the stored picture.
Snapshot Take(MainWindow& window) {
    return {std::make_unique<Game>(window.game()), Items(*window.moveList()),
            window.client()->GetCanvas().Image().copy(), window.findChild<QLabel*>(QStringLiteral("Panel2"))->text()};
}

// The board as a fresh repaint of `game` would show it.
QImage Drawn(const Game& game) {
    // A second window has none of the first one's painting history. When its picture equals the
    // one on show, no stone or mark of an earlier game was left standing there.
    MainWindow other;
    other.game() = game;
    other.DrawBoard();
    return other.client()->GetCanvas().Image().copy();
}

}  // namespace

// QtTest runs the private slots in the order declared, and a slot with a _data twin once for each
// row. init() and cleanup() surround each run, so the two lists start empty, but the two folders
// last for the whole class and files written by one test are still there for the next.
class OpenSaveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogsLookForGameFilesInTheGameFolder();
    void cancellingChangesNothing_data();
    void cancellingChangesNothing();
    void rejectedFilesShowTheirMessageAndChangeNothing_data();
    void rejectedFilesShowTheirMessageAndChangeNothing();
    void openFillsTheListAndTheBoard();
    void openShowsTheWinningLineOfAWonGame();
    void openWithNoMovesEmptiesListAndBoard();
    void openLeavesTheStatusLineToThinking_data();
    void openLeavesTheStatusLineToThinking();
    void theComputerMovesInAGameSavedOnItsTurn_data();
    void theComputerMovesInAGameSavedOnItsTurn();
    void openCancelledWhileMasterThinksChangesNothing();
    void savedGameOpensAsItWasPlayed();
    void theFileDialogsGiveTheChosenName();
    void failedSaveIsReportedAndDamagesNothing_data();
    void failedSaveIsReportedAndDamagesNothing();

private:
    QString Write(const QString& name, const QByteArray& text);
    void Choose(const QString& path);
    void Open(MainWindow& window, const QString& path);
    void Save(MainWindow& window, const QString& path);
    void LoadThreeMoves(MainWindow& window);

    QTemporaryDir home_;
    QTemporaryDir files_;
    // Texts of the message boxes shown since the last clear; an empty list means that nothing was
    // reported.
    QStringList messages_;
    // Object names of the file dialogs that a test's provider answered, in order. It proves that a
    // dialog was reached, which an unchanged window alone would not.
    QStringList dialogsShown_;
};

void OpenSaveTest::initTestCase() {
    QVERIFY(home_.isValid() && files_.isValid());
    // Must come before the first MainWindow, so that the game folder under the home folder is made
    // in the temporary one and not in that of whoever runs the test.
    qputenv("HOME", home_.path().toLocal8Bit());
    // If this were set, it would take precedence over HOME for configuration files and lead out of
    // the temporary folder.
    qunsetenv("XDG_CONFIG_HOME");
}

void OpenSaveTest::init() {
    messages_.clear();
    dialogsShown_.clear();
    RecordMessageTexts(messages_);
}

// QtTest calls this after a failed test as well. The provider may still refer to local variables
// of the test that has just ended, so it must not stay installed.
void OpenSaveTest::cleanup() {
    SetMessagePresenter({});
    SetFileNameProvider({});
}

// Replaces a file of the same name and returns its full path, or an empty string when it cannot be
// opened. The file is closed on return, so the window can read all of it at once.
QString OpenSaveTest::Write(const QString& name, const QByteArray& text) {
    const QString path = files_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(text);
    return path;
}

void OpenSaveTest::Choose(const QString& path) {
    // The path is captured by value because the provider outlives this call: it answers each later
    // dialog with the same path until another provider is set.
    SetFileNameProvider([this, path](QFileDialog& dialog) -> std::optional<QString> {
        dialogsShown_ << dialog.objectName();
        return path;
    });
}

// The answer has to be in place before openGame(), which asks for the name while it runs.
void OpenSaveTest::Open(MainWindow& window, const QString& path) {
    Choose(path);
    window.openGame();
}

void OpenSaveTest::Save(MainWindow& window, const QString& path) {
    Choose(path);
    window.saveGame();
}

// Three moves with the player to move: the computer opened the game.
void OpenSaveTest::LoadThreeMoves(MainWindow& window) {
    GameFileLines lines;
    // With the computer first, F-6 and F-7 are its stones and G-7 is the player's. After three
    // moves it is the player's turn, so opening the file sets off no answer and the window stays
    // still for the comparisons.
    lines.first = "FIRSTMOVE=COMPUTER";
    lines.moves = MoveLines({"F-6", "G-7", "F-7"}, true);
    Open(window, Write("three.qgm", lines.Text()));
    QCOMPARE(window.moveList()->count(), 3);
    // Forgets what loading itself recorded, so that a test sees just the dialogs and messages of
    // its own steps.
    messages_.clear();
    dialogsShown_.clear();
}

void OpenSaveTest::dialogsLookForGameFilesInTheGameFolder() {
    const QString folder = QDir(home_.path()).filePath("Documents/TALVENO");
    // An earlier test may have made the folder already; without removing it, the next check would
    // say nothing about the window.
    QVERIFY(!QFileInfo::exists(folder) || QDir(folder).removeRecursively());
    MainWindow window;
    QVERIFY(!QFileInfo::exists(folder));  // made when a dialog needs it, not at start
    for (bool save : {false, true}) {
        QString name;
        QStringList filters;
        QString suffix;
        QString directory;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        bool asksBeforeReplacing = true;
        // Looks at the dialog as it is about to be used and then cancels it with nullopt. The
        // captures are variables of this pass of the loop, so each pass sets its own provider.
        SetFileNameProvider([&](QFileDialog& dialog) -> std::optional<QString> {
            name = dialog.objectName();
            filters = dialog.nameFilters();
            suffix = dialog.defaultSuffix();
            directory = dialog.directory().path();
            mode = dialog.acceptMode();
            asksBeforeReplacing = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
            return std::nullopt;
        });
        save ? window.saveGame() : window.openGame();
        QCOMPARE(name, QString::fromLatin1(save ? "SaveDialog1" : "OpenDialog1"));
        QCOMPARE(filters, QStringList{"*.qgm"});
        QCOMPARE(suffix, QStringLiteral("qgm"));
        QVERIFY(QFileInfo(folder).isDir());
        // Canonical paths make the comparison hold when the temporary folder is reached through a
        // symbolic link. They are empty for a missing folder, so the isDir() check has to come
        // first.
        QCOMPARE(QFileInfo(directory).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
        QCOMPARE(mode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (save) QVERIFY(!asksBeforeReplacing);
        // A folder removed meanwhile is made again for the next dialog.
        QVERIFY(QDir(folder).removeRecursively());
    }
}

void OpenSaveTest::cancellingChangesNothing_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("Open") << false;
    QTest::newRow("Save") << true;
}

void OpenSaveTest::cancellingChangesNothing() {
    QFETCH(bool, save);
    MainWindow window;
    LoadThreeMoves(window);
    const Snapshot before = Take(window);
    // The window's snapshot cannot show a file written by a cancelled Save; this list can.
    const QStringList filesBefore = QDir(files_.path()).entryList(QDir::Files);
    SetFileNameProvider([this](QFileDialog& dialog) -> std::optional<QString> {
        dialogsShown_ << dialog.objectName();
        return std::nullopt;
    });
    if (save) {
        window.saveGame();
    } else {
        window.openGame();
    }
    // Exactly one dialog must have been asked, otherwise the comparisons below would pass without
    // anything having been cancelled.
    QCOMPARE(dialogsShown_, QStringList{save ? "SaveDialog1" : "OpenDialog1"});
    QVERIFY(messages_.isEmpty());
    const Snapshot after = Take(window);
    QVERIFY(SameGame(*after.game, *before.game));
    QCOMPARE(after.items, before.items);
    QCOMPARE(after.board, before.board);
    QCOMPARE(QDir(files_.path()).entryList(QDir::Files), filesBefore);
}

void OpenSaveTest::rejectedFilesShowTheirMessageAndChangeNothing_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QList<QByteArray> good = MoveLines({"B-2", "C-3"});
    // Each row starts from a file with two good moves and spoils one thing in it, so the message
    // can be traced to that one check.
    auto file = [&](auto spoil) {
        GameFileLines lines;
        lines.moves = good;
        spoil(lines);
        return lines.Text();
    };
    // 145 is one more than the 144 cells of the 12 by 12 board.
    QTest::newRow("-11 count") << file([](GameFileLines& l) { l.count = 145; }) << "Number of Moves Error";
    QTest::newRow("-12 direction") << file([](GameFileLines& l) { l.direction = "4"; }) << "Victory Direction Error";
    QTest::newRow("-2 status") << file([](GameFileLines& l) { l.status = "STATUS=WON"; }) << "Status Error!";
    QTest::newRow("-3 mode") << file([](GameFileLines& l) { l.mode = "GAMEMODE=X"; }) << "Game Mode Error!";
    QTest::newRow("-4 sign") << file([](GameFileLines& l) { l.sign = "YOURSIGN=Z"; }) << "Sign Error!";
    QTest::newRow("-5 first") << file([](GameFileLines& l) { l.first = "FIRSTMOVE=NOBODY"; }) << "First Move Error!";
    QTest::newRow("-6 level") << file([](GameFileLines& l) { l.level = "LEVEL=7"; }) << "Level Error!";
    QTest::newRow("-7 thinking") << file([](GameFileLines& l) { l.thinking = "THINKING=MAYBE"; }) << "Thinking Error!";
    QTest::newRow("-8 sounds") << file([](GameFileLines& l) { l.sounds = "sounds=yes"; }) << "Sounds Error";
    // Takes off the trailing blank of "001.Play (O) B-2 ": the cell still reads well, but the line
    // is one character short.
    QTest::newRow("-9 move line") << file([](GameFileLines& l) { l.moves[0].chop(1); }) << "Play List Error";
    // Both lines are well formed and numbered in order; just the repeated cell is wrong.
    QTest::newRow("-10 same cell") << file([](GameFileLines& l) {
        l.moves = MoveLines({"B-2", "B-2"});
    }) << "Duplicated Moves Error";
    // The empty text tells the test to write no file and to name one that does not exist.
    QTest::newRow("-1 missing") << QByteArray() << "Open Error!";
}

void OpenSaveTest::rejectedFilesShowTheirMessageAndChangeNothing() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    MainWindow window;
    LoadThreeMoves(window);
    // Opening the three moves leaves the status line empty, so without a text here a wrongly
    // cleared line would go unnoticed.
    window.SetStatusText("Simple Move !");
    const Snapshot before = Take(window);
    const QString path = text.isEmpty() ? files_.filePath("no such file.qgm") : Write("rejected.qgm", text);
    Open(window, path);
    QCOMPARE(messages_, QStringList{message});
    const Snapshot after = Take(window);
    QVERIFY(SameGame(*after.game, *before.game));
    QCOMPARE(after.items, before.items);
    QCOMPARE(after.board, before.board);
    QCOMPARE(after.status, before.status);
}

void OpenSaveTest::openFillsTheListAndTheBoard() {
    MainWindow window;
    // The list has to be laid out on a shown window before its scroll bar has a range to check.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LoadThreeMoves(window);
    GameFileLines lines;
    lines.moves = MoveLines(Cells(30));
    Open(window, Write("thirty.qgm", lines.Text()));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(dialogsShown_.last(), QStringLiteral("OpenDialog1"));

    QListWidget& list = *window.moveList();
    QStringList expected;
    // The list shows the move lines exactly as the file has them, trailing blanks included.
    for (const QByteArray& move : lines.moves) expected << QString::fromLatin1(move);
    QCOMPARE(Items(list), expected);
    QVERIFY(list.verticalScrollBar()->maximum() > 0);
    // The list is scrolled to its end, where the latest move stands.
    QCOMPARE(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());

    const Game& game = window.game();
    QCOMPARE(game.moveCount, 30);
    // Move lines are indexed from 1, so the thirtieth move is at 30 and not at 29.
    QCOMPARE(std::strcmp(game.moveLines[30], "030.Comp (X) F-3 "), 0);
    QCOMPARE(GetCell(game, 1, 1), PlayerStone);    // A-1, move 1
    QCOMPARE(GetCell(game, 2, 1), ComputerStone);  // B-1, move 2
    QCOMPARE(GetCell(game, 6, 6), 0);              // F-6 of the game before is gone
    QCOMPARE(window.client()->GetCanvas().Image(), Drawn(game));
}

void OpenSaveTest::openShowsTheWinningLineOfAWonGame() {
    // The player's five on row 4, from B-4 to F-4.
    GameFileLines lines;
    // The player has moves 1, 3, 5, 7 and 9, which are B-4 to F-4; the computer has just four in a
    // row on row 5.
    lines.moves = MoveLines({"B-4", "B-5", "C-4", "C-5", "D-4", "D-5", "E-4", "E-5", "F-4"});
    lines.status = "STATUS=PLAYERWIN";
    // Column 2 and row 4 name B-4, the first stone of the five. The direction stays at its default
    // 0, which here goes with a line along the row.
    lines.column = "2";
    lines.row = "4";
    MainWindow window;
    Open(window, Write("won.qgm", lines.Text()));
    QVERIFY(messages_.isEmpty());
    const Game& game = window.game();
    QCOMPARE(game.gameSettings.status, PlayerWin);
    const QImage shown = window.client()->GetCanvas().Image().copy();
    QCOMPARE(shown, Drawn(game));
    // The counter-check: the same stones with the game still in progress must give another
    // picture, which shows that the win is really drawn and not merely missing from both images.
    auto unfinished = std::make_unique<Game>(game);
    unfinished->gameSettings.status = InProgress;
    QVERIFY(shown != Drawn(*unfinished));
}

void OpenSaveTest::openWithNoMovesEmptiesListAndBoard() {
    MainWindow window;
    LoadThreeMoves(window);
    GameFileLines lines;
    // Although the computer has the first move, opening a game without moves does not make it
    // play: the count checked below stays 0.
    lines.first = "FIRSTMOVE=COMPUTER";
    Open(window, Write("empty.qgm", lines.Text()));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(window.moveList()->count(), 0);
    QCOMPARE(window.game().moveCount, 0);
    QCOMPARE(window.game().gameSettings.firstMove, 0);
    MainWindow fresh;
    QCOMPARE(window.client()->GetCanvas().Image(), fresh.client()->GetCanvas().Image());
}

void OpenSaveTest::openLeavesTheStatusLineToThinking_data() {
    QTest::addColumn<QByteArray>("thinking");
    QTest::addColumn<QString>("status");
    // The text set before opening is cleared when the file says THINKING=YES and stays when it
    // says NO.
    QTest::newRow("shown: the emptied reason") << QByteArray("THINKING=YES") << QString();
    QTest::newRow("hidden: kept") << QByteArray("THINKING=NO") << QStringLiteral("Computer Win !");
}

void OpenSaveTest::openLeavesTheStatusLineToThinking() {
    QFETCH(QByteArray, thinking);
    QFETCH(QString, status);
    MainWindow window;
    window.SetStatusText("Computer Win !");
    GameFileLines lines;
    // Two moves with the player first leave the player to move, so no computer answer touches the
    // status line after the opening.
    lines.moves = MoveLines({"F-6", "G-7"});
    lines.thinking = thinking;
    Open(window, Write("thinking.qgm", lines.Text()));
    QCOMPARE(window.findChild<QLabel*>("Panel2")->text(), status);
}

// A game saved with the computer to move goes on when it is opened: the
// computer moves, with the ladder at once and with Master once it has
// thought, and Take Back then gives the player the move back as after any
// answer.
void OpenSaveTest::theComputerMovesInAGameSavedOnItsTurn_data() {
    QTest::addColumn<bool>("master");
    QTest::newRow("ladder") << false;
    QTest::newRow("Master") << true;
}

void OpenSaveTest::theComputerMovesInAGameSavedOnItsTurn() {
    QFETCH(bool, master);
    MainWindow window;
    if (master) window.setMasterComputer(true);
    GameFileLines lines;
    // Three moves with the player first: G-7 and H-7 are the player's, and the computer is to
    // answer.
    lines.moves = MoveLines({"G-7", "F-6", "H-7"});
    Open(window, Write("computer to move.qgm", lines.Text()));
    QVERIFY(messages_.isEmpty());
    // Runs the event loop until the answer is in. With the ladder the condition already holds at
    // the first look.
    QTRY_VERIFY(!window.controller().IsThinking());
    QCOMPARE(window.game().moveCount, 4);
    QCOMPARE(window.moveList()->count(), 4);
    QVERIFY(IsPlayerToMove(window.game()));
    QCOMPARE(window.client()->GetCanvas().Image(), Drawn(window.game()));
    // Take Back removes the answer together with the player's move before it, so four moves become
    // two and the player is to move again.
    window.takeBack();
    QCOMPARE(window.game().moveCount, 2);
    QCOMPARE(window.moveList()->count(), 2);
    QVERIFY(IsPlayerToMove(window.game()));
}

// Master thinks on while the Open dialog is open: Cancel loses no stone,
// and the answer comes as if no dialog had been shown.
void OpenSaveTest::openCancelledWhileMasterThinksChangesNothing() {
    MainWindow window;
    window.setMasterComputer(true);
    window.setMasterTime(1);
    window.controller().MouseDown(MouseButton::Left, 7, 7);
    // Without this check the test could pass with Master already finished before the dialog came
    // up.
    QVERIFY(window.controller().IsThinking());
    SetFileNameProvider([this](QFileDialog& dialog) -> std::optional<QString> {
        dialogsShown_ << dialog.objectName();
        return std::nullopt;
    });
    window.openGame();
    QCOMPARE(dialogsShown_, QStringList{"OpenDialog1"});
    // At least one, not exactly one, because Master's answer may have arrived by the time the
    // dialog is cancelled.
    QVERIFY(window.game().moveCount >= 1);
    QCOMPARE(GetCell(window.game(), 7, 7), PlayerStone);
    QTRY_VERIFY_WITH_TIMEOUT(!window.controller().IsThinking(), 5000);
    // The player's stone and one answer: the cancelled dialog neither stopped the search nor
    // started a second one.
    QCOMPARE(window.game().moveCount, 2);
    QCOMPARE(window.moveList()->count(), 2);
    QVERIFY(IsPlayerToMove(window.game()));
}

// A game played in one window, saved, and opened in another looks the same
// and goes on the same way.
void OpenSaveTest::savedGameOpensAsItWasPlayed() {
    MainWindow played;
    played.controller().MouseDown(MouseButton::Left, 7, 7);
    // The ladder answers within MouseDown, so both moves are there without waiting.
    QCOMPARE(played.game().moveCount, 2);
    const QString path = files_.filePath("played.qgm");
    Save(played, path);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(dialogsShown_, QStringList{"SaveDialog1"});

    MainWindow opened;
    Open(opened, path);
    QVERIFY(messages_.isEmpty());
    QVERIFY(SameGame(opened.game(), played.game()));
    QCOMPARE(Items(*opened.moveList()), Items(*played.moveList()));
    QCOMPARE(opened.client()->GetCanvas().Image(), played.client()->GetCanvas().Image());
    QVERIFY(IsPlayerToMove(opened.game()));

    // Saving it again replaces the file without asking and writes the same bytes.
    QFile first(path);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    first.close();
    // Emptied first, so that the comparison below can succeed only if the second save really wrote
    // the file; otherwise the old bytes would still be there to match.
    QVERIFY(QFile::resize(path, 0));
    Save(opened, path);
    QVERIFY(messages_.isEmpty());
    QFile second(path);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), bytes);
}

// The dialogs themselves, with a name typed and then OK or Cancel, as a person would.
void OpenSaveTest::theFileDialogsGiveTheChosenName() {
    MainWindow source;
    LoadThreeMoves(source);
    // With no provider set, the window shows its real file dialogs, which WhileModal then hands to
    // the function given.
    SetFileNameProvider({});
    const QString folder = files_.path();
    auto typeName = [folder](const char* name) {
        // The returned function runs later, while the dialog is open, so it holds its own copy of
        // the folder and the name.
        return [folder, name](QWidget& widget) {
            auto& dialog = static_cast<QFileDialog&>(widget);
            dialog.setDirectory(folder);
            // The name field is found by the object name that Qt's own dialog gives it; a native
            // dialog would have no such child.
            auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(edit != nullptr);
            edit->setText(QString::fromLatin1(name));
            // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the
            // call through the base still runs the file dialog's version.
            static_cast<QDialog&>(dialog).accept();  // QFileDialog::accept, as OK does
        };
    };
    QCOMPARE(WhileModal([&] { source.saveGame(); }, typeName("typed")), QStringLiteral("SaveDialog1"));
    QVERIFY(QFileInfo::exists(files_.filePath("typed.qgm")));  // the suffix completes a bare name

    MainWindow target;
    // Cancel in the real dialog: the target must still have no moves before the same window opens
    // the file.
    QCOMPARE(WhileModal([&] { target.openGame(); }, [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }),
             QStringLiteral("OpenDialog1"));
    QCOMPARE(target.game().moveCount, 0);

    QCOMPARE(WhileModal([&] { target.openGame(); }, typeName("typed.qgm")), QStringLiteral("OpenDialog1"));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(Items(*target.moveList()), Items(*source.moveList()));
}

void OpenSaveTest::failedSaveIsReportedAndDamagesNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("fileTooLarge");
    // A regular file stands where the path needs a folder, so nothing can be created beneath it.
    QTest::newRow("under a regular file") << "plain.qgm/game.qgm" << false;
    QTest::newRow("a folder") << "folder.qgm" << false;
    QTest::newRow("disk refuses the bytes") << "plain.qgm" << true;
}

void OpenSaveTest::failedSaveIsReportedAndDamagesNothing() {
    QFETCH(QString, target);
    QFETCH(bool, fileTooLarge);
    const QByteArray original = "an earlier game\r\n";
    QVERIFY(!Write("plain.qgm", original).isEmpty());
    QVERIFY(QDir(files_.path()).mkpath("folder.qgm"));
    MainWindow window;
    LoadThreeMoves(window);
    // Listed after LoadThreeMoves, which writes a file of its own here. The same list at the end
    // shows that a failed save leaves no partial or temporary file behind.
    const QStringList entriesBefore = QDir(files_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    rlimit saved{};
    // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error instead, and the window can report it.
    if (fileTooLarge) {
        // No file may grow beyond a few bytes: the write fails half way.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit tiny = saved;
        // Just the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards without special rights.
        tiny.rlim_cur = 8;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    }
    Save(window, files_.filePath(target));
    // Restored before the checks, since a failed one returns at once and would leave the later
    // writes of this process under the limit of 8 bytes.
    if (fileTooLarge) QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(messages_, QStringList{"Save Error!"});
    QFile plain(files_.filePath("plain.qgm"));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    // The earlier game must survive whole: 17 bytes, more than the limit let through, so a save
    // that wrote straight over the file would show here.
    QCOMPARE(plain.readAll(), original);
    QVERIFY(QFileInfo(files_.filePath("folder.qgm")).isDir());
    QCOMPARE(QDir(files_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
    // The failed save also leaves the game in the window, so the player can try again under
    // another name.
    QCOMPARE(window.moveList()->count(), 3);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(OpenSaveTest)
#include "open_save_test.moc"
