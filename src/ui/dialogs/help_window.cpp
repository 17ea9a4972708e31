#include "ui/dialogs/help_window.h"

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <iterator>

#include "ui/look/colours.h"
#include "ui/look/fixed_palette.h"
#include "ui/look/fonts.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

// The memo and the button panel sit inside a border of button-face colour.
constexpr int kBorder = 32;
constexpr int kClientWidth = 471;
constexpr int kMemoHeight = 264;
constexpr int kPanelHeight = 44;

// Blank lines and trailing spaces are part of the text as it has always been shown.
const char* const kHelpLines[] = {
    "",
    "PROJECT:",
    "Talveno",
    "",
    "VERSION:",
    "0.3 (Untested)",
    "",
    "GAME DESCRIPTION:",
    "In this game you play against the computer, alternately.",
    "You are setting the elements (X's or O's) on the 12 x 12 play board.",
    "The winner is the one who first joins 5 consecutive elements in any direction. ",
    "",
    "GAME MENU:",
    "",
    "1.Game",
    "1.1.New!",
    "(Re)starts a new game.",
    "If the computer has to start first, this command triggers the computer's move.",
    "  ",
    "1.2.Open...",
    "Loads a previously saved game position",
    "and shows the current state onto the play board.",
    "      ",
    "1.3.Save...",
    "Saves the current position of the game.",
    "      ",
    "1.4.Exit!",
    "Exits the game.",
    "",
    "2.Settings",
    "2.1.Options",
    "- Chose The Game Mode...",
    "( ) Score",
    "(*) First To Win",
    "This switch is not implemented in the current version of the game.",
    "Only the \"First To Win\"  is active.",
    "        ",
    "- Chose Your Sign ...",
    "( ) X's",
    "(*) O's",
    "Determines the player's favour sign.",
    "        ",
    "- Who'll Take the First Move ...",
    "( ) Computer",
    "(*) Player",
    "Determines who'll take the first move.",
    "        ",
    "- Level of Difficulty ...",
    "( ) 50 %",
    "( ) 60 %",
    "( ) 70 %",
    "( ) 80 %",
    "( ) 90 %",
    "(*) 100 %",
    "Determines the game difficulty.",
    "        ",
    "- Extra Settings ...",
    "[x] Show Computer Think",
    "Determines whether or not the computer's thinking will be displayed.",
    "[x] Play Sounds",
    "This command is not implemented in the current version of the game.",
    "        ",
    "2.2.Reset!",
    "Resets the default settings of this game.",
    "",
    "3.Help",
    "3.1.About",
    "Notes about the game and the author.",
    "",
    "3.2.Help",
    "This help.",
    "",
    "TIPS AND TRICKS:",
    "Try to click on any item from the moves list",
    "&",
    "Try to click the right mouse button on the playboard",
    "",
    "BUG REPORT:",
    "Please report any bugs to the author.",
    "",
};
static_assert(std::size(kHelpLines) == 80);

}  // namespace

QString HelpText() {
    QStringList lines;
    for (const char* line : kHelpLines) lines << QString::fromLatin1(line);
    return lines.join(QLatin1Char('\n'));
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(names::HelpWindow));
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kBorder + kClientWidth + kBorder, kBorder + kMemoHeight + kPanelHeight + kBorder);
    setPalette(FixedPalette(ButtonFaceColour));
    setAutoFillBackground(true);
    createMemo();
    createPanel();
    CoverControlsWithDialogPalette(*this);
}

// Read-only, every line centred, wrapped at the field's width, no scroll bars
// (the wheel and the keys still scroll it).
void HelpWindow::createMemo() {
    auto* memo = new QTextEdit(this);
    memo->setObjectName(QString::fromLatin1(names::HelpText));
    memo->setGeometry(kBorder, kBorder, kClientWidth, kMemoHeight);
    memo->setReadOnly(true);
    memo->setAcceptRichText(false);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setFont(SansFont(12));
    QPalette silver = memo->palette();
    silver.setColor(QPalette::Base, QColor(SilverColour));
    silver.setColor(QPalette::Text, QColor(WindowTextColour));
    memo->setPalette(silver);

    memo->setPlainText(HelpText());
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    memo->moveCursor(QTextCursor::Start);
}

void HelpWindow::createPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(names::HelpButtonPanel));
    panel->setGeometry(kBorder, kBorder + kMemoHeight, kClientWidth, kPanelHeight);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), panel);
    ok->setObjectName(QString::fromLatin1(names::HelpOk));
    ok->setGeometry(200, 16, 71, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace talveno
