// The list of played moves in every language: the sign and the cell stand in
// one column whatever the words for player and computer ("Игрок" and "Комп",
// "あなた" and "CPU"), every line is as high as every other and its Latin
// part sits on the same baseline, and the widest line fits beside the
// scroll bar.
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "ui/language/app_language.h"
#include "ui/language/language_fonts.h"
#include "ui/look/colours.h"
#include "ui/window/main_window.h"

using namespace talveno;

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// The ink of a line: pixels clearly away from the list's background.
bool IsInk(QRgb pixel) {
    const QColor colour(pixel);
    const QColor background(BoardColour);
    return std::abs(colour.lightness() - background.lightness()) > 60;
}

// The ink's bounding box inside `area` of `image`, relative to the area.
QRect InkBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsInk(image.pixel(x, y))) box |= QRect(x - area.left(), y - area.top(), 1, 1);
        }
    }
    return box;
}

}  // namespace

class MoveListColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        form.reset();
        InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), QStringLiteral(":/translations"));
        UseFontsFor(QStringLiteral("en"));
    }

    void columnsAndLinesAreEven_data();
    void columnsAndLinesAreEven();

private:
    std::unique_ptr<MainWindow> form;
};

void MoveListColumnsTest::columnsAndLinesAreEven_data() {
    QTest::addColumn<QString>("language");
    for (const char* code : {"en", "de", "ru", "uk", "ja", "zh_CN", "vi", "fr", "ar", "he", "ko"}) QTest::newRow(code) << code;
}

// Pairs of lines that differ only in who moved: the part after the word,
// "(O) L-12", is drawn the same on both, at the same place and height.
void MoveListColumnsTest::columnsAndLinesAreEven() {
    QFETCH(QString, language);
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), language, QStringLiteral(":/translations")));
    UseFontsFor(language);
    form = std::make_unique<MainWindow>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QListWidget& list = *form->moveList();
    const char* lines[] = {"001.Play (O) L-12 ", "002.Comp (O) L-12 ", "003.Play (X) A-1  ", "004.Comp (X) A-1  ",
                           "143.Play (X) L-10 ", "144.Comp (X) L-10 "};
    for (const char* line : lines) form->AppendMoveLine(line);
    list.scrollToTop();
    QApplication::processEvents();
    const QImage shown = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const int height = list.visualItemRect(list.item(0)).height();
    const int room = list.viewport()->width();
    QRect tails[std::size(lines)];
    for (int item = 0; item < int(std::size(lines)); ++item) {
        const QRect rect = list.visualItemRect(list.item(item));
        QCOMPARE(rect.height(), height);
        // The tail: from the right edge of the line's ink, back over the cell
        // and the sign; the same width on every line.
        const QRect ink = InkBox(shown, rect);
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("line %1 shows nothing").arg(item + 1)));
        QVERIFY2(rect.left() + ink.right() < room, qPrintable(QStringLiteral("line %1 is cut").arg(item + 1)));
        tails[item] = ink;
    }
    for (int pair = 0; pair < int(std::size(lines)); pair += 2) {
        const QRect play = list.visualItemRect(list.item(pair));
        const QRect comp = list.visualItemRect(list.item(pair + 1));
        // The right end of the line, the last digit of the cell, in one column.
        QCOMPARE(tails[pair].right(), tails[pair + 1].right());
        // The sign and the cell, from "(" to the end, drawn the same: a strip
        // a little narrower than they are, compared pixel for pixel.
        const QString tail = QString::fromLatin1(lines[pair] + 9).trimmed();
        const int strip = list.fontMetrics().horizontalAdvance(tail) - 2;
        const QRect end(tails[pair].right() - strip + 1, 0, strip, height);
        const QImage playTail = shown.copy(end.translated(play.left(), play.top()));
        const QImage compTail = shown.copy(end.translated(comp.left(), comp.top()));
        QVERIFY2(playTail == compTail,
                 qPrintable(QStringLiteral("lines %1 and %2 differ after the word").arg(pair + 1).arg(pair + 2)));
    }
}

QTEST_MAIN(MoveListColumnsTest)
#include "move_list_columns_test.moc"
