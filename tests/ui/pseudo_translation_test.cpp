// The whole window under the pseudo-translation (en_XA: every text accented,
// 40 % longer and in brackets): no text a player reads stays plain English,
// and none is cut, measured with the font metrics of the real widgets. Run at
// scale 1 and 2 (QT_SCALE_FACTOR, see CMakeLists.txt).
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "game/game.h"
#include "review/coach_check.h"
#include "ui/board/client_area.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/keys_help_window.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/language/app_language.h"
#include "ui/language/fit_texts.h"
#include "ui/language/language_fonts.h"
#include "ui/language/reason_translation.h"
#include "ui/object_names.h"
#include "ui/review/review_window.h"
#include "ui/window/main_window.h"

using namespace talveno;

namespace {

// A pseudo-translated text: "[Ĝåmé ~~~~]", the access key's "&" aside.
bool IsPseudo(QString text) {
    text.remove(QLatin1Char('&'));
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

// The names and symbols that are the same in every language.
bool IsUntranslatedName(const QString& text) {
    return text == QLatin1String("TALVENO") || text == QLatin1String("Ostrel Software Design");
}

// Every text control under `root`: translated (pseudo-translated, unless
// `pseudo` is false for a real language), and as wide as its text needs.
void CheckTextsOf(QWidget& root, bool pseudo = true) {
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget)) text = box->title();
        if (text.isEmpty() || IsUntranslatedName(text)) continue;
        const QByteArray where = widget->objectName().toUtf8() + ": " + text.toUtf8();
        if (pseudo) QVERIFY2(IsPseudo(text), where.constData());
        QVERIFY2(NeededTextWidth(*widget) <= widget->width(), where.constData());
        // Inside its parent and its window, not under the frame's edge.
        const QRect inWindow(widget->mapTo(&root, QPoint(0, 0)), widget->size());
        QVERIFY2(QRect(QPoint(0, 0), root.size()).contains(inWindow), where.constData());
        if (auto* box = qobject_cast<QGroupBox*>(widget->parentWidget())) {
            QVERIFY2(widget->geometry().right() < box->width(), where.constData());
        }
    }
}

// The coach's prompt with its longest sentence, shown over the move list:
// every text whole and the wrapped sentence in its height.
void CheckCoachPrompt(MainWindow& form, bool pseudo) {
    review::CoachCheck check;
    check.warning = review::CoachWarning::LetsWin;
    check.winIn = 3;
    check.betterColumn = 12;
    check.betterRow = 10;
    static_cast<GameView&>(form).ShowCoachWarning(check);
    auto* prompt = form.findChild<QWidget*>(QString::fromLatin1(names::CoachPrompt));
    QVERIFY(prompt != nullptr && prompt->isVisible());
    CheckTextsOf(*prompt, pseudo);
    auto* text = prompt->findChild<QLabel*>(QString::fromLatin1(names::CoachText));
    QVERIFY2(text->heightForWidth(text->width()) <= text->height(), qPrintable(text->text()));
    QVERIFY(form.findChild<QWidget*>(QString::fromLatin1(names::ClientArea))->rect().contains(prompt->geometry()));
}

// What is wrong with a message box as shown: a text of the game left in
// English, or a text wider than its label or button, measured with the
// box's own fonts. A wrapped label must hold each word on a line and all its
// lines in its height. The standard buttons are Qt's texts, which have no
// pseudo-translation; they are only measured.
QStringList ProblemsOf(QMessageBox& box, bool pseudo = true) {
    QStringList problems;
    if (pseudo && !IsPseudo(box.text())) problems << QStringLiteral("text in English: ") + box.text();
    if (pseudo && !box.windowTitle().isEmpty() && !IsPseudo(box.windowTitle())) {
        problems << QStringLiteral("title in English: ") + box.windowTitle();
    }
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (metrics.horizontalAdvance(word) > room.width()) problems << QStringLiteral("word cut: ") + word;
            }
            if (label->heightForWidth(label->width()) > label->height()) {
                problems << QStringLiteral("lines cut: ") + label->text();
            }
        } else if (metrics.horizontalAdvance(label->text()) > room.width()) {
            problems << QStringLiteral("cut: ") + label->text();
        }
        if (!QRect(QPoint(0, 0), box.size()).contains(QRect(label->mapTo(&box, QPoint(0, 0)), label->size()))) {
            problems << QStringLiteral("outside the box: ") + label->text();
        }
    }
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisible()) continue;
        if (button->sizeHint().width() > button->width()) problems << QStringLiteral("cut: ") + button->text();
    }
    return problems;
}

}  // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en_XA"),
                                    QStringLiteral(":/translations")));
        QVERIFY(!SpeaksEnglish());
    }
    void cleanupTestCase() {
        InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"), QStringLiteral(":/translations"));
    }

    void menusAreTranslatedAndWhole() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QAction*> menus = form.menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        for (QAction* title : menus) {
            QVERIFY2(IsPseudo(title->text()), qPrintable(title->text()));
            QMenu* menu = title->menu();
            menu->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                QVERIFY2(IsPseudo(item->text()), qPrintable(item->text()));
                // The menu is as wide as its widest caption and shortcut.
                const int need = menu->fontMetrics().horizontalAdvance(QString(item->text()).remove('&'));
                QVERIFY2(need < menu->actionGeometry(item).width(), qPrintable(item->text()));
            }
            menu->hide();
        }
        // The languages are listed by their own names, the first entry translated.
        auto* languages = form.findChild<QMenu*>(QString::fromLatin1(names::LanguageMenu));
        QVERIFY(languages != nullptr);
        QVERIFY(IsPseudo(languages->title()));
        QVERIFY(IsPseudo(languages->actions().front()->text()));
        QVERIFY(IsPseudo(languages->accessibleName()));
    }

    void mainWindowTextsAreTranslatedAndWhole() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* title = form.findChild<QLabel*>(QString::fromLatin1(names::MoveListTitle));
        QVERIFY(IsPseudo(title->text()));
        QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->width(),
                 qPrintable(QString::number(title->width())));
        CheckCoachPrompt(form, true);
    }

    // The move list shows "Play" and "Comp" translated, whole, and to a
    // screen reader as shown, while take-back and replay still read the
    // line the game wrote.
    void moveListIsTranslatedAndWhole() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QListWidget* list = form.moveList();
        for (int i = 0; i < 40; ++i) form.AppendMoveLine(i % 2 == 0 ? "143.Play (O) L-12 " : "144.Comp (X) L-10 ");
        QVERIFY(list->verticalScrollBar()->isVisible());
        QAccessibleInterface* listAccess = QAccessible::queryAccessibleInterface(list);
        QVERIFY(listAccess != nullptr);
        for (int row = 0; row < 2; ++row) {
            const QString shown = list->item(row)->text();
            QVERIFY2(shown.mid(4).startsWith(QLatin1Char('[')), qPrintable(shown));
            QVERIFY2(shown.endsWith(row == 0 ? QLatin1String(" (O) L-12 ") : QLatin1String(" (X) L-10 ")),
                     qPrintable(shown));
            QVERIFY2(list->fontMetrics().horizontalAdvance(shown) <= list->viewport()->width(),
                     qPrintable(shown +
                                QStringLiteral(" %1 > %2, English %3")
                                    .arg(list->fontMetrics().horizontalAdvance(shown))
                                    .arg(list->viewport()->width())
                                    .arg(list->fontMetrics().horizontalAdvance(QStringLiteral("144.Comp (X) L-12 ")))));
            QAccessibleInterface* item = listAccess->child(row);
            QVERIFY(item != nullptr);
            QCOMPARE(item->text(QAccessible::Name), shown);
            QCOMPARE(list->item(row)->data(Qt::UserRole).toString(),
                     QLatin1String(row == 0 ? "143.Play (O) L-12 " : "144.Comp (X) L-10 "));
        }

        // A move and the computer's answer, then take-back, which finds the
        // cells through the game, whatever the list shows.
        form.newGame();
        QTest::mouseClick(form.centralWidget(), Qt::LeftButton, {}, QPoint(223, 223));
        QTRY_VERIFY(form.game().moveCount >= 2);
        QCOMPARE(list->count(), form.game().moveCount);
        QVERIFY2(!list->item(0)->text().contains(QLatin1String("Play")), qPrintable(list->item(0)->text()));
        form.takeBack();
        QCOMPARE(form.game().moveCount, 0);
        QCOMPARE(list->count(), 0);
    }

    // The English, then the computer's reason as data (kind, winIn,
    // standing, threat made, the ladder's resigning) and the cell of a hint;
    // kind -1 for a fixed text.
    void statusLineTextsAreTranslatedAndWhole_data() {
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("winIn");
        QTest::addColumn<int>("standing");
        QTest::addColumn<int>("makes");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("resigns");
        for (const char* text : {"No Winner !", "Computer Win !", "Player Win !", "Hint: no move to suggest"}) {
            QTest::newRow(text) << QByteArray(text) << -1 << 0 << 0 << 0 << QString() << false;
        }
        using reason::Kind;
        const auto ladder = [](const char* text, Kind kind, bool resigns) {
            QTest::newRow(text) << QByteArray(text) << int(kind) << 0 << 0 << int(reason::Makes::Nothing) << QString()
                                << resigns;
        };
        ladder("Break Set Mate in 3 Moves", Kind::BreakSetMateIn3, false);
        ladder("Computer Resigns, Avoid mate in 3 moves", Kind::AvoidMateIn3, true);
        const auto master = [](const char* text, Kind kind, int winIn, int standing, reason::Makes makes,
                               const char* cell) {
            QTest::newRow(text) << QByteArray(text) << int(kind) << winIn << standing << int(makes)
                                << QString::fromLatin1(cell) << false;
        };
        const reason::Makes none = reason::Makes::Nothing;
        master("Master: win in 12 moves", Kind::WinIn, 12, 0, none, "");
        master("Master: stop double threat", Kind::StopDoubleThreat, 0, 0, none, "");
        master("Hint: L12, stop double threat", Kind::StopDoubleThreat, 0, 0, none, "L12");
        master("Hint: L12, build, you are slightly behind", Kind::Build, 0, -1, none, "L12");
        master("Master: build, you are slightly behind", Kind::Build, 0, -1, none, "");
        master("Master: lost, defending", Kind::Lost, 0, 0, none, "");
        master("Hint: L12, double threat, stops the double threat", Kind::StopDoubleThreat, 0, 0,
               reason::Makes::DoubleThreat, "L12");
    }
    void statusLineTextsAreTranslatedAndWhole() {
        QFETCH(QByteArray, english);
        QFETCH(int, kind);
        QFETCH(int, winIn);
        QFETCH(int, standing);
        QFETCH(int, makes);
        QFETCH(QString, cell);
        QFETCH(bool, resigns);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        GameView& view = form;
        auto* status = form.findChild<QLabel*>(QString::fromLatin1(names::StatusLine));
        reason::Reason said{};
        said.kind = static_cast<reason::Kind>(kind);
        said.winIn = static_cast<int16_t>(winIn);
        said.standing = static_cast<int8_t>(standing);
        said.makes = static_cast<reason::Makes>(makes);
        said.whose = reason::Whose::Player;
        said.resigns = resigns;
        if (kind < 0) {
            view.SetStatusText(english.constData());
        } else if (cell.isEmpty()) {
            view.SetMasterReason(said);
        } else {
            // A hint's text, as the window puts it on the status line.
            status->setText(translateHint(said, cell));
            form.client()->RefitPictureWidget(status);
        }
        QVERIFY2(IsPseudo(status->text()), qPrintable(status->text()));
        QVERIFY2(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width(),
                 qPrintable(status->text()));
    }

    // Every message box the window shows, each made the way the window makes
    // it: the core's messages, a failed save, the question before options
    // restart a game and the note after a new language is chosen while the
    // Review window is open.
    void messageBoxesAreTranslatedAndWhole_data() {
        QTest::addColumn<QByteArray>("cause");
        for (const char* message :
             {"Insufficient Number of Moves !", "Open Error!", "Status Error!", "Game Mode Error!", "Sign Error!",
              "First Move Error!", "Level Error!", "Thinking Error!", "Sounds Error", "Play List Error",
              "Duplicated Moves Error", "Number of Moves Error", "Victory Direction Error"}) {
            QTest::newRow(message) << QByteArray(message);
        }
        QTest::newRow("save fails") << QByteArray("save");
        QTest::newRow("options restart the game") << QByteArray("options");
        QTest::newRow("new language, the Review window open") << QByteArray("language");
    }
    void messageBoxesAreTranslatedAndWhole() {
        QFETCH(QByteArray, cause);
        QStringList problems;
        int shown = 0;
        SetMessagePresenter([&](QMessageBox& box) {
            box.show();
            if (!QTest::qWaitForWindowExposed(&box)) problems << QStringLiteral("never shown");
            problems << ProblemsOf(box);
            ++shown;
            return box.standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        });
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        {
            MainWindow form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            if (cause == "save") {
                // A folder cannot be written as a game file.
                SetFileNameProvider([&folder](QFileDialog&) { return std::optional<QString>(folder.path()); });
                form.saveGame();
                SetFileNameProvider({});
            } else if (cause == "options") {
                form.controller().MouseDown(MouseButton::Left, 7, 7);
                OptionsDialog options(form.game(), &form);
                options.show();
                options.findChild<QAbstractButton*>(QStringLiteral("CheckBox2"))->click();
                options.findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
            } else if (cause == "language") {
                // The window follows a new language at once; only an open
                // Review window cannot, which the player is told. The
                // pseudo-translation stays, so the change is sent as Qt sends it.
                form.session().Press(MouseButton::Left, 7, 7);
                // A node budget, not a time: the same review on a busy machine.
                form.session().SetReviewNodes(20000);
                form.reviewGame();
                QTRY_VERIFY_WITH_TIMEOUT(form.findChild<ReviewWindow*>() != nullptr &&
                                             form.findChild<ReviewWindow*>()->isVisible(),
                                         30000);
                QEvent change(QEvent::LanguageChange);
                QApplication::sendEvent(&form, &change);
                QTRY_COMPARE(shown, 1);
            } else {
                GameView& view = form;
                view.ShowMessage(cause.constData());
            }
        }
        SetMessagePresenter({});
        QCOMPARE(shown, 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    }

    void optionsDialogIsTranslatedAndWhole() {
        MainWindow form;
        Game game;
        InitGame(game);
        OptionsDialog options(game, &form);
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        QVERIFY(IsPseudo(options.windowTitle()));
        CheckTextsOf(options);
    }

    void aboutBoxIsTranslatedAndWhole() {
        AboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(IsPseudo(about.windowTitle()));
        CheckTextsOf(about);
    }

    // Every real language, in the faces it is drawn in: the menus, the move
    // list, the status line's longest texts, the dialogs and a message box
    // hold their whole texts; Arabic and Hebrew lay the window out right to
    // left, the dialogs mirrored, the move list still left to right.
    void everyLanguageFits_data() {
        QTest::addColumn<QString>("code");
        for (const AppLanguage& language : AppLanguages()) {
            if (qstrcmp(language.code, "en") != 0) QTest::newRow(language.code) << QString::fromLatin1(language.code);
        }
    }
    void everyLanguageFits() {
        QFETCH(QString, code);
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), code, QStringLiteral(":/translations")));
        UseFontsFor(code);
        const auto restore = qScopeGuard([] {
            InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en_XA"), QStringLiteral(":/translations"));
            UseFontsFor(QStringLiteral("en_XA"));
        });
        const bool rightToLeft = code == QLatin1String("ar") || code == QLatin1String("he");
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QAction* title : form.menuBar()->actions()) {
            QMenu* menu = title->menu();
            menu->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                const int need = menu->fontMetrics().horizontalAdvance(QString(item->text()).remove('&'));
                QVERIFY2(need < menu->actionGeometry(item).width(), qPrintable(item->text()));
            }
            menu->hide();
        }
        const QList<QAction*> menus = form.menuBar()->actions();
        const QRect first = form.menuBar()->actionGeometry(menus.front());
        const QRect last = form.menuBar()->actionGeometry(menus.back());
        QVERIFY2(rightToLeft ? first.left() > last.right() : first.right() < last.left(), qPrintable(code));

        auto* title = form.findChild<QLabel*>(QString::fromLatin1(names::MoveListTitle));
        QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->width(), qPrintable(title->text()));
        CheckCoachPrompt(form, false);
        QListWidget* list = form.moveList();
        QCOMPARE(list->layoutDirection(), Qt::LeftToRight);
        for (const char* line : {"143.Play (O) L-12 ", "144.Comp (X) L-10 "}) form.AppendMoveLine(line);
        for (int row = 0; row < 2; ++row) {
            const QString shown = list->item(row)->text();
            QVERIFY2(list->fontMetrics().horizontalAdvance(shown) <= list->viewport()->width(), qPrintable(shown));
        }
        auto* status = form.findChild<QLabel*>(QString::fromLatin1(names::StatusLine));
        GameView& view = form;
        for (const char* text :
             {"Computer Resigns, Break Set Mate in 3 Moves", "Computer Resigns, Avoid mate in 3 moves",
              "Master: win in 12 moves", "Master: stop double threat", "Hint: L12, stop double threat",
              "Hint: L12, build, you are slightly behind", "Hint: L12, build, you are well behind",
              "Master: lost, defending", "Hint: no move to suggest", "Insufficient Number of Moves !"}) {
            view.SetStatusText(text);
            QVERIFY2(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width(),
                     qPrintable(status->text()));
        }

        OptionsDialog options(form.game(), &form);
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        CheckTextsOf(options, false);
        // Right to left, OK and Cancel stand on the left, the groups' titles
        // and choices read from the right.
        auto* ok = options.findChild<QAbstractButton*>(QStringLiteral("Button1"));
        QVERIFY(ok != nullptr);
        QCOMPARE(ok->geometry().center().x() < options.width() / 2, rightToLeft);
        AboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        CheckTextsOf(about, false);
        HelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        CheckTextsOf(help, false);
        KeysHelpWindow keys;
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        CheckTextsOf(keys, false);
        ReviewWindow review;
        review.show();
        QVERIFY(QTest::qWaitForWindowExposed(&review));
        QCOMPARE(review.isRightToLeft(), rightToLeft);
        CheckTextsOf(review, false);

        QStringList problems;
        SetMessagePresenter([&](QMessageBox& box) {
            box.show();
            if (!QTest::qWaitForWindowExposed(&box)) problems << QStringLiteral("never shown");
            problems << ProblemsOf(box, false);
            return QMessageBox::Ok;
        });
        view.ShowMessage("Insufficient Number of Moves !");
        SetMessagePresenter({});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    }

    void helpIsTranslated() {
        HelpWindow help;
        QVERIFY(IsPseudo(help.windowTitle()));
        for (const QString& line : HelpText().split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty()) continue;
            QVERIFY2(IsPseudo(line), qPrintable(line));
        }
        CheckTextsOf(help);
    }
};

QTEST_MAIN(PseudoTranslationTest)
#include "pseudo_translation_test.moc"
