#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/lw/base/package/Format.h"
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
    /// An entry's index below a few more bits of its hash, which spare most probes a look at the entry.
    using Slot = uint32_t;

    bool readNames(engine::ByteSpan list);
    bool rebuildSlots();
    bool addSlot(uint32_t index);

    std::vector<Item> items_;
    /// The hash of each entry, kept apart so that a look-up touches little memory.
    std::vector<uint64_t> hashes_;
    /// Open addressing, at most a quarter full.
    std::vector<Slot> slots_;
};

}  // namespace zp
