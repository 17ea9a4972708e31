#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace talveno {

namespace {

constexpr int kMaxLinkHops = 40;
constexpr char kTempName[] = "/.talveno-save-XXXXXX";

using PathBuffer = char[PATH_MAX];

bool CopyPath(const char* source, std::size_t length, char* target, std::size_t offset) {
    if (offset + length >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(target + offset, source, length);
    target[offset + length] = '\0';
    return true;
}

// Follows symbolic links until `path` names something else or nothing yet,
// so the new file replaces the link's target rather than the link itself.
bool ResolveLinks(const char* path, PathBuffer& resolved) {
    if (path == nullptr || path[0] == '\0') {
        errno = ENOENT;
        return false;
    }
    if (!CopyPath(path, std::strlen(path), resolved, 0)) return false;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat status;
        if (lstat(resolved, &status) != 0) return errno == ENOENT;
        if (!S_ISLNK(status.st_mode)) return true;
        PathBuffer target;
        const ssize_t length = readlink(resolved, target, sizeof target - 1);
        if (length < 0) return false;
        // A relative link is relative to the folder that holds the link.
        const char* slash = std::strrchr(resolved, '/');
        const std::size_t folderLength = target[0] == '/' || slash == nullptr ? 0 : slash - resolved + 1;
        if (!CopyPath(target, static_cast<std::size_t>(length), resolved, folderLength)) return false;
    }
    errno = ELOOP;
    return false;
}

bool MakeTempTemplate(const char* target, PathBuffer& name) {
    const char* slash = std::strrchr(target, '/');
    if (slash == nullptr) return CopyPath(kTempName + 1, sizeof kTempName - 2, name, 0);
    const std::size_t folderLength = slash == target ? 1 : slash - target;
    if (!CopyPath(target, folderLength, name, 0)) return false;
    const std::size_t offset = slash == target ? 0 : folderLength;
    return CopyPath(kTempName, sizeof kTempName - 1, name, offset);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes, flushes and closes; the descriptor is closed whatever happens.
bool FinishFile(int fd, const char* data, std::size_t size) {
    bool ok = WriteAll(fd, data, size) && fsync(fd) == 0;
    const int savedErrno = errno;
    if (close(fd) != 0 && ok) return false;
    errno = savedErrno;
    return ok;
}

mode_t CurrentUmask() {
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// Setting mode and owner is best effort: failing leaves mkstemp's private
// 0600, which errs on the safe side.
void BestEffort(int) {}

// A new file gets the usual 0666 less the umask; an existing one keeps its
// bits and, where we may, its owner.
void CopyModeAndOwner(int fd, bool targetExists, const struct stat& target) {
    if (!targetExists) {
        BestEffort(fchmod(fd, 0666 & ~CurrentUmask()));
        return;
    }
    // The owner first: changing it may clear set-id bits that fchmod restores.
    if (target.st_uid != geteuid() || target.st_gid != getegid()) {
        BestEffort(fchown(fd, target.st_uid, target.st_gid));
    }
    BestEffort(fchmod(fd, target.st_mode & 07777));
}

void SyncFolderOf(const char* path) {
    PathBuffer folder;
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr) {
        CopyPath(".", 1, folder, 0);
    } else if (!CopyPath(path, slash == path ? 1 : slash - path, folder, 0)) {
        return;
    }
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    BestEffort(fsync(fd));
    close(fd);
}

bool WriteInPlace(const char* target, const char* data, std::size_t size) {
    const int fd = open(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return false;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        errno = EINVAL;
        return false;
    }
    return FinishFile(fd, data, size);
}

}  // namespace

bool WriteFileAtomically(const char* path, const char* data, std::size_t size) {
    PathBuffer target;
    if (!ResolveLinks(path, target)) return false;

    struct stat status;
    const bool targetExists = stat(target, &status) == 0;
    if (!targetExists && errno != ENOENT) return false;
    if (targetExists && !S_ISREG(status.st_mode)) {
        // Never replace a folder, device or pipe with a game file.
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return false;
    }

    PathBuffer temp;
    if (!MakeTempTemplate(target, temp)) return false;
    const int fd = mkostemp(temp, O_CLOEXEC);
    if (fd < 0) return WriteInPlace(target, data, size);

    CopyModeAndOwner(fd, targetExists, status);
    if (!FinishFile(fd, data, size) || std::rename(temp, target) != 0) {
        const int savedErrno = errno;
        unlink(temp);
        errno = savedErrno;
        return false;
    }
    SyncFolderOf(target);
    return true;
}

}  // namespace talveno
