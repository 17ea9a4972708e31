// One step of splitmix64: a well-spread 64-bit value from any seed, the same
// on every machine, so that seeded choices and hash keys repeat run after run.
#pragma once

#include <cstdint>

namespace talveno::search {

constexpr uint64_t Mix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace talveno::search
