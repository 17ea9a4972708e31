#include "ui/dialogs/keys_help_window.h"

#include <QStringList>
#include <QTextEdit>

#include "ui/dialogs/help_page.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

// Wider and taller than the Help window's field, so that the guide needs no
// scrolling and the window still fits a 1024 x 768 screen.
constexpr int kTextWidth = 720;
constexpr int kTextHeight = 560;

}  // namespace

QString KeysHelpWindow::GuideText() {
    const QStringList paragraphs{
        tr("MASTER:\n"
           "Settings > Master Computer lets Master, a player that searches ahead, answer instead of the "
           "levelled computer; the title then reads \"TALVENO - Master\". \"Master: lost, defending\" "
           "means it cannot stop you but plays on."),
        tr("MASTER'S TIME:\n"
           "Settings > Master's Time gives Master 0.1 s, 1 s or 5 s a move. The window stays live while "
           "it thinks: the status line says \"Master is thinking ...\", a click on the board waits, and "
           "Take Back, New!, Open and Reset! stop the thinking."),
        tr("HINT:\n"
           "Game > Hint, or H on the board: a green disc marks Master's best move for you and the status "
           "line says why. Nothing is placed."),
        tr("REVIEW:\n"
           "Game > Review, or Ctrl+R, lets Master judge every move of the game; Escape cancels. Its "
           "window charts your winning chances and names the turning points; a chosen move is shown on "
           "the board, and \"Try again from here\" takes the game back to just before one of your "
           "mistakes."),
        tr("KEYS:\n"
           "On the board the arrow keys, Home, End, Page Up and Page Down move the cursor; Enter or Space "
           "places your stone, Backspace takes back. Tab goes to the List of Played Moves, where the same "
           "moving keys replay a move, and back."),
        tr("SHORTCUTS:\n"
           "Ctrl+N New!, Ctrl+O Open, Ctrl+S Save, Ctrl+Z Take Back, Ctrl+Shift+Z or Ctrl+Y Redo, "
           "Ctrl+R Review, Ctrl+Q Exit!, F1 Help. Alt with a menu's underlined letter opens it."),
        tr("ZOOM:\n"
           "Board, list and status line grow with the window, sharp at every display scale."),
        tr("MORE SETTINGS:\n"
           "Settings > Mark the Last Move puts a small orange corner on the stone played last; Settings "
           "> Language chooses the window's language."),
        tr("REMEMBERED SETTINGS:\n"
           "The options, Master, and the window's size and maximised state are kept for the next start; "
           "Settings > Reset! brings back the defaults."),
        tr("SCORE AND SOUNDS:\n"
           "\"Score\" and \"Play Sounds\" in the Options are kept as the game has always had them: "
           "offered, kept with the settings and saved with each game, but they change nothing in play."),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

KeysHelpWindow::KeysHelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(names::KeysHelpWindow));
    setWindowTitle(tr("Keys and Master"));
    // Text, not a picture of it: sharp at every display scale. The field
    // scrolls only if a larger font than ours needs it to.
    QTextEdit* text = BuildHelpPage(*this, kTextHeight, GuideText(), tr("OK"), Qt::ScrollBarAsNeeded, kTextWidth);
    text->setAccessibleName(tr("Keys and Master text"));
}

}  // namespace talveno
