/*
 * Picks file names through Qt's file dialog and prepares it for saved games. ChooseFileName hands
 * the dialog to the provider set by SetFileNameProvider, if there is one, and otherwise runs it
 * modally.
 */
#include "ui/file_dialogs.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

namespace talveno {
namespace {

// A function-local static is built on first use, so a provider can be set during static
// initialisation too.
FileNameProvider& CurrentProvider() {
    static FileNameProvider provider;
    return provider;
}

std::optional<QString> ExecDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList names = dialog.selectedFiles();
    // An accepted dialog without a file gives an empty string, distinct from the nullopt of a
    // cancelled one.
    return names.isEmpty() ? QString() : names.front();
}

}  // namespace

void SetFileNameProvider(FileNameProvider provider) { CurrentProvider() = std::move(provider); }

std::optional<QString> ChooseFileName(QFileDialog& dialog) {
    if (const FileNameProvider& provider = CurrentProvider()) return provider(dialog);
    return ExecDialog(dialog);
}

QString GameFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).filePath(QStringLiteral("TALVENO"));
    // Creates missing parents too and leaves an existing folder alone.
    QDir().mkpath(folder);
    return folder;
}

void ConfigureGameFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.qgm"));
    dialog.setDefaultSuffix(QStringLiteral("qgm"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptSave);
    dialog.setDirectory(GameFolder());
}

}  // namespace talveno
