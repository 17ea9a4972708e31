// Replacing a file's contents so that readers see either the old file or the
// complete new one, never a half-written mixture.
#pragma once

#include <cstddef>

namespace talveno {

// Writes `size` bytes to `path`: into a temporary file in the target's
// folder, checked, flushed to disk and renamed over the target. A symbolic
// link is followed to the file it names; an existing file keeps its
// permission bits; a target that exists but is not a regular file is
// refused. When no temporary file can be made in the folder, the target is
// written in place instead (every write still checked). Returns false with
// errno set on failure, leaving an existing target untouched except in that
// in-place case. Uses fixed buffers only.
bool WriteFileAtomically(const char* path, const char* data, std::size_t size);

}  // namespace talveno
