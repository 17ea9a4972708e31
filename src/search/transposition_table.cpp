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
    generation_ = 0;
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

void TranspositionTable::NewSearch() {
    ++generation_;
    if (generation_ == 0) {
        // After 65535 searches the numbers come round again: forget everything once.
        std::memset(static_cast<void*>(buckets_.get()), 0, bucketCount_ * sizeof(Bucket));
        generation_ = 1;
    }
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
    const Bucket& bucket = buckets_[key & (bucketCount_ - 1)];
    for (const Slot& slot : bucket.slots) {
        const uint64_t data = slot.data.load(std::memory_order_relaxed);
        if ((slot.keyAndData.load(std::memory_order_relaxed) ^ data) != key) continue;
        found = Unpack(key, data);
        if (found.generation == generation_ && found.bound != kBoundNone) return &found;
    }
    return nullptr;
}

// Same key first, then a stale or empty way, then the shallowest entry. A
// deeper result of the same position stays unless the new one is exact:
// threads on different iterations search the same positions, and the
// shallower one would otherwise wipe out what the deeper one found.
void TranspositionTable::Store(uint64_t key, int score, int move, int depth, Bound bound) {
    Bucket& bucket = buckets_[key & (bucketCount_ - 1)];
    Slot* victim = nullptr;
    TableEntry entries[kWays];
    for (int way = 0; way < kWays; ++way) {
        const Slot& slot = bucket.slots[way];
        const uint64_t data = slot.data.load(std::memory_order_relaxed);
        const uint64_t slotKey = slot.keyAndData.load(std::memory_order_relaxed) ^ data;
        entries[way] = Unpack(slotKey, data);
    }
    for (int way = 0; way < kWays && victim == nullptr; ++way) {
        const TableEntry& held = entries[way];
        if (held.key != key || held.generation != generation_) continue;
        if (bound != kBoundExact && held.bound != kBoundNone && held.depth > depth) return;
        victim = &bucket.slots[way];
    }
    for (int way = 0; way < kWays && victim == nullptr; ++way) {
        if (entries[way].generation != generation_ || entries[way].bound == kBoundNone) victim = &bucket.slots[way];
    }
    if (victim == nullptr) {
        int shallowest = 0;
        for (int way = 1; way < kWays; ++way) {
            if (entries[way].depth < entries[shallowest].depth) shallowest = way;
        }
        victim = &bucket.slots[shallowest];
    }
    TableEntry entry;
    entry.key = key;
    entry.score = static_cast<int16_t>(score);
    entry.move = static_cast<int16_t>(move);
    entry.depth = static_cast<uint8_t>(std::clamp(depth, 0, 255));
    entry.bound = bound;
    entry.generation = generation_;
    const uint64_t data = Pack(entry);
    victim->keyAndData.store(key ^ data, std::memory_order_relaxed);
    victim->data.store(data, std::memory_order_relaxed);
}

}  // namespace talveno::search
