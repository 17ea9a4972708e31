// Where the main window opens with a size kept from an earlier run: the
// whole window, its frame included, on the screen's available area.
#include "ui/window/window_placement.h"

#include <QtTest>

using namespace talveno;

// Table-driven check of PlaceWindow: each row gives a client size, the frame margins and the
// available area, and the one test function compares the returned client rectangle, frame
// excluded, with the expected one.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void wholeWindowIsOnTheAvailableArea_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QMargins frame(8, 30, 8, 8);
        const QRect screen(0, 0, 1024, 768);
        // With its frame the window is 673 x 538, so the spare 351 x 230 is halved to 175 and 115;
        // adding the frame's 8 and 30 gives (183, 145).
        QTest::newRow("fits: centred with its frame")
            << QSize(657, 500) << frame << screen << QRect(183, 145, 657, 500);
        QTest::newRow("as tall as the screen: the title bar stays on it")
            << QSize(800, 768) << frame << screen << QRect(112, 30, 800, 730);
        QTest::newRow("larger both ways") << QSize(5000, 4000) << frame << screen << QRect(8, 30, 1008, 730);
        // The area's own origin counts: 1920 + 8 and 32 + 30.
        QTest::newRow("below a top panel, on a second screen")
            << QSize(3000, 3000) << frame << QRect(1920, 32, 1280, 992) << QRect(1928, 62, 1264, 954);
        QTest::newRow("no frame") << QSize(2000, 900) << QMargins() << screen << QRect(0, 0, 1024, 768);
    }

    void wholeWindowIsOnTheAvailableArea() {
        QFETCH(QSize, size);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        const QRect geometry = PlaceWindow(size, frame, available);
        QCOMPARE(geometry, placed);
        // Holds for touching edges too, as when the frame fills the area exactly.
        QVERIFY(available.contains(geometry.marginsAdded(frame)));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
