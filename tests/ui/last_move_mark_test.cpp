// The mark on the last move: a small corner of its own colour on the stone
// played last, at every zoom and display scale and under a dark desktop
// palette, named for screen readers; Settings > Mark the Last Move turns it
// off (the board is then the bare picture of the game) and is kept between
// runs until Reset!.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "game/moves.h"
#include "ui/board/board_cursor.h"
#include "ui/board/client_area.h"
#include "ui/board/last_move_mark.h"
#include "ui/look/colours.h"
#include "ui/settings/user_settings.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// The client area as shown, in device pixels, and a layout rectangle in it.
QImage Shown(MainWindow& form) { return form.client()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRect DeviceRect(MainWindow& form, const QRect& layout) {
    const QRect widget = form.client()->LayoutToWidget(layout);
    const double ratio = form.client()->devicePixelRatioF();
    return QRect(QPoint(qRound(widget.left() * ratio), qRound(widget.top() * ratio)),
                 QSize(qRound(widget.width() * ratio), qRound(widget.height() * ratio)));
}

int CountColour(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += (image.pixel(x, y) | kOpaque) == (colour | kOpaque);
    }
    return count;
}

int MarkPixels(MainWindow& form, int column, int row) {
    return CountColour(Shown(form), DeviceRect(form, LastMoveMarkRect(column, row)), LastMoveColour);
}

QString CellNameRead(MainWindow& form, int column, int row) {
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(form.client());
    QAccessibleInterface* board = client->child(0);
    return board->tableInterface()->cellAt(row - 1, column - 1)->text(QAccessible::Name);
}

}  // namespace

class LastMoveMarkTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(form.Open());
    }
    void cleanup() {
        form.Close();
        QApplication::setPalette(QPalette());
    }

    void lastMoveIsOnlyWhileItsStoneIsSet();
    void markFollowsTheLastMove_data();
    void markFollowsTheLastMove();
    void markOffLeavesTheBarePicture();
    void markIsNamedForScreenReaders();
    void choiceIsKeptBetweenRunsUntilReset();

private:
    void click(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->client(), button, {}, form->client()->LayoutToWidget(QPointF(CellCentre(column, row))).toPoint());
        QTRY_VERIFY(!form->controller().IsThinking());
    }

    WindowFixture form;
};

// The computer's stone is counted, blinked, then set: while it blinks no
// stone is the last move's yet.
void LastMoveMarkTest::lastMoveIsOnlyWhileItsStoneIsSet() {
    Game& game = form->game();
    QVERIFY(!LastMoveCell(game));
    RecordMove(game, 7, 7, PlayerStone);
    QCOMPARE(LastMoveCell(game), (MarkedCell{7, 7}));
    BeginMove(game);
    QVERIFY(!LastMoveCell(game));
    CompleteMove(game, 10, 12, ComputerStone);
    QCOMPARE(LastMoveCell(game), (MarkedCell{10, 12}));
    TakeBackMove(game, 10, 12);
    QCOMPARE(LastMoveCell(game), (MarkedCell{7, 7}));
}

void LastMoveMarkTest::markFollowsTheLastMove_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("dark");
    QTest::newRow("zoom 1") << QSize() << false;
    QTest::newRow("zoom 2") << QSize(1282, 1000) << false;
    QTest::newRow("zoom 1.5, dark palette") << QSize(1100, 698) << true;
}

// After the answer only the computer's stone wears the mark, its sign
// untouched; a take-back of both moves leaves no stone and no mark.
void LastMoveMarkTest::markFollowsTheLastMove() {
    QFETCH(QSize, client);
    QFETCH(bool, dark);
    if (dark) {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(45, 45, 48));
        palette.setColor(QPalette::Base, QColor(45, 45, 48));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(palette);
    }
    if (client.isValid()) {
        form->resize(client.width(), client.height() + form->height() - form->client()->height());
        QTRY_COMPARE(form->client()->size(), client);
    }
    QVERIFY(ActionOf(*form, "LastMove1")->isChecked());
    click(7, 7);
    const MarkedCell answer = LastMoveCell(form->game());
    QVERIFY(answer);
    QCOMPARE(form->client()->MarkedLastMove(), answer);

    const int cornerArea = DeviceRect(*form, LastMoveMarkRect(answer.column, answer.row)).width() *
                           DeviceRect(*form, LastMoveMarkRect(answer.column, answer.row)).height();
    // Half the corner's square is the triangle; its slanted edge loses some pixels.
    QTRY_VERIFY2(MarkPixels(*form, answer.column, answer.row) >= cornerArea / 4,
                 qPrintable(QStringLiteral("%1 of %2 pixels")
                                .arg(MarkPixels(*form, answer.column, answer.row))
                                .arg(cornerArea)));
    QCOMPARE(MarkPixels(*form, 7, 7), 0);
    // The sign itself is whole: the X's crossing and the O's ring are clear of the corner.
    const QImage shown = Shown(*form);
    const QRect centre = DeviceRect(*form, QRect(CellCentre(answer.column, answer.row) - QPoint(1, 1), QSize(3, 3)));
    QVERIFY(CountColour(shown, centre, RedColour) > 0);
    QCOMPARE(CountColour(shown, DeviceRect(*form, CellArea(7, 7)), LastMoveColour), 0);

    click(7, 7, Qt::RightButton);
    QCOMPARE(GetMoveCount(form->game()), 0);
    QVERIFY(!form->client()->MarkedLastMove());
    QTRY_COMPARE(MarkPixels(*form, answer.column, answer.row), 0);
}

// Off, the window shows exactly the board picture, the mark's corner
// included; on, it differs from that only inside the corner.
void LastMoveMarkTest::markOffLeavesTheBarePicture() {
    click(7, 7);
    const MarkedCell answer = LastMoveCell(form->game());
    QVERIFY(answer);
    const QImage picture = form->client()->GetCanvas().Image();
    const QImage on = Shown(*form);
    ActionOf(*form, "LastMove1")->trigger();
    QVERIFY(!ActionOf(*form, "LastMove1")->isChecked());
    QVERIFY(!form->client()->MarkedLastMove());
    QCOMPARE(form->client()->GetCanvas().Image(), picture);
    const QImage off = Shown(*form);
    // The board with its labels; the list and the status line are widgets over the rest.
    const QSize board = DeviceRect(*form, QRect(0, 0, 416, 416)).size();
    QImage shownBoard = off.copy(QRect(form->client()->Zoom().DeviceOffset(), board));
    shownBoard.setDevicePixelRatio(1);
    QCOMPARE(shownBoard, picture.copy(QRect(QPoint(0, 0), board)).convertToFormat(QImage::Format_RGB32));
    // At a fractional scale the corner's edge may fall a device pixel further out.
    const QRect corner = DeviceRect(*form, LastMoveMarkRect(answer.column, answer.row)).adjusted(-2, -2, 2, 2);
    int outside = 0;
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) outside += !corner.contains(x, y) && on.pixel(x, y) != off.pixel(x, y);
    }
    QCOMPARE(outside, 0);
    QVERIFY(CountColour(on, corner, LastMoveColour) > 0);
    QCOMPARE(CountColour(off, corner, LastMoveColour), 0);
}

void LastMoveMarkTest::markIsNamedForScreenReaders() {
    QAccessible::setActive(true);
    click(7, 7);
    const MarkedCell answer = LastMoveCell(form->game());
    const QString cell = QString(QChar('A' + answer.column - 1)) + QString::number(answer.row);
    QCOMPARE(CellNameRead(*form, answer.column, answer.row), cell + QStringLiteral(", computer's X, last move"));
    QCOMPARE(CellNameRead(*form, 7, 7), QStringLiteral("G7, your O"));
    ActionOf(*form, "LastMove1")->trigger();
    QCOMPARE(CellNameRead(*form, answer.column, answer.row), cell + QStringLiteral(", computer's X"));
}

void LastMoveMarkTest::choiceIsKeptBetweenRunsUntilReset() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    UserSettings store(folder.filePath("talveno.ini"));
    {
        MainWindow first(nullptr, &store);
        QVERIFY(ActionOf(first, "LastMove1")->isChecked());
        ActionOf(first, "LastMove1")->trigger();
        QVERIFY(!first.client()->MarksLastMove());
    }
    UserSettings again(folder.filePath("talveno.ini"));
    QVERIFY(!again.Flag(Setting::MarkLastMove, true));
    MainWindow second(nullptr, &again);
    QVERIFY(!ActionOf(second, "LastMove1")->isChecked());
    QVERIFY(!second.client()->MarksLastMove());

    ActionOf(second, "Reset1")->trigger();
    QVERIFY(ActionOf(second, "LastMove1")->isChecked());
    QVERIFY(second.client()->MarksLastMove());
    UserSettings afterReset(folder.filePath("talveno.ini"));
    QVERIFY(afterReset.Flag(Setting::MarkLastMove, true));
}

QTEST_MAIN(LastMoveMarkTest)
#include "last_move_mark_test.moc"
