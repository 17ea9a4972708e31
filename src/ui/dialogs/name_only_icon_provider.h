// Icons and type names for the file dialogs, decided from a file's name and
// kind alone. Qt's own provider reads the first bytes of a file to guess its
// type, on the GUI thread, and that read blocks for good on a FIFO, a link to
// one or a file such as /proc/kmsg, freezing the window with it; this one
// never opens a file.
#pragma once

#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QString>

namespace talveno {

class NameOnlyIconProvider final : public QAbstractFileIconProvider {
public:
    // Takes the icons from the application's style once.
    NameOnlyIconProvider();

    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    // "Folder", "File", "QGM File" for a name ending in ".qgm", and so on.
    QString type(const QFileInfo& info) const override;

private:
    QIcon computer_;
    QIcon desktop_;
    QIcon trashcan_;
    QIcon network_;
    QIcon drive_;
    QIcon folder_;
    QIcon file_;
};

}  // namespace talveno
