#include "ui/dialogs/name_only_icon_provider.h"

#include <QApplication>
#include <QStyle>

namespace talveno {
namespace {

QIcon StandardIcon(QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); }

}  // namespace

NameOnlyIconProvider::NameOnlyIconProvider()
    : computer_(StandardIcon(QStyle::SP_ComputerIcon)),
      desktop_(StandardIcon(QStyle::SP_DesktopIcon)),
      trashcan_(StandardIcon(QStyle::SP_TrashIcon)),
      network_(StandardIcon(QStyle::SP_DriveNetIcon)),
      drive_(StandardIcon(QStyle::SP_DriveHDIcon)),
      folder_(StandardIcon(QStyle::SP_DirIcon)),
      file_(StandardIcon(QStyle::SP_FileIcon)) {}

QIcon NameOnlyIconProvider::icon(IconType type) const {
    switch (type) {
        case Computer:
            return computer_;
        case Desktop:
            return desktop_;
        case Trashcan:
            return trashcan_;
        case Network:
            return network_;
        case Drive:
            return drive_;
        case Folder:
            return folder_;
        case File:
            return file_;
    }
    return file_;
}

// isRoot() and isDir() look at the file's status only, which never blocks on
// a FIFO or a device the way opening it does.
QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    if (info.isRoot()) return drive_;
    if (info.isDir()) return folder_;
    return file_;
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isRoot()) return QStringLiteral("Drive");
    if (info.isDir()) return QStringLiteral("Folder");
    if (info.isFile()) {
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
    }
    if (info.isSymLink()) return QStringLiteral("Shortcut");  // to nothing that exists
    return QStringLiteral("Special File");                    // a FIFO, a socket or a device
}

}  // namespace talveno
