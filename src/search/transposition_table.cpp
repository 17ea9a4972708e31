#include "search/transposition_table.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace talveno::search {

namespace {

constexpr size_t kLargestTable = size_t{1} << 38;

}  // namespace

void TranspositionTable::Release::operator()(Bucket* buckets) const { ::operator delete(buckets); }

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
    Bucket* fresh = static_cast<Bucket*>(::operator new(count * sizeof(Bucket), std::nothrow));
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

const TableEntry* TranspositionTable::Probe(uint64_t key) const {
    const Bucket& bucket = buckets_[key & (bucketCount_ - 1)];
    for (const TableEntry& entry : bucket.entries) {
        if (entry.key == key && entry.generation == generation_ && entry.bound != kBoundNone) return &entry;
    }
    return nullptr;
}

// Same key first, then a stale or empty way, then the shallowest entry.
void TranspositionTable::Store(uint64_t key, int score, int move, int depth, Bound bound) {
    Bucket& bucket = buckets_[key & (bucketCount_ - 1)];
    TableEntry* victim = nullptr;
    for (TableEntry& entry : bucket.entries) {
        if (entry.key == key && entry.generation == generation_) {
            victim = &entry;
            break;
        }
    }
    if (victim == nullptr) {
        for (TableEntry& entry : bucket.entries) {
            if (entry.generation != generation_ || entry.bound == kBoundNone) {
                victim = &entry;
                break;
            }
        }
    }
    if (victim == nullptr) {
        victim = &bucket.entries[0];
        for (TableEntry& entry : bucket.entries) {
            if (entry.depth < victim->depth) victim = &entry;
        }
    }
    victim->key = key;
    victim->score = static_cast<int16_t>(score);
    victim->move = static_cast<int16_t>(move);
    victim->depth = static_cast<uint8_t>(std::clamp(depth, 0, 255));
    victim->bound = bound;
    victim->generation = generation_;
}

}  // namespace talveno::search
