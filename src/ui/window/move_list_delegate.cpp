#include "ui/window/move_list_delegate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "ui/language/app_language.h"

namespace talveno {
namespace {

constexpr int kListItemHeight = 17;

// The parts of a line "001.Play (O) G-7 ": the number with its point, the
// word, then the sign and the cell.
constexpr int kWordStart = 4;
constexpr int kWordLength = 4;
constexpr int kSignStart = 9;

bool IsMoveLine(const QString& line) { return line.size() >= kMoveTextLength && line.at(3) == QLatin1Char('.'); }

// The words keep the context they have always been translated in.
QString PlayerWord() { return QCoreApplication::translate("talveno::MainWindow", "Play"); }
QString ComputerWord() { return QCoreApplication::translate("talveno::MainWindow", "Comp"); }

QString ShownWord(QStringView word) {
    if (word == QLatin1String("Play")) return PlayerWord();
    if (word == QLatin1String("Comp")) return ComputerWord();
    return QString();
}

// Where the word and the sign start, and where the line ends, from the
// line's left edge; the same for every line.
struct Columns {
    int word;
    int sign;
    int end;
};

Columns ColumnsFor(const QFont& font) {
    const QFontMetrics metrics(font);
    const int word = metrics.horizontalAdvance(QStringLiteral("000."));
    const int longer = std::max(metrics.horizontalAdvance(PlayerWord()), metrics.horizontalAdvance(ComputerWord()));
    const int sign = word + longer + metrics.horizontalAdvance(QLatin1Char(' '));
    return {word, sign, sign + metrics.horizontalAdvance(QStringLiteral("(O) L-12 "))};
}

}  // namespace

QString ShownMoveLine(const QString& line) {
    if (SpeaksEnglish() || !IsMoveLine(line)) return line;
    const QString word = ShownWord(QStringView(line).mid(kWordStart, kWordLength));
    if (word.isEmpty()) return line;
    return line.left(kWordStart) + word + line.mid(kWordStart + kWordLength);
}

int WidestMoveLine(const QFont& font) {
    if (SpeaksEnglish()) return QFontMetrics(font).horizontalAdvance(QStringLiteral("144.Play (O) L-12 "));
    return ColumnsFor(font).end;
}

void MoveListDelegate::SetZoom(double zoom) {
    height_ = std::max(1, static_cast<int>(std::lround(kListItemHeight * zoom)));
}

QSize MoveListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
}

void MoveListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
}

// The item's face (its selection) as the style draws it, then the columns
// over it, on the baseline the list's font gives a line of its height: a
// word drawn in a face of another language moves no line up or down.
void MoveListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString line = index.data(kMoveLineRole).toString();
    const QString word = IsMoveLine(line) ? ShownWord(QStringView(line).mid(kWordStart, kWordLength)) : QString();
    if (SpeaksEnglish() || word.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem face = option;
    initStyleOption(&face, index);
    face.text.clear();
    const QWidget* widget = face.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &face, painter, widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &face, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QFontMetrics metrics(face.font);
    const Columns columns = ColumnsFor(face.font);
    const int left = area.left() + margin;
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    const QPalette::ColorGroup group = face.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorRole role = face.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    // Each part left to right, as the list reads in every language: in
    // Arabic and Hebrew the painter would otherwise lay "001." out right to
    // left and show ".001".
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->setClipRect(area);
    painter->setFont(face.font);
    painter->setPen(face.palette.color(group, role));
    painter->drawText(QPoint(left, baseline), line.left(kWordStart));
    painter->drawText(QPoint(left + columns.word, baseline), word);
    painter->drawText(QPoint(left + columns.sign, baseline), line.mid(kSignStart));
    painter->restore();
}

}  // namespace talveno
