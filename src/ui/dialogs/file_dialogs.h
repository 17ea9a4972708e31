// The file dialogs of Open and Save. Both look into one fixed folder and
// offer only game files; the step that shows a dialog and takes the chosen
// name goes through a replaceable provider, so tests pick files themselves.
#pragma once

#include <QFileDialog>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace talveno {

// Shows a prepared dialog and gives the chosen name, or nothing when cancelled.
using FileNameProvider = std::function<std::optional<QString>(QFileDialog& dialog)>;

// Replaces the provider; an empty one puts the modal exec() back.
void SetFileNameProvider(FileNameProvider provider);

std::optional<QString> ChooseFileName(QFileDialog& dialog);

// "TALVENO" in the user's documents folder; created when it is missing.
QString GameFolder();

// Filter "*.qgm", suffix "qgm", the game folder, and nothing more: Open takes
// any typed name, so a missing file reaches the reader, and Save replaces a
// file without asking.
void ConfigureGameFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

// Shows a new game-file dialog, a child of `owner` named `name` while it is
// open, and gives the chosen name. A Save dialog offers `suggestedName`
// selected, so that typing replaces it; an Open dialog starts empty.
std::optional<QString> ChooseGameFile(QWidget* owner, const char* name, QFileDialog::AcceptMode mode,
                                      const QString& suggestedName = QString());

}  // namespace talveno
