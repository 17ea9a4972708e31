// How the list of played moves draws its lines. In English a line is the
// game's own text in a fixed-pitch font ("001.Play (O) G-7 "), drawn as the
// list draws any text. In a translation the word for who moved differs in
// length between player and computer ("Игрок" and "Комп", "あなた" and
// "CPU") and may be in a face of other metrics, so the line is drawn in
// columns instead: the number, the word, then the sign and the cell at one
// tab stop past the longer of the two words, all on the baseline of the
// list's own font, so every line has the same height and the same layout.
#pragma once

#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

namespace talveno {

// The item data role that holds the line as the game wrote it
// ("001.Play (O) G-7 "); the item's text is the line as shown.
inline constexpr int kMoveLineRole = Qt::UserRole;

// "001.Play (O) G-7 " with the mover's word, "Play" or "Comp", in the
// player's language; in English, and for a line of another form, as it is.
QString ShownMoveLine(const QString& line);

// The width of the widest line the list can show, in `font`: the longest
// number and cell and the longer word.
int WidestMoveLine(const QFont& font);

// Every line is 17 pixels high, zoomed with the window, and shows no focus
// frame or hover highlight: the list keeps the focus from a click in an
// earlier game, and when the window is entered again Qt makes line 001 the
// current one, which would otherwise wear a frame nobody gave it.
class MoveListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void SetZoom(double zoom);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int height_ = 17;
};

}  // namespace talveno
