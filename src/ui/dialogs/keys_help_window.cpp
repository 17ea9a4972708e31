#include "ui/dialogs/keys_help_window.h"

#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include "ui/look/colours.h"
#include "ui/look/fixed_palette.h"
#include "ui/look/fonts.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

// The Help window's measures: a button-face border around a silver text
// field, every line centred, and the OK button's panel below it.
constexpr int kBorder = 32;
constexpr int kClientWidth = 471;
constexpr int kTextHeight = 330;
constexpr int kPanelHeight = 44;

}  // namespace

QString KeysHelpWindow::GuideText() {
    const QStringList paragraphs{
        tr("MASTER:\n"
           "Settings > Master Computer lets Master, a player that searches ahead, answer instead of the "
           "levelled computer; the title then reads \"TALVENO - Master\". \"Master: lost, defending\" "
           "means it cannot stop you but plays on."),
        tr("HINT:\n"
           "Game > Hint, or H on the board: a green disc marks Master's best move for you and the status "
           "line says why. Nothing is placed."),
        tr("KEYS:\n"
           "On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space "
           "places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same "
           "moving keys replay a move, and back."),
        tr("ZOOM:\n"
           "Board, list and status line grow with the window, sharp at every display scale."),
        tr("REMEMBERED SETTINGS:\n"
           "The options, Master, and the window's size and maximised state are kept for the next start; "
           "Settings > Reset! brings back the defaults."),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

KeysHelpWindow::KeysHelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(names::KeysHelpWindow));
    setWindowTitle(tr("Keys and Master"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kBorder + kClientWidth + kBorder, kBorder + kTextHeight + kPanelHeight + kBorder);
    setPalette(FixedPalette(ButtonFaceColour));
    setAutoFillBackground(true);

    // Text, not a picture of it: sharp at every display scale. The field
    // scrolls only if a larger font than ours needs it to.
    auto* text = new QTextEdit(this);
    text->setObjectName(QString::fromLatin1(names::HelpText));
    text->setAccessibleName(tr("Keys and Master text"));
    text->setGeometry(kBorder, kBorder, kClientWidth, kTextHeight);
    text->setReadOnly(true);
    text->setAcceptRichText(false);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    text->setFont(SansFont(12));
    QPalette silver = text->palette();
    silver.setColor(QPalette::Base, QColor(SilverColour));
    silver.setColor(QPalette::Text, QColor(WindowTextColour));
    text->setPalette(silver);
    text->setPlainText(GuideText());
    QTextCursor cursor(text->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    text->moveCursor(QTextCursor::Start);

    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(names::HelpButtonPanel));
    panel->setGeometry(kBorder, kBorder + kTextHeight, kClientWidth, kPanelHeight);
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), panel);
    ok->setObjectName(QString::fromLatin1(names::HelpOk));
    ok->setGeometry(200, 16, 71, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    CoverControlsWithDialogPalette(*this);
}

}  // namespace talveno
