#include "framework/lw/base/package/Directory.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "framework/lw/base/package/Compression.h"

namespace zp {
namespace {

constexpr size_t kFewestSlots = 256;
constexpr size_t kSlotsPerEntry = 4;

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
    if (nameHash < kReservedHashes) {
        const uint32_t index = reservedHashEntries_[nameHash];
        return index == kNoEntry ? std::nullopt : std::optional(index);
    }
    const std::optional<size_t> place = slotOf(nameHash);
    return place ? std::optional(slotEntries_[*place]) : std::nullopt;
}

void Directory::insert(uint32_t index, Item item) {
    const bool isLast = index == size();
    items_.insert(items_.begin() + index, std::move(item));
    if (isLast && slotHashes_.size() >= items_.size() * kSlotsPerEntry) {
        addSlot(index);
    } else {
        rebuildSlots();
    }
}

void Directory::markDeleted(uint32_t index) {
    FileEntry& entry = items_[index].entry;
    entry.flags |= kFileDeleted;
    if (entry.nameHash < kReservedHashes) {
        reservedHashEntries_[entry.nameHash] = kNoEntry;
    } else {
        slotHashes_[*slotOf(entry.nameHash)] = kDeletedSlot;
    }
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
    const size_t slotCount = std::bit_ceil(std::max(kFewestSlots, items_.size() * kSlotsPerEntry));
    slotHashes_.assign(slotCount, kEmptySlot);
    slotEntries_.assign(slotCount, kNoEntry);
    reservedHashEntries_.fill(kNoEntry);
    for (uint32_t index = 0; index < size(); ++index) {
        if (!addSlot(index)) return false;
    }
    return true;
}

bool Directory::addSlot(uint32_t index) {
    const FileEntry& entry = items_[index].entry;
    if (!entry.isLive()) return true;
    if (find(entry.nameHash)) return false;
    if (entry.nameHash < kReservedHashes) {
        reservedHashEntries_[entry.nameHash] = index;
        return true;
    }
    const size_t mask = slotHashes_.size() - 1;
    size_t place = entry.nameHash & mask;
    while (slotHashes_[place] != kEmptySlot) place = (place + 1) & mask;
    slotHashes_[place] = entry.nameHash;
    slotEntries_[place] = index;
    return true;
}

}  // namespace zp
