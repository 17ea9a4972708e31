#include "storage/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace talveno {

namespace {

constexpr int kMaxLinkHops = 40;
constexpr char kTempPrefix[] = ".talveno-save-";
constexpr std::size_t kTempPrefixLength = sizeof kTempPrefix - 1;
constexpr std::size_t kTempSuffixLength = 6;
constexpr int kTempNameAttempts = 100;
constexpr char kTempAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

using PathBuffer = char[PATH_MAX];

// Setting mode, owner and syncing the folder are best effort: the file is
// whole without them.
void BestEffort(int) {}

// A file descriptor closed when it goes out of scope; closing keeps errno,
// so a failure path still reports the error that caused it.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) {
            const int savedErrno = errno;
            close(fd_);
            errno = savedErrno;
        }
        fd_ = fd;
    }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes and reports whether the close succeeded.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_ = -1;
};

// A name inside an open folder. All work on the target goes through the
// folder's descriptor, so no path longer than the one given is ever built.
struct FolderEntry {
    Descriptor folder;
    char name[NAME_MAX + 1] = {};
};

// Opens the folder that holds `path` (the text before its last '/', looked
// up from `base`) and keeps the last component as the entry's name. The
// folder is opened for reading so that it can be synced and locked; a folder
// we may search but not list is still used, without those.
bool OpenFolderEntry(int base, const char* path, std::size_t length, FolderEntry& entry) {
    if (length == 0) {
        errno = ENOENT;
        return false;
    }
    if (length >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::size_t slash = length;
    while (slash > 0 && path[slash - 1] != '/') --slash;
    const std::size_t nameLength = length - slash;
    if (nameLength == 0) {
        errno = EISDIR;  // "games/" names a folder, never a file to write
        return false;
    }
    if (nameLength > NAME_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(entry.name, path + slash, nameLength);
    entry.name[nameLength] = '\0';

    PathBuffer folder;
    if (slash == 0) {
        std::strcpy(folder, ".");
    } else {
        const std::size_t folderLength = slash == 1 ? 1 : slash - 1;
        std::memcpy(folder, path, folderLength);
        folder[folderLength] = '\0';
    }
    int fd = openat(base, folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = openat(base, folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    entry.folder.Reset(fd);
    return fd >= 0;
}

// Follows symbolic links until the entry names something else or nothing
// yet, so the new file replaces the link's target rather than the link.
// `exists` tells whether the final entry exists; `status` is then its stat.
bool FindTarget(const char* path, FolderEntry& target, struct stat& status, bool& exists) {
    if (path == nullptr) {
        errno = ENOENT;
        return false;
    }
    if (!OpenFolderEntry(AT_FDCWD, path, std::strlen(path), target)) return false;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (fstatat(target.folder.Get(), target.name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            exists = false;
            return errno == ENOENT;
        }
        if (!S_ISLNK(status.st_mode)) {
            exists = true;
            return true;
        }
        PathBuffer link;
        const ssize_t length = readlinkat(target.folder.Get(), target.name, link, sizeof link);
        if (length < 0) return false;
        if (static_cast<std::size_t>(length) >= sizeof link) {
            errno = ENAMETOOLONG;
            return false;
        }
        // A relative link counts from the folder that holds the link.
        FolderEntry next;
        const int base = link[0] == '/' ? AT_FDCWD : target.folder.Get();
        if (!OpenFolderEntry(base, link, static_cast<std::size_t>(length), next)) return false;
        target.folder.Reset(next.folder.Release());
        std::memcpy(target.name, next.name, sizeof target.name);
    }
    errno = ELOOP;
    return false;
}

// What to write and whom it replaces.
struct NewContents {
    const char* data;
    std::size_t size;
    bool targetExists;
    struct stat target;
};

mode_t CurrentUmask() {
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// A new file gets the usual 0666 less the umask; an existing one keeps its
// bits and, where we may, its owner. Failing leaves the private 0600.
void CopyModeAndOwner(int fd, const NewContents& contents) {
    if (!contents.targetExists) {
        BestEffort(fchmod(fd, 0666 & ~CurrentUmask()));
        return;
    }
    // The owner first: changing it may clear set-id bits that fchmod restores.
    if (contents.target.st_uid != geteuid() || contents.target.st_gid != getegid()) {
        BestEffort(fchown(fd, contents.target.st_uid, contents.target.st_gid));
    }
    BestEffort(fchmod(fd, contents.target.st_mode & 07777));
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

bool WriteAndSync(int fd, const NewContents& contents) {
    CopyModeAndOwner(fd, contents);
    return WriteAll(fd, contents.data, contents.size) && fsync(fd) == 0;
}

// ".talveno-save-" and six random letters or digits.
struct TempName {
    char text[kTempPrefixLength + kTempSuffixLength + 1];
};

void MakeTempName(TempName& name) {
    unsigned char random[kTempSuffixLength];
    if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        // Without the kernel's generator: the clock, the process and a
        // counter still differ between attempts, and a clash is retried.
        static std::atomic<uint32_t> counter{0};
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        uint64_t mix = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(now.tv_sec) << 30) ^
                       (static_cast<uint64_t>(getpid()) << 20) ^ counter.fetch_add(1);
        for (unsigned char& byte : random) {
            mix = mix * 6364136223846793005u + 1442695040888963407u;
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::memcpy(name.text, kTempPrefix, kTempPrefixLength);
    for (std::size_t i = 0; i < kTempSuffixLength; ++i) {
        name.text[kTempPrefixLength + i] = kTempAlphabet[random[i] % (sizeof kTempAlphabet - 1)];
    }
    name.text[kTempPrefixLength + kTempSuffixLength] = '\0';
}

bool IsTempName(const char* name) {
    if (std::strncmp(name, kTempPrefix, kTempPrefixLength) != 0) return false;
    const char* suffix = name + kTempPrefixLength;
    if (std::strlen(suffix) != kTempSuffixLength) return false;
    for (std::size_t i = 0; i < kTempSuffixLength; ++i) {
        if (std::strchr(kTempAlphabet, suffix[i]) == nullptr) return false;
    }
    return true;
}

// Replaces the target with the complete temporary file; the temporary name
// is removed if that fails.
bool RenameOver(const FolderEntry& target, const TempName& temp) {
    if (renameat(target.folder.Get(), temp.text, target.folder.Get(), target.name) == 0) return true;
    const int savedErrno = errno;
    unlinkat(target.folder.Get(), temp.text, 0);
    errno = savedErrno;
    return false;
}

enum class Attempt { Written, Failed, Unavailable };

// Gives the unnamed file `fd` the name `name` in `folder`. Through
// /proc/self/fd first, which needs no privilege; AT_EMPTY_PATH where /proc is
// missing. Unavailable when neither can name it; Failed with errno otherwise
// (EEXIST when the name is taken).
Attempt LinkUnnamed(int fd, int folder, const char* name) {
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (linkat(AT_FDCWD, self, folder, name, AT_SYMLINK_FOLLOW) == 0) return Attempt::Written;
    if (errno != ENOENT && errno != EACCES) return Attempt::Failed;
    if (linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0) return Attempt::Written;
    if (errno == ENOENT || errno == EPERM || errno == EACCES || errno == EINVAL) return Attempt::Unavailable;
    return Attempt::Failed;
}

// Writes into an unnamed file in the target's folder, which vanishes by
// itself if we fail or are killed, and names it only once it is complete.
Attempt WriteUnnamed(const FolderEntry& target, const NewContents& contents) {
    const int folder = target.folder.Get();
    Descriptor file(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!file.IsOpen()) {
        // The ways a kernel or file system says it has no unnamed files.
        const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return unsupported ? Attempt::Unavailable : Attempt::Failed;
    }
    if (!WriteAndSync(file.Get(), contents)) return Attempt::Failed;

    // A new target takes its name directly, with no stray name in between;
    // if someone made it meanwhile, it is replaced like any existing one.
    if (!contents.targetExists) {
        const Attempt linked = LinkUnnamed(file.Get(), folder, target.name);
        if (linked != Attempt::Failed || errno != EEXIST) return linked;
    }
    // link() cannot replace a file, so the complete file gets a temporary
    // name and is renamed over the target at once.
    TempName temp;
    for (int attempt = 1;; ++attempt) {
        MakeTempName(temp);
        const Attempt linked = LinkUnnamed(file.Get(), folder, temp.text);
        if (linked == Attempt::Written) break;
        if (linked == Attempt::Unavailable || errno != EEXIST || attempt == kTempNameAttempts) return linked;
    }
    return RenameOver(target, temp) ? Attempt::Written : Attempt::Failed;
}

// Writes into a new hidden file beside the target and renames it over the
// target; for file systems without unnamed files.
bool WriteNamed(const FolderEntry& target, const NewContents& contents) {
    const int folder = target.folder.Get();
    TempName temp;
    Descriptor file;
    for (int attempt = 1; !file.IsOpen(); ++attempt) {
        MakeTempName(temp);
        file.Reset(openat(folder, temp.text, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
        if (!file.IsOpen() && (errno != EEXIST || attempt == kTempNameAttempts)) return false;
    }
    if (!WriteAndSync(file.Get(), contents) || !file.Close()) {
        const int savedErrno = errno;
        file.Reset();
        unlinkat(folder, temp.text, 0);
        errno = savedErrno;
        return false;
    }
    return RenameOver(target, temp);
}

// Saves in one folder hold a shared lock on it while they may own a named
// temporary file; only a save that gets the lock exclusively, when no other
// save is under way there, removes temporary files, which are then all
// leftovers of killed programs. The lock is advisory and never waited for
// long (our own exclusive holds last a folder listing); a save that cannot
// get it goes ahead without it and removes nothing.
bool LockFolder(int folder, int operation) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (flock(folder, operation | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (operation == LOCK_EX) return false;
        const timespec pause{0, 1000000};
        nanosleep(&pause, nullptr);
    }
    return false;
}

void RemoveLeftovers(int folder) {
    if (!LockFolder(folder, LOCK_EX)) return;
    alignas(dirent64) char buffer[4096];
    for (;;) {
        const ssize_t size = getdents64(folder, buffer, sizeof buffer);
        if (size <= 0) return;
        for (ssize_t offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            offset += entry->d_reclen;
            if (!IsTempName(entry->d_name)) continue;
            struct stat status;
            if (fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
                unlinkat(folder, entry->d_name, 0);
            }
        }
    }
}

}  // namespace

bool WriteFileAtomically(const char* path, const char* data, std::size_t size, StagingFile staging) {
    FolderEntry target;
    NewContents contents{data, size, false, {}};
    if (!FindTarget(path, target, contents.target, contents.targetExists)) return false;
    if (contents.targetExists && !S_ISREG(contents.target.st_mode)) {
        // Never replace a folder, device or pipe with a game file.
        errno = S_ISDIR(contents.target.st_mode) ? EISDIR : EINVAL;
        return false;
    }

    LockFolder(target.folder.Get(), LOCK_SH);
    Attempt attempt = Attempt::Unavailable;
    if (staging == StagingFile::UnnamedWhereSupported) attempt = WriteUnnamed(target, contents);
    if (attempt == Attempt::Unavailable) attempt = WriteNamed(target, contents) ? Attempt::Written : Attempt::Failed;
    if (attempt != Attempt::Written) return false;

    BestEffort(fsync(target.folder.Get()));
    RemoveLeftovers(target.folder.Get());
    return true;
}

}  // namespace talveno
