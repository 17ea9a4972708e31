#include "search/transposition_table.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace talveno::search {

namespace {

constexpr size_t kLargestTable = size_t{1} << 38;

}  // namespace

void TranspositionTable::Release::operator()(Bucket* buckets) const {
    ::operator delete(buckets, std::align_val_t{sizeof(Bucket)});
}

bool TranspositionTable::Allocate(size_t bytes) {
    // Far beyond any real machine: refused without asking.
    if (bytes > kLargestTable) return false;
    size_t count = std::max<size_t>(1, bytes / sizeof(Bucket));
    // A power of two: the bucket is picked by masking the key.
    size_t power = 1;
    while (power * 2 <= count) power *= 2;
    // The old table goes first, so that a resize never holds both: a process
    // under a memory limit must fit the larger of the two, not their sum.
    const size_t oldCount = bucketCount_;
    buckets_.reset();
    bucketCount_ = 0;
    window_.store(0, std::memory_order_relaxed);
    forget_ = false;
    if (MakeBuckets(power)) return true;
    // Refused: the old size again, which was just given back.
    if (oldCount != 0) MakeBuckets(oldCount);
    return false;
}

bool TranspositionTable::MakeBuckets(size_t count) {
    // Raw memory: a huge request fails with nullptr instead of an exception.
    // Each bucket on a cache line of its own: a probe reads one line, and
    // threads writing neighbouring buckets do not share one.
    Bucket* fresh =
        static_cast<Bucket*>(::operator new(count * sizeof(Bucket), std::align_val_t{sizeof(Bucket)}, std::nothrow));
    if (fresh == nullptr) return false;
    std::memset(static_cast<void*>(fresh), 0, count * sizeof(Bucket));
    buckets_.reset(fresh);
    bucketCount_ = count;
    return true;
}

void TranspositionTable::NewSearch(bool keepEarlier) {
    const Window window = LoadWindow();
    uint16_t current = static_cast<uint16_t>(window.current + 1);
    uint16_t span = keepEarlier && !forget_ ? static_cast<uint16_t>(window.span + 1) : 0;
    forget_ = false;
    if (current == 0) {
        // After 65535 searches the numbers come round again: forget everything once.
        std::memset(static_cast<void*>(buckets_.get()), 0, bucketCount_ * sizeof(Bucket));
        current = 1;
        span = 0;
    }
    window_.store(PackWindow(current, span), std::memory_order_relaxed);
}

uint64_t TranspositionTable::Pack(const TableEntry& entry) {
    return static_cast<uint64_t>(static_cast<uint16_t>(entry.score)) |
           static_cast<uint64_t>(static_cast<uint16_t>(entry.move)) << 16 | static_cast<uint64_t>(entry.depth) << 32 |
           static_cast<uint64_t>(entry.bound) << 40 | static_cast<uint64_t>(entry.generation) << 48;
}

TableEntry TranspositionTable::Unpack(uint64_t key, uint64_t data) {
    TableEntry entry;
    entry.key = key;
    entry.score = static_cast<int16_t>(data & 0xFFFF);
    entry.move = static_cast<int16_t>(data >> 16 & 0xFFFF);
    entry.depth = static_cast<uint8_t>(data >> 32 & 0xFF);
    entry.bound = static_cast<uint8_t>(data >> 40 & 0xFF);
    entry.generation = static_cast<uint16_t>(data >> 48);
    return entry;
}

const TableEntry* TranspositionTable::Probe(uint64_t key) const {
    // Each thread reads into its own copy: another thread may overwrite the slot meanwhile.
    thread_local TableEntry found;
    const Window window = LoadWindow();
    const Bucket& bucket = buckets_[key & (bucketCount_ - 1)];
    for (const Slot& slot : bucket.slots) {
        const uint64_t data = slot.data.load(std::memory_order_relaxed);
        if ((slot.keyAndData.load(std::memory_order_relaxed) ^ data) != key) continue;
        found = Unpack(key, data);
        if (window.Reads(found.generation) && found.bound != kBoundNone) return &found;
    }
    return nullptr;
}

// Same key first, then an empty way or one no search reads any more, then
// the entry of the oldest search, the shallowest among equally old ones. A
// deeper result of the same position from this search stays unless the new
// one is exact: threads on different iterations search the same positions,
// and the shallower one would otherwise wipe out what the deeper one found.
// One of an earlier search gives way to this search's.
void TranspositionTable::Store(uint64_t key, int score, int move, int depth, Bound bound) {
    const Window window = LoadWindow();
    Bucket& bucket = buckets_[key & (bucketCount_ - 1)];
    Slot* victim = nullptr;
    TableEntry entries[kWays];
    for (int way = 0; way < kWays; ++way) {
        const Slot& slot = bucket.slots[way];
        const uint64_t data = slot.data.load(std::memory_order_relaxed);
        const uint64_t slotKey = slot.keyAndData.load(std::memory_order_relaxed) ^ data;
        entries[way] = Unpack(slotKey, data);
    }
    const auto readable = [&window](const TableEntry& held) {
        return held.bound != kBoundNone && window.Reads(held.generation);
    };
    for (int way = 0; way < kWays && victim == nullptr; ++way) {
        const TableEntry& held = entries[way];
        if (held.key != key || !readable(held)) continue;
        if (held.generation == window.current && bound != kBoundExact && held.depth > depth) return;
        victim = &bucket.slots[way];
    }
    for (int way = 0; way < kWays && victim == nullptr; ++way) {
        if (!readable(entries[way])) victim = &bucket.slots[way];
    }
    if (victim == nullptr) {
        const auto age = [&window](const TableEntry& held) {
            return static_cast<uint16_t>(window.current - held.generation);
        };
        int chosen = 0;
        for (int way = 1; way < kWays; ++way) {
            const TableEntry& held = entries[way];
            const TableEntry& best = entries[chosen];
            if (age(held) > age(best) || (age(held) == age(best) && held.depth < best.depth)) chosen = way;
        }
        victim = &bucket.slots[chosen];
    }
    TableEntry entry;
    entry.key = key;
    entry.score = static_cast<int16_t>(score);
    entry.move = static_cast<int16_t>(move);
    entry.depth = static_cast<uint8_t>(std::clamp(depth, 0, 255));
    entry.bound = bound;
    entry.generation = window.current;
    const uint64_t data = Pack(entry);
    victim->keyAndData.store(key ^ data, std::memory_order_relaxed);
    victim->data.store(data, std::memory_order_relaxed);
}

}  // namespace talveno::search
