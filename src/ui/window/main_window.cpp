#include "ui/window/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/cell_name.h"
#include "game/game.h"
#include "play/practice_session.h"
#include "play/status_line.h"
#include "ui/board/board_accessible.h"
#include "ui/board/board_drawing.h"
#include "ui/board/board_geometry.h"
#include "ui/board/client_area.h"
#include "ui/board/list_without_stray_focus.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/language/app_language.h"
#include "ui/language/reason_translation.h"
#include "ui/look/colours.h"
#include "ui/look/fonts.h"
#include "ui/object_names.h"
#include "ui/practice/sqlite_deck.h"
#include "ui/settings/language_menu.h"
#include "ui/settings/user_settings.h"
#include "ui/window/coach_prompt.h"
#include "ui/window/move_list_delegate.h"
#include "ui/window/move_list_keys.h"
#include "ui/window/qt_worker.h"
#include "ui/window/window_placement.h"

namespace talveno {
namespace {

// The client area the fixed layout was made for; the window frame adds to it.
constexpr int kClientWidth = 641;
constexpr int kClientHeight = 465;
// The outer size the window is centred with.
constexpr int kOuterWidth = 657;
constexpr int kOuterHeight = 523;
constexpr int kListFontSize = 15;

// The window's text, which the menu bar and the board's labels take too,
// and the move list's title.
QFont WindowFont() { return SansFont(13); }
QFont TitleFont() { return SansFont(15, true); }

// The items take their zoomed height; a list that showed its last item still does.
void ZoomListItems(QListWidget* list, double zoom) {
    auto* delegate = dynamic_cast<MoveListDelegate*>(list->itemDelegate());
    if (delegate == nullptr) return;
    const bool atBottom = list->verticalScrollBar()->value() == list->verticalScrollBar()->maximum();
    delegate->SetZoom(zoom);
    list->doItemsLayout();
    if (atBottom) list->scrollToBottom();
}

// English keeps the move list's font. In another language the widest line,
// with its translated label, must fit beside the scroll bar at every zoom:
// a smaller size of the font makes room rather than cutting the line.
void FitMoveListFont(QListWidget* list) {
    if (SpeaksEnglish()) return;
    QStyle* style = list->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int room = list->width() - 2 * list->frameWidth() -
                     style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) - margins;
    QFont font = list->font();
    while (font.pixelSize() > 1 && WidestMoveLine(font) > room) font.setPixelSize(font.pixelSize() - 1);
    list->setFont(font);
}

void PaintOn(QWidget* widget, QRgb background, QRgb text) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) palette.setColor(role, QColor(background));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) palette.setColor(role, QColor(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The move list's title keeps its width in English. A longer translation
// takes the room up to the list's right edge, then a smaller size of the
// font, so that it is never cut.
int TitleWidth(QLabel& title) {
    constexpr int kEnglishWidth = 147;
    constexpr int kRoomWidth = 177;
    if (SpeaksEnglish()) return kEnglishWidth;
    QFont font = title.font();
    while (QFontMetrics(font).horizontalAdvance(title.text()) > kRoomWidth && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    title.setFont(font);
    return std::max(kEnglishWidth, std::min(kRoomWidth, QFontMetrics(font).horizontalAdvance(title.text()) + 2));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent, UserSettings* settings, WaitClock* clock)
    : QMainWindow(parent), settings_(settings), clock_(clock != nullptr ? clock : &steadyClock_) {
    InstallBoardAccessibility();
    setObjectName(QString::fromLatin1(names::MainWindow));
    setWindowTitle(QStringLiteral("TALVENO"));
    setFont(WindowFont());
    createGame();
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
    createReview();
    NameSilentControls(*this);
}

MainWindow::~MainWindow() = default;

std::vector<std::function<void()>> MainWindow::FirstPictureSteps() {
    return {
        [] { QFontMetrics(WindowFont()).horizontalAdvance(tr("&Game")); },
        [] { QFontMetrics(TitleFont()).horizontalAdvance(tr("List of Played Moves")); },
        [] { PrepareBoardLabels(WindowFont()); },
    };
}

// The Game and its catalogue exist before any window is shown.
void MainWindow::createGame() {
    worker_ = std::make_unique<QtWorker>();
    session_ = std::make_unique<PlaySession>(*this, *clock_, worker_.get());
    if (settings_ != nullptr) settings_->ApplyTo(game());
}

void MainWindow::createClientArea() {
    client_ = new ClientArea(this);
    client_->setObjectName(QString::fromLatin1(names::ClientArea));
    client_->setFont(font());
    client_->GetCanvas().SetFont(WindowFont());
    client_->SetRedraw([this](Canvas& canvas) { talveno::DrawBoard(canvas, momentShown_ ? *moment_ : game()); });
    client_->SetGame(&game());
    connect(client_, &ClientArea::mousePressed, this, &MainWindow::boardPressed);
    connect(client_, &ClientArea::zoomChanged, this, [this] {
        FitMoveListFont(moveList_);
        ZoomListItems(moveList_, client_->Zoom().Zoom());
    });
    setCentralWidget(client_);
}

void MainWindow::createMenus() {
    // The menu bar is always the window's own: asked before the bar is
    // made, Qt does not first look for a desktop's global menu over D-Bus,
    // which costs the start a good part of its time.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QMenuBar* bar = menuBar();
    bar->setObjectName(QString::fromLatin1(names::MainMenu));
    bar->setNativeMenuBar(false);

    // "&" marks the underlined letter (Alt+G, then N, ...); it is not shown.
    QMenu* game = addMenu(names::GameMenu, QT_TR_NOOP("&Game"));
    addItem(game, names::NewItem, QT_TR_NOOP("&New!"), &MainWindow::newGame, QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(game, names::OpenItem, QT_TR_NOOP("&Open ..."), &MainWindow::openGame, QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(game, names::SaveItem, QT_TR_NOOP("&Save ..."), &MainWindow::saveGame, QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(game, names::HintItem, QT_TR_NOOP("&Hint"), &MainWindow::suggestMove, QKeySequence());
    addItem(game, names::ReviewItem, QT_TR_NOOP("&Review"), &MainWindow::reviewGame,
            QKeySequence(Qt::CTRL | Qt::Key_R));
    addItem(game, names::PracticeItem, QT_TR_NOOP("&Practice"), &MainWindow::showPractice, QKeySequence());
    addItem(game, names::TakeBackItem, QT_TR_NOOP("&Take Back"), &MainWindow::takeBack,
            QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = addItem(game, names::RedoItem, QT_TR_NOOP("R&edo"), &MainWindow::redo, QKeySequence());
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    enableRedo();
    addSeparator(game, names::GameSeparator);
    addItem(game, names::ExitItem, QT_TR_NOOP("E&xit!"), &MainWindow::exitGame, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* settings = addMenu(names::SettingsMenu, QT_TR_NOOP("&Settings"));
    addItem(settings, names::OptionsItem, QT_TR_NOOP("&Options"), &MainWindow::showOptions, QKeySequence());
    masterAction_ = translatedAction(settings->addAction(QString()), QT_TR_NOOP("&Master Computer"));
    masterAction_->setObjectName(QString::fromLatin1(names::MasterItem));
    masterAction_->setCheckable(true);
    connect(masterAction_, &QAction::triggered, this, &MainWindow::setMasterComputer);
    createMasterTimeMenu(settings);
    createLastMoveItem(settings);
    createCoachItem(settings);
    addItem(settings, names::ResetItem, QT_TR_NOOP("&Reset!"), &MainWindow::resetSettings, QKeySequence());
    AddLanguageMenu(*settings, settings_);

    QMenu* help = addMenu(names::HelpMenu, QT_TR_NOOP("&Help"));
    addItem(help, names::AboutItem, QT_TR_NOOP("&About"), &MainWindow::showAbout, QKeySequence());
    addSeparator(help, names::HelpSeparator);
    addItem(help, names::HelpItem, QT_TR_NOOP("&Help"), &MainWindow::showHelp, QKeySequence(Qt::Key_F1));
    // The classic Help text stays as it is; what came after it has its own window.
    QAction* keysHelp = translatedAction(help->addAction(QString()), QT_TR_NOOP("&Keys and Master"));
    keysHelp->setObjectName(QString::fromLatin1(names::KeysHelpItem));
    connect(keysHelp, &QAction::triggered, this, &MainWindow::showKeysHelp);
}

QMenu* MainWindow::addMenu(const char* name, const char* caption) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    translatedMenu(menu, caption);
    return menu;
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const char* caption, void (MainWindow::*handler)(),
                             const QKeySequence& shortcut) {
    QAction* action = translatedAction(menu->addAction(QString()), caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void MainWindow::enableRedo() {
    if (redoAction_ != nullptr && session_) redoAction_->setEnabled(session_->CanRedo());
}

void MainWindow::addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

void MainWindow::createLabel() {
    moveListTitle_ = new QLabel(client_);
    moveListTitle_->setObjectName(QString::fromLatin1(names::MoveListTitle));
    placeLabel();
    PaintOn(moveListTitle_, BoardColour, WhiteColour);
    // A click on the label is not a click on the board.
    moveListTitle_->setAttribute(Qt::WA_NoMousePropagation);
}

void MainWindow::createListBox() {
    moveList_ = new ListWithoutStrayFocus(client_);
    moveList_->setObjectName(QString::fromLatin1(names::MoveList));
    moveList_->setFrameShape(QFrame::NoFrame);
    placeListBox();
    moveList_->setSelectionMode(QAbstractItemView::SingleSelection);
    moveList_->setFocusPolicy(Qt::ClickFocus);
    moveList_->setUniformItemSizes(true);
    moveList_->setItemDelegate(new MoveListDelegate(moveList_));
    moveList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintOn(moveList_, BoardColour, WhiteColour);
    PaintOn(moveList_->viewport(), BoardColour, WhiteColour);
    moveList_->setAttribute(Qt::WA_NoMousePropagation);
    moveList_->viewport()->setAttribute(Qt::WA_NoMousePropagation);
    connect(moveList_, &QListWidget::clicked, this, &MainWindow::replaySelectedMove);
}

void MainWindow::createStatusLine() {
    statusLine_ = new QLabel(client_);
    statusLine_->setObjectName(QString::fromLatin1(names::StatusLine));
    placeStatusLine();
    statusLine_->setAlignment(Qt::AlignCenter);
    statusLine_->setFrameShape(QFrame::NoFrame);
    PaintOn(statusLine_, BoardColour, WhiteColour);
    statusLine_->setAttribute(Qt::WA_NoMousePropagation);
}

// The parts whose place and font depend on the language: English keeps the
// layout the window was made for, a translation may take more room. Run
// again at every change of language; the client area zooms them anew.
void MainWindow::placeLabel() {
    moveListTitle_->setText(tr("List of Played Moves"));
    moveListTitle_->setFont(TitleFont());
    client_->AddPictureWidget(moveListTitle_, QRect(448, 10, TitleWidth(*moveListTitle_), 18));
}

void MainWindow::placeListBox() {
    // The lines are the game's record in the board's own terms (number, sign,
    // cell), read left to right in every language, as the board's columns are;
    // in Arabic and Hebrew only the mover's word reads right to left within.
    // Set whatever the language, since the language may change while the
    // window is open.
    moveList_->setLayoutDirection(Qt::LeftToRight);
    moveList_->setFont(MonoFont(kListFontSize));
    client_->AddPictureWidget(moveList_, QRect(448, 34, 177, 378));
    FitMoveListFont(moveList_);
    ZoomListItems(moveList_, client_->Zoom().Zoom());
}

// In English the line spans the board; a translation, often longer, may
// use the whole row up to the move list's right edge.
void MainWindow::placeStatusLine() {
    statusLine_->setFont(SansFont(16, true));
    client_->AddPictureWidget(statusLine_, QRect(31, 432, SpeaksEnglish() ? 384 : 594, 25));
}

// The window opens with the client area of the fixed layout, centred with
// the outer size it has where a window manager adds a frame. It may grow
// freely but not shrink below that layout, unless the screen is smaller:
// then it opens at the largest zoomed-down size that fits, fully on screen.
void MainWindow::placeOnScreen() {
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
void MainWindow::restoreWindowSize() {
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
void MainWindow::createKeyboardAccess() {
    moveList_->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(client_, moveList_);
    new MoveListKeys(moveList_, [this] { replaySelectedMove(); });
    client_->setFocus(Qt::OtherFocusReason);
    // Dragging the frame gives many sizes; the last one is kept.
    sizeSaver_ = new QTimer(this);
    sizeSaver_->setSingleShot(true);
    sizeSaver_->setInterval(500);
    connect(sizeSaver_, &QTimer::timeout, this, &MainWindow::storeWindowSize);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (settings_ != nullptr && isVisible()) sizeSaver_->start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    sizeSaver_->stop();
    storeWindowSize();
    QMainWindow::closeEvent(event);
}

// A maximised or full-screen window keeps the size it will be restored to,
// not the screen's, with the state; a minimised window changes neither.
void MainWindow::storeWindowSize() {
    if (settings_ == nullptr || isMinimized()) return;
    if (settings_->Flag(Setting::WindowMaximized, false) != isMaximized()) {
        settings_->StoreFlag(Setting::WindowMaximized, isMaximized());
    }
    const QSize normal = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    if (normal.isValid() && !normal.isEmpty()) settings_->StoreWindowSize(normal);
}

// The six user settings as the game holds them after Options' OK or Reset!.
void MainWindow::storeSettings() {
    if (settings_ != nullptr) settings_->StoreFrom(game());
}

void MainWindow::ShowStatus() { session_->ShowStatus(); }

void MainWindow::showDrawing() { client_->InvalidateDrawn(); }

void MainWindow::DrawBoard() {
    endMoment();
    talveno::DrawBoard(client_->GetCanvas(), game());
    showDrawing();
    ShowStatus();
    AnnounceBoardChanges(*client_);
}

void MainWindow::DrawCross(int column, int row) {
    talveno::DrawCross(client_->GetCanvas(), column, row);
    showDrawing();
}

void MainWindow::DrawRing(int column, int row) {
    talveno::DrawRing(client_->GetCanvas(), column, row);
    showDrawing();
}

void MainWindow::EraseCell(int column, int row) {
    talveno::EraseCell(client_->GetCanvas(), column, row);
    showDrawing();
}

void MainWindow::DrawWinLine(int column, int row, int direction) {
    talveno::DrawWinLine(client_->GetCanvas(), column, row, direction);
    showDrawing();
}

void MainWindow::SetStatusText(const char* text) { setStatusLine(translateReason(text)); }
void MainWindow::SetMasterReason(const reason::Reason& said) { setStatusLine(translateMasterReason(said)); }

void MainWindow::setStatusLine(const QString& text, bool progress) {
    const bool changed = text != statusLine_->text();
    statusLine_->setText(text);
    client_->RefitPictureWidget(statusLine_);
    if (changed) AnnounceStatusLine(*statusLine_, progress);
}

void MainWindow::RepaintStatus() { statusLine_->repaint(); }

// What Redo can put back changes only with the list (a move taken back or
// put back, a new stone, another game) or with Master's think, so the item
// is enabled again there.
void MainWindow::ClearMoveList() {
    moveList_->clear();
    enableRedo();
}

void MainWindow::AppendMoveLine(const char* text) {
    const QString line = QString::fromLatin1(text);
    auto* item = new QListWidgetItem(ShownMoveLine(line), moveList_);
    item->setData(kMoveLineRole, line);
    moveList_->scrollToBottom();
    moveList_->viewport()->repaint();
    enableRedo();
}

void MainWindow::DeleteMoveItem(int index) {
    delete moveList_->takeItem(index);
    moveList_->scrollToBottom();
    enableRedo();
}

// Paints what is waiting to be painted and handles nothing else: input that
// arrives meanwhile stays queued until the current command has finished.
void MainWindow::UpdateWindow() {
    client_->PaintPendingNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void MainWindow::ShowMessage(const char* text) { ShowModalMessage(this, translateCoreMessage(text)); }

// The status line's states in the player's language.
QString MainWindow::statusText(const StatusLine& line) const {
    switch (line.state) {
        case StatusState::Reason:
            return line.said.kind != reason::Kind::None ? translateMasterReason(line.said) : translateReason(line.text);
        case StatusState::Hint:
            if (line.said.kind == reason::Kind::None) return translateReason(line.text);
            return translateHint(line.said, QString::fromLatin1(CellName(line.column, line.row).text));
        case StatusState::Thinking:
            return tr("Master is thinking ...");
        case StatusState::ReviewProgress:
            return tr("Reviewing: move %1 of %2").arg(line.move).arg(line.moves);
        case StatusState::ReviewChecking:
            return tr("Reviewing: checking the mistakes");
        case StatusState::ReviewDone:
            return tr("Review done.");
        case StatusState::ReviewCancelled:
            return tr("Review cancelled.");
        case StatusState::NothingToReview:
            return tr("There is no move to review.");
        case StatusState::CoachLetsWin:
        case StatusState::CoachMissedWin:
            return CoachWarningText(line.state);
    }
    return QString();
}

void MainWindow::ShowStatusLine(const StatusLine& line) {
    // Escape means "stop reviewing" only while a review runs.
    if (cancelReview_ != nullptr) cancelReview_->setEnabled(session_->Reviewing());
    // A think begun or ended changes whether Redo may act.
    enableRedo();
    setStatusLine(statusText(line), line.state == StatusState::ReviewProgress);
    statusLine_->repaint();
}

void MainWindow::ShowHintMarker(int column, int row) { client_->ShowHint(column, row); }

void MainWindow::ClearHintMarker() { client_->ClearHint(); }

void MainWindow::newGame() { session_->NewGame(); }

void MainWindow::exitGame() { close(); }

void MainWindow::resetSettings() {
    session_->ResetSettings();
    useMaster(false);
    setMasterTime(0);
    if (settings_ != nullptr) settings_->ResetTo(game());
    resetLastMoveMark();
    resetCoach();
}

void MainWindow::takeBack() { session_->TakeBack(); }

void MainWindow::redo() { session_->Redo(); }

void MainWindow::replaySelectedMove() {
    const int row = moveList_->currentRow();
    if (row < 0) return;
    session_->Replay(row);
}

void MainWindow::boardPressed(Qt::MouseButton button, int x, int y) {
    MouseButton pressed = MouseButton::Right;
    if (button == Qt::LeftButton) pressed = MouseButton::Left;
    if (button == Qt::MiddleButton) pressed = MouseButton::Middle;
    // A press on a reviewed moment's board goes back to the game, and no further.
    if (momentShown_) {
        backToGame();
        return;
    }
    const BoardCell cell = BoardCellAt(x, y);
    session_->Press(pressed, cell.column, cell.row);
}

}  // namespace talveno
