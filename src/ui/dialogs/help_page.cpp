#include "ui/dialogs/help_page.h"

#include <QColor>
#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include "ui/language/fit_texts.h"
#include "ui/look/colours.h"
#include "ui/look/fixed_palette.h"
#include "ui/look/fonts.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

constexpr int kBorder = 32;
constexpr int kPanelHeight = 44;

// Read-only, every line centred, wrapped at the field's width.
QTextEdit* AddTextField(QDialog& dialog, int width, int height, const QString& text,
                        Qt::ScrollBarPolicy verticalScrollBar) {
    auto* field = new QTextEdit(&dialog);
    field->setObjectName(QString::fromLatin1(names::HelpText));
    field->setGeometry(kBorder, kBorder, width, height);
    field->setReadOnly(true);
    field->setAcceptRichText(false);
    field->setVerticalScrollBarPolicy(verticalScrollBar);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setLineWrapMode(QTextEdit::WidgetWidth);
    field->setFont(SansFont(12));
    QPalette silver = field->palette();
    silver.setColor(QPalette::Base, QColor(SilverColour));
    silver.setColor(QPalette::Text, QColor(WindowTextColour));
    field->setPalette(silver);

    field->setPlainText(text);
    QTextCursor cursor(field->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    field->moveCursor(QTextCursor::Start);
    return field;
}

void AddOkPanel(QDialog& dialog, int width, int top, const QString& okCaption) {
    auto* panel = new QWidget(&dialog);
    panel->setObjectName(QString::fromLatin1(names::HelpButtonPanel));
    panel->setGeometry(kBorder, top, width, kPanelHeight);

    auto* ok = new QPushButton(dialog.style()->standardIcon(QStyle::SP_DialogOkButton), okCaption, panel);
    ok->setObjectName(QString::fromLatin1(names::HelpOk));
    // In the middle: at 200 in the Help window's 471 pixels.
    ok->setGeometry((width - 71) / 2, 16, 71, 25);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
}

}  // namespace

QTextEdit* BuildHelpPage(QDialog& dialog, int textHeight, const QString& text, const QString& okCaption,
                         Qt::ScrollBarPolicy verticalScrollBar, int textWidth) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(kBorder + textWidth + kBorder, kBorder + textHeight + kPanelHeight + kBorder);
    dialog.setPalette(FixedPalette(ButtonFaceColour));
    dialog.setAutoFillBackground(true);
    QTextEdit* field = AddTextField(dialog, textWidth, textHeight, text, verticalScrollBar);
    AddOkPanel(dialog, textWidth, kBorder + textHeight, okCaption);
    FitTexts(dialog);
    CoverControlsWithDialogPalette(dialog);
    return field;
}

}  // namespace talveno
