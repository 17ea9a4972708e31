// The commands of the main window that open dialogs or files.
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <optional>

#include "game/game.h"
#include "storage/game_file.h"
#include "ui/about_dialog.h"
#include "ui/dialog_placement.h"
#include "ui/file_dialogs.h"
#include "ui/help_window.h"
#include "ui/keys_help_window.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/options_dialog.h"

namespace talveno {
namespace {

// The reader and writer take the name as the file system spells it.
QByteArray NativeName(const QString& name) { return QFile::encodeName(name); }

// Finds the dialog by its type and object name among the owner's direct children and runs it
// modally until it closes. With no match nothing opens and nothing is reported, so the name must
// equal the dialog's object name.
template <typename Dialog>
void ShowDialog(QWidget* owner, const char* name) {
    if (auto* dialog = owner->findChild<Dialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
        CentreOnScreen(*dialog, *owner);
        dialog->exec();
    }
}

}  // namespace

// Makes each dialog once, as a child of the window, which owns it and is where ShowDialog looks it
// up. The game must exist already, because the options dialog takes a reference to it.
void TForm1::CreateDialogs() {
    auto* options = new TForm2(*game_, this);
    connect(options, &TForm2::reasonCleared, this, &TForm1::ShowStatus);
    connect(options, &TForm2::gameCleared, this, [this] {
        clearHint();
        ClearMoveList();
        DrawBoard();
        storeSettings();
    });
    new TForm3(this);
    new TForm4(this);
    new KeysHelpWindow(this);
}

void TForm1::Open1Click() {
    const std::optional<QString> name = ChooseGameFile(this, "OpenDialog1", QFileDialog::AcceptOpen);
    if (!name) return;
    // A failed read returns before the hint, the list or the picture is touched.
    const int result = ReadGameFile(*game_, NativeName(*name).constData());
    if (result != ReadLoaded) {
        ShowModalMessage(this, QString::fromLatin1(OpenErrorMessage(result)));
        return;
    }
    clearHint();
    // The staged lines must be copied first, because the loop below reads moveLines. Moves count
    // from 1 and list rows from 0, so move 1 lands in row 0.
    CopyStagedMoveLines(*game_);
    ClearMoveList();
    for (int move = 1; move <= game_->moveCount; ++move) AppendMoveLine(game_->moveLines[move]);
    FormPaint();
}

// A game that could not be written is reported, so nobody quits believing it saved.
void TForm1::Save1Click() {
    const std::optional<QString> name = ChooseGameFile(this, "SaveDialog1", QFileDialog::AcceptSave, saveFileName_);
    if (!name) return;
    // Only the name without its folder is kept for the next save dialog, and it is kept even when
    // the write below fails.
    saveFileName_ = QFileInfo(*name).fileName();
    if (WriteGameFile(*game_, NativeName(*name).constData()) < 0) {
        ShowModalMessage(this, QStringLiteral("Save Error!"));
    }
}

void TForm1::Options1Click() { ShowDialog<TForm2>(this, "Form2"); }

void TForm1::About1Click() { ShowDialog<TForm3>(this, "Form3"); }

void TForm1::Help2Click() { ShowDialog<TForm4>(this, "Form4"); }

void TForm1::KeysHelp1Click() { ShowDialog<KeysHelpWindow>(this, "Form5"); }

}  // namespace talveno
