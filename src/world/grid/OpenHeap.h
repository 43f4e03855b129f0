#pragma once

#include <cstddef>
#include <vector>

#include "world/grid/Cell.h"

/// The open cells of a search, the smallest estimate on top. Equal estimates come out as they do from GCC's
/// `std::priority_queue`. Routes depend on that, so it is written out here, where no other library can change it.
class OpenHeap {
public:
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    PackedCell top() const { return entries_.front().cell; }

    void push(PackedCell cell, uint32_t estimate) {
        entries_.emplace_back();
        raise(entries_.size() - 1, {estimate, cell});
    }

    /// The hole that the top leaves sinks to the bottom, and the last entry rises from there.
    PackedCell pop() {
        const PackedCell best = top();
        const size_t last = entries_.size() - 1;
        size_t hole = 0;
        for (size_t child = 1; child < last; child = 2 * hole + 1) {
            // Arithmetic rather than a branch, which no processor could predict.
            child += (child + 1 < last) & (entries_[child + 1].estimate <= entries_[child].estimate);
            entries_[hole] = entries_[child];
            hole = child;
        }
        raise(hole, entries_[last]);
        entries_.pop_back();
        return best;
    }

private:
    struct Entry {
        uint32_t estimate = 0;
        PackedCell cell = 0;
    };

    void raise(size_t hole, Entry entry) {
        for (; hole > 0 && entries_[(hole - 1) / 2].estimate > entry.estimate; hole = (hole - 1) / 2) {
            entries_[hole] = entries_[(hole - 1) / 2];
        }
        entries_[hole] = entry;
    }

    std::vector<Entry> entries_;
};
