// The windows keep their own colours when the desktop uses a dark palette,
// whether the palette is there before the windows or arrives while they are
// open: the list, its label and the status line stay white on the window
// colour, the dialogs stay dark text on their light faces.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "game/game.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/look/colours.h"
#include "window_fixture.h"

using namespace talveno;

namespace {

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(45, 45, 48);
    const QColor text(230, 230, 230);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                                     QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight}) {
        dark.setColor(role, window);
    }
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText}) {
        dark.setColor(role, text);
    }
    dark.setColor(QPalette::Mid, QColor(30, 30, 30));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

int Lightness(QRgb colour) { return QColor(colour).lightness(); }

// Buttons have gradients and frames, so a face is judged by the lightness
// of most of its pixels rather than by one colour.
int MedianLightness(const QImage& image) {
    std::vector<int> values;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) values.push_back(Lightness(image.pixel(x, y)));
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

QImage Shot(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The colour most pixels have: the widget's background.
QRgb Background(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most)) most = it.key();
    }
    return most;
}

bool HasPixel(const QImage& image, const std::function<bool(QRgb)>& wanted) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (wanted(image.pixel(x, y))) return true;
        }
    }
    return false;
}

QString Describe(QRgb colour) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// Dark text or marks on a light face.
void CheckDarkOnLight(QWidget* widget) {
    const QImage image = Shot(widget);
    QVERIFY2(
        MedianLightness(image) >= 180,
        qPrintable(widget->objectName() + QStringLiteral(" has a dark face around ") + Describe(Background(image))));
    QVERIFY2(HasPixel(image, [](QRgb pixel) { return Lightness(pixel) < 80; }),
             qPrintable(widget->objectName() + QStringLiteral(" shows no dark text")));
}

void CheckWhiteOnWindowColour(QWidget* widget) {
    const QImage image = Shot(widget);
    QCOMPARE(Background(image), BoardColour | 0xFF000000u);
    QVERIFY2(HasPixel(image, [](QRgb pixel) { return (pixel | 0xFF000000u) == (WhiteColour | 0xFF000000u); }),
             qPrintable(widget->objectName() + QStringLiteral(" shows no white text")));
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    // Every test runs with the dark palette set before the windows are made,
    // set while they are open, and handed out per kind of control, as
    // desktop themes do, which wins over a palette inherited from a dialog.
    void initTestCase_data() {
        QTest::addColumn<bool>("darkFirst");
        QTest::addColumn<bool>("perControl");
        QTest::newRow("dark before the windows") << true << false;
        QTest::newRow("dark while they are open") << false << false;
        QTest::newRow("dark per kind of control") << true << true;
    }

    void initTestCase() { desktopPalette = QApplication::palette(); }

    void init() {
        QCOMPARE(QApplication::palette().color(QPalette::Window), desktopPalette.color(QPalette::Window));
        QFETCH_GLOBAL(bool, darkFirst);
        QFETCH_GLOBAL(bool, perControl);
        if (darkFirst) SetDark(DarkPalette(), perControl);
        QVERIFY(form.Open());
        options = std::make_unique<OptionsDialog>(form->game());
        about = std::make_unique<AboutBox>();
        help = std::make_unique<HelpWindow>();
        for (QWidget* dialog : {static_cast<QWidget*>(options.get()), static_cast<QWidget*>(about.get()),
                                static_cast<QWidget*>(help.get())}) {
            dialog->show();
        }
        if (!darkFirst) {
            SetDark(DarkPalette(), false);
            QCoreApplication::processEvents();
        }
    }

    void cleanup() {
        options.reset();
        about.reset();
        help.reset();
        form.Close();
        QFETCH_GLOBAL(bool, perControl);
        SetDark(desktopPalette, perControl);
        QApplication::setPalette(desktopPalette);
    }

    void listLabelAndStatusLineStayWhiteOnTheWindowColour() {
        form->AppendMoveLine("001.Play (O) G-7 ");
        form->SetStatusText("Simple Move !");
        CheckWhiteOnWindowColour(form->findChild<QLabel*>("Label1"));
        CheckWhiteOnWindowColour(form->findChild<QLabel*>("Panel2"));
        CheckWhiteOnWindowColour(form->moveList()->viewport());
    }

    void optionsTextsAndButtonsStayDarkOnTheButtonFace() {
        QList<QWidget*> widgets{options.get()};
        for (QGroupBox* box : options->findChildren<QGroupBox*>()) widgets << box;
        for (QAbstractButton* button : options->findChildren<QAbstractButton*>()) widgets << button;
        for (QWidget* widget : widgets) {
            CheckDarkOnLight(widget);
            if (QTest::currentTestFailed()) return;
        }
    }

    // A radio button's state shows: its indicator looks different when
    // checked, and an empty one is still a circle drawn clearly darker than
    // the light face around it.
    void optionsRadioButtonsShowTheirState() {
        for (QRadioButton* button : options->findChildren<QRadioButton*>()) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            const QImage unchecked = Shot(button);
            const QImage indicator = unchecked.copy(0, 0, std::min(unchecked.width(), 20), unchecked.height());
            QVERIFY2(MedianLightness(indicator) >= 180 &&
                         HasPixel(indicator, [](QRgb pixel) { return Lightness(pixel) < 190; }),
                     qPrintable(button->objectName() + QStringLiteral(": the empty circle does not show")));
            button->setChecked(true);
            const QImage checked = Shot(button);
            QVERIFY2(checked != unchecked, qPrintable(button->objectName()));
        }
    }

    void aboutAndHelpTextsStayDarkOnSilver() {
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (label->objectName() == QStringLiteral("Image1")) continue;
            CheckDarkOnLight(label);
            if (QTest::currentTestFailed()) return;
        }
        CheckDarkOnLight(about->findChild<QPushButton*>("Button1"));
        auto* memo = help->findChild<QTextEdit*>("Memo1");
        CheckDarkOnLight(memo->viewport());
        QCOMPARE(Background(Shot(memo->viewport())), qRgb(192, 192, 192));
        CheckDarkOnLight(help->findChild<QPushButton*>("BitBtn1"));
    }

private:
    static constexpr const char* kControlClasses[] = {"QLabel",    "QAbstractButton", "QPushButton", "QRadioButton",
                                                      "QCheckBox", "QGroupBox",       "QTextEdit"};

    // The whole application's palette, or each kind of control's.
    static void SetDark(const QPalette& palette, bool perControl) {
        if (!perControl) {
            QApplication::setPalette(palette);
            return;
        }
        for (const char* name : kControlClasses) QApplication::setPalette(palette, name);
    }

    QPalette desktopPalette;
    WindowFixture form;
    std::unique_ptr<OptionsDialog> options;
    std::unique_ptr<AboutBox> about;
    std::unique_ptr<HelpWindow> help;
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
