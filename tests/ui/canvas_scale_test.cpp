// The board drawing at any scale the window can reach: device pixel ratios
// such as 1.25 or 3 and zooms in between. What holds at scale 1 must hold at
// all of them, whatever the rounding: every grid line has one width, an
// erased cell takes its sign away and leaves the grid alone, and a click
// finds the layout pixel the drawing shows.
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "ui/board/board_drawing.h"
#include "ui/board/canvas.h"
#include "ui/board/picture_zoom.h"
#include "ui/look/colours.h"
#include "ui/look/fonts.h"

using namespace talveno;

namespace {

QRgb Opaque(QRgb colour) { return colour | 0xFF000000u; }

// The widths of the runs of `colour` along the row (or column) `line` of the
// image, from `from` to before `to`.
QList<int> Runs(const QImage& image, bool row, int line, int from, int to, QRgb colour) {
    QList<int> runs;
    int run = 0;
    for (int at = from; at < to; ++at) {
        const QRgb pixel = row ? image.pixel(at, line) : image.pixel(line, at);
        if (Opaque(pixel) == Opaque(colour)) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    if (run > 0) runs << run;
    return runs;
}

}  // namespace

class CanvasScaleTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        game = std::make_unique<Game>();
        InitGame(*game);
    }

    void everyGridLineHasTheSameWidth_data() { addScales(); }
    void everyGridLineHasTheSameWidth() {
        QFETCH(double, scale);
        QFETCH(int, gridWidth);
        Canvas canvas(kLayoutSize, BoardColour);
        canvas.SetScale(scale);
        DrawBoard(canvas, *game);
        const QImage& image = canvas.Image();
        // Across the black board, through the middle of row 6 and column 6,
        // between the first and the thirteenth line: eleven lines.
        const int middle = DeviceEdge(32 * 6 + 15, scale);
        const int from = DeviceEdge(32, scale);
        const int to = DeviceEdge(32 * 12 + 29, scale);
        QCOMPARE(Runs(image, true, middle, from, to, BoardColour), QList<int>(11, gridWidth));
        QCOMPARE(Runs(image, false, middle, from, to, BoardColour), QList<int>(11, gridWidth));
    }

    void erasingEveryCellLeavesTheEmptyBoard_data() { addScales(); }
    void erasingEveryCellLeavesTheEmptyBoard() {
        QFETCH(double, scale);
        Canvas canvas(kLayoutSize, BoardColour);
        canvas.SetScale(scale);
        DrawBoard(canvas, *game);
        const QImage empty = canvas.Image().copy();
        for (int column = 1; column <= 12; ++column) {
            for (int row = 1; row <= 12; ++row) {
                DrawCross(canvas, column, row);
                DrawRing(canvas, column, row);
                EraseCell(canvas, column, row);
            }
        }
        QCOMPARE(canvas.Image(), empty);
    }

    // Every device pixel belongs to exactly the layout pixel whose scaled
    // edges enclose it.
    void clicksFindTheLayoutPixelTheDrawingShows_data() { addScales(); }
    void clicksFindTheLayoutPixelTheDrawingShows() {
        QFETCH(double, scale);
        for (int device = -5; device < DeviceEdge(641, scale) + 5; ++device) {
            const int layout = LayoutPixelAt(device, scale);
            QVERIFY2(DeviceEdge(layout, scale) <= device && device < DeviceEdge(layout + 1, scale),
                     qPrintable(QStringLiteral("device %1 gave layout %2").arg(device).arg(layout)));
        }
    }

    // A window grown and shrunk back draws exactly what it drew at first.
    void backAtScaleOneThePictureIsTheLayoutAgain() {
        Canvas plain(kLayoutSize, BoardColour);
        plain.SetFont(SansFont(13));
        Canvas rescaled(kLayoutSize, BoardColour);
        rescaled.SetFont(SansFont(13));
        rescaled.SetScale(2.0);
        rescaled.SetScale(1.0);
        SetCell(*game, 4, 5, PlayerStone);
        SetCell(*game, 5, 5, ComputerStone);
        SetStatus(*game, ComputerWin);
        game->winLine = WinLine{1, 1, 2, 0};
        DrawBoard(plain, *game);
        DrawBoard(rescaled, *game);
        QCOMPARE(rescaled.Image().size(), kLayoutSize);
        QCOMPARE(rescaled.Image(), plain.Image());
    }

private:
    void addScales() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("gridWidth");
        for (const auto& [scale, width] :
             {std::pair(0.97, 1), std::pair(1.1, 1), std::pair(1.25, 1), std::pair(1.3, 1), std::pair(1.501075, 2),
              std::pair(1.75, 2), std::pair(2.0, 2), std::pair(2.25, 2), std::pair(2.5, 3), std::pair(3.0, 3),
              std::pair(3.37, 3)}) {
            QTest::addRow("%g", scale) << scale << width;
        }
    }

    std::unique_ptr<Game> game;
};

QTEST_MAIN(CanvasScaleTest)
#include "canvas_scale_test.moc"
