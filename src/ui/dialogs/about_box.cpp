/*
 * Builds a fixed-size dialog from text labels at set pixel positions, a picture painted in code
 * and an OK button that accepts it. The constructor creates the children through two helpers and
 * adjusts the dialog as a whole at the end. The picture comes from a free function that needs no
 * dialog, so it can be drawn on its own.
 */
#include "ui/dialogs/about_box.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>

#include "ui/language/fit_texts.h"
#include "ui/look/colours.h"
#include "ui/look/fixed_palette.h"
#include "ui/look/fonts.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

constexpr int kPictureWidth = 128;
constexpr int kPictureHeight = 85;
constexpr int kCell = 16;

void DrawCrossAt(QPainter& painter, int column, int row) {
    // Both signs are centred in the 16-pixel cell: the cross runs from 4 to 12, the ring from 3 to
    // 13.
    const int left = column * kCell + 4;
    const int top = row * kCell + 4;
    painter.drawLine(left, top, left + kCell - 8, top + kCell - 8);
    painter.drawLine(left + kCell - 8, top, left, top + kCell - 8);
}

void DrawRingAt(QPainter& painter, int column, int row) {
    painter.drawEllipse(column * kCell + 3, row * kCell + 3, kCell - 6, kCell - 6);
}

}  // namespace

QPixmap DrawAboutPicture() {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    image.fill(QColor(BoardColour));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    for (int x = 0; x <= kPictureWidth; x += kCell) painter.drawLine(x, 0, x, kPictureHeight);
    // Five rows end at y = 80, and a strip of 5 pixels remains below them.
    for (int y = 0; y <= kPictureHeight; y += kCell) painter.drawLine(0, y, kPictureWidth, y);

    painter.setPen(QPen(Qt::white, 2));
    // The crosses take cells (1, 0) to (5, 4) down the diagonal. The rings must stay off these
    // cells, and the line's ends depend on them.
    for (int step = 0; step < 5; ++step) DrawCrossAt(painter, 1 + step, step);
    painter.setPen(QPen(QColor(255, 215, 0), 2));
    const int rings[4][2] = {{2, 0}, {3, 1}, {1, 3}, {5, 2}};
    for (const auto& ring : rings) DrawRingAt(painter, ring[0], ring[1]);

    painter.setPen(QPen(QColor(220, 40, 40), 3));
    // Joins the centres of the first and last cross, (24, 8) and (88, 72). Moving the crosses
    // means changing this too.
    painter.drawLine(kCell + kCell / 2, kCell / 2, 5 * kCell + kCell / 2, 4 * kCell + kCell / 2);
    painter.end();
    return QPixmap::fromImage(image);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(names::AboutBox));
    setWindowTitle(tr("About"));
    // With CustomizeWindowHint, Qt drops its default title bar hints, so the title and close
    // button have to be asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(433, 178);
    setPalette(FixedPalette(SilverColour));
    setAutoFillBackground(true);

    addLabel(names::AboutLabels[0], QStringLiteral("Ostrel Software Design"), 60, 16);
    addLabel(names::AboutLabels[1], tr("Presents:"), 103, 40);
    addLabel(names::AboutLabels[2], QStringLiteral("TALVENO"), 35, 64);
    addLabel(names::AboutLabels[3], tr("Version 0.4"), 98, 87);
    addLabel(names::AboutLabels[4], tr("Coded by: The TALVENO Team"), 46, 111);
    createImage();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QString::fromLatin1(names::AboutOk));
    ok->setGeometry(308, 128, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Both calls receive the whole dialog, so they come after its labels, picture and button have
    // been created.
    FitTexts(*this);
    CoverControlsWithDialogPalette(*this);
}

void AboutBox::addLabel(const char* name, const QString& text, int left, int top) {
    // The dialog is the parent and so deletes the label.
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(SansFont(12, true));
    label->move(left, top);
    // Has to follow setFont, since the size is worked out from the label's text and font.
    label->adjustSize();
}

void AboutBox::createImage() {
    auto* image = new QLabel(this);
    image->setObjectName(QString::fromLatin1(names::AboutPicture));
    image->setGeometry(281, 24, 128, 89);
    // The label is 4 pixels taller than the picture. QLabel's default alignment would centre it
    // vertically and shift it down by 2.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(DrawAboutPicture());
}

}  // namespace talveno
