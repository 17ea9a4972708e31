// Where the Review window goes beside the main window: where the screen has
// room for it whole, else where it covers least of the board.
#include "ui/dialogs/dialog_placement.h"

#include <QtTest>

using namespace talveno;

class DialogPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void besideTheMainWindowOrOverTheLeastOfTheBoard_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QRect>("board");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed");
        const QSize review(560, 520);
        const QRect wide(0, 0, 1920, 1200);
        // The board's cells lie 31 pixels in from the picture's corner,
        // below a menu bar of 25.
        const auto boardOf = [](QRect main) { return QRect(main.left() + 31, main.top() + 56, 384, 384); };
        const QRect left(100, 100, 641, 490);
        QTest::newRow("room on the right") << wide << left << boardOf(left) << review << QPoint(741, 100);
        const QRect right(1200, 100, 641, 490);
        QTest::newRow("room only on the left") << wide << right << boardOf(right) << review << QPoint(640, 100);
        const QRect low(100, 800, 641, 390);
        QTest::newRow("beside, lifted onto the screen") << wide << low << boardOf(low) << review << QPoint(741, 680);
        const QRect narrow(0, 0, 1000, 1200);
        const QRect top(200, 0, 641, 490);
        QTest::newRow("no room beside: below") << narrow << top << boardOf(top) << review << QPoint(200, 490);
        // 200 % on a 2560 x 1600 screen: 1280 x 800 logical, the main window
        // centred, no room beside it; the screen's right edge covers only
        // the board's last 14 columns of pixels, and the top the fewest rows.
        const QRect centred(319, 155, 641, 490);
        QTest::newRow("scale 2, centred") << QRect(0, 0, 1280, 800) << centred << boardOf(centred) << review
                                          << QPoint(720, 0);
        // Maximised: the board in the middle of the left part; the window
        // goes right of the board, over the move list, and covers none of it.
        const QRect whole(0, 0, 1920, 1080);
        QTest::newRow("maximised") << whole << whole << QRect(300, 60, 900, 900) << review << QPoint(1200, 0);
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(31, 56, 384, 384) << QSize(2000, 1300)
            << QPoint(0, 0);
    }

    void besideTheMainWindowOrOverTheLeastOfTheBoard() {
        QFETCH(QRect, available);
        QFETCH(QRect, mainFrame);
        QFETCH(QRect, board);
        QFETCH(QSize, size);
        QFETCH(QPoint, placed);
        QCOMPARE(PlaceBeside(available, mainFrame, board, size), placed);
    }
};

QTEST_MAIN(DialogPlacementTest)
#include "dialog_placement_test.moc"
