// The client area zoomed with the window: the picture scales by one factor,
// centred on the window colour, the list, its label and the status line
// follow it, and clicks map back to the cells they fall on, down to the
// boundary pixels.
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "ui/board/client_area.h"
#include "ui/look/colours.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

// Two window sizes, twice and about one and a half times the layout, one
// with margins above and below, one with margins left and right.
struct ZoomCase {
    QSize client;
    QSize picture;
    QPoint offset;
};

const ZoomCase kTwice{QSize(1282, 1000), QSize(1282, 930), QPoint(0, 35)};
// 698 / 465: a zoom of 1.50108.
const ZoomCase kOneAndAHalf{QSize(1100, 698), QSize(962, 698), QPoint(69, 0)};

const QHash<QString, QRect> kLayoutGeometry{
    {"Label1", QRect(448, 10, 147, 18)}, {"ListBox1", QRect(448, 34, 177, 378)}, {"Panel2", QRect(31, 432, 384, 25)}};
const QHash<QString, int> kLayoutPixelSize{{"Label1", 15}, {"ListBox1", 15}, {"Panel2", 16}};

QRgb Opaque(QRgb colour) { return colour | 0xFF000000u; }

// The list line of the player's first move in a cell.
QString FirstMoveLine(int column, int row) {
    return QStringLiteral("001.Play (O) %1-%2").arg(QChar('A' + column - 1)).arg(row, -2);
}

}  // namespace

Q_DECLARE_METATYPE(ZoomCase)

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(form.Open({.recordMessages = true})); }

    void cleanup() { form.Close(); }

    void windowKeepsItsSizeButNotLessThanTheLayout() {
        resizeClient(QSize(1100, 698));
        QCOMPARE(form->centralWidget()->size(), QSize(1100, 698));
        resizeClient(QSize(300, 200));
        QCOMPARE(form->centralWidget()->size(), QSize(641, 465));
    }

    void pictureScalesCentredOnTheWindowColour_data() {
        QTest::addColumn<ZoomCase>("zoom");
        QTest::newRow("2x") << kTwice;
        QTest::newRow("1.5x") << kOneAndAHalf;
    }

    void pictureScalesCentredOnTheWindowColour() {
        QFETCH(ZoomCase, zoom);
        resizeClient(zoom.client);
        const QImage& canvas = form->client()->GetCanvas().Image();
        QCOMPARE(canvas.size(), zoom.picture);
        QCoreApplication::processEvents();
        const QImage shown = form->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), zoom.client);
        const QRect picture(zoom.offset, zoom.picture);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (picture.contains(x, y)) continue;
                QVERIFY2(Opaque(shown.pixel(x, y)) == Opaque(BoardColour),
                         qPrintable(QStringLiteral("margin pixel (%1, %2)").arg(x).arg(y)));
            }
        }
        // The board as drawn, where the list and the status line do not cover it.
        const QRect board(QPoint(0, 0), QPoint(zoom.picture.width() * 415 / 641, zoom.picture.height() * 415 / 465));
        QCOMPARE(shown.copy(board.translated(zoom.offset)), canvas.copy(board));
    }

    void listLabelAndStatusLineFollowTheZoom_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pixelSize");
        // The heading's text at the zoomed 30 and 23 pixels is wider than its
        // zoomed box and would lose its last letter: it gets one size smaller.
        QTest::newRow("2x Label1") << kTwice.client << "Label1" << QRect(896, 55, 294, 36) << 29;
        QTest::newRow("2x ListBox1") << kTwice.client << "ListBox1" << QRect(896, 103, 354, 756) << 30;
        QTest::newRow("2x Panel2") << kTwice.client << "Panel2" << QRect(62, 899, 768, 50) << 32;
        QTest::newRow("1.5x Label1") << kOneAndAHalf.client << "Label1" << QRect(741, 15, 221, 27) << 22;
        QTest::newRow("1.5x ListBox1") << kOneAndAHalf.client << "ListBox1" << QRect(741, 51, 266, 567) << 23;
        QTest::newRow("1.5x Panel2") << kOneAndAHalf.client << "Panel2" << QRect(116, 648, 576, 38) << 24;
    }

    void listLabelAndStatusLineFollowTheZoom() {
        QFETCH(QSize, client);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, pixelSize);
        resizeClient(client);
        auto* widget = form->findChild<QWidget*>(name);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        // Back at the layout size, everything is where and as it started.
        resizeClient(QSize(641, 465));
        QCOMPARE(widget->geometry(), kLayoutGeometry.value(name));
        QCOMPARE(widget->font().pixelSize(), kLayoutPixelSize.value(name));
    }

    void listItemsGrowWithTheZoomAndTheListStaysAtItsEnd_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("itemHeight");
        QTest::newRow("2x") << kTwice.client << 34;
        QTest::newRow("1.5x") << kOneAndAHalf.client << 26;
    }

    void listItemsGrowWithTheZoomAndTheListStaysAtItsEnd() {
        QFETCH(QSize, client);
        QFETCH(int, itemHeight);
        QListWidget* list = form->moveList();
        for (int i = 0; i < 40; ++i) form->AppendMoveLine("001.Play (O) G-7 ");
        resizeClient(client);
        QCOMPARE(list->visualItemRect(list->item(39)).height(), itemHeight);
        QCOMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    }

    void clickAtTheZoomedCentreOfACellPlaysThere_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("centreOfG7");
        QTest::newRow("2x") << kTwice.client << QPoint(478, 513);
        QTest::newRow("1.5x") << kOneAndAHalf.client << QPoint(427, 358);
    }

    void clickAtTheZoomedCentreOfACellPlaysThere() {
        QFETCH(QSize, client);
        QFETCH(QPoint, centreOfG7);
        resizeClient(client);
        QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, centreOfG7);
        QCOMPARE(form->moveList()->count(), 2);
        QCOMPARE(form->moveList()->item(0)->text(), FirstMoveLine(7, 7));
        QCOMPARE(GetCell(form->game(), 7, 7), PlayerStone);
    }

    // Layout pixels 30 and 415 lie off the board, 31 and 62 in the first
    // cell, 63 in the second and 414 in the last (the click rule is the turn
    // cycle's); zoomed, each is the run of window pixels the drawing gives it,
    // and a click there reports that layout pixel.
    void clicksAtBoundaryPixelsReportTheLayoutPixelsShownThere_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("alongColumns");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("layoutPixel");
        const struct {
            const char* name;
            ZoomCase zoom;
            int pixels[6];  // the first and last window pixels of the layout pixels below
        } zooms[] = {
            {"2x", kTwice, {61, 62, 125, 126, 829, 830}},
            {"1.5x", kOneAndAHalf, {46, 47, 94, 95, 622, 623}},
        };
        const int layoutPixels[6] = {30, 31, 62, 63, 414, 415};
        for (const auto& zoom : zooms) {
            for (bool alongColumns : {true, false}) {
                const int offset = alongColumns ? zoom.zoom.offset.x() : zoom.zoom.offset.y();
                for (int i = 0; i < 6; ++i) {
                    QTest::addRow("%s %s %d", zoom.name, alongColumns ? "x" : "y", layoutPixels[i])
                        << zoom.zoom.client << alongColumns << offset + zoom.pixels[i] << layoutPixels[i];
                }
            }
        }
    }

    void clicksAtBoundaryPixelsReportTheLayoutPixelsShownThere() {
        QFETCH(QSize, client);
        QFETCH(bool, alongColumns);
        QFETCH(int, at);
        QFETCH(int, layoutPixel);
        resizeClient(client);
        QSignalSpy pressed(form->client(), &ClientArea::mousePressed);
        const QPoint click = alongColumns ? QPoint(at, 300) : QPoint(300, at);
        QTest::mouseClick(form->centralWidget(), Qt::RightButton, {}, click);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed[0][alongColumns ? 1 : 2].toInt(), layoutPixel);
    }

    // The margins belong to the window's free client area.
    void clicksInTheMarginAreClicksBesideTheBoard_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("margin");
        QTest::newRow("2x above") << kTwice.client << QPoint(200, 10);
        QTest::newRow("1.5x left") << kOneAndAHalf.client << QPoint(30, 300);
    }

    void clicksInTheMarginAreClicksBesideTheBoard() {
        QFETCH(QSize, client);
        QFETCH(QPoint, margin);
        resizeClient(client);
        QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, margin);
        QCOMPARE(form->game().moveCount, 0);
        QVERIFY(messages.isEmpty());
        QTest::mouseClick(form->centralWidget(), Qt::RightButton, {}, margin);
        QCOMPARE(messages, QStringList{"Insufficient Number of Moves !"});
    }

private:
    void resizeClient(QSize client) {
        form->resize(client.width(), client.height() + form->menuBar()->height());
        QCoreApplication::processEvents();
    }

    WindowFixture form;
    QStringList& messages = form.messages;
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
