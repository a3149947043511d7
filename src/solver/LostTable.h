// The bounded hash table of what the searches proved lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/SolverBoard.h"

namespace kw {

// Sets of tiles proven lost, each with a key of 64 bits that goes with it: for the search
// over moves the tiles left with their Zobrist key, for the search over pairings the tiles
// bound with a key of their pairs. An entry is found by its key and matches only on both.
// The table grows by doubling up to a bound of memory; full, a new entry takes the place of
// an old one in its bucket. It only saves work, it never decides anything on its own.
class LostTable {
public:
    bool Has(const TileSet& set, uint64_t key) const {
        if (set.Empty()) return false;  // never stored
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t k = 0; k < kBucket; ++k) {
            const Entry& e = slots_[(key + k) & mask];
            if (e.key == key && e.set == set) return true;
        }
        return false;
    }
    void Add(const TileSet& set, uint64_t key) {
        if (set.Empty()) return;  // the mark of a free slot
        if (slots_.size() < kMostSlots && (count_ + 1) * 2 > slots_.size()) Grow();
        if (!Place(set, key)) slots_[(key + next_++ % kBucket) & (slots_.size() - 1)] = {set, key};
    }

private:
    struct Entry {
        TileSet set;
        uint64_t key = 0;
    };
    static constexpr std::size_t kBucket = 4;
    static constexpr std::size_t kFirstSlots = 1 << 10;
    static constexpr std::size_t kMostSlots = 1 << 15;  // 1.3 MiB

    bool Place(const TileSet& set, uint64_t key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t k = 0; k < kBucket; ++k) {
            Entry& e = slots_[(key + k) & mask];
            if (!e.set.Empty()) continue;
            e = {set, key};
            ++count_;
            return true;
        }
        return false;
    }
    void Grow() {
        std::vector<Entry> old(slots_.size() * 2);
        old.swap(slots_);
        count_ = 0;
        for (const Entry& e : old) {
            if (!e.set.Empty()) Place(e.set, e.key);
        }
    }

    std::vector<Entry> slots_ = std::vector<Entry>(kFirstSlots);
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

}  // namespace kw
