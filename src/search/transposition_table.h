// One fixed table of search results shared by the alpha-beta search and the
// threat searches (each mixes its own key into the position's hash), and by
// every thread of a parallel search. Entries carry the number of the search
// that wrote them and count as empty in any later search, so every search
// starts from a clean table without clearing it: a node-limited search gives
// the same move whatever came before. Each entry is two machine words, the
// key stored mixed with the data: a word torn by two threads writing at once
// no longer matches its key and reads as empty.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace talveno::search {

enum Bound : uint8_t { kBoundNone = 0, kBoundUpper = 1, kBoundLower = 2, kBoundExact = 3 };

struct TableEntry {
    uint64_t key;
    int16_t score;
    int16_t move;  // a cell index, or -1
    uint8_t depth;
    uint8_t bound;
    uint16_t generation;
};
static_assert(sizeof(TableEntry) == 16);

class TranspositionTable {
public:
    // A table of `bytes` (rounded down to a power of two buckets, at least
    // one). The old table is freed first; if the new one cannot be had the
    // old size is made again (empty) and false is returned.
    bool Allocate(size_t bytes);
    size_t Bytes() const { return bucketCount_ * sizeof(Bucket); }

    void NewSearch();

    // The entry of `key` written during this search, or nullptr. The entry
    // is a copy, kept for the calling thread until its next Probe.
    const TableEntry* Probe(uint64_t key) const;
    void Store(uint64_t key, int score, int move, int depth, Bound bound);

private:
    static constexpr int kWays = 4;
    struct Slot {
        std::atomic<uint64_t> keyAndData;  // key ^ data
        std::atomic<uint64_t> data;        // score, move, depth, bound, generation
    };
    struct Bucket {
        Slot slots[kWays];
    };
    static_assert(sizeof(Bucket) == 64);

    bool MakeBuckets(size_t count);
    static uint64_t Pack(const TableEntry& entry);
    static TableEntry Unpack(uint64_t key, uint64_t data);

    struct Release {
        void operator()(Bucket* buckets) const;
    };
    std::unique_ptr<Bucket[], Release> buckets_;
    size_t bucketCount_ = 0;
    uint16_t generation_ = 0;
};

}  // namespace talveno::search
