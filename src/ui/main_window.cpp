#include "ui/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/game.h"
#include "search/search.h"
#include "ui/board_accessible.h"
#include "ui/board_drawing.h"
#include "ui/client_area.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/message_boxes.h"
#include "ui/move_list_keys.h"
#include "ui/user_settings.h"
#include "ui/window_placement.h"

namespace talveno {
namespace {

// The client area the fixed layout was made for; the window frame adds to it.
constexpr int kClientWidth = 641;
constexpr int kClientHeight = 465;
// The outer size the window is centred with.
constexpr int kOuterWidth = 657;
constexpr int kOuterHeight = 523;
constexpr int kListItemHeight = 17;

// Every item of the list of played moves is 17 pixels high, zoomed with the
// window, and shows no focus frame or hover highlight: the list keeps the
// focus from a click in an earlier game, and when the window is entered again
// Qt makes line 001 the current one, which would otherwise wear a frame nobody
// gave it.
class MoveItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void SetZoom(double zoom) { height_ = std::max(1, static_cast<int>(std::lround(kListItemHeight * zoom))); }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    }

private:
    int height_ = kListItemHeight;
};

// The items take their zoomed height; a list that showed its last item still does.
void ZoomListItems(QListWidget* list, double zoom) {
    auto* delegate = dynamic_cast<MoveItemDelegate*>(list->itemDelegate());
    if (delegate == nullptr) return;
    const bool atBottom = list->verticalScrollBar()->value() == list->verticalScrollBar()->maximum();
    delegate->SetZoom(zoom);
    list->doItemsLayout();
    if (atBottom) list->scrollToBottom();
}

void PaintOn(QWidget* widget, QRgb background, QRgb text) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) palette.setColor(role, QColor(background));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) palette.setColor(role, QColor(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

TForm1::TForm1(QWidget* parent, UserSettings* settings) : QMainWindow(parent), settings_(settings) {
    InstallBoardAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("TALVENO"));
    setFont(SansFont(13));
    FormCreate();
    createClientArea();
    createMenus();
    createLabel();
    createListBox();
    createStatusLine();
    placeOnScreen();
    restoreWindowSize();
    createKeyboardAccess();
    createHintKey();
    useMaster(settings_ != nullptr && settings_->Flag(Setting::MasterComputer, false));
    DrawBoard();
    CreateDialogs();
    NameSilentControls(*this);
}

TForm1::~TForm1() = default;

// The Game and its catalogue exist before any window is shown.
void TForm1::FormCreate() {
    game_ = std::make_unique<Game>();
    InitGame(*game_);
    if (settings_ != nullptr) settings_->ApplyTo(*game_);
    controller_ = std::make_unique<PlayController>(*game_, *this, clock_);
}

void TForm1::createClientArea() {
    client_ = new ClientArea(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFont(font());
    client_->GetCanvas().SetFont(SansFont(13));
    client_->SetRedraw([this](Canvas& canvas) { talveno::DrawBoard(canvas, *game_); });
    client_->SetGame(game_.get());
    connect(client_, &ClientArea::mousePressed, this, &TForm1::FormMouseDown);
    connect(client_, &ClientArea::zoomChanged, this, [this] { ZoomListItems(ListBox1, client_->Zoom().Zoom()); });
    setCentralWidget(client_);
}

void TForm1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);

    // "&" marks the underlined letter (Alt+G, then N, ...); it is not shown.
    QMenu* game = addMenu("Game1", "&Game");
    addItem(game, "New1", "&New!", &TForm1::New1Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(game, "Open1", "&Open ...", &TForm1::Open1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(game, "Save1", "&Save ...", &TForm1::Save1Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(game, "Hint1", "&Hint", &TForm1::Hint1Click, QKeySequence());
    addItem(game, "TakeBack1", "&Take Back", &TForm1::TakeBack1Click, QKeySequence(Qt::CTRL | Qt::Key_Z));
    addSeparator(game, "N1");
    addItem(game, "Exit1", "E&xit!", &TForm1::Exit1Click, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* settings = addMenu("Settings1", "&Settings");
    addItem(settings, "Options1", "&Options", &TForm1::Options1Click, QKeySequence());
    Master1 = settings->addAction(QStringLiteral("&Master Computer"));
    Master1->setObjectName(QStringLiteral("Master1"));
    Master1->setCheckable(true);
    connect(Master1, &QAction::triggered, this, &TForm1::Master1Click);
    addItem(settings, "Reset1", "&Reset!", &TForm1::Reset1Click, QKeySequence());

    QMenu* help = addMenu("Help1", "&Help");
    addItem(help, "About1", "&About", &TForm1::About1Click, QKeySequence());
    addSeparator(help, "N2");
    addItem(help, "Help2", "&Help", &TForm1::Help2Click, QKeySequence(Qt::Key_F1));
    // The classic Help text stays as it is; what came after it has its own window.
    QAction* keysHelp = help->addAction(tr("&Keys and Master"));
    keysHelp->setObjectName(QStringLiteral("KeysHelp1"));
    connect(keysHelp, &QAction::triggered, this, &TForm1::KeysHelp1Click);
}

QMenu* TForm1::addMenu(const char* name, const char* caption) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    // The menu opened on its own is read by its caption, as its title is.
    menu->setAccessibleName(QString::fromLatin1(caption).remove(QLatin1Char('&')));
    return menu;
}

void TForm1::addItem(QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)(),
                     const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
}

void TForm1::addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

void TForm1::createLabel() {
    Label1 = new QLabel(QStringLiteral("List of Played Moves"), client_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(SansFont(15, true));
    client_->AddPictureWidget(Label1, QRect(448, 10, 147, 18));
    PaintOn(Label1, BoardColour, WhiteColour);
    // A click on the label is not a click on the board.
    Label1->setAttribute(Qt::WA_NoMousePropagation);
}

void TForm1::createListBox() {
    ListBox1 = new QListWidget(client_);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setFont(MonoFont(15));
    client_->AddPictureWidget(ListBox1, QRect(448, 34, 177, 378));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new MoveItemDelegate(ListBox1));
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintOn(ListBox1, BoardColour, WhiteColour);
    PaintOn(ListBox1->viewport(), BoardColour, WhiteColour);
    ListBox1->setAttribute(Qt::WA_NoMousePropagation);
    ListBox1->viewport()->setAttribute(Qt::WA_NoMousePropagation);
    connect(ListBox1, &QListWidget::clicked, this, &TForm1::ListBox1Click);
}

void TForm1::createStatusLine() {
    Panel2 = new QLabel(client_);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFont(SansFont(16, true));
    client_->AddPictureWidget(Panel2, QRect(31, 432, 384, 25));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::NoFrame);
    PaintOn(Panel2, BoardColour, WhiteColour);
    Panel2->setAttribute(Qt::WA_NoMousePropagation);
}

// The window opens with the client area of the fixed layout, centred with
// the outer size it has where a window manager adds a frame. It may grow
// freely but not shrink below that layout, unless the screen is smaller:
// then it opens at the largest zoomed-down size that fits, fully on screen.
void TForm1::placeOnScreen() {
    QSize client(kClientWidth, kClientHeight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    if (screen != nullptr) {
        const double fit = std::min({1.0, double(available.width() - (kOuterWidth - kClientWidth)) / kClientWidth,
                                     double(available.height() - (kOuterHeight - kClientHeight)) / kClientHeight});
        client = QSize(static_cast<int>(kClientWidth * fit), static_cast<int>(kClientHeight * fit));
    }
    client_->setMinimumSize(client);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    if (screen == nullptr) return;
    const QSize outer(client.width() + kOuterWidth - kClientWidth, client.height() + kOuterHeight - kClientHeight);
    move(available.x() + std::max(0, (available.width() - outer.width()) / 2),
         available.y() + std::max(0, (available.height() - outer.height()) / 2));
}

// A size kept from an earlier run, centred like the first, with the frame
// the window manager adds (the one the first placement allows for) on the
// screen too. A window closed maximised opens maximised, its normal size
// kept for when it is restored.
void TForm1::restoreWindowSize() {
    if (settings_ == nullptr) return;
    const QSize size = settings_->WindowSize();
    if (size.isValid()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const int side = (kOuterWidth - kClientWidth) / 2;
            const int below = kOuterHeight - kClientHeight - menuBar()->sizeHint().height();
            const QMargins frame(side, std::max(side, below - side), side, side);
            setGeometry(PlaceWindow(size, frame, screen->availableGeometry()));
        } else {
            resize(size);
        }
    }
    if (settings_->Flag(Setting::WindowMaximized, false)) setWindowState(windowState() | Qt::WindowMaximized);
}

// The board has the keyboard from the start; Tab goes to the list of played
// moves and back. The list replays a move on the keys that select it.
void TForm1::createKeyboardAccess() {
    ListBox1->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(client_, ListBox1);
    new MoveListKeys(ListBox1, [this] { ListBox1Click(); });
    client_->setFocus(Qt::OtherFocusReason);
    // Dragging the frame gives many sizes; the last one is kept.
    sizeSaver_ = new QTimer(this);
    sizeSaver_->setSingleShot(true);
    sizeSaver_->setInterval(500);
    connect(sizeSaver_, &QTimer::timeout, this, &TForm1::storeWindowSize);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (settings_ != nullptr && isVisible()) sizeSaver_->start();
}

void TForm1::closeEvent(QCloseEvent* event) {
    sizeSaver_->stop();
    storeWindowSize();
    QMainWindow::closeEvent(event);
}

// A maximised or full-screen window keeps the size it will be restored to,
// not the screen's, with the state; a minimised window changes neither.
void TForm1::storeWindowSize() {
    if (settings_ == nullptr || isMinimized()) return;
    if (settings_->Flag(Setting::WindowMaximized, false) != isMaximized()) {
        settings_->StoreFlag(Setting::WindowMaximized, isMaximized());
    }
    const QSize normal = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    if (normal.isValid() && !normal.isEmpty()) settings_->StoreWindowSize(normal);
}

// The six user settings as the game holds them after Options' OK or Reset!.
void TForm1::storeSettings() {
    if (settings_ != nullptr) settings_->StoreFrom(*game_);
}

void TForm1::FormPaint() { DrawBoard(); }

void TForm1::ShowStatus() { talveno::ShowStatus(*game_, *this); }

void TForm1::showDrawing() { client_->InvalidateDrawn(); }

void TForm1::DrawBoard() {
    talveno::DrawBoard(client_->GetCanvas(), *game_);
    showDrawing();
    ShowStatus();
    AnnounceBoardChanges(*client_);
}

void TForm1::DrawCross(int column, int row) {
    talveno::DrawCross(client_->GetCanvas(), column, row);
    showDrawing();
}

void TForm1::DrawRing(int column, int row) {
    talveno::DrawRing(client_->GetCanvas(), column, row);
    showDrawing();
}

void TForm1::EraseCell(int column, int row) {
    talveno::EraseCell(client_->GetCanvas(), column, row);
    showDrawing();
}

void TForm1::DrawWinLine(int column, int row, int direction) {
    talveno::DrawWinLine(client_->GetCanvas(), column, row, direction);
    showDrawing();
}

void TForm1::SetStatusText(const char* text) { setStatusLine(QString::fromLatin1(text)); }

void TForm1::setStatusLine(const QString& text) {
    Panel2->setText(text);
    client_->RefitPictureWidget(Panel2);
}

void TForm1::RepaintStatus() { Panel2->repaint(); }

void TForm1::ClearMoveList() { ListBox1->clear(); }

void TForm1::AppendMoveLine(const char* text) {
    ListBox1->addItem(QString::fromLatin1(text));
    ListBox1->scrollToBottom();
    ListBox1->viewport()->repaint();
}

void TForm1::ReadMoveItem(int index, char* text, int capacity) {
    if (capacity <= 0) return;
    text[0] = '\0';
    const QListWidgetItem* item = ListBox1->item(index);
    if (item == nullptr) return;
    const QByteArray bytes = item->text().toLatin1();
    const int length = std::min<int>(static_cast<int>(bytes.size()), capacity - 1);
    std::memcpy(text, bytes.constData(), static_cast<size_t>(length));
    text[length] = '\0';
}

void TForm1::DeleteMoveItem(int index) {
    delete ListBox1->takeItem(index);
    ListBox1->scrollToBottom();
}

// Paints what is waiting to be painted and handles nothing else: input that
// arrives meanwhile stays queued until the current command has finished.
void TForm1::UpdateWindow() {
    client_->PaintPendingNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void TForm1::ShowMessage(const char* text) { ShowModalMessage(this, QString::fromLatin1(text)); }

void TForm1::New1Click() {
    clearHint();
    controller_->NewGame();
}

void TForm1::Exit1Click() { close(); }

void TForm1::Reset1Click() {
    clearHint();
    controller_->ResetSettings();
    useMaster(false);
    if (settings_ != nullptr) settings_->ResetTo(*game_);
}

// Exactly a right click: the turn cycle takes any other button than the
// left one, wherever it is pressed, as a take-back.
void TForm1::TakeBack1Click() { FormMouseDown(Qt::RightButton, 0, 0); }

void TForm1::ListBox1Click() {
    const int row = ListBox1->currentRow();
    if (row < 0) return;
    controller_->ReplayMove(row);
}

void TForm1::FormMouseDown(Qt::MouseButton button, int x, int y) {
    MouseButton pressed = MouseButton::Right;
    if (button == Qt::LeftButton) pressed = MouseButton::Left;
    if (button == Qt::MiddleButton) pressed = MouseButton::Middle;
    controller_->MouseDown(pressed, x, y);
    clearHintIfGameMoved();
}

}  // namespace talveno
