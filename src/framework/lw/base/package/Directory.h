#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/lw/base/package/Format.h"
#include "framework/lw/base/package/HugePageAllocator.h"
#include "framework/lw/base/util/RandomAccessFile.h"

namespace zp {

/// A package's entries and names, with the table that finds an entry by its name's hash.
class Directory {
public:
    struct Item {
        FileEntry entry;
        std::string name = {};
        engine::Bytes userData = {};
    };

    /// The two tables as they are stored, back to back, and a header that knows everything but their place.
    struct Tables {
        PackageHeader header;
        engine::Bytes bytes = {};

        void placeAt(uint64_t offset);
    };

    /// Nothing when a table is damaged or two live entries have one hash.
    static std::optional<Directory> read(const RandomAccessFile& file, const PackageHeader& header, bool withNames);
    Tables pack(const PackageHeader& header) const;

    /// The index of the live entry with that hash. Allocates nothing.
    std::optional<uint32_t> find(uint64_t nameHash) const;
    /// Whether a live entry has that hash. Touches no more than the slots it probes.
    bool contains(uint64_t nameHash) const {
        return nameHash < kReservedHashes ? reservedHashEntries_[nameHash] != kNoEntry : slotOf(nameHash).has_value();
    }

    uint32_t size() const { return static_cast<uint32_t>(items_.size()); }
    const std::vector<Item>& items() const { return items_; }
    /// The hash is not to be changed through it, nor the deleted flag.
    Item& operator[](uint32_t index) { return items_[index]; }

    /// No live entry may have the item's hash.
    void insert(uint32_t index, Item item);
    void markDeleted(uint32_t index);
    /// Returns whether there were any.
    bool dropDeleted();
    void sortByOffset();

private:
    /// What a slot holds in place of a hash when it is empty, and when its entry has been deleted. The live entries
    /// whose hashes are these two values have no slot.
    static constexpr uint64_t kEmptySlot = 0;
    static constexpr uint64_t kDeletedSlot = 1;
    static constexpr size_t kReservedHashes = 2;
    static constexpr uint32_t kNoEntry = UINT32_MAX;

    /// The slot whose hash is that one, which is live. Nothing for the two reserved hashes.
    std::optional<size_t> slotOf(uint64_t nameHash) const {
        if (nameHash < kReservedHashes) return std::nullopt;
        const size_t mask = slotHashes_.size() - 1;
        for (size_t place = nameHash & mask; slotHashes_[place] != kEmptySlot; place = (place + 1) & mask) {
            if (slotHashes_[place] == nameHash) return place;
        }
        return std::nullopt;
    }
    bool readNames(engine::ByteSpan list);
    bool rebuildSlots();
    bool addSlot(uint32_t index);

    std::vector<Item> items_;
    /// Open addressing, at most a quarter full: the full hash of each slot's entry, so that a probe reads nothing else.
    std::vector<uint64_t, HugePageAllocator<uint64_t>> slotHashes_;
    /// The entry of each slot.
    std::vector<uint32_t> slotEntries_;
    /// The live entries whose hash is `kEmptySlot` or `kDeletedSlot`.
    std::array<uint32_t, kReservedHashes> reservedHashEntries_ = {kNoEntry, kNoEntry};
};

}  // namespace zp
