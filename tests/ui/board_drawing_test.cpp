// Pixels of the board drawing, checked at points that the geometry fixes:
// the pitch of 32, the 2-pixel pens, lines without their end point and
// rectangles without their right and bottom edge.
#include "ui/board/board_drawing.h"

#include <QtTest>
#include <memory>

#include "game/game.h"
#include "ui/board/canvas.h"
#include "ui/look/colours.h"

using namespace talveno;

namespace {

// One probe in image pixels. Only red, green and blue of the colour count, since CheckPixels
// forces the alpha of both sides to opaque.
struct Expect {
    int x;
    int y;
    QRgb colour;
};

// Gives the colour as decimal red, green and blue for failure messages. Alpha is left out because
// the comparisons ignore it.
QString Name(QRgb colour) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// Stops at the first mismatch: QVERIFY2 records the failure and returns from this helper, not from
// the test function that called it, so statements after the call still run.
void CheckPixels(const QImage& image, std::initializer_list<Expect> expected) {
    for (const Expect& pixel : expected) {
        const QRgb actual = image.pixel(pixel.x, pixel.y) | 0xFF000000u;
        QVERIFY2(actual == (pixel.colour | 0xFF000000u), qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                                                        .arg(pixel.x)
                                                                        .arg(pixel.y)
                                                                        .arg(Name(actual), Name(pixel.colour))));
    }
}

// QRect's bottom() and right() are inclusive, hence the <= in both loops: QRect(38, 10, 20, 16)
// covers x 38 to 57 and y 10 to 25. An empty rectangle gives false.
bool AnyPixelIn(const QImage& image, const QRect& rect, QRgb colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u)) return true;
        }
    }
    return false;
}

}  // namespace

class BoardDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row, so no stone,
    // status or drawn pixel carries over. The scale is never set in these tests, and the probes
    // are plain layout coordinates.
    void init() {
        game = std::make_unique<Game>();
        InitGame(*game);
        canvas = std::make_unique<Canvas>(QSize(641, 465), BoardColour);
    }

    void emptyBoardIsABlackSquareWithTheGridInTheWindowColour() {
        DrawBoard(*canvas, *game);
        const QImage& image = canvas->Image();
        CheckPixels(image, {
                               {31, 31, BoardColour},    // the first grid lines lie on the board's first row
                               {31, 200, BoardColour},   // and column
                               {63, 100, BoardColour},   // a vertical grid line
                               {100, 383, BoardColour},  // a horizontal grid line
                               {32, 32, BlackColour},    // inside cell (1, 1)
                               {62, 62, BlackColour},
                               {414, 414, BlackColour},  // the board's last pixel
                               {415, 415, BoardColour},  // the thirteenth lines merge with the window
                               {30, 30, BoardColour},
                               {414, 30, BoardColour},
                           });
        // Labels in white: "A" over column 1 from (38, 10), "1" beside row 1 from (8, 40).
        QVERIFY(AnyPixelIn(image, QRect(38, 10, 20, 16), WhiteColour));
        QVERIFY(AnyPixelIn(image, QRect(8, 40, 20, 16), WhiteColour));
        // Row 12 starts at 32 * 12 = 384, so its label is looked for 8 pixels further down, just
        // as 40 is 32 + 8 for row 1.
        QVERIFY(AnyPixelIn(image, QRect(8, 392, 20, 16), WhiteColour));  // "12"
        // The corner left of the column labels and above the row labels has to stay free of white.
        QVERIFY(!AnyPixelIn(image, QRect(0, 0, 30, 30), WhiteColour));
    }

    // Cell (1, 1) starts at 32, and the diagonals start 5 pixels in: one runs from (37, 37)
    // towards (56, 56), the other from (37, 56) towards (56, 37). The cross goes straight onto the
    // canvas, with no stone in the game.
    void crossIsTwoRedDiagonalsWithoutTheirEndPoints() {
        DrawBoard(*canvas, *game);
        DrawCross(*canvas, 1, 1);
        CheckPixels(canvas->Image(), {
                                         {37, 37, RedColour},
                                         {36, 36, RedColour},  // the 2-pixel pen
                                         {46, 46, RedColour},
                                         {55, 55, RedColour},
                                         {56, 56, BlackColour},  // the end point is not drawn
                                         {37, 56, RedColour},
                                         {55, 38, RedColour},
                                         {56, 37, BlackColour},
                                         {40, 50, BlackColour},
                                         {32, 32, BlackColour},
                                     });
    }

    // At height 47 the outline takes x 36 and 37, the pen's two pixels, and 38 is black again. The
    // corner (36, 36) of the box stays black because the circle does not reach it.
    void ringIsAWhiteCircleWithABlackInside() {
        DrawBoard(*canvas, *game);
        DrawRing(*canvas, 1, 1);  // box 36..58 in both directions
        CheckPixels(canvas->Image(), {
                                         {36, 47, WhiteColour},
                                         {37, 47, WhiteColour},
                                         {38, 47, BlackColour},
                                         {47, 47, BlackColour},
                                         {58, 47, WhiteColour},
                                         {59, 47, BlackColour},
                                         {47, 36, WhiteColour},
                                         {47, 58, WhiteColour},
                                         {47, 59, BlackColour},
                                         {36, 36, BlackColour},
                                     });
    }

    // Sign 1 gives the player O's and sign 0 gives X's; the computer gets the other one. The four
    // rows cover both owners with both signs.
    void stonesAreDrawnByOwnerAndTheSignThePlayerChose_data() {
        QTest::addColumn<int>("yourSign");
        QTest::addColumn<int>("stone");
        QTest::addColumn<bool>("cross");
        QTest::newRow("player on O's") << 1 << int(PlayerStone) << false;
        QTest::newRow("player on X's") << 0 << int(PlayerStone) << true;
        QTest::newRow("computer against O's") << 1 << int(ComputerStone) << true;
        QTest::newRow("computer against X's") << 0 << int(ComputerStone) << false;
    }

    void stonesAreDrawnByOwnerAndTheSignThePlayerChose() {
        QFETCH(int, yourSign);
        QFETCH(int, stone);
        QFETCH(bool, cross);
        SetYourSign(*game, static_cast<uint8_t>(yourSign));
        SetCell(*game, 1, 1, stone);
        DrawBoard(*canvas, *game);
        // Each probe lies on one sign and off the other: (46, 46) is on the cross's diagonal but
        // inside the ring, and (36, 47) is on the ring's left edge but clear of the cross.
        CheckPixels(canvas->Image(),
                    {{46, 46, cross ? RedColour : BlackColour}, {36, 47, cross ? BlackColour : WhiteColour}});
    }

    void eraseFillsTheInnerSquareAndLeavesTheGrid() {
        DrawBoard(*canvas, *game);
        DrawCross(*canvas, 12, 12);
        DrawRing(*canvas, 11, 12);
        EraseCell(*canvas, 12, 12);
        EraseCell(*canvas, 11, 12);
        const QImage& image = canvas->Image();
        // Column 11 starts at 32 * 11 = 352, column 12 and row 12 at 384, so the loops run over
        // the insides of both erased cells.
        for (int y = 384; y <= 412; ++y) {
            for (int x = 352; x <= 412; ++x) {
                if (x == 383) continue;  // the grid line between the two cells
                QCOMPARE(image.pixel(x, y) | 0xFF000000u, BlackColour | 0xFF000000u);
            }
        }
        // The grid lines between the two cells, left of column 11 and above row 12 must have
        // survived both erasures.
        CheckPixels(image, {{383, 400, BoardColour}, {351, 400, BoardColour}, {400, 383, BoardColour}});
    }

    // The centre of a cell is 32 * n + 15, and a line spans five cells. Along a row from (2, 5) it
    // starts at (79, 175), and its middle cell is column 4, x 143; y 174 is the pen's second pixel
    // row, and 176 is already outside.
    void winLineRunsBetweenTheCentresOfTheEndCells_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("middle");
        QTest::addColumn<QPoint>("beside");  // a pixel next to the line that stays black
        QTest::newRow("along a row") << 2 << 5 << 0 << QPoint(79, 175) << QPoint(143, 174) << QPoint(143, 176);
        QTest::newRow("along a column") << 3 << 2 << 1 << QPoint(111, 79) << QPoint(110, 143) << QPoint(112, 143);
        QTest::newRow("down to the right") << 1 << 1 << 2 << QPoint(47, 47) << QPoint(110, 110) << QPoint(115, 110);
        // Here the stored column is the leftmost one, while the drawing starts at the right:
        // column 8 + 4 = 12 gives x 399, and row 3 gives y 111.
        QTest::newRow("down to the left") << 8 << 3 << 3 << QPoint(399, 111) << QPoint(335, 175) << QPoint(340, 175);
    }

    // No stones are placed, so nothing but the line itself can colour the probed pixels.
    void winLineRunsBetweenTheCentresOfTheEndCells() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, direction);
        QFETCH(QPoint, from);
        QFETCH(QPoint, middle);
        QFETCH(QPoint, beside);
        SetStatus(*game, PlayerWin);
        game->winLine = WinLine{column, row, direction, 0};
        DrawBoard(*canvas, *game);
        CheckPixels(canvas->Image(), {{from.x(), from.y(), YellowColour},
                                      {middle.x(), middle.y(), YellowColour},
                                      {beside.x(), beside.y(), BlackColour}});
    }

    void theEndOfTheDownLeftLineIsItsCornerCell() {
        // WinLine (8, 3, 3) runs from the centre of (12, 3) to that of (8, 7).
        SetStatus(*game, ComputerWin);
        // The centre of (8, 7) is (271, 239). As the end point it stays black, and (272, 238) is
        // the last pixel of the line before it.
        game->winLine = WinLine{8, 3, 3, 0};
        DrawBoard(*canvas, *game);
        CheckPixels(
            canvas->Image(),
            {{272, 238, YellowColour}, {271, 239, BlackColour}, {398, 110, YellowColour}, {400, 111, BlackColour}});
    }

    // The first two rows pair a valid direction with a status that is no win; the last pairs a win
    // with a direction outside 0 to 3. Each therefore tests one condition alone.
    void noLineUnlessTheGameWasWon_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("direction");
        QTest::newRow("no winner") << int(NoWinner) << 3;
        QTest::newRow("in progress") << int(InProgress) << 3;
        QTest::newRow("unknown direction") << int(PlayerWin) << 4;
    }

    void noLineUnlessTheGameWasWon() {
        QFETCH(int, status);
        QFETCH(int, direction);
        SetStatus(*game, static_cast<GameStatus>(status));
        game->winLine = WinLine{8, 3, direction, 0};
        DrawBoard(*canvas, *game);
        // The rectangle covers 31 to 414 both ways, the whole black square.
        QVERIFY(!AnyPixelIn(canvas->Image(), QRect(31, 31, 384, 384), YellowColour));
    }

    // Both drawings go to the same canvas, so the second must paint over the first. Looking for
    // white relies on InitGame leaving the player on O's, since a cross is red.
    void repaintForgetsStonesThatLeftTheGame() {
        SetCell(*game, 5, 5, PlayerStone);
        DrawBoard(*canvas, *game);
        // Cell (5, 5) starts at 32 * 5 = 160 and is 31 pixels wide inside its grid lines.
        QVERIFY(AnyPixelIn(canvas->Image(), QRect(160, 160, 31, 31), WhiteColour));
        SetCell(*game, 5, 5, 0);
        DrawBoard(*canvas, *game);
        QVERIFY(!AnyPixelIn(canvas->Image(), QRect(160, 160, 31, 31), WhiteColour));
    }

private:
    // Held by pointer so that init() can replace both objects for every run.
    std::unique_ptr<Game> game;
    std::unique_ptr<Canvas> canvas;
};

QTEST_MAIN(BoardDrawingTest)
#include "board_drawing_test.moc"
