#include "ui/dialogs/file_dialogs.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardPaths>
#include <QStringList>
#include <QTreeView>
#include <utility>

#include "ui/dialogs/name_only_icon_provider.h"

namespace talveno {
namespace {

// Room for the Size, Type and Date Modified columns beside a useful Name column.
constexpr int kDialogWidth = 780;
constexpr int kDialogHeight = 480;

enum DetailColumn { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

FileNameProvider& CurrentProvider() {
    static FileNameProvider provider;
    return provider;
}

std::optional<QString> ExecDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList names = dialog.selectedFiles();
    return names.isEmpty() ? QString() : names.front();
}

// Made on first use and kept for the program's life, so that it outlives
// every dialog and file model that points to it.
NameOnlyIconProvider& IconProvider() {
    static NameOnlyIconProvider provider;
    return provider;
}

// Qt gives the detail columns fixed widths made for short texts ("128.88 GB"),
// which cut "882 bytes" and the dates off; these follow their contents instead.
void FitDetailColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details == nullptr) return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : {SizeColumn, TypeColumn, DateColumn}) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

QLineEdit* NameField(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

}  // namespace

void SetFileNameProvider(FileNameProvider provider) { CurrentProvider() = std::move(provider); }

std::optional<QString> ChooseFileName(QFileDialog& dialog) {
    if (const FileNameProvider& provider = CurrentProvider()) return provider(dialog);
    return ExecDialog(dialog);
}

QString GameFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).filePath(QStringLiteral("TALVENO"));
    QDir().mkpath(folder);
    return folder;
}

void ConfigureGameFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&IconProvider());
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setAcceptMode(mode);
    // Any name, also on Open: a file that is not there is the reader's to report.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.qgm"));
    dialog.setDefaultSuffix(QStringLiteral("qgm"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptSave);
    dialog.setDirectory(GameFolder());
    dialog.resize(kDialogWidth, kDialogHeight);
    FitDetailColumns(dialog);
}

// A new dialog for every showing: a dialog kept between showings keeps the
// name typed last, and its completer pops up over the main window when the
// folder listing it was waiting for arrives after the dialog has closed.
// The listing of the folder the dialog starts in reaches the icon provider
// only through the event loop, so ours is in place before it asks.
std::optional<QString> ChooseGameFile(QWidget* owner, const char* name, QFileDialog::AcceptMode mode,
                                      const QString& suggestedName) {
    QFileDialog dialog(owner);
    dialog.setObjectName(QString::fromLatin1(name));
    ConfigureGameFileDialog(dialog, mode);
    if (mode == QFileDialog::AcceptSave && !suggestedName.isEmpty()) dialog.selectFile(suggestedName);
    if (QLineEdit* field = NameField(dialog)) field->selectAll();
    return ChooseFileName(dialog);
}

}  // namespace talveno
