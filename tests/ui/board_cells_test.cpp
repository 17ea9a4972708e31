// A click on the real window's board lands on the cell under it: the
// boundary pixels of the cells, and the pixels just beside the board, which
// place nothing.
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "game/moves.h"
#include "ui/window/main_window.h"

using namespace talveno;

class BoardCellsTest : public QObject {
    Q_OBJECT

private slots:
    void mapsTheBoundaryPixelsOfTheCells_data();
    void mapsTheBoundaryPixelsOfTheCells();
};

void BoardCellsTest::mapsTheBoundaryPixelsOfTheCells_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("column");  // 0: the click is ignored
    QTest::addColumn<int>("row");
    const struct {
        int x, y, column, row;
    } cases[] = {{31, 31, 1, 1},    {62, 62, 1, 1},    {63, 31, 2, 1},    {31, 63, 1, 2},    {414, 414, 12, 12},
                 {414, 31, 12, 1},  {383, 382, 12, 11}, {30, 200, 0, 0},  {200, 30, 0, 0},  {415, 200, 0, 0},
                 {200, 415, 0, 0},  {-5, -5, 0, 0},    {600, 100, 0, 0}};
    for (const auto& c : cases) {
        QTest::addRow("%d,%d", c.x, c.y) << QPoint(c.x, c.y) << c.column << c.row;
    }
}

void BoardCellsTest::mapsTheBoundaryPixelsOfTheCells() {
    QFETCH(QPoint, pixel);
    QFETCH(int, column);
    QFETCH(int, row);
    MainWindow form;
    form.boardPressed(Qt::LeftButton, pixel.x(), pixel.y());
    if (column == 0) {
        QCOMPARE(form.game().moveCount, 0);
        return;
    }
    QVERIFY(form.game().moveCount >= 1);
    int listedColumn = 0;
    int listedRow = 0;
    QVERIFY(ParseMoveLineCell(form.game().moveLines[1], listedColumn, listedRow));
    QCOMPARE(listedColumn, column);
    QCOMPARE(listedRow, row);
    QCOMPARE(GetCell(form.game(), column, row), PlayerStone);
}

QTEST_MAIN(BoardCellsTest)
#include "board_cells_test.moc"
