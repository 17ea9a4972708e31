// Replacing a file's contents so that readers see either the old file or the
// complete new one, never a half-written mixture.
#pragma once

#include <cstddef>

namespace talveno {

// How the new contents are held until they replace the target.
enum class StagingFile {
    // An unnamed file (O_TMPFILE) that gets a name only once it is complete,
    // so a program killed while writing leaves nothing behind; a named one
    // where the file system has no unnamed files.
    UnnamedWhereSupported,
    // Always a named hidden file beside the target, as on file systems
    // without unnamed files (lets tests cover that road anywhere).
    Named,
};

// Writes `size` bytes to `path`: into a temporary file in the target's
// folder, checked, flushed to disk and renamed over the target. A symbolic
// link is followed to the file it names; an existing file keeps its
// permission bits and owner; a target that exists but is not a regular file
// is refused. When no temporary file can be made there, nothing is written.
// Returns false with errno set on failure, and then an existing target is
// byte for byte what it was and no temporary file remains.
//
// Works relative to the target's folder, so any path that can be opened can
// be written, however long. A hidden ".talveno-save-XXXXXX" left in the
// folder by a program killed between naming its file and the rename is
// removed by a later save there. Uses fixed buffers only.
bool WriteFileAtomically(const char* path, const char* data, std::size_t size,
                         StagingFile staging = StagingFile::UnnamedWhereSupported);

}  // namespace talveno
