// The commands of the main window that open dialogs or files.
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <optional>

#include "game/game.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/dialog_placement.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/keys_help_window.h"
#include "ui/dialogs/message_boxes.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/language/reason_translation.h"
#include "ui/object_names.h"
#include "ui/window/main_window.h"

namespace talveno {
namespace {

// The reader and writer take the name as the file system spells it.
QByteArray NativeName(const QString& name) { return QFile::encodeName(name); }

template <typename Dialog>
void ShowDialog(QWidget* owner, const char* name) {
    if (auto* dialog = owner->findChild<Dialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
        CentreOnScreen(*dialog, *owner);
        dialog->exec();
    }
}

}  // namespace

void MainWindow::createDialogs() {
    auto* options = new OptionsDialog(game(), this);
    connect(options, &OptionsDialog::aboutToRestart, this, [this] { session_->StopForOptions(); });
    connect(options, &OptionsDialog::reasonCleared, this, &MainWindow::ShowStatus);
    connect(options, &OptionsDialog::gameCleared, this, [this] {
        session_->OptionsApplied();
        storeSettings();
    });
    new AboutBox(this);
    new HelpWindow(this);
    new KeysHelpWindow(this);
}

// Master goes on thinking while the dialog is open: a cancelled dialog
// changes nothing, and a chosen file stops the think before it is read.
void MainWindow::openGame() {
    const std::optional<QString> name = ChooseGameFile(this, names::OpenDialog, QFileDialog::AcceptOpen);
    if (!name) return;
    const OpenResult result = session_->Open(NativeName(*name).constData());
    if (!result.opened) ShowModalMessage(this, translateCoreMessage(result.message));
}

// A game that could not be written is reported, so nobody quits believing it saved.
void MainWindow::saveGame() {
    const std::optional<QString> name = ChooseGameFile(this, names::SaveDialog, QFileDialog::AcceptSave, saveFileName_);
    if (!name) return;
    saveFileName_ = QFileInfo(*name).fileName();
    if (session_->Save(NativeName(*name).constData()) == SaveResult::Failed) {
        ShowModalMessage(this, tr("Save Error!"));
    }
}

void MainWindow::showOptions() { ShowDialog<OptionsDialog>(this, names::OptionsDialog); }

void MainWindow::showAbout() { ShowDialog<AboutBox>(this, names::AboutBox); }

void MainWindow::showHelp() { ShowDialog<HelpWindow>(this, names::HelpWindow); }

void MainWindow::showKeysHelp() { ShowDialog<KeysHelpWindow>(this, names::KeysHelpWindow); }

}  // namespace talveno
