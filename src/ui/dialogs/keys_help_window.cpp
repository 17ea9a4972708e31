#include "ui/dialogs/keys_help_window.h"

#include <QStringList>
#include <QTextEdit>

#include "ui/dialogs/help_page.h"
#include "ui/object_names.h"

namespace talveno {
namespace {

// Taller than the Help window's field, so the guide needs no scrolling.
constexpr int kTextHeight = 330;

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
    // Text, not a picture of it: sharp at every display scale. The field
    // scrolls only if a larger font than ours needs it to.
    QTextEdit* text = BuildHelpPage(*this, kTextHeight, GuideText(), tr("OK"), Qt::ScrollBarAsNeeded);
    text->setAccessibleName(tr("Keys and Master text"));
}

}  // namespace talveno
