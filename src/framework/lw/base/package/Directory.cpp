#include "framework/lw/base/package/Directory.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "framework/lw/base/package/Compression.h"

namespace zp {
namespace {

constexpr size_t kFewestSlots = 256;
constexpr size_t kSlotsPerEntry = 4;

constexpr uint32_t kIndexMask = kMaxFileCount - 1;
constexpr uint32_t kLiveSlot = kMaxFileCount;
constexpr uint32_t kCheckMask = ~(kIndexMask | kLiveSlot);
/// Neither has the live bit. A probe ends at an empty slot, and goes on past a deleted entry's.
constexpr uint32_t kEmptySlot = 0;
constexpr uint32_t kDeletedSlot = 1;

uint32_t liveSlotFor(uint64_t nameHash) {
    return (static_cast<uint32_t>(nameHash) & kCheckMask) | kLiveSlot;
}

std::optional<engine::Bytes> readTable(const RandomAccessFile& file, uint64_t offset, uint32_t storedSize,
                                       uint64_t size) {
    if (!canUnpackTo(storedSize, size)) return std::nullopt;
    std::optional<engine::Bytes> stored = file.read(offset, storedSize);
    if (!stored || storedSize == size) return stored;
    return inflateBlock(*stored, static_cast<uint32_t>(size));
}

}  // namespace

void Directory::Tables::placeAt(uint64_t offset) {
    header.entriesOffset = bytes.empty() ? kHeaderSize : offset;
    header.namesOffset = header.entriesOffset + header.entriesStoredSize;
}

std::optional<Directory> Directory::read(const RandomAccessFile& file, const PackageHeader& header, bool withNames) {
    if (header.fileCount > kMaxFileCount) return std::nullopt;
    const uint64_t tableSize = uint64_t{header.fileCount} * header.entrySize;
    const auto table = readTable(file, header.entriesOffset, header.entriesStoredSize, tableSize);
    if (!table) return std::nullopt;

    Directory directory;
    directory.items_.resize(header.fileCount);
    const uint8_t* record = table->data();
    for (Item& item : directory.items_) {
        std::memcpy(&item.entry, record, kEntrySize);
        item.userData.assign(record + kEntrySize, record + header.entrySize);
        record += header.entrySize;
    }
    if (withNames && header.fileCount > 0) {
        const auto names = readTable(file, header.namesOffset, header.namesStoredSize, header.namesSize);
        if (!names || !directory.readNames(*names)) return std::nullopt;
    }
    if (!directory.rebuildSlots()) return std::nullopt;
    return directory;
}

bool Directory::readNames(engine::ByteSpan list) {
    std::string_view rest = engine::asText(list);
    for (Item& item : items_) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        if (rest.empty() || line.size() > kMaxNameLength) return false;
        item.name = line;
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    return true;
}

Directory::Tables Directory::pack(const PackageHeader& header) const {
    engine::Bytes entries(items_.size() * header.entrySize);
    std::string names;
    uint8_t* record = entries.data();
    for (const Item& item : items_) {
        std::memcpy(record, &item.entry, kEntrySize);
        std::ranges::copy(item.userData, record + kEntrySize);
        record += header.entrySize;
        names.append(item.name).push_back('\n');
    }
    Tables tables{header, packBlock(entries)};
    const engine::Bytes storedNames = packBlock(engine::asBytes(names));
    tables.header.fileCount = size();
    tables.header.entriesStoredSize = static_cast<uint32_t>(tables.bytes.size());
    tables.header.namesStoredSize = static_cast<uint32_t>(storedNames.size());
    tables.header.namesSize = static_cast<uint32_t>(names.size());
    tables.bytes.insert(tables.bytes.end(), storedNames.begin(), storedNames.end());
    return tables;
}

std::optional<uint32_t> Directory::find(uint64_t nameHash) const {
    const size_t mask = slots_.size() - 1;
    const Slot wanted = liveSlotFor(nameHash);
    for (size_t place = nameHash & mask; slots_[place] != kEmptySlot; place = (place + 1) & mask) {
        const uint32_t index = slots_[place] & kIndexMask;
        if (slots_[place] == (wanted | index) && hashes_[index] == nameHash) return index;
    }
    return std::nullopt;
}

void Directory::insert(uint32_t index, Item item) {
    const bool isLast = index == size();
    items_.insert(items_.begin() + index, std::move(item));
    if (isLast && slots_.size() >= items_.size() * kSlotsPerEntry) {
        addSlot(index);
    } else {
        rebuildSlots();
    }
}

void Directory::markDeleted(uint32_t index) {
    items_[index].entry.flags |= kFileDeleted;
    const size_t mask = slots_.size() - 1;
    size_t place = hashes_[index] & mask;
    while (slots_[place] != (liveSlotFor(hashes_[index]) | index)) place = (place + 1) & mask;
    slots_[place] = kDeletedSlot;
}

bool Directory::dropDeleted() {
    const size_t dropped = std::erase_if(items_, [](const Item& item) { return !item.entry.isLive(); });
    if (dropped > 0) rebuildSlots();
    return dropped > 0;
}

void Directory::sortByOffset() {
    std::ranges::stable_sort(items_, {}, [](const Item& item) { return item.entry.offset; });
    rebuildSlots();
}

bool Directory::rebuildSlots() {
    slots_.assign(std::bit_ceil(std::max(kFewestSlots, items_.size() * kSlotsPerEntry)), kEmptySlot);
    hashes_.clear();
    for (uint32_t index = 0; index < size(); ++index) {
        if (!addSlot(index)) return false;
    }
    return true;
}

bool Directory::addSlot(uint32_t index) {
    const FileEntry& entry = items_[index].entry;
    hashes_.push_back(entry.nameHash);
    if (!entry.isLive()) return true;
    if (find(entry.nameHash)) return false;
    const size_t mask = slots_.size() - 1;
    size_t place = entry.nameHash & mask;
    while (slots_[place] != kEmptySlot) place = (place + 1) & mask;
    slots_[place] = liveSlotFor(entry.nameHash) | index;
    return true;
}

}  // namespace zp
