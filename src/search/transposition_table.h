// One fixed table of search results shared by the alpha-beta search and the
// threat searches (each mixes its own key into the position's hash), and by
// every thread of a parallel search. Entries carry the number of the search
// that wrote them. A search normally starts from a clean table without
// clearing it: entries of earlier searches count as empty, so a node-limited
// search gives the same move whatever came before. A search told to keep the
// earlier ones (the moves of one game against the clock) reads them too, and
// overwrites the oldest first. Every entry says something about its position
// alone (the side and the kind of result are in the key, proven scores count
// from the entry's own node), so what an earlier search of the same game
// stored stays true; only another board size or rule makes the same hash
// another position. Each entry is two machine words, the key stored mixed
// with the data: a word torn by two threads writing at once no longer
// matches its key and reads as empty.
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

    // Between searches. With `keepEarlier` the entries of the searches since
    // the last clean start stay readable; without it, or after Forget, the
    // new search starts from a clean table.
    void NewSearch(bool keepEarlier = false);
    // The next search starts clean whatever it is told to keep.
    void Forget() { forget_ = true; }

    // The entry of `key` this search may read, or nullptr. The entry is a
    // copy, kept for the calling thread until its next Probe.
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
    // The current search's number and the oldest one still readable, read
    // by every thread at each probe: one word, so that a late helper never
    // sees the one without the other.
    struct Window {
        uint16_t current;
        uint16_t span;  // current - oldest
        // Whether an entry written by search number `generation` may be read.
        bool Reads(uint16_t generation) const { return static_cast<uint16_t>(current - generation) <= span; }
    };
    static uint32_t PackWindow(uint16_t current, uint16_t span) { return current | uint32_t{span} << 16; }
    Window LoadWindow() const {
        const uint32_t packed = window_.load(std::memory_order_relaxed);
        return Window{static_cast<uint16_t>(packed & 0xFFFF), static_cast<uint16_t>(packed >> 16)};
    }

    std::unique_ptr<Bucket[], Release> buckets_;
    size_t bucketCount_ = 0;
    std::atomic<uint32_t> window_{0};
    bool forget_ = false;
};

}  // namespace talveno::search
