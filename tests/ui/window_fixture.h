// The main window as the window tests start it: made, shown and on screen,
// with a settings file of the test's own from the defaults, the injected
// clock so that blinks take no real time, and a practice deck in a data
// folder of its own, and message boxes answered at once with their texts
// kept, each when the test asks for it. It reads like the
// window it holds (form->, *form, form.get()), so the tests' bodies stay
// as they were written against a std::unique_ptr<MainWindow>.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "dialogs_modal.h"
#include "instant_clock.h"
#include "ui/board/client_area.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"

namespace talveno {

// A menu item of the window by its object name.
inline QAction* ActionOf(MainWindow& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// The centre of a cell (1-based) in layout pixels, at zoom 1.
inline QPoint CellCentre(int column, int row) { return QPoint(32 * column + 15, 32 * row + 15); }

// The status line's text.
inline QString StatusOf(MainWindow& form) { return form.findChild<QLabel*>(QStringLiteral("Panel2"))->text(); }

// Handles what the window has posted for itself, its paints among them, and
// the events those post in turn; it returns once none is left (at most
// `limitMs` later, should a timer keep firing), waiting for no clock.
inline void HandlePostedEvents(int limitMs = 1000) { QCoreApplication::processEvents(QEventLoop::AllEvents, limitMs); }

// Waits until `window` has the keyboard as the widgets see it: its native
// window can be active a moment before QApplication hears of it (as when a
// dialog has just closed), and shortcuts and focus follow
// QApplication::activeWindow(). False if it never came (call it in QVERIFY).
inline bool WaitUntilActive(QWidget* window, int timeoutMs = 5000) {
    return QTest::qWaitForWindowActive(window, timeoutMs) &&
           QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, timeoutMs);
}

struct WindowStart {
    // A settings file in the fixture's folder, back at the defaults at each Open.
    bool ownSettings = false;
    // The fixture's InstantClock in place of the real one.
    bool instantClock = false;
    // A fresh XDG_DATA_HOME at each Open, for the practice deck.
    bool ownDataFolder = false;
    // Wait until the window has the keyboard, not only until it is seen.
    bool active = false;
    // Every message box answered OK at once, its text added to `messages`
    // (emptied at each Open).
    bool recordMessages = false;
};

class WindowFixture {
public:
    ~WindowFixture() { Close(); }

    // Makes the window as `start` says and shows it; false if it never
    // reached the screen (call it in QVERIFY).
    [[nodiscard]] bool Open(WindowStart start = {}) {
        start_ = start;
        if (start.recordMessages) {
            messages.clear();
            RecordMessageTexts(messages);
        }
        if (start.ownDataFolder) {
            data_ = std::make_unique<QTemporaryDir>();
            if (!data_->isValid()) return false;
            qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
        }
        if (start.ownSettings) {
            if (!folder_.isValid()) return false;
            QFile::remove(settingsPath());
            settings_ = std::make_unique<UserSettings>(settingsPath());
        }
        Remake();
        window_->show();
        if (!start.active) return QTest::qWaitForWindowExposed(window_.get());
        window_->activateWindow();
        return WaitUntilActive(window_.get());
    }

    // A new window on the same settings and clock, as at the next run; not shown.
    void Remake() {
        window_.reset();
        window_ = std::make_unique<MainWindow>(nullptr, settings_.get(), start_.instantClock ? &clock : nullptr);
    }

    void Close() {
        window_.reset();
        settings_.reset();
        if (start_.recordMessages) SetMessagePresenter({});
    }

    // Clicks a cell and waits until Master's thread has answered, if it thinks.
    void Click(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window_->client(), button, {}, CellCentre(column, row));
        QTRY_VERIFY(!window_->controller().IsThinking());
    }

    MainWindow* get() const { return window_.get(); }
    MainWindow* operator->() const { return window_.get(); }
    MainWindow& operator*() const { return *window_; }

    UserSettings* settings() const { return settings_.get(); }
    QString settingsPath() const { return folder_.filePath(QStringLiteral("talveno.ini")); }
    QString dataFolder() const { return data_ != nullptr ? data_->path() : QString(); }

    InstantClock clock;
    QStringList messages;

private:
    WindowStart start_;
    QTemporaryDir folder_;
    std::unique_ptr<UserSettings> settings_;
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace talveno
