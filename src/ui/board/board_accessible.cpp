/*
 * Presents the board and the status line to screen readers through Qt's accessibility interfaces,
 * and sends the events that make a reader speak. The factory gives a ClientArea an interface whose
 * first child is the board's table, which makes its cells on demand; the status line's label gets
 * one with a notification as its child. Tables, cells and notices are registered with Qt, and
 * their owners delete them by id. The Announce functions reach these objects through Qt and do
 * nothing while QAccessible is inactive. The game's calls count columns and rows from 1, Qt's
 * table calls from 0.
 */
#include "ui/board/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "game/cell_name.h"
#include "game/game.h"
#include "game/stone_sign.h"
#include "ui/board/board_geometry.h"
#include "ui/board/board_cursor.h"
#include "ui/board/client_area.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

// What a screen reader is told, in the window's language (context "Accessibility").
QString Translate(const char* english) { return QCoreApplication::translate("Accessibility", english); }

constexpr int kCellCount = kBoardSize * kBoardSize;

// Numbers the cells row by row from 0: A1 gives 0, L1 gives 11, A2 gives 12 and G7 gives 6 * 12 +
// 6 = 78. Nothing is checked, so both arguments must be 1 to 12.
int CellIndex(int column, int row) { return (row - 1) * kBoardSize + (column - 1); }

// Cells call the table and the table creates cells, so the cell methods that need the table are
// defined below it, where its class is complete.
class BoardTableAccessible;

// One cell of the board. Enter on it presses it as a click would; giving it
// the focus puts the keyboard's cursor there.
class BoardCellAccessible : public QAccessibleInterface,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface {
public:
    // The position is fixed for the cell's life. No stone is stored: text() and state() read the
    // game and the cursor through the table at each call.
    BoardCellAccessible(BoardTableAccessible* table, int column, int row) : table_(table), column_(column), row_(row) {}

    bool isValid() const override;
    // A cell is no QObject, so events about it are built from the interface itself, which Qt knows
    // by its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // The casts are needed: with several base classes each base can sit at its own address in the
    // object, and Qt turns the void pointer straight back into the type it asked for.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Qt's tables count from 0, so G7 answers 6 here and 6 for its row.
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // These are Qt's standard action names. doAction() compares against the same two, so a name
    // added here needs a branch there.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& actionName) override;
    // Both keys named here are ones that BoardCursor::ApplyKey turns into Place.
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
        return {};
    }

private:
    // Not owned. The table deletes its cells in its own destructor, so it is still there for as
    // long as they are.
    BoardTableAccessible* table_;
    int column_;
    int row_;
};

// The 12 x 12 board as a table: rows 1 to 12 from the top, columns A to L.
// Its cells are made when first asked for and live as long as the table.
class BoardTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    // Takes the first snapshot, so that AnnounceChanges() later reports what changed since the
    // table was made and not every stone already on the board.
    BoardTableAccessible(ClientArea* area, QAccessibleInterface* parent) : area_(area), parent_(parent) {
        RememberBoard();
    }
    // Slots of cells that were never asked for are still null. Deleting by id frees the cell and
    // also removes it from Qt's registry, where a plain delete would leave a dangling entry.
    ~BoardTableAccessible() override {
        for (BoardCellAccessible* cell : cells_) {
            if (cell != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
        }
    }

    ClientArea* Area() const { return area_; }
    // Needs the keyboard focus as well as the position, so at most one cell reports itself
    // focused, and none does while the focus is elsewhere.
    bool HasCursor(int column, int row) const {
        return area_ && area_->hasFocus() && area_->Cursor().Column() == column && area_->Cursor().Row() == row;
    }
    // Takes a 1-based position and checks nothing. The slot is held by reference: the first
    // request fills it and later ones return the same object, so an id that a reader has kept
    // still leads to its cell. The array is mutable because Qt asks through const methods.
    BoardCellAccessible* Cell(int column, int row) const {
        BoardCellAccessible*& cell = cells_[CellIndex(column, row)];
        if (cell == nullptr) {
            cell = new BoardCellAccessible(const_cast<BoardTableAccessible*>(this), column, row);
            QAccessible::registerAccessibleInterface(cell);
        }
        return cell;
    }
    // A rectangle of the layout on the screen.
    QRect ScreenRect(const QRect& layout) const {
        // The empty rectangle contains no point, so hit tests find nothing once the area is gone.
        if (!area_) return QRect();
        const QRect shown = area_->LayoutToWidget(layout);
        return QRect(area_->mapToGlobal(shown.topLeft()), shown.size());
    }
    // Compares the shown game with the snapshot and sends a name change for each cell that
    // differs, since the name carries the stone. If a stone is added at G7 and the mark moves
    // there from F6, two events go out: G7 for both reasons, F6 for the mark alone. Without a game
    // it returns early and keeps the old snapshot.
    void AnnounceChanges() {
        const Game* game = area_ ? area_->ShownGame() : nullptr;
        if (game == nullptr) return;
        const MarkedCell mark = area_->MarkedLastMove();
        for (int row = 1; row <= kBoardSize; ++row) {
            for (int column = 1; column <= kBoardSize; ++column) {
                // The mark moving off or onto a cell renames it too.
                const bool markMoved = mark != announcedMark_ && (MarkedCell{column, row} == mark ||
                                                                  MarkedCell{column, row} == announcedMark_);
                if (StoneAt(*game, column, row) == announced_[CellIndex(column, row)] && !markMoved) continue;
                QAccessibleEvent event(Cell(column, row), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
        }
        // Has to follow the loop, because it overwrites the stones and the mark that the loop
        // compares with.
        RememberBoard();
    }

    bool isValid() const override { return !area_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    // Tries the cells row by row in screen coordinates. A point outside them gives null; where two
    // rectangles share a pixel, the upper or left cell wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 1; row <= kBoardSize; ++row) {
            for (int column = 1; column <= kBoardSize; ++column) {
                if (ScreenRect(CellArea(column, row)).contains(x, y)) return Cell(column, row);
            }
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return parent_; }
    // Undoes CellIndex(): 78 gives column 78 % 12 + 1 = 7 and row 78 / 12 + 1 = 7, which is G7.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kCellCount) return nullptr;
        return Cell(index % kBoardSize + 1, index / kBoardSize + 1);
    }
    int childCount() const override { return kCellCount; }
    // A null child, an interface of another class and a cell of another table all give -1. Adding
    // 1 turns the cell's 0-based answers back into what CellIndex() takes.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const BoardCellAccessible*>(child);
        if (cell == nullptr || cell->table() != this) return -1;
        return CellIndex(cell->columnIndex() + 1, cell->rowIndex() + 1);
    }
    // To Qt the focused widget is the whole area, so the cell under the cursor is named as the
    // focused child.
    QAccessibleInterface* focusChild() const override {
        if (!area_ || !area_->hasFocus()) return nullptr;
        return Cell(area_->Cursor().Column(), area_->Cursor().Row());
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) return Translate(QT_TRANSLATE_NOOP("Accessibility", "Board"));
        if (type == QAccessible::Description) {
            return Translate(QT_TRANSLATE_NOOP("Accessibility",
                                               "Columns A to L, rows 1 to 12. Arrow keys move, Enter places a "
                                               "stone, Backspace takes back."));
        }
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return ScreenRect(QRect(kBoardFirstPixel, kBoardFirstPixel, kBoardExtent, kBoardExtent));
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    // While the area has the keyboard, both the table and the cursor's cell report themselves
    // focused.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = area_ && area_->hasFocus();
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The row comes first and both count from 0: cellAt(6, 7) gives Cell(8, 7), which is H7. The
    // bounds test is needed because Cell() would index outside its array.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize) return nullptr;
        return Cell(column + 1, row + 1);
    }
    // The board has a cursor but no selection, so the selection queries answer none and the select
    // and unselect calls report failure.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Column 6 asks for ColumnLetter(7), the letter G.
    QString columnDescription(int column) const override { return QString(QLatin1Char(ColumnLetter(column + 1))); }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kBoardSize; }
    int rowCount() const override { return kBoardSize; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table keeps its 12 x 12 size, so there is no change of model to follow.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Reduces a cell to the player's stone, the computer's stone or 0. Other cell values count as
    // empty, so a change among them sends no event.
    static int32_t StoneAt(const Game& game, int column, int row) {
        const int32_t cell = GetCell(game, column, row);
        return cell == PlayerStone || cell == ComputerStone ? cell : 0;
    }
    // Without a game the snapshot is all zeros, so the stones of a game shown later count as new.
    void RememberBoard() {
        const Game* game = area_ ? area_->ShownGame() : nullptr;
        for (int row = 1; row <= kBoardSize; ++row) {
            for (int column = 1; column <= kBoardSize; ++column) {
                announced_[CellIndex(column, row)] = game != nullptr ? StoneAt(*game, column, row) : 0;
            }
        }
        announcedMark_ = area_ ? area_->MarkedLastMove() : MarkedCell{};
    }

    // Turns null by itself when the area is destroyed, which isValid() then reports to Qt.
    QPointer<ClientArea> area_;
    QAccessibleInterface* parent_;
    // Null until a cell is first asked for; ordered by CellIndex() and freed in the destructor.
    mutable std::array<BoardCellAccessible*, kCellCount> cells_{};
    // The stones, as StoneAt() gives them, that the next AnnounceChanges() compares with;
    // announcedMark_ is the marked cell of the same moment.
    std::array<int32_t, kCellCount> announced_{};
    MarkedCell announcedMark_;
};

bool BoardCellAccessible::isValid() const { return table_->isValid(); }

QWindow* BoardCellAccessible::window() const { return table_->window(); }

QAccessibleInterface* BoardCellAccessible::parent() const { return table_; }

QAccessibleInterface* BoardCellAccessible::table() const { return table_; }

// Builds the name anew at each call, so a reader that asks after a NameChanged event gets the
// current stone. With a game it can be "G7, your O, last move"; while none is shown it is the bare
// "G7".
QString BoardCellAccessible::text(QAccessible::Text type) const {
    if (type != QAccessible::Name) return QString();
    const ClientArea* area = table_->Area();
    if (area == nullptr || area->ShownGame() == nullptr)
        return QString::fromLatin1(talveno::CellName(column_, row_).text);
    const QString name = CellName(*area->ShownGame(), column_, row_);
    // The stone that wears the mark on the board is named with it.
    if (area->MarkedLastMove() == MarkedCell{column_, row_})
        return Translate(QT_TRANSLATE_NOOP("Accessibility", "%1, last move")).arg(name);
    return name;
}

QRect BoardCellAccessible::rect() const { return table_->ScreenRect(CellArea(column_, row_)); }

QAccessible::State BoardCellAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = table_->HasCursor(column_, row_);
    state.readOnly = true;
    return state;
}

// Setting the focus takes both calls: focus alone would leave the cursor on its old cell, and a
// move alone would not make the cell report itself focused while the keyboard is elsewhere. A
// press moves the cursor first, so it ends on the pressed cell's position. Other action names do
// nothing.
void BoardCellAccessible::doAction(const QString& actionName) {
    ClientArea* area = table_->Area();
    if (area == nullptr) return;
    if (actionName == setFocusAction()) {
        area->setFocus(Qt::OtherFocusReason);
        area->MoveCursorTo(column_, row_);
    } else if (actionName == pressAction()) {
        area->MoveCursorTo(column_, row_);
        area->PressCell(Qt::LeftButton, column_, row_);
    }
}

// The client area: the board's table first, then its child widgets (the
// caption of the list, the list, the status line).
class ClientAreaAccessible : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(ClientArea* area) : QAccessibleWidget(area, QAccessible::Client) {
        board_ = new BoardTableAccessible(area, this);
        QAccessible::registerAccessibleInterface(board_);
    }
    // Deleting the table deletes its cells in turn. It happens here, while this interface, which
    // the table uses as its parent, still exists.
    ~ClientAreaAccessible() override { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(board_)); }

    BoardTableAccessible* Board() const { return board_; }

    // The table has no widget, so the base class does not count it. child() and indexOfChild()
    // shift by one to match: the base's child 0 has index 1 here.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return board_;
        return QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == board_) return 0;
        const int index = QAccessibleWidget::indexOfChild(child);
        // A failed search must stay -1; adding 1 to it would give 0, the board's index.
        return index < 0 ? -1 : index + 1;
    }
    // The board is drawn by the area itself, so focus on the area means focus on a cell; otherwise
    // the base class looks among the child widgets.
    QAccessibleInterface* focusChild() const override {
        if (widget()->hasFocus()) return board_->focusChild();
        return QAccessibleWidget::focusChild();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (board_->rect().contains(x, y)) return board_;
        // Starts at 1 because index 0 is the board, already tested above.
        for (int index = 1; index < childCount(); ++index) {
            QAccessibleInterface* child = this->child(index);
            if (child != nullptr && child->rect().contains(x, y)) return child;
        }
        return nullptr;
    }

private:
    BoardTableAccessible* board_ = nullptr;
};

class StatusLineAccessible;

// The status line's text once more, as a notification: a screen reader
// speaks a notification that shows, wherever the focus is, but only the
// focused object's name changes.
class StatusNoticeAccessible : public QAccessibleInterface {
public:
    // Keeps no text of its own. Name, window and rectangle are asked from the status line each
    // time, so a late announcement speaks what the label shows by then.
    explicit StatusNoticeAccessible(QAccessibleInterface* statusLine) : statusLine_(statusLine) {}

    bool isValid() const override { return statusLine_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return statusLine_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return statusLine_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? statusLine_->text(QAccessible::Name) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return statusLine_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QAccessibleInterface* statusLine_;
};

// The status line is read as a status bar whose name is the text it shows;
// the label reports each change of its text as a name change.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {
        notice_ = new StatusNoticeAccessible(this);
        QAccessible::registerAccessibleInterface(notice_);
    }
    ~StatusLineAccessible() override { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notice_)); }

    // Tells ordinary texts at once and holds progress back to one per gap. With a text told at 0
    // ms, progress at 1000 ms starts a timer for the remaining 2000 ms; progress at 2500 ms adds
    // nothing, since the timer will read the label as it is at 3000 ms. An ordinary text at 2000
    // ms raises told_, so the timer then only clears waiting_.
    void Announce(bool progress) {
        if (!progress) {
            ++told_;
            Tell();
            return;
        }
        if (waiting_) return;
        // Before the first announcement the gap counts as over, so the first progress is told at
        // once.
        const qint64 since = lastTold_.isValid() ? lastTold_.elapsed() : kProgressGap;
        if (since >= kProgressGap) {
            Tell();
            return;
        }
        // The newest progress when the gap is over, unless another text was told meanwhile.
        waiting_ = true;
        // The label is the timer's context, so the call is dropped if the label is destroyed
        // first. The lambda copies told_ as it is now, to compare with the member when the gap
        // ends.
        QTimer::singleShot(kProgressGap - since, widget(), [this, told = told_] {
            waiting_ = false;
            if (told == told_) Tell();
        });
    }

    QString text(QAccessible::Text type) const override {
        // The cast holds because the constructor accepts nothing but a QLabel.
        if (type == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        if (type == QAccessible::Description) return Translate(QT_TRANSLATE_NOOP("Accessibility", "Status line"));
        return QAccessibleWidget::text(type);
    }
    // The notice is the one child; child() and indexOfChild() know only index 0.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? notice_ : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child == notice_ ? 0 : -1; }
    // The notice covers the same rectangle as the status line, so a hit test stays with the line
    // itself.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    // In milliseconds, as QElapsedTimer and QTimer count.
    static constexpr qint64 kProgressGap = 3000;

    // Restarts the gap for ordinary texts too, so progress right after one also waits. The notice
    // is reported as newly shown each time, though it stays registered throughout.
    void Tell() {
        lastTold_.start();
        QAccessibleEvent event(notice_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }

    StatusNoticeAccessible* notice_ = nullptr;
    QElapsedTimer lastTold_;
    int told_ = 0;  // texts told other than progress
    // True while a timer is pending, which keeps a second one from being started.
    bool waiting_ = false;
};

// Qt calls this for an object that has no interface yet and keeps the result for it. Null leaves
// the object to Qt's other factories, as happens for labels with another object name.
QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object) {
    if (auto* area = qobject_cast<ClientArea*>(object)) return new ClientAreaAccessible(area);
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && label->objectName() == QLatin1String(names::StatusLine))
        return new StatusLineAccessible(label);
    return nullptr;
}

// The query creates the interface on first use. The cast gives null if the area's interface was
// made by another factory.
BoardTableAccessible* BoardOf(ClientArea& area) {
    auto* client = dynamic_cast<ClientAreaAccessible*>(QAccessible::queryAccessibleInterface(&area));
    return client != nullptr ? client->Board() : nullptr;
}

}  // namespace

// The static's initialiser runs on the first call only. It should come before anything asks for
// the interfaces of these widgets, because Qt keeps the one it made first.
void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    (void)installed;
}

// The sign comes from the game's settings, not from the cell value: a PlayerStone at G7 reads "G7,
// your O" when the player has the O's. Whole phrases are translated, so a language can put the
// cell's name where it needs it.
QString CellName(const Game& game, int column, int row) {
    const QString cell = QString::fromLatin1(talveno::CellName(column, row).text);
    const int32_t value = GetCell(game, column, row);
    if (value != PlayerStone && value != ComputerStone)
        return Translate(QT_TRANSLATE_NOOP("Accessibility", "%1, empty")).arg(cell);
    const bool player = value == PlayerStone;
    const bool cross = SignLetter(SignOfStone(game, value)) == 'X';
    if (player)
        return (cross ? Translate(QT_TRANSLATE_NOOP("Accessibility", "%1, your X"))
                      : Translate(QT_TRANSLATE_NOOP("Accessibility", "%1, your O")))
            .arg(cell);
    return (cross ? Translate(QT_TRANSLATE_NOOP("Accessibility", "%1, computer's X"))
                  : Translate(QT_TRANSLATE_NOOP("Accessibility", "%1, computer's O")))
        .arg(cell);
}

void AnnounceCursorFocus(ClientArea& area) {
    if (!QAccessible::isActive() || !area.hasFocus()) return;
    BoardTableAccessible* board = BoardOf(area);
    if (board == nullptr) return;
    QAccessibleEvent event(board->Cell(area.Cursor().Column(), area.Cursor().Row()), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// If this call is what creates the table, the snapshot equals the board and no event goes out;
// changes are reported from the next call on.
void AnnounceBoardChanges(ClientArea& area) {
    if (!QAccessible::isActive()) return;
    if (BoardTableAccessible* board = BoardOf(area)) board->AnnounceChanges();
}

// A label without the status line's object name gets another interface, so the cast fails and
// nothing is said.
void AnnounceStatusLine(QLabel& statusLine, bool progress) {
    if (!QAccessible::isActive() || statusLine.text().isEmpty()) return;
    auto* line = dynamic_cast<StatusLineAccessible*>(QAccessible::queryAccessibleInterface(&statusLine));
    if (line != nullptr) line->Announce(progress);
}

void NameSilentControls(QWidget& root) {
    static const char* const kNames[][2] = {
        {names::MoveList, QT_TRANSLATE_NOOP("Accessibility", "List of Played Moves")},
        {names::HelpText, QT_TRANSLATE_NOOP("Accessibility", "Help text")},
        {names::AboutPicture, QT_TRANSLATE_NOOP("Accessibility", "TALVENO picture")},
    };
    // Searches all descendants of root but not root itself. A name already set is kept.
    for (const auto& [objectName, name] : kNames) {
        for (QWidget* widget : root.findChildren<QWidget*>(QString::fromLatin1(objectName))) {
            if (widget->accessibleName().isEmpty()) widget->setAccessibleName(Translate(name));
        }
    }
}

}  // namespace talveno
