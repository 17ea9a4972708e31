// The board drawn at the screen's device pixel ratio. ctest runs this program
// at QT_SCALE_FACTOR 1, 1.5 and 2 (the latter two on a 1280 x 1024 screen):
// grid lines keep one width at their scaled places, signs keep their place
// in every cell, the picture holds only the board's own colours, and the
// window shows it pixel for pixel, without resampling.
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "ui/board/client_area.h"
#include "ui/look/colours.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

// What the window at its smallest zoom must show at one device pixel ratio,
// in device pixels. Cell (1, 1) holds the signs' boxes; every other cell is
// the same picture one pitch further.
struct ScaleCase {
    double ratio;
    int pitch;
    int firstGridPixel;  // of grid line k: pitch x k + this
    int gridWidth;
    QRect cross;  // in cell (1, 1)
    QRect ring;
};

const ScaleCase kCases[] = {
    {1.0, 32, -1, 1, QRect(36, 36, 20, 21), QRect(36, 36, 23, 23)},
    {1.5, 48, -2, 2, QRect(54, 54, 30, 32), QRect(54, 54, 35, 35)},
    {2.0, 64, -2, 2, QRect(72, 72, 40, 42), QRect(72, 72, 46, 46)},
};

QRgb Opaque(QRgb colour) { return colour | 0xFF000000u; }

bool IsBoardColour(QRgb pixel) {
    for (QRgb colour : {BoardColour, BlackColour, WhiteColour, RedColour, YellowColour}) {
        if (Opaque(pixel) == Opaque(colour)) return true;
    }
    return false;
}

// The smallest rectangle holding every pixel of `colour` inside `area`.
QRect BoundsOf(const QImage& image, const QRect& area, QRgb colour) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Opaque(image.pixel(x, y)) == Opaque(colour)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

class DeviceScaleTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(form.Open());
        scale = nullptr;
        for (const ScaleCase& known : kCases) {
            if (qFuzzyCompare(form->devicePixelRatioF(), known.ratio)) scale = &known;
        }
        if (scale == nullptr) QSKIP("no expectations for this device pixel ratio");
    }

    void cleanup() { form.Close(); }

    // On a screen too small for the layout at this ratio the window opens
    // zoomed down rather than partly off screen.
    void windowOpensFullyOnScreen() {
        const QRect available = form->screen()->availableGeometry();
        QVERIFY2(available.contains(form->frameGeometry()),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(form->frameGeometry().x())
                                .arg(form->frameGeometry().y())
                                .arg(form->frameGeometry().width())
                                .arg(form->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        const QSize client = form->centralWidget()->size();
        if (available.width() >= 657 && available.height() >= 523) QCOMPARE(client, QSize(641, 465));
        // The zoomed-down picture still fills the client area along one side.
        const QSize picture = form->client()->Zoom().DevicePictureSize();
        QVERIFY(qAbs(picture.width() - client.width() * scale->ratio) <= 1 ||
                qAbs(picture.height() - client.height() * scale->ratio) <= 1);
    }

    void pictureIsDrawnAtDeviceResolution() {
        showAtLayoutSize();
        QCOMPARE(form->client()->Zoom().Zoom(), 1.0);
        const QImage& image = canvas();
        QCOMPARE(image.width(), qRound(641 * scale->ratio));
        QCOMPARE(image.height(), qRound(465 * scale->ratio));
    }

    void gridLinesHaveOneWidthAtTheirScaledPlaces() {
        showAtLayoutSize();
        const QImage& image = canvas();
        const int across = scale->pitch * 6 + scale->pitch / 2;  // through the middle of row or column 6
        for (int k = 1; k <= 12; ++k) {
            const int first = scale->pitch * k + scale->firstGridPixel;
            for (int offset = 0; offset < scale->gridWidth; ++offset) {
                QCOMPARE(Opaque(image.pixel(first + offset, across)), Opaque(BoardColour));
                QCOMPARE(Opaque(image.pixel(across, first + offset)), Opaque(BoardColour));
            }
            if (k == 1) continue;  // the first line borders the window colour
            for (int beside : {first - 1, first + scale->gridWidth}) {
                QCOMPARE(Opaque(image.pixel(beside, across)), Opaque(BlackColour));
                QCOMPARE(Opaque(image.pixel(across, beside)), Opaque(BlackColour));
            }
        }
    }

    void signsKeepTheirPlaceInEveryCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("A1") << 1 << 1;
        QTest::newRow("G7") << 7 << 7;
        QTest::newRow("E9") << 5 << 9;
        QTest::newRow("L12") << 12 << 12;
    }

    void signsKeepTheirPlaceInEveryCell() {
        QFETCH(int, column);
        QFETCH(int, row);
        showAtLayoutSize();
        const QPoint shift(scale->pitch * (column - 1), scale->pitch * (row - 1));
        const QRect cell(scale->pitch * column, scale->pitch * row, scale->pitch - scale->gridWidth,
                         scale->pitch - scale->gridWidth);

        form->DrawCross(column, row);
        const QRect cross = BoundsOf(canvas(), cell, RedColour);
        QCOMPARE(cross, scale->cross.translated(shift));
        // The two strokes cross in the middle.
        QCOMPARE(Opaque(canvas().pixel(cross.center())), Opaque(RedColour));

        form->EraseCell(column, row);
        QVERIFY(BoundsOf(canvas(), cell, RedColour).isEmpty());
        form->DrawRing(column, row);
        const QRect ring = BoundsOf(canvas(), cell, WhiteColour);
        QCOMPARE(ring, scale->ring.translated(shift));
        QVERIFY(qAbs((ring.left() - cell.left()) - (cell.right() - ring.right())) <= 1);
        QVERIFY(qAbs((ring.top() - cell.top()) - (cell.bottom() - ring.bottom())) <= 1);
        QCOMPARE(Opaque(canvas().pixel(ring.center())), Opaque(BlackColour));
    }

    // Scaling a finished picture would blend colours at every edge; drawing
    // at device resolution leaves only the board's own.
    void pictureHoldsOnlyTheBoardsColoursAndIsShownAsDrawn() {
        showAtLayoutSize();
        Game& game = form->game();
        for (int column = 1; column <= 12; ++column) {
            for (int row = 1; row <= 12; ++row) {
                if ((column * 5 + row * 3) % 4 == 0) SetCell(game, column, row, PlayerStone);
                if ((column * 5 + row * 3) % 4 == 1) SetCell(game, column, row, ComputerStone);
            }
        }
        SetStatus(game, PlayerWin);
        game.winLine = WinLine{8, 3, 3, 0};
        form->DrawBoard();
        const QImage& image = canvas();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(IsBoardColour(image.pixel(x, y)),
                         qPrintable(QStringLiteral("blended colour at (%1, %2)").arg(x).arg(y)));
            }
        }
        // The labels are set at the scaled size, not enlarged: "12" is as
        // many device pixels high as the text is at ratio 1, times the ratio.
        const QRect label = BoundsOf(image, QRect(0, scale->pitch * 12, scale->pitch, scale->pitch), WhiteColour);
        QVERIFY2(qAbs(label.height() - 9 * scale->ratio) <= 1.5, qPrintable(QString::number(label.height())));

        // What the window shows of the board is the canvas, pixel for pixel.
        QCoreApplication::processEvents();
        QImage shown =
            form->centralWidget()->grab(QRect(0, 0, 416, 416)).toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        const int side = qRound(416 * scale->ratio);
        QCOMPARE(shown.size(), QSize(side, side));
        QCOMPARE(shown, image.copy(0, 0, side, side));
    }

    void clickAtTheCentreOfACellPlaysThere() {
        showAtLayoutSize();
        QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(32 * 7 + 15, 32 * 7 + 15));
        QCOMPARE(form->moveList()->count(), 2);
        QCOMPARE(form->moveList()->item(0)->text(), QStringLiteral("001.Play (O) G-7 "));
        const QRect cell(scale->pitch * 7, scale->pitch * 7, scale->pitch, scale->pitch);
        QCOMPARE(BoundsOf(canvas(), cell, WhiteColour), scale->ring.translated(scale->pitch * 6, scale->pitch * 6));
    }

private:
    // The window at its layout size: a zoom of 1, the ratio alone scales.
    void showAtLayoutSize() {
        form->resize(641, 465 + form->menuBar()->height());
        QCOMPARE(form->centralWidget()->size(), QSize(641, 465));
    }

    const QImage& canvas() { return form->client()->GetCanvas().Image(); }

    WindowFixture form;
    const ScaleCase* scale = nullptr;
};

QTEST_MAIN(DeviceScaleTest)
#include "device_scale_test.moc"
