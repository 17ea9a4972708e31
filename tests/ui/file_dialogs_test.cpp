// The real Open and Save dialogs, driven the way a person drives them: a name
// typed into the name field and Enter, then what is left on the screen.
#include "ui/dialogs/file_dialogs.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "dialogs_modal.h"
#include "game/game.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/window/main_window.h"

using namespace talveno;

namespace {

// A game of two moves, the player on O's to move.
const QByteArray kTwoMoves =
    "2\r\n0\r\n0\r\n0\r\nSTATUS=GAMEINPROGRESS\r\nGAMEMODE=FIRSTTOWIN\r\nYOURSIGN=O\r\nFIRSTMOVE=PLAYER\r\n"
    "LEVEL=6\r\nTHINKING=YES\r\nSOUNDS=YES\r\nMOVES=001.Play (O) F-6 \r\nMOVES=002.Comp (X) G-7 \r\nEND OF FILE\r\n";

// Waits up to `milliseconds` for `done`, handling events meanwhile.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) { return QTest::qWaitFor(done, milliseconds); }

QLineEdit& NameField(QWidget& dialog) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    Q_ASSERT(field != nullptr);
    return *field;
}

// Keys go where the window system sends them: to an open pop-up, else to the
// focus of the active window.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget();
}

// Typing starts in the name field, as soon as the dialog is up.
void Type(QWidget& dialog, const QString& text) {
    QVERIFY(WaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    QCOMPARE(KeyTarget(), &NameField(dialog));
    for (QChar character : text) QTest::keyClick(KeyTarget(), character.toLatin1());
}

// Enter, and again while a completion pop-up takes the first one, as a person
// would. A box the dialog raises itself is noted and closed.
QStringList PressEnter(QWidget& dialog) {
    QStringList boxes;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->reject();
        }
    });
    poll.start(20);
    for (int press = 0; press < 3 && dialog.isVisible() && KeyTarget() != nullptr; ++press) {
        QTest::keyClick(KeyTarget(), Qt::Key_Return);
    }
    return boxes;
}

QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) names << widget->objectName() + ":" + widget->metaObject()->className();
    }
    return names;
}

QFileSystemModel& DialogModel(QWidget& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    Q_ASSERT(model != nullptr);
    return *model;
}

// The names listed for the dialog's folder, once every one has its type.
QStringList ListedWithTypes(QWidget& dialog, QStringList* types = nullptr) {
    QFileSystemModel& model = DialogModel(dialog);
    const QModelIndex folder = model.index(static_cast<QFileDialog&>(dialog).directory().absolutePath());
    QStringList names;
    for (int row = 0; row < model.rowCount(folder); ++row) {
        const QModelIndex entry = model.index(row, 0, folder);
        const QString type = model.index(row, 2, folder).data().toString();
        if (type.isEmpty()) return {};
        names << entry.data().toString();
        if (types != nullptr) *types << type;
    }
    return names;
}

// The widest cell of a column of the folder's listing as the style lays it
// out: the text with a margin each side, after the icon in the first column.
int TextWidth(const QTreeView& details, int column) {
    const QStyle* style = details.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &details) + 1;
    const int icon = details.iconSize().isValid() ? details.iconSize().width()
                                                  : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &details);
    const QModelIndex folder = details.rootIndex();
    int widest = 0;
    for (int row = 0; row < details.model()->rowCount(folder); ++row) {
        const QString text = details.model()->index(row, column, folder).data().toString();
        int width = details.fontMetrics().horizontalAdvance(text) + 2 * margin;
        if (column == 0) width += icon + 2 * margin;
        widest = std::max(widest, width);
    }
    return widest;
}

// Notices whenever anyone opens the FIFO for reading, and lets that reader go
// at once (an open for writing releases it, closing gives it the end of the
// file), so a faulty dialog fails the test instead of hanging it.
class FifoWatch {
public:
    explicit FifoWatch(QByteArray path) : path_(std::move(path)) {
        thread_ = std::thread([this] {
            while (!stop_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~FifoWatch() {
        stop_ = true;
        thread_.join();
    }
    bool Opened() const { return opened_; }

private:
    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

// The names of the files in a folder that anyone opened since the watch began
// (the folder itself, opened to list it, does not count).
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool IsValid() const { return fd_ >= 0; }
    QStringList Names() {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0) names << QString::fromLocal8Bit(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        names.removeDuplicates();
        return names;
    }

private:
    int fd_;
};

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedNameAndEnterLeaveNothingOnScreen();
    void everyShowingStartsFreshInTheGameFolder();
    void openTakesAMissingNameToTheReader();
    void detailColumnsShowWhole();
    void listingNeverOpensAFile();

private:
    QString Write(const QString& name, const QByteArray& text);

    QTemporaryDir home_;
    QString folder_;
    QStringList messages_;
};

void FileDialogsTest::initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    folder_ = GameFolder();
    QVERIFY(folder_.startsWith(home_.path()));
}

void FileDialogsTest::init() {
    QVERIFY(QDir(folder_).removeRecursively());
    QVERIFY(QDir().mkpath(folder_));
    messages_.clear();
    RecordMessageTexts(messages_);
}

void FileDialogsTest::cleanup() { SetMessagePresenter({}); }

QString FileDialogsTest::Write(const QString& name, const QByteArray& text) {
    const QString path = QDir(folder_).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(text);
    return path;
}

// The name is typed faster than the folder is listed; the completion that the
// listing would bring must not outlive the dialog.
void FileDialogsTest::typedNameAndEnterLeaveNothingOnScreen() {
    QVERIFY(!Write("two.qgm", kTwoMoves).isEmpty());
    for (int filler = 0; filler < 400; ++filler) {
        QVERIFY(!Write(QStringLiteral("two-%1.qgm").arg(filler), "x").isEmpty());
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    bool closedByEnter = false;
    const QString seen = WhileModal([&] { window.openGame(); },
                                    [&](QWidget& dialog) {
                                        Type(dialog, "two.qgm");
                                        PressEnter(dialog);
                                        closedByEnter = !dialog.isVisible();
                                    });
    QCOMPARE(seen, QStringLiteral("OpenDialog1"));
    QVERIFY(closedByEnter);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(window.moveList()->count(), 2);

    // A bounded wait, time for the listing to arrive: what it would bring must not come.
    QTest::qWait(1500);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(VisibleWindows(), QStringList{"Form1:talveno::MainWindow"});

    // The next click on the board is the board's, as it reaches the window.
    const QPoint cell = window.centralWidget()->mapTo(&window, QPoint(100, 100));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, cell);
    QCOMPARE(window.game().moveCount, 4);
}

// Typing a name replaces what the field holds: it never adds to the name of
// the showing before. Every showing starts in the game folder.
void FileDialogsTest::everyShowingStartsFreshInTheGameFolder() {
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    MainWindow window;
    window.controller().MouseDown(MouseButton::Left, 7, 7);
    auto inGameFolder = [this](QWidget& dialog) {
        return QFileInfo(static_cast<QFileDialog&>(dialog).directory().absolutePath()).canonicalFilePath() ==
               QFileInfo(folder_).canonicalFilePath();
    };
    struct Showing {
        bool save;
        QString shownName;  // what the field holds when the dialog opens
        QString typed;      // empty: navigate elsewhere and cancel
    };
    const Showing showings[] = {
        {true, "", "first"},  {true, "first.qgm", ""}, {true, "first.qgm", "second"},
        {false, "", "first"}, {false, "", ""},         {false, "", "second.qgm"},
    };
    for (const Showing& showing : showings) {
        bool fresh = false;
        WhileModal([&] { showing.save ? window.saveGame() : window.openGame(); },
                   [&](QWidget& dialog) {
                       QLineEdit& field = NameField(dialog);
                       fresh = inGameFolder(dialog) && field.text() == showing.shownName &&
                               field.selectedText() == showing.shownName;
                       if (showing.typed.isEmpty()) {
                           static_cast<QFileDialog&>(dialog).setDirectory(elsewhere.path());
                           Type(dialog, "stray");
                           static_cast<QDialog&>(dialog).reject();
                           return;
                       }
                       Type(dialog, showing.typed);
                       PressEnter(dialog);
                   });
        QVERIFY2(fresh, qPrintable(showing.typed));
    }
    QCOMPARE(messages_.join("; "), QString());
    QCOMPARE(QDir(folder_).entryList(QDir::Files), (QStringList{"first.qgm", "second.qgm"}));
    QCOMPARE(window.moveList()->count(), 2);
}

// Only the reader decides that a file is missing, with its own message.
void FileDialogsTest::openTakesAMissingNameToTheReader() {
    MainWindow window;
    bool closedByEnter = false;
    QStringList dialogBoxes;
    WhileModal([&] { window.openGame(); },
               [&](QWidget& dialog) {
                   Type(dialog, "missing");
                   dialogBoxes = PressEnter(dialog);
                   closedByEnter = !dialog.isVisible();
               });
    QCOMPARE(dialogBoxes.join("; "), QString());
    QVERIFY(closedByEnter);
    QCOMPARE(messages_, QStringList{"Open Error!"});
}

void FileDialogsTest::detailColumnsShowWhole() {
    QVERIFY(!Write("short.qgm", QByteArray(882, 'x')).isEmpty());
    QVERIFY(!Write("a game with a rather long name of its own.qgm", QByteArray(123456, 'x')).isEmpty());
    QVERIFY(QDir(folder_).mkpath("Older games"));
    MainWindow window;
    WhileModal([&] { window.openGame(); },
               [&](QWidget& dialog) {
                   auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
                   QVERIFY(details != nullptr);
                   QVERIFY(details->isVisible());
                   QVERIFY(WaitFor([&] { return ListedWithTypes(dialog).size() == 3; }));
                   const QHeaderView* header = details->header();
                   const auto cutColumns = [&] {
                       QStringList cut;
                       for (int column = 0; column < 4; ++column) {
                           const int needed = std::max(TextWidth(*details, column), header->sectionSizeHint(column));
                           if (header->isSectionHidden(column) || header->sectionSize(column) < needed) {
                               cut << QStringLiteral("%1: %2 < %3")
                                          .arg(header->model()->headerData(column, Qt::Horizontal).toString())
                                          .arg(header->sectionSize(column))
                                          .arg(needed);
                           }
                       }
                       return cut;
                   };
                   // The header follows the new rows a little later: until then, or a second.
                   WaitFor([&] { return cutColumns().isEmpty(); }, 1000);
                   const QStringList cut = cutColumns();
                   QCOMPARE(cut.join("; "), QString());
                   QVERIFY(header->sectionViewportPosition(3) + header->sectionSize(3) <= details->viewport()->width());
                   static_cast<QDialog&>(dialog).reject();
               });
}

// Reading a file to guess its type blocks for good on a FIFO or on a file
// such as /proc/kmsg. Neither listing the game folder nor typing names in it
// may open any file there: the types shown come from the names.
void FileDialogsTest::listingNeverOpensAFile() {
    QVERIFY(!Write("game.qgm", kTwoMoves).isEmpty());
    const QByteArray fifo = QFile::encodeName(QDir(folder_).filePath("pipe.qgm"));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QVERIFY(QFile::link(QDir(folder_).filePath("pipe.qgm"), QDir(folder_).filePath("link.qgm")));
    FifoWatch fifoWatch(fifo);
    OpenedFiles opened(folder_);
    QVERIFY(opened.IsValid());

    MainWindow window;
    // The second showing starts where the first ended, in this folder.
    for (int showing = 0; showing < 2; ++showing) {
        QStringList names;
        QStringList types;
        WhileModal([&] { window.openGame(); },
                   [&](QWidget& dialog) {
                       WaitFor([&] { return !ListedWithTypes(dialog).isEmpty(); });
                       for (const char* name : {"link.qgm", "pipe.qgm", "game.qgm"}) {
                           NameField(dialog).selectAll();
                           Type(dialog, name);
                           // A bounded wait: what the name sets off, and an open that must not come.
                           QTest::qWait(200);
                       }
                       names = ListedWithTypes(dialog, &types);
                       static_cast<QDialog&>(dialog).reject();
                   });
        QVERIFY2(!fifoWatch.Opened(), "the dialog opened the FIFO");
        QStringList others = opened.Names();
        others.removeAll("pipe.qgm");  // the FIFO watch's own opens
        QCOMPARE(others.join(", "), QString());
        // FIFOs are not for opening as games, so only the game is listed.
        QCOMPARE(names, QStringList{"game.qgm"});
        QCOMPARE(types, QStringList{"QGM File"});
    }
    QVERIFY(messages_.isEmpty());
}

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
