// No text of the windows is ever cut off: over a range of window sizes (and,
// run again by CTest, at display scales of 1.5 and 2) every label's text fits
// its width, the status line's longest texts included, and so do the
// captions of the dialogs' controls.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "ui/board/client_area.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/keys_help_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/language/reason_translation.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

// The status line's longest texts: the ladder's reasons with the resign
// prefix, the hint without a move, the outcomes.
const char* const kStatusTexts[] = {"Computer Resigns, Break Set Mate in 3 Moves",
                                    "Computer Resigns, Avoid mate in 2 moves", "Hint: no move to suggest",
                                    "Computer Win !"};

reason::Reason Said(reason::Kind kind, reason::Makes makes = reason::Makes::Nothing, int standing = 0) {
    reason::Reason said{};
    said.kind = kind;
    said.makes = makes;
    said.whose = reason::Whose::Player;
    said.standing = static_cast<int8_t>(standing);
    return said;
}

// Master's longest reasons ("Master: stop double threat", "Master: lost,
// defending", "Master: build, you are slightly behind") and hints for G10
// ("Hint: G10, stop double threat", "Hint: G10, build, you are slightly
// behind", "Hint: G10, double threat, stops the double threat").
const reason::Reason kMasterReasons[] = {Said(reason::Kind::StopDoubleThreat), Said(reason::Kind::Lost),
                                         Said(reason::Kind::Build, reason::Makes::Nothing, -1)};
const reason::Reason kHints[] = {Said(reason::Kind::StopDoubleThreat),
                                 Said(reason::Kind::Build, reason::Makes::Nothing, -1),
                                 Said(reason::Kind::StopDoubleThreat, reason::Makes::DoubleThreat)};

// A hint's text on the status line, as the window shows it.
void ShowHintText(MainWindow& form, const QString& text) {
    auto* status = form.findChild<QLabel*>(QStringLiteral("Panel2"));
    status->setText(text);
    form.client()->RefitPictureWidget(status);
}

// Empty when the label's text fits, otherwise what does not.
QString Overflow(const QLabel& label) {
    const int needed = label.fontMetrics().horizontalAdvance(label.text());
    const int room = label.contentsRect().width() - 2 * label.margin() - label.indent();
    if (label.text().isEmpty() || needed <= room) return {};
    return QStringLiteral("%1 \"%2\" needs %3 pixels, has %4 (font %5 px)")
        .arg(label.objectName(), label.text())
        .arg(needed)
        .arg(room)
        .arg(label.font().pixelSize());
}

}  // namespace

class LabelFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(form.Open());
    }

    void cleanup() { form.Close(); }

    // The sizes a player reported a clipped heading at, then a sweep of
    // widths, each at the layout's proportions and a little taller and wider.
    void windowLabelsFitAtEverySize() {
        QList<QSize> sizes{{800, 606}, {962, 728}, {1100, 830}, {1400, 1000}, {1200, 900}, {1500, 1130}};
        const int menu = form->height() - form->client()->height();
        for (int width = 641; width <= 1700; width += 7) {
            const int height = width * 465 / 641 + menu;
            sizes << QSize(width, height) << QSize(width, height + 37) << QSize(width + 41, height);
        }
        auto* heading = form->findChild<QLabel*>(QStringLiteral("Label1"));
        auto* status = form->findChild<QLabel*>(QStringLiteral("Panel2"));
        QStringList cut;
        for (const QSize& size : sizes) {
            form->resize(size);
            QCoreApplication::processEvents();
            if (QString problem = Overflow(*heading); !problem.isEmpty()) cut << problem;
            for (const char* text : kStatusTexts) {
                form->SetStatusText(text);
                if (QString problem = Overflow(*status); !problem.isEmpty()) cut << problem;
            }
            for (const reason::Reason& said : kMasterReasons) {
                form->SetMasterReason(said);
                if (QString problem = Overflow(*status); !problem.isEmpty()) cut << problem;
            }
            for (const reason::Reason& said : kHints) {
                ShowHintText(*form, translateHint(said, QStringLiteral("G10")));
                if (QString problem = Overflow(*status); !problem.isEmpty()) cut << problem;
            }
            if (cut.size() > 5) break;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("at %1 x %2: ").arg(form->width()).arg(form->height()) +
                                           cut.join(QStringLiteral("; "))));
    }

    // The dialogs have a fixed size; their texts must fit at every display scale.
    void dialogTextsFit() {
        const std::unique_ptr<QWidget> dialogs[] = {std::make_unique<OptionsDialog>(form->game()),
                                                    std::make_unique<AboutBox>(), std::make_unique<HelpWindow>(),
                                                    std::make_unique<KeysHelpWindow>()};
        QStringList cut;
        for (const auto& dialog : dialogs) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (QString problem = Overflow(*label); !problem.isEmpty()) cut << problem;
            }
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                // A push button's size hint has a style's minimum width in
                // it; what matters is its caption and icon inside the frame.
                const int needed = qobject_cast<QPushButton*>(button) != nullptr
                                       ? button->fontMetrics().horizontalAdvance(button->text()) + 8 +
                                             (button->icon().isNull() ? 0 : button->iconSize().width() + 4)
                                       : button->sizeHint().width();
                if (needed > button->width()) {
                    cut << QStringLiteral("%1 \"%2\" needs %3, has %4")
                               .arg(button->objectName(), button->text())
                               .arg(needed)
                               .arg(button->width());
                }
            }
            for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
                const int needed = box->fontMetrics().horizontalAdvance(box->title());
                if (needed > box->width() - 16) cut << box->objectName() + QStringLiteral(" title");
            }
        }
        // The short guide is read whole, without scrolling.
        auto* guide = dialogs[3]->findChild<QTextEdit*>(QStringLiteral("Memo1"));
        if (guide->verticalScrollBar()->maximum() > 0) cut << QStringLiteral("the Keys and Master text scrolls");
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

private:
    WindowFixture form;
};

QTEST_MAIN(LabelFitTest)
#include "label_fit_test.moc"
