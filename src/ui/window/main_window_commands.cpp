// The commands of the main window that open dialogs or files.
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <optional>

#include "game/game.h"
#include "ui/board/board_accessible.h"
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

// Centred on the screen of its owner and shown modally.
void ShowModally(QDialog& dialog, QWidget& owner) {
    CentreOnScreen(dialog, owner);
    dialog.exec();
}

}  // namespace

// The dialogs are made the first time they are wanted, not before the
// window's first paint; each then stays, hidden, for the next time.
template <typename Dialog>
Dialog* MainWindow::madeDialog(const char* name) {
    return findChild<Dialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

template <typename Dialog>
Dialog& MainWindow::namedDialog(Dialog* dialog) {
    NameSilentControls(*dialog);
    return *dialog;
}

OptionsDialog& MainWindow::optionsDialog() {
    if (auto* made = madeDialog<OptionsDialog>(names::OptionsDialog)) return *made;
    auto* options = new OptionsDialog(game(), this);
    connect(options, &OptionsDialog::aboutToRestart, this, [this] { session_->StopForOptions(); });
    connect(options, &OptionsDialog::reasonCleared, this, &MainWindow::ShowStatus);
    connect(options, &OptionsDialog::gameCleared, this, [this] {
        session_->OptionsApplied();
        storeSettings();
    });
    return namedDialog(options);
}

AboutBox& MainWindow::aboutBox() {
    if (auto* made = madeDialog<AboutBox>(names::AboutBox)) return *made;
    return namedDialog(new AboutBox(this));
}

HelpWindow& MainWindow::helpWindow() {
    if (auto* made = madeDialog<HelpWindow>(names::HelpWindow)) return *made;
    return namedDialog(new HelpWindow(this));
}

KeysHelpWindow& MainWindow::keysHelpWindow() {
    if (auto* made = madeDialog<KeysHelpWindow>(names::KeysHelpWindow)) return *made;
    return namedDialog(new KeysHelpWindow(this));
}

void MainWindow::makeDialogs() {
    optionsDialog();
    aboutBox();
    helpWindow();
    keysHelpWindow();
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

void MainWindow::showOptions() { ShowModally(optionsDialog(), *this); }

void MainWindow::showAbout() { ShowModally(aboutBox(), *this); }

void MainWindow::showHelp() { ShowModally(helpWindow(), *this); }

void MainWindow::showKeysHelp() { ShowModally(keysHelpWindow(), *this); }

}  // namespace talveno
