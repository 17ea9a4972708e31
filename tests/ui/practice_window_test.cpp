// Game > Practice on the offscreen platform, with a data folder of the
// test's own: the window opens on a built-in "find the win", a right answer
// given with the keys and a wrong one with the mouse are judged in words
// while the window stays live, "Show the win" plays the refutation on the
// practice board, and "Practise this" in the Review window opens the
// player's own mistake. A damaged deck is said once.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "review/game_review.h"
#include "search/search.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/practice/practice_board.h"
#include "ui/practice/practice_window.h"
#include "ui/practice/sqlite_deck.h"
#include "ui/review/review_chart.h"
#include "ui/review/review_window.h"
#include "ui/settings/user_settings.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

// The card the deck hands out first, read through a connection of the test's own.
PracticeCard FirstDue() {
    SqliteDeck deck(SqliteDeck::DefaultPath());
    const std::vector<PracticeCard> due = deck.InDueOrder(1);
    return due.empty() ? PracticeCard{} : due.front();
}

// Master's winning move in a "find the win" position, 1-based.
QPoint WinningMove(const review::PracticePosition& position) {
    auto engine = std::make_unique<search::Engine>();
    engine->NewGame(kBoardSize, search::Rule::Freestyle);
    for (int i = 0; i < position.moves.count; ++i) {
        engine->Place(position.moves.column[i] - 1, position.moves.row[i] - 1,
                      i % 2 == 0 ? search::Stone::Black : search::Stone::White);
    }
    const search::Stone side = position.moves.count % 2 == 0 ? search::Stone::Black : search::Stone::White;
    const search::Result win = engine->Think(side, kPracticeBudget);
    return win.winIn > 0 ? QPoint(win.x + 1, win.y + 1) : QPoint();
}

bool Occupied(const review::PracticePosition& position, int column, int row) {
    for (int i = 0; i < position.moves.count; ++i) {
        if (position.moves.column[i] == column && position.moves.row[i] == row) return true;
    }
    return false;
}

// The centre of a cell on the practice board, in its own pixels.
QPoint CellOnBoard(const PracticeBoard& board, int column, int row) {
    const int side = std::min(board.width(), board.height());
    const QPoint origin((board.width() - side) / 2, (board.height() - side) / 2);
    const double scale = side / 416.0;
    return origin + QPoint(static_cast<int>((32 * column + 15) * scale), static_cast<int>((32 * row + 15) * scale));
}

}  // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answersAreJudgedInWords();
    void practiseThisOpensThePlayersMistake();
    void aDamagedDeckIsSaidOnce();

private:
    PracticeWindow* openPractice();
    QLabel* label(PracticeWindow& window, const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name));
    }
    QPushButton* button(PracticeWindow& window, const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    WindowFixture form;
    QStringList messages;
};

void PracticeWindowTest::init() {
    messages.clear();
    SetMessagePresenter([this](QMessageBox& box) {
        messages << box.text();
        return QMessageBox::Ok;
    });
    QVERIFY(form.Open({.ownSettings = true, .instantClock = true, .ownDataFolder = true}));
}

void PracticeWindowTest::cleanup() {
    form.Close();
    SetMessagePresenter({});
}

PracticeWindow* PracticeWindowTest::openPractice() {
    QAction* item = ActionOf(*form, "Practice1");
    if (item == nullptr) return nullptr;
    item->trigger();
    auto* window = form->findChild<PracticeWindow*>();
    if (window == nullptr || !window->isVisible() || window->isModal()) return nullptr;
    return window;
}

void PracticeWindowTest::answersAreJudgedInWords() {
    // Made only when first wanted.
    QVERIFY(form->findChild<PracticeWindow*>() == nullptr);
    PracticeWindow* window = openPractice();
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Practice"));
    QVERIFY(QFile::exists(form.dataFolder() + QStringLiteral("/talveno/practice.sqlite")));
    QVERIFY(messages.isEmpty());

    // A new deck starts with the built-in positions: find the win.
    const PracticeCard first = FirstDue();
    QVERIFY(first.position.findWin);
    QVERIFY2(window->promptText().endsWith(QStringLiteral("to move: find the win")), qPrintable(window->promptText()));
    QCOMPARE(label(*window, "PracticeRecord")->text(), QStringLiteral("Your record on this position: 0 right, 0 wrong."));

    // The right answer with the keys: from the cursor's G7 to Master's winning cell, then Enter.
    const QPoint win = WinningMove(first.position);
    QVERIFY(win.x() > 0);
    auto* board = window->findChild<PracticeBoard*>("PracticeBoard");
    QVERIFY(!board->accessibleName().isEmpty());
    board->setFocus();
    for (int column = 7; column != win.x(); column += win.x() > column ? 1 : -1) {
        QTest::keyClick(board, win.x() > column ? Qt::Key_Right : Qt::Key_Left);
    }
    for (int row = 7; row != win.y(); row += win.y() > row ? 1 : -1) {
        QTest::keyClick(board, win.y() > row ? Qt::Key_Down : Qt::Key_Up);
    }
    QVERIFY2(board->accessibleDescription().endsWith(QStringLiteral(", empty")),
             qPrintable(board->accessibleDescription()));
    QTest::keyClick(board, Qt::Key_Return);
    QVERIFY2(window->verdictText().startsWith(QStringLiteral("Master is judging")), qPrintable(window->verdictText()));
    QTRY_VERIFY_WITH_TIMEOUT(window->verdictText().startsWith(QStringLiteral("Right")), 90000);
    QVERIFY2(window->verdictText().contains(QStringLiteral(" makes five")) ||
                 window->verdictText().contains(QStringLiteral(" wins in ")),
             qPrintable(window->verdictText()));
    QCOMPARE(label(*window, "PracticeRecord")->text(), QStringLiteral("Your record on this position: 1 right, 0 wrong."));
    QVERIFY(!button(*window, "PracticeShowWin")->isEnabled());

    // Next: another position; a far corner is no win there.
    button(*window, "PracticeNext")->click();
    const std::vector<PracticeCard> due = SqliteDeck(SqliteDeck::DefaultPath()).InDueOrder(2);
    QVERIFY(due.size() == 2 && due[0].key != first.key);
    const review::PracticePosition& second = due[0].position;
    QVERIFY(window->verdictText().startsWith(QStringLiteral("Choose a cell")));
    int column = 1;
    int row = 1;
    for (const QPoint corner : {QPoint(1, 1), QPoint(12, 1), QPoint(1, 12), QPoint(12, 12)}) {
        if (!Occupied(second, corner.x(), corner.y())) {
            column = corner.x();
            row = corner.y();
            break;
        }
    }
    QTest::mouseClick(board, Qt::LeftButton, {}, CellOnBoard(*board, column, row));
    QTRY_VERIFY_WITH_TIMEOUT(window->verdictText().startsWith(QStringLiteral("Wrong")), 90000);
    QCOMPARE(label(*window, "PracticeRecord")->text(), QStringLiteral("Your record on this position: 0 right, 1 wrong."));
    // The deck holds it: wrong, back in a minute.
    PracticeCard kept;
    QVERIFY(SqliteDeck(SqliteDeck::DefaultPath()).Find(due[0].key, kept));
    QCOMPARE(kept.record.wrong, 1);
    QCOMPARE(kept.record.box, 0);

    // A loss has its line, and a win let go the win itself: played on the
    // practice board step by step, to the five.
    auto* showWin = button(*window, "PracticeShowWin");
    if (window->verdictText().contains(QStringLiteral("loses"))) QVERIFY(showWin->isEnabled());
    if (showWin->isEnabled()) {
        showWin->click();
        auto* words = label(*window, "PracticeLineWords");
        QVERIFY(!words->text().isEmpty());
        auto* forward = button(*window, "PracticeLineForward");
        while (forward->isEnabled()) forward->click();
        QVERIFY2(words->text().contains(QStringLiteral("makes five")), qPrintable(words->text()));
    }
    // Every control is named or captioned for screen readers, and the window closes with Escape.
    for (QPushButton* each : window->findChildren<QPushButton*>()) QVERIFY(!each->text().isEmpty());
    for (QLabel* each : window->findChildren<QLabel*>()) QVERIFY(!each->accessibleName().isEmpty());
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// The computer wins a quick game; the review's first mistake of the player
// is practised from the Review window, once in the deck however often.
void PracticeWindowTest::practiseThisOpensThePlayersMistake() {
    ActionOf(*form, "Master1")->trigger();
    for (int column = 1; column <= 12 && GetStatus(form->game()) == InProgress; ++column) {
        QTest::mouseClick(form->client(), Qt::LeftButton, {}, QPoint(32 * column + 15, 32 * 12 + 15));
        QTRY_VERIFY(!form->controller().IsThinking());
    }
    QCOMPARE(GetStatus(form->game()), ComputerWin);
    ActionOf(*form, "Master1")->trigger();
    // As the program started with --review-nodes: the same verdicts, and
    // the same work, however busy the machine is.
    form->session().SetReviewNodes(20000);
    ActionOf(*form, "Review1")->trigger();
    ReviewWindow* review = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((review = form->findChild<ReviewWindow*>()) != nullptr && review->isVisible(), 60000);
    // The player's mistakes joined the deck with the built-in positions.
    const int inDeck = SqliteDeck(SqliteDeck::DefaultPath()).Count();
    QVERIFY(inDeck > 24);
    int mistake = -1;
    for (int index = 0; index < review->review().count && mistake < 0; ++index) {
        const review::ReviewedMove& move = review->review().moves[index];
        if (move.byPlayer && (move.moveClass == review::MoveClass::Mistake ||
                              move.moveClass == review::MoveClass::MissedWin)) {
            mistake = index;
        }
    }
    QVERIFY(mistake >= 0);
    auto* practise = review->findChild<QPushButton*>("ReviewPractise");
    review->findChild<ReviewChart*>()->setCurrent(0);
    QVERIFY(!practise->isEnabled() || review->review().moves[0].byPlayer);
    review->findChild<ReviewChart*>()->setCurrent(mistake);
    QVERIFY(practise->isEnabled());
    practise->click();
    auto* window = form->findChild<PracticeWindow*>();
    QVERIFY(window != nullptr && window->isVisible());
    const bool missed = review->review().moves[mistake].moveClass == review::MoveClass::MissedWin;
    QVERIFY2(window->promptText().endsWith(missed ? QStringLiteral("find the win")
                                                  : QStringLiteral("find a better move")),
             qPrintable(window->promptText()));
    QCOMPARE(SqliteDeck(SqliteDeck::DefaultPath()).Count(), inDeck);
}

void PracticeWindowTest::aDamagedDeckIsSaidOnce() {
    QDir().mkpath(form.dataFolder() + QStringLiteral("/talveno"));
    QFile file(form.dataFolder() + QStringLiteral("/talveno/practice.sqlite"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("not a deck at all ").repeated(64));
    file.close();
    PracticeWindow* window = openPractice();
    QVERIFY(window != nullptr);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("practice.sqlite.damaged-")), qPrintable(messages[0]));
    // A fresh deck, with the built-in positions.
    QVERIFY(window->promptText().endsWith(QStringLiteral("find the win")));
    window->close();
    openPractice();
    QCOMPARE(messages.size(), 1);
}

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
