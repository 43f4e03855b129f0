#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// An ordered list that its own callbacks may change while it is being walked, to any depth. An item removed during a
/// walk is not visited any more but lives until the outermost walk ends; an item added during a walk waits for the
/// next one. Walking allocates nothing. The list itself must outlive the walk.
template <class T>
class StableList {
public:
    StableList() = default;
    StableList(const StableList&) = delete;
    StableList& operator=(const StableList&) = delete;
    ~StableList() { clear(); }

    /// Items stay ordered by rank, and within one rank by arrival. The reference is valid until the item is removed.
    T& add(T item, int rank = 0) {
        auto slot = std::make_unique<Slot>(Slot{std::move(item), rank});
        T& added = slot->item;
        if (walks_ > 0) {
            arrivals_.push_back(std::move(slot));
        } else {
            insert(std::move(slot));
        }
        ++size_;
        return added;
    }

    /// Returns how many were removed.
    template <class Predicate>
    size_t removeIf(Predicate matches) {
        const size_t before = size_;
        visitAll([&](Slot& slot) {
            if (matches(slot.item)) markRemoved(slot);
            return false;
        });
        const size_t removed = before - size_;
        if (walks_ == 0) settle();
        return removed;
    }

    void clear() {
        removeIf([](const T&) { return true; });
    }

    /// The first match, items that wait for the next walk included; null when there is none.
    template <class Predicate>
    T* find(Predicate matches) const {
        Slot* found = visitAll([&](Slot& slot) { return matches(slot.item); });
        return found ? &found->item : nullptr;
    }

    template <class Visitor>
    void forEach(Visitor visit) {
        forEachUntil([&](T& item) {
            visit(item);
            return false;
        });
    }

    /// Stops at the first item for which `visit` is true, and says whether there was one.
    template <class Visitor>
    bool forEachUntil(Visitor visit) {
        const Walk walk(*this);
        return std::ranges::any_of(slots_, [&](const SlotPtr& slot) { return !slot->removed && visit(slot->item); });
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    struct Slot {
        T item;
        int rank = 0;
        bool removed = false;
    };
    using SlotPtr = std::unique_ptr<Slot>;

    struct Walk {
        explicit Walk(StableList& walked) : list(walked) { ++list.walks_; }
        ~Walk() {
            if (--list.walks_ == 0) list.settle();
        }
        StableList& list;
    };

    template <class Visitor>
    Slot* visitAll(Visitor stopsAt) const {
        for (const auto* group : {&slots_, &arrivals_}) {
            for (const SlotPtr& slot : *group) {
                if (!slot->removed && stopsAt(*slot)) return slot.get();
            }
        }
        return nullptr;
    }

    void markRemoved(Slot& slot) {
        slot.removed = hasRemoved_ = true;
        --size_;
    }

    void insert(SlotPtr slot) {
        const auto place = std::ranges::upper_bound(slots_, slot->rank, {}, &Slot::rank);
        slots_.insert(place, std::move(slot));
    }

    void settle() {
        for (SlotPtr& slot : arrivals_) insert(std::move(slot));
        arrivals_.clear();
        if (!std::exchange(hasRemoved_, false)) return;
        // The items die only once the list is whole again: their destructors may use it.
        std::vector<SlotPtr> dead;
        for (SlotPtr& slot : slots_) {
            if (slot->removed) dead.push_back(std::move(slot));
        }
        std::erase(slots_, nullptr);
    }

    std::vector<SlotPtr> slots_;
    std::vector<SlotPtr> arrivals_;
    size_t size_ = 0;
    int walks_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace engine
