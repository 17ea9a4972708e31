// The user's settings between runs: the store on its own (round trip, a
// missing file, damaged and hostile files), then the main window keeping
// what Options' OK and Reset! apply and its own size, and nothing else.
// Every file lives in a temporary folder, never in the user's configuration.
#include "ui/settings/user_settings.h"

#include <sys/stat.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>
#include <optional>

#include "dialogs_modal.h"
#include "game/game.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/window/main_window.h"

using namespace talveno;

namespace {

// firstMove, gameMode, yourSign, thinking, sounds, level
using Six = std::array<int, 6>;

// In the order of Six. Each value differs from its counterpart in kChosen, so a setting that is
// not carried over shows up in a comparison. initTestCase checks that these are the values a store
// without a file gives.
constexpr Six kDefaults{1, 1, 1, 1, 1, 5};
// What the Options dialog gives for Score, X's, Computer first, 60 %, both boxes cleared.
constexpr Six kChosen{0, 0, 0, 0, 0, 1};

// The order here must match GameWith and the two constants, because the tests compare whole arrays
// by position.
Six SixOf(const GameSettings& settings) {
    return {settings.firstMove, settings.gameMode, settings.yourSign,
            settings.thinking,  settings.sounds,   settings.level};
}

// The six as a store gives them to a freshly initialised game.
Six Applied(const UserSettings& store) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    store.ApplyTo(*game);
    return SixOf(game->gameSettings);
}

// The reverse of SixOf. The values are narrowed to uint8_t, so they must lie within 0 to 255: a -1
// would become 255. Out-of-range settings are therefore tested through the text of a file and not
// through this helper.
std::unique_ptr<Game> GameWith(const Six& six) {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    GameSettings& settings = game->gameSettings;
    settings.firstMove = uint8_t(six[0]);
    settings.gameMode = uint8_t(six[1]);
    settings.yourSign = uint8_t(six[2]);
    settings.thinking = uint8_t(six[3]);
    settings.sounds = uint8_t(six[4]);
    settings.level = uint8_t(six[5]);
    return game;
}

// Holds the values of kChosen and a window of 700 by 500. The damaged rows replace pieces such as
// "level=1" in a copy of it, so a changed spelling here would leave nothing to replace and such a
// row would test the undamaged file.
const QByteArray kValidFile =
    "[Game]\nfirstMove=0\ngameMode=0\nyourSign=0\nthinking=0\nsounds=0\nlevel=1\n"
    "[Window]\nwidth=700\nheight=500\n";

// Finds the button by its object name. A wrong name fails with that name and returns before the
// null pointer is used.
void Click(QWidget& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    button->click();
}

// The two check boxes are toggled, not set, so this gives kChosen only when both start out
// checked, as they do with the defaults. The radio buttons end up selected whatever was selected
// before.
void ChooseInOptions(QWidget& form) {
    for (const char* name :
         {"RadioButton1", "RadioButton3", "RadioButton5", "RadioButton8", "CheckBox1", "CheckBox2"}) {
        Click(form, name);
    }
}

}  // namespace

// Lets Six be a column of a data table. The macro has to stand outside any namespace, and the
// alias keeps the comma of std::array<int, 6> from splitting its argument.
Q_DECLARE_METATYPE(Six)

class UserSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test has built a store or a window, so that both folders are
    // redirected before anything asks for them.
    void initTestCase() {
        QVERIFY(home.isValid());
        // Nothing here may reach the real configuration or documents folders.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toLocal8Bit());
        // A store with an empty path has no file to read, so this ties kDefaults to the game's
        // real defaults. If those change, the run stops here instead of failing in many tests.
        QCOMPARE(SixOf(GameWith(kDefaults)->gameSettings), Applied(UserSettings(QString())));
    }

    // Only the temporary folder is made, not the "talveno" folder in path. The store has to create
    // that itself when it writes, while tests that write the file by hand call mkpath first.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        path = folder->filePath("talveno/talveno.ini");
        answer = QMessageBox::Yes;
        // Answers message boxes without showing them, so no test waits for a click. It reads
        // answer at the time of the call, so a test may change it after init.
        SetMessagePresenter([this](QMessageBox&) { return answer; });
    }

    // The presenter holds a pointer to this object, and a file name provider would answer the next
    // test's dialogs too. QtTest calls cleanup after a failed test as well, so neither stays
    // installed.
    void cleanup() {
        SetMessagePresenter({});
        SetFileNameProvider({});
    }

    void theFileIsInTheUserConfigurationFolder() {
        QCOMPARE(UserSettings::DefaultFilePath(), QDir(home.path()).filePath("config/talveno/talveno.ini"));
    }

    void aMissingFileGivesTheDefaultsAndIsNotMade() {
        const UserSettings store(path);
        QCOMPARE(Applied(store), kDefaults);
        QVERIFY(!store.WindowSize().isValid());
        QVERIFY(!QFileInfo::exists(path));
    }

    void whatIsStoredIsReadBack() {
        UserSettings store(path);
        store.StoreFrom(*GameWith(kChosen));
        store.StoreWindowSize(QSize(700, 500));
        QVERIFY(store.LastWriteSucceeded());
        const UserSettings again(path);
        QCOMPARE(Applied(again), kChosen);
        QCOMPARE(again.WindowSize(), QSize(700, 500));
        // Read with plain QSettings, so the group and key names in the file are checked and not
        // just that the store understands itself.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("Game/level").toString(), QStringLiteral("1"));
        // No half-way ".new" file may be left beside the settings after a write.
        QVERIFY(!QFileInfo::exists(path + ".new"));
    }

    void resetForgetsTheGameSettingsAndKeepsTheWindowSize() {
        UserSettings store(path);
        store.StoreFrom(*GameWith(kChosen));
        store.StoreWindowSize(QSize(700, 500));
        store.ResetTo(*GameWith(kDefaults));
        const UserSettings again(path);
        QCOMPARE(Applied(again), kDefaults);
        QCOMPARE(again.Value(Setting::Level), std::optional<int>(5));
        QCOMPARE(again.WindowSize(), QSize(700, 500));
    }

    // The language chosen in Settings > Language survives the other settings'
    // writes and "Reset!"; what no language code looks like counts as no choice.
    void languageChoiceIsKeptAndChecked_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("German") << QByteArray("de") << QStringLiteral("de");
        QTest::newRow("Brazil") << QByteArray("pt_BR") << QStringLiteral("pt_BR");
        QTest::newRow("pseudo") << QByteArray("en_XA") << QStringLiteral("en_XA");
        QTest::newRow("spaces kept out") << QByteArray(" ja ") << QStringLiteral("ja");
        QTest::newRow("path") << QByteArray("../de") << QString();
        QTest::newRow("too long") << QByteArray("deutschland") << QString();
        QTest::newRow("not Latin") << QByteArray("\xd1\x80\xd1\x83") << QString();
        QTest::newRow("list") << QByteArray("de, fr") << QString();
    }
    // The file is written by hand because StoreLanguage might not let the odd values through. The
    // later writes start from whatever the row left, so a rejected value must not stop a proper
    // choice from being stored.
    void languageChoiceIsKeptAndChecked() {
        QFETCH(QByteArray, written);
        QFETCH(QString, read);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Window]\nlanguage=" + written + "\n");
        file.close();
        UserSettings store(path);
        QCOMPARE(store.Language(), read);
        store.StoreLanguage(QStringLiteral("uk"));
        store.StoreWindowSize(QSize(700, 500));
        store.ResetTo(*GameWith(kDefaults));
        // A new store reads the file again, so this shows that "uk" outlived the size and the
        // reset on disk and not only in memory.
        QCOMPARE(UserSettings(path).Language(), QStringLiteral("uk"));
        // An empty choice removes the key instead of writing an empty value.
        store.StoreLanguage(QString());
        QVERIFY(!QSettings(path, QSettings::IniFormat).contains("Window/language"));
    }

    // Each damaged key falls back to its default on its own; the others stay.
    void badFilesFallBackKeyByKey_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Six>("six");
        QTest::addColumn<QSize>("window");
        // Works on a copy, so kValidFile is the same for each row.
        const auto with = [](const QByteArray& from, const QByteArray& to) {
            return QByteArray(kValidFile).replace(from, to);
        };
        const QSize kept(700, 500);
        QTest::newRow("all valid") << kValidFile << kChosen << kept;
        // Only the damaged key changes: level 6 gives the default 5, while the other five keep
        // their stored 0.
        QTest::newRow("level above 100 %") << with("level=1", "level=6") << Six{0, 0, 0, 0, 0, 5} << kept;
        QTest::newRow("negative sign") << with("yourSign=0", "yourSign=-1") << Six{0, 0, 1, 0, 0, 1} << kept;
        QTest::newRow("first move 2") << with("firstMove=0", "firstMove=2") << Six{1, 0, 0, 0, 0, 1} << kept;
        QTest::newRow("a word") << with("thinking=0", "thinking=no") << Six{0, 0, 0, 1, 0, 1} << kept;
        QTest::newRow("a fraction") << with("level=1", "level=1.0") << Six{0, 0, 0, 0, 0, 5} << kept;
        // QSettings reads an unquoted comma as a list, so the value is no single number and the
        // default 5 applies.
        QTest::newRow("a list") << with("level=1", "level=1, 2") << Six{0, 0, 0, 0, 0, 5} << kept;
        QTest::newRow("an empty value") << with("sounds=0", "sounds=") << Six{0, 0, 0, 0, 1, 1} << kept;
        QTest::newRow("beyond int") << with("level=1", "level=99999999999999999999") << Six{0, 0, 0, 0, 0, 5} << kept;
        QTest::newRow("an encoded variant")
            << with("level=1", "level=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)") << Six{0, 0, 0, 0, 0, 5} << kept;
        // Width and height count only together: one bad half leaves no window size at all, while
        // the six game settings are kept.
        QTest::newRow("a size value") << with("width=700", "width=@Size(700 500)") << kChosen << QSize();
        QTest::newRow("window too small") << with("height=500", "height=3") << kChosen << QSize();
        QTest::newRow("window too large") << with("width=700", "width=100000") << kChosen << QSize();
        QTest::newRow("keys outside their group") << QByteArray("level=1\nyourSign=0\n") << kDefaults << QSize();
        QTest::newRow("empty file") << QByteArray() << kDefaults << QSize();
        // The length is passed because the text starts with NUL bytes: without it QByteArray would
        // stop at the first one and the row would repeat the empty file.
        QTest::newRow("no line ends, NUL bytes")
            << QByteArray("\0\0[Game\0level=1\xff\xfe", 16) << kDefaults << QSize();
        // The reader is lenient with a broken section line; the key under it is still checked.
        QTest::newRow("a section without its bracket")
            << QByteArray("[Game\nlevel=1\nyourSign=7\n") << Six{1, 1, 1, 1, 1, 1} << QSize();
        // The settings at the top are valid, but the comment line takes the file over the limit,
        // and then nothing in it is used.
        QByteArray huge = kValidFile;
        huge += "; " + QByteArray(kMaxSettingsFileBytes, 'x') + "\n";
        QTest::newRow("larger than 64 KiB") << huge << kDefaults << QSize();
        QByteArray justSmallEnough = kValidFile;
        // The 3 is for "; " and the line end, so the file comes to exactly kMaxSettingsFileBytes,
        // the largest size that is still read. With the row above, this pins both sides of the
        // limit.
        justSmallEnough += "; " + QByteArray(kMaxSettingsFileBytes - kValidFile.size() - 3, 'x') + "\n";
        QTest::newRow("64 KiB exactly") << justSmallEnough << kChosen << kept;
    }

    void badFilesFallBackKeyByKey() {
        QFETCH(QByteArray, text);
        QFETCH(Six, six);
        QFETCH(QSize, window);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();

        UserSettings store(path);
        QCOMPARE(Applied(store), six);
        QCOMPARE(store.WindowSize(), window);

        // The next change writes the file afresh: what was kept, and nothing else.
        store.StoreWindowSize(QSize(640, 480));
        QVERIFY(store.LastWriteSucceeded());
        // The padded row starts at 64 KiB, so a small file shows that the old text was not copied
        // along.
        QVERIFY(QFileInfo(path).size() < 512);
        const UserSettings again(path);
        // The defaults that replaced damaged values must hold after the rewrite too, and the good
        // values must not be lost by storing only a window size.
        QCOMPARE(Applied(again), six);
        QCOMPARE(again.WindowSize(), QSize(640, 480));
        const QSettings raw(path, QSettings::IniFormat);
        for (const QString& key : raw.allKeys()) {
            QVERIFY2(key.startsWith("Game/") || key.startsWith("Window/"), qPrintable(key));
        }
    }

    // A folder, a pipe or a device where the file should be is not read, and
    // nothing waits on it.
    void whatIsNotAPlainFileIsNotRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writable");
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("pipe") << "pipe" << true;
        QTest::newRow("link to a device") << "device" << true;
        QTest::newRow("dangling link") << "dangling" << true;
    }

    void whatIsNotAPlainFileIsNotRead() {
        QFETCH(QString, kind);
        QFETCH(bool, writable);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray native = QFile::encodeName(path);
        if (kind == "folder") QVERIFY(QDir().mkpath(path));
        // Opening a pipe for reading normally blocks until someone writes to it. Nobody does here,
        // so a store that opened it would hang the test.
        if (kind == "pipe") QCOMPARE(mkfifo(native.constData(), 0600), 0);
        // /dev/zero never ends, so reading it to the end would never finish.
        if (kind == "device") QVERIFY(QFile::link("/dev/zero", path));
        if (kind == "dangling") QVERIFY(QFile::link(folder->filePath("nowhere"), path));

        UserSettings store(path);
        QCOMPARE(Applied(store), kDefaults);
        store.StoreFrom(*GameWith(kChosen));
        // A folder can't be replaced by a file, so that write must report failure. In the other
        // three rows the write succeeds.
        QCOMPARE(store.LastWriteSucceeded(), writable);
        if (writable) {
            // The link itself has been replaced by a plain file: the write did not go through it
            // to the device or to the missing target.
            QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
            QCOMPARE(Applied(UserSettings(path)), kChosen);
        }
        QVERIFY(!QFileInfo::exists(path + ".new"));
    }

    // The window: started with a store, it takes the stored settings before
    // its first paint, and keeps what Options' OK applies for the next run.
    void optionsOkIsKeptForTheNextRun() {
        {
            // The store is declared before the window, so it is destroyed after it and the pointer
            // the window was given stays valid. The block ends both before the next run begins.
            UserSettings store(path);
            MainWindow window(nullptr, &store);
            QCOMPARE(SixOf(window.game().gameSettings), kDefaults);
            // The first function opens the dialog, and the second works on its form while it is
            // open.
            WhileModal([&] { window.showOptions(); },
                       [](QWidget& form) {
                           ChooseInOptions(form);
                           Click(form, "Button1");
                       });
            QCOMPARE(SixOf(window.game().gameSettings), kChosen);
        }
        UserSettings store(path);
        MainWindow next(nullptr, &store);
        QCOMPARE(SixOf(next.game().gameSettings), kChosen);
        // kChosen has the computer move first, yet taking the stored settings must not make a move
        // by itself.
        QCOMPARE(next.game().moveCount, 0);
    }

    void closingOptionsWithoutApplyingKeepsNothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("No to restarting the game") << false;
    }

    void closingOptionsWithoutApplyingKeepsNothing() {
        QFETCH(bool, cancel);
        UserSettings store(path);
        MainWindow window(nullptr, &store);
        // With a move on the board, OK has a game to restart and asks about it. The answer No
        // below then has to leave the settings unstored, just as Cancel does.
        window.controller().MouseDown(MouseButton::Left, 7, 7);
        answer = QMessageBox::No;
        WhileModal([&] { window.showOptions(); },
                   [cancel](QWidget& form) {
                       ChooseInOptions(form);
                       Click(form, cancel ? "Button2" : "Button1");
                   });
        QVERIFY(!QFileInfo::exists(path));
    }

    void resetKeepsTheDefaults() {
        UserSettings(path).StoreFrom(*GameWith(kChosen));
        UserSettings store(path);
        MainWindow window(nullptr, &store);
        QCOMPARE(SixOf(window.game().gameSettings), kChosen);
        window.resetSettings();
        QCOMPARE(SixOf(window.game().gameSettings), kDefaults);
        QCOMPARE(Applied(UserSettings(path)), kDefaults);
    }

    // A game file brings its own settings into play; they are the game's, not
    // the user's, and do not outlive it. The next OK keeps what it applies.
    void openingAGameFileKeepsNothing() {
        // Captured by value below, and the provider stays installed after the block, so openGame
        // gets the same name that saveGame was given.
        const QString game = folder->filePath("chosen.qgm");
        {
            // This window has no store, so saving the game can't create the settings file whose
            // absence is checked later.
            MainWindow source;
            GameSettings& settings = source.game().gameSettings;
            settings.level = 2;
            settings.yourSign = 0;
            SetFileNameProvider([game](QFileDialog&) { return std::optional<QString>(game); });
            source.saveGame();
        }
        UserSettings store(path);
        MainWindow window(nullptr, &store);
        window.openGame();
        QCOMPARE(window.game().gameSettings.level, 2);
        QVERIFY(!QFileInfo::exists(path));
        window.resize(700, 500);  // a later change writes only what the user chose
        window.close();
        // Closing may write the window's size, but level 2 and sign 0 from the game file must not
        // come along.
        QCOMPARE(Applied(UserSettings(path)), kDefaults);
    }

    void theWindowSizeIsKept() {
        {
            UserSettings store(path);
            MainWindow window(nullptr, &store);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.resize(700, 500);
            window.close();
        }
        QCOMPARE(UserSettings(path).WindowSize(), QSize(700, 500));
        UserSettings store(path);
        MainWindow next(nullptr, &store);
        // Checked without showing the window: the stored size is in place once it is constructed.
        QCOMPARE(next.size(), QSize(700, 500));
    }

    // Closed maximised, the window opens maximised, and restored it has the
    // size it had before it was maximised.
    void theMaximisedStateIsKept() {
        {
            UserSettings store(path);
            MainWindow window(nullptr, &store);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.resize(700, 500);
            window.showMaximized();
            // The window system may maximise the window some time after the call, so this polls.
            // Closing earlier could store the state from before.
            QTRY_VERIFY(window.isMaximized());
            window.close();
        }
        // The fallback is the opposite of the expected value, so only a stored true passes. The
        // check at the end uses true for the same reason.
        QVERIFY(UserSettings(path).Flag(Setting::WindowMaximized, false));
        QCOMPARE(UserSettings(path).WindowSize(), QSize(700, 500));
        {
            UserSettings store(path);
            MainWindow next(nullptr, &store);
            next.show();
            QVERIFY(QTest::qWaitForWindowExposed(&next));
            QVERIFY(next.isMaximized());
            next.showNormal();
            QTRY_COMPARE(next.size(), QSize(700, 500));
            next.close();
        }
        QVERIFY(!UserSettings(path).Flag(Setting::WindowMaximized, true));
    }

    // A size kept on a larger screen leaves room for the frame and the title
    // bar a window manager adds (8 pixels a side, 30 for the title at least).
    void aSizeLargerThanTheScreenKeepsTheWholeWindowOnIt() {
        UserSettings(path).StoreWindowSize(QSize(5000, 4000));
        UserSettings store(path);
        MainWindow window(nullptr, &store);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // geometry() leaves out the frame, so its margins are added: a window of 700 by 500 must
        // have room for 716 by 537.
        const QRect outer = window.geometry().marginsAdded(QMargins(8, 29, 8, 8));
        QVERIFY2(available.contains(outer), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                           .arg(window.width())
                                                           .arg(window.height())
                                                           .arg(window.x())
                                                           .arg(window.y())));
    }

private:
    // Lives as long as the test object, because the environment points into it for the whole run.
    // folder is replaced for each test.
    QTemporaryDir home;
    std::unique_ptr<QTemporaryDir> folder;
    QString path;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

// The tests build real widgets, so they need the application object that this macro creates.
QTEST_MAIN(UserSettingsTest)
#include "user_settings_test.moc"
