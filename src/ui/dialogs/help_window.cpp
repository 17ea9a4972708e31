#include "ui/dialogs/help_window.h"

#include <QCoreApplication>
#include <QStringList>
#include <iterator>

#include "ui/dialogs/help_page.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

constexpr int kMemoHeight = 264;

// Blank lines and trailing spaces are part of the text as it has always been shown.
const char* const kHelpLines[] = {
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "PROJECT:"),
    QT_TRANSLATE_NOOP("HelpWindow", "Talveno"),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "VERSION:"),
    QT_TRANSLATE_NOOP("HelpWindow", "0.3 (Untested)"),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "GAME DESCRIPTION:"),
    QT_TRANSLATE_NOOP("HelpWindow", "In this game you play against the computer, alternately."),
    QT_TRANSLATE_NOOP("HelpWindow", "You are setting the elements (X's or O's) on the 12 x 12 play board."),
    QT_TRANSLATE_NOOP("HelpWindow", "The winner is the one who first joins 5 consecutive elements in any direction. "),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "GAME MENU:"),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "1.Game"),
    QT_TRANSLATE_NOOP("HelpWindow", "1.1.New!"),
    QT_TRANSLATE_NOOP("HelpWindow", "(Re)starts a new game."),
    QT_TRANSLATE_NOOP("HelpWindow", "If the computer has to start first, this command triggers the computer's move."),
    "  ",
    QT_TRANSLATE_NOOP("HelpWindow", "1.2.Open..."),
    QT_TRANSLATE_NOOP("HelpWindow", "Loads a previously saved game position"),
    QT_TRANSLATE_NOOP("HelpWindow", "and shows the current state onto the play board."),
    "      ",
    QT_TRANSLATE_NOOP("HelpWindow", "1.3.Save..."),
    QT_TRANSLATE_NOOP("HelpWindow", "Saves the current position of the game."),
    "      ",
    QT_TRANSLATE_NOOP("HelpWindow", "1.4.Exit!"),
    QT_TRANSLATE_NOOP("HelpWindow", "Exits the game."),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "2.Settings"),
    QT_TRANSLATE_NOOP("HelpWindow", "2.1.Options"),
    QT_TRANSLATE_NOOP("HelpWindow", "- Chose The Game Mode..."),
    QT_TRANSLATE_NOOP("HelpWindow", "( ) Score"),
    QT_TRANSLATE_NOOP("HelpWindow", "(*) First To Win"),
    QT_TRANSLATE_NOOP("HelpWindow", "This switch is not implemented in the current version of the game."),
    QT_TRANSLATE_NOOP("HelpWindow", "Only the \"First To Win\"  is active."),
    "        ",
    QT_TRANSLATE_NOOP("HelpWindow", "- Chose Your Sign ..."),
    QT_TRANSLATE_NOOP("HelpWindow", "( ) X's"),
    QT_TRANSLATE_NOOP("HelpWindow", "(*) O's"),
    QT_TRANSLATE_NOOP("HelpWindow", "Determines the player's favour sign."),
    "        ",
    QT_TRANSLATE_NOOP("HelpWindow", "- Who'll Take the First Move ..."),
    QT_TRANSLATE_NOOP("HelpWindow", "( ) Computer"),
    QT_TRANSLATE_NOOP("HelpWindow", "(*) Player"),
    QT_TRANSLATE_NOOP("HelpWindow", "Determines who'll take the first move."),
    "        ",
    QT_TRANSLATE_NOOP("HelpWindow", "- Level of Difficulty ..."),
    QT_TRANSLATE_NOOP("HelpWindow", "( ) 50 %"),
    QT_TRANSLATE_NOOP("HelpWindow", "( ) 60 %"),
    QT_TRANSLATE_NOOP("HelpWindow", "( ) 70 %"),
    QT_TRANSLATE_NOOP("HelpWindow", "( ) 80 %"),
    QT_TRANSLATE_NOOP("HelpWindow", "( ) 90 %"),
    QT_TRANSLATE_NOOP("HelpWindow", "(*) 100 %"),
    QT_TRANSLATE_NOOP("HelpWindow", "Determines the game difficulty."),
    "        ",
    QT_TRANSLATE_NOOP("HelpWindow", "- Extra Settings ..."),
    QT_TRANSLATE_NOOP("HelpWindow", "[x] Show Computer Think"),
    QT_TRANSLATE_NOOP("HelpWindow", "Determines whether or not the computer's thinking will be displayed."),
    QT_TRANSLATE_NOOP("HelpWindow", "[x] Play Sounds"),
    QT_TRANSLATE_NOOP("HelpWindow", "This command is not implemented in the current version of the game."),
    "        ",
    QT_TRANSLATE_NOOP("HelpWindow", "2.2.Reset!"),
    QT_TRANSLATE_NOOP("HelpWindow", "Resets the default settings of this game."),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "3.Help"),
    QT_TRANSLATE_NOOP("HelpWindow", "3.1.About"),
    QT_TRANSLATE_NOOP("HelpWindow", "Notes about the game and the author."),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "3.2.Help"),
    QT_TRANSLATE_NOOP("HelpWindow", "This help."),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "TIPS AND TRICKS:"),
    QT_TRANSLATE_NOOP("HelpWindow", "Try to click on any item from the moves list"),
    QT_TRANSLATE_NOOP("HelpWindow", "&"),
    QT_TRANSLATE_NOOP("HelpWindow", "Try to click the right mouse button on the playboard"),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "BUG REPORT:"),
    QT_TRANSLATE_NOOP("HelpWindow", "Please report any bugs to the author."),
    "",
};
static_assert(std::size(kHelpLines) == 80);

}  // namespace

QString HelpText() {
    QStringList lines;
    for (const char* line : kHelpLines) {
        // Blank lines and lines of spaces are kept as they are.
        const QString english = QString::fromLatin1(line);
        lines << (english.trimmed().isEmpty() ? english : QCoreApplication::translate("HelpWindow", line));
    }
    return lines.join(QLatin1Char('\n'));
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(names::HelpWindow));
    setWindowTitle(tr("Help"));
    // No scroll bars: the wheel and the keys still scroll the text.
    BuildHelpPage(*this, kMemoHeight, HelpText(), tr("OK"), Qt::ScrollBarAlwaysOff);
}

}  // namespace talveno
