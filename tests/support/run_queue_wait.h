// The time the calling thread has stood ready to run while the processors
// served other threads: the second figure of the kernel's scheduler
// statistics for the thread (/proc/thread-self/schedstat, in nanoseconds).
// Taken off a span of real time it leaves what the thread itself spent
// running or waiting on something, which a test of the program's own
// promptness can hold to a limit however busy the machine is. Where the
// system does not tell, it stays 0, and the span counts whole.
#pragma once

#include <cstdint>
#include <cstdio>

namespace talveno::testing {

inline int64_t RunQueueWaitNs() {
    std::FILE* file = std::fopen("/proc/thread-self/schedstat", "r");
    if (file == nullptr) return 0;
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    const bool read = std::fscanf(file, "%llu %llu", &running, &waiting) == 2;
    std::fclose(file);
    return read ? static_cast<int64_t>(waiting) : 0;
}

}  // namespace talveno::testing
