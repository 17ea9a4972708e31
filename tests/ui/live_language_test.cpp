// Settings > Language takes effect at once: the menus, the move list's title
// and lines, the status line and the dialogs speak the chosen language as
// soon as it is chosen, the choice is kept, and back in English the window
// is exactly what it was.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ui/board/client_area.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/language/app_language.h"
#include "ui/language/reason_translation.h"
#include "ui/settings/user_settings.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

void ChooseLanguage(MainWindow& form, const QString& code) {
    QMenu* languages = form.findChild<QMenu*>(QStringLiteral("Language1"));
    QVERIFY(languages != nullptr);
    for (QAction* action : languages->actions()) {
        if (!action->isSeparator() && action->data().toString() == code) action->trigger();
    }
    // Qt tells the windows of the new translators by an event of its own.
    QApplication::processEvents();
    QApplication::processEvents();
}

QImage Shown(MainWindow& form) { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class LiveLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), QStringLiteral(":/translations"));
        SetMessagePresenter({});
    }

    void windowSpeaksTheChosenLanguageAtOnce();
};

void LiveLanguageTest::windowSpeaksTheChosenLanguageAtOnce() {
    QStringList messages;
    SetMessagePresenter([&](QMessageBox& box) {
        messages << box.text();
        return QMessageBox::Ok;
    });
    WindowFixture window;
    QVERIFY(window.Open({.ownSettings = true}));
    MainWindow& form = *window;
    UserSettings& store = *window.settings();
    form.session().Press(MouseButton::Left, 7, 7);
    QTRY_VERIFY(!form.controller().IsThinking());
    QCOMPARE(form.moveList()->count(), 2);
    auto* status = form.findChild<QLabel*>(QStringLiteral("Panel2"));
    auto* title = form.findChild<QLabel*>(QStringLiteral("Label1"));
    const QString englishStatus = status->text();
    QVERIFY(!englishStatus.isEmpty());
    QCOMPARE(form.optionsDialog().windowTitle(), QStringLiteral("Options"));
    const QImage english = Shown(form);
    const QRect englishStatusPlace = status->geometry();

    ChooseLanguage(form, QStringLiteral("de"));
    QCOMPARE(store.Language(), QStringLiteral("de"));
    QVERIFY(!SpeaksEnglish());
    QCOMPARE(form.menuBar()->actions().at(0)->text(), QStringLiteral("&Spiel"));
    QCOMPARE(ActionOf(form, "New1")->text(), QStringLiteral("&Neu!"));
    QCOMPARE(ActionOf(form, "LastMove1")->text(), QStringLiteral("&Letzten Zug markieren"));
    QCOMPARE(form.findChild<QMenu*>(QStringLiteral("Language1"))->title(), QStringLiteral("S&prache"));
    QCOMPARE(title->text(), QStringLiteral("Liste der gespielten Züge"));
    QVERIFY2(form.moveList()->item(0)->text().startsWith(QStringLiteral("001.Spl. (O) G-7")),
             qPrintable(form.moveList()->item(0)->text()));
    // The ladder's reason, which the game holds as data, in German.
    QCOMPARE(status->text(), translateMasterReason(form.game().computerMove.said));
    QVERIFY(status->text() != englishStatus);
    // A translation may take the whole row below the board.
    QVERIFY(status->geometry().width() > englishStatusPlace.width());
    // The dialogs made in English are gone; the next one is made in German.
    QCOMPARE(form.optionsDialog().windowTitle(), QCoreApplication::translate("talveno::OptionsDialog", "Options"));
    QVERIFY(form.optionsDialog().windowTitle() != QStringLiteral("Options"));
    // Nothing needs saying: the change is there to see.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join("; ")));

    // A language written right to left turns the window round, but not the
    // move list, which reads like the board's columns.
    ChooseLanguage(form, QStringLiteral("ar"));
    QVERIFY(QGuiApplication::isRightToLeft());
    QCOMPARE(form.moveList()->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(ActionOf(form, "New1")->text(), QCoreApplication::translate("talveno::MainWindow", "&New!"));

    ChooseLanguage(form, QStringLiteral("en"));
    QVERIFY(SpeaksEnglish());
    QVERIFY(!QGuiApplication::isRightToLeft());
    QCOMPARE(ActionOf(form, "New1")->text(), QStringLiteral("&New!"));
    QCOMPARE(status->text(), englishStatus);
    QCOMPARE(status->geometry(), englishStatusPlace);
    QCOMPARE(form.moveList()->item(1)->text().left(8), QStringLiteral("002.Comp"));
    QCOMPARE(form.optionsDialog().windowTitle(), QStringLiteral("Options"));
    QTRY_COMPARE(Shown(form), english);
}

QTEST_MAIN(LiveLanguageTest)
#include "live_language_test.moc"
