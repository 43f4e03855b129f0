// The half of `Package` that changes it. The game only reads packages; this serves the tool that builds them.

#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "framework/lw/base/package/Compression.h"
#include "framework/lw/base/package/Package.h"
#include "framework/lw/base/package/WriteFile.h"

namespace zp {
namespace {

// A copy holds one block in memory at a time: 2.5 MiB go over as blocks of 1, 1 and 0.5 MiB.
constexpr uint64_t kCopyBlockSize = 1024 * 1024;

engine::ByteSpan headerBytes(const PackageHeader& header) {
    return {reinterpret_cast<const uint8_t*>(&header), sizeof header};
}

/// The header is written only when everything it leads to is on the device.
bool writeTables(RandomAccessFile& file, const Directory::Tables& tables) {
    // Until the header at offset 0 is replaced, the old one still leads to the old tables, so the
    // new ones must lie elsewhere. The second sync makes success cover the header too, after which
    // the old tables' place may be reused.
    return tables.header.tablesEnd() <= kMaxSize && file.write(tables.header.entriesOffset, tables.bytes) &&
           file.sync() && file.write(0, headerBytes(tables.header)) && file.sync();
}

bool copyRange(const RandomAccessFile& source, uint64_t from, RandomAccessFile& target, uint64_t to, uint64_t count) {
    for (uint64_t done = 0; done < count; done += kCopyBlockSize) {
        const auto block = source.read(from + done, std::min(kCopyBlockSize, count - done));
        if (!block || !target.write(to + done, *block)) return false;
    }
    return true;
}

}  // namespace

PackagePtr create(const std::string& path, uint32_t chunkSize, uint32_t userDataSize) {
    // Comparing with the difference keeps the sum below from overflowing; an entry with its user
    // data takes at most kMaxSize.
    if (chunkSize < kMinChunkSize || userDataSize > kMaxSize - kEntrySize) return nullptr;
    const PackageHeader header{.chunkSize = chunkSize, .entrySize = kEntrySize + userDataSize};
    return RandomAccessFile::save(path, headerBytes(header)) ? open(path, 0) : nullptr;
}

Package::~Package() {
    if (readonly_) return;
    // A flush by setReserved() may have cleared dirty_ since a file was removed, so dropping
    // entries has to set it again or the shorter directory would not be written.
    if (directory_.dropDeleted()) dirty_ = true;
    if (!flush()) engine::log("zpk write %s failed: its last changes are lost", path_.c_str());
}

// Admits the package to changes only when each entry lies within the file, since place() relies on
// the offsets to tell used space from free. A refusal leaves readonly_ as it was.
bool Package::prepareForWriting() {
    if (header_.version != kFormatVersion) return false;
    for (const Directory::Item& item : directory_.items()) {
        if (!item.entry.liesWithin(openedLength_)) return false;
        dataEnd_ = std::max(dataEnd_, item.entry.end());
    }
    // place() walks the gaps between neighbours and gives back an insertion index, so from here on
    // the items must stay in offset order.
    directory_.sortByOffset();
    readonly_ = false;
    return true;
}

bool Package::accepts(std::string_view name) const {
    if (readonly_ || directory_.size() >= kMaxFileCount) return false;
    if (name.empty() || name.size() > kMaxNameLength || name.find('\n') != name.npos) return false;
    // Two different names with one hash cannot both be stored, and neither may push the other out.
    const std::optional<uint32_t> index = find(name);
    // A name that is equal after folding passes, and store() then replaces the file that has it.
    return !index || std::ranges::equal(name, directory_.items()[*index].name, {}, foldNameByte, foldNameByte);
}

/// How much can be written at `start` without reaching `limit` or the tables on disk.
uint64_t Package::roomAt(uint64_t start, uint64_t limit) const {
    // With tables from 1000 to 1200, a start of 900 has room for 100 bytes whatever the limit, one
    // of 1100 has none, and one of 1200 has all up to the limit. An empty package has no tables to
    // protect.
    if (header_.fileCount > 0 && start < header_.tablesEnd()) limit = std::min(limit, header_.entriesOffset);
    return limit > start ? limit - start : 0;
}

/// The first gap that is large enough, or else after the last file.
Package::Placement Package::place(uint32_t size) {
    // gapLimit_ is an upper bound for the gaps: after a search without success a larger size skips
    // the walk. An empty file needs no gap.
    if (size > 0 && size <= gapLimit_) {
        uint64_t start = kHeaderSize;
        uint64_t largest = 0;
        for (uint32_t index = 0; index < directory_.size(); ++index) {
            const FileEntry& next = directory_[index].entry;
            largest = std::max(largest, roomAt(start, next.offset));
            // An earlier gap that was large enough would have returned already, so the one that
            // fits is the gap at `start`.
            if (size <= largest) return {index, start};
            // An entry that ends before `start`, such as one inside its predecessor, must not pull
            // it back into used bytes.
            start = std::max(start, next.end());
        }
        gapLimit_ = largest;
    }
    if (size <= roomAt(dataEnd_, UINT64_MAX)) return {directory_.size(), dataEnd_};
    // The room left before the tables becomes a gap, so the bound must admit it. With data up to
    // 5000 and tables from 6000 to 6300, a file of 1500 goes to 6300 and leaves 1000 bytes for
    // later files.
    gapLimit_ = std::max(gapLimit_, roomAt(dataEnd_, UINT64_MAX));
    return {directory_.size(), header_.tablesEnd()};
}

// Writes the bytes before it touches the directory, so a failure leaves an older file of that name
// in place. That file still holds its space while place() runs, and so is not overwritten by its
// successor.
std::optional<uint32_t> Package::store(std::string_view name, FileEntry entry, engine::ByteSpan bytes) {
    const Placement placement = place(entry.packedSize);
    entry.offset = placement.offset;
    entry.nameHash = hashName(name);
    entry.availableSize = static_cast<uint32_t>(bytes.size());
    // createFile() passes no bytes, yet the package must already reach the entry's end:
    // prepareForWriting() and openEntry() refuse entries that go beyond it.
    if (entry.end() > kMaxSize || !file_->write(entry.offset, bytes) || !file_->growTo(entry.end())) return {};
    // This marks the old entry without taking it out, so placement.index still holds. For a new
    // name it finds nothing, which is no failure.
    removeFile(name);
    directory_.insert(placement.index, {entry, std::string(name), engine::Bytes(getFileUserDataSize())});
    dataEnd_ = std::max(dataEnd_, entry.end());
    dirty_ = true;
    return placement.index;
}

std::optional<FileInfo> Package::addFile(std::string_view name, const std::string& sourcePath, uint32_t size,
                                         uint32_t flags, uint32_t chunkSize) {
    if (!accepts(name) || size > kMaxSize) return std::nullopt;
    std::optional<engine::Bytes> bytes = RandomAccessFile(sourcePath, RandomAccessFile::Mode::Read).read(0, size);
    if (!bytes) return std::nullopt;
    FileEntry entry{.size = size, .flags = flags, .chunkSize = chunkSize};
    // A chunk size of 0 stays in the entry and stands for a default, here the header's;
    // openEntry() fills in its own default in the same way.
    if (entry.isCompressed()) bytes = writeCompressFile(*bytes, chunkSize ? chunkSize : header_.chunkSize, entry.flags);
    entry.packedSize = static_cast<uint32_t>(bytes->size());
    const std::optional<uint32_t> index = store(name, entry, *bytes);
    if (!index) return std::nullopt;
    return describe(*index);
}

// Reserves packedSize bytes with none of them available yet, and leaves it to the returned writer
// to fill them. The caller supplies bytes that are packed already, as the writer stores them
// unchanged.
std::unique_ptr<IWriteFile> Package::createFile(std::string_view name, uint32_t size, uint32_t packedSize,
                                                uint32_t chunkSize, uint32_t flags, uint64_t tag) {
    FileEntry entry{.packedSize = packedSize, .size = size, .flags = flags, .tag = tag};
    if (entry.isCompressed()) entry.chunkSize = chunkSize;
    return accepts(name) && store(name, entry, {}) ? openFileToWrite(name) : nullptr;
}

std::unique_ptr<IWriteFile> Package::openFileToWrite(std::string_view name) {
    const std::optional<uint32_t> index = find(name);
    return index && !readonly_ ? std::make_unique<WriteFile>(this, directory_[*index].entry) : nullptr;
}

// Only marks the entry and leaves the stored bytes alone; the destructor drops marked entries
// before its last flush.
bool Package::removeFile(std::string_view name) {
    const std::optional<uint32_t> index = find(name);
    if (!index || readonly_) return false;
    directory_.markDeleted(*index);
    dirty_ = true;
    return true;
}

bool Package::writeFileUserData(std::string_view name, engine::ByteSpan data) {
    const std::optional<uint32_t> index = find(name);
    if (!index || readonly_ || data.size() > getFileUserDataSize()) return false;
    // Shorter data replaces only the beginning: 3 bytes written to a slot of 8 leave the other 5
    // as they were.
    std::ranges::copy(data, directory_[*index].userData.begin());
    dirty_ = true;
    return true;
}

// Flushes at once, and with the value all other pending changes. On failure the old value returns,
// but dirty_ stays set so that a later flush tries those changes again.
bool Package::setReserved(uint32_t index, uint32_t value) {
    if (readonly_ || index >= kReservedWords) return false;
    const uint32_t previous = std::exchange(header_.reserved[index], value);
    dirty_ = true;
    if (flush()) return true;
    header_.reserved[index] = previous;
    return false;
}

// With nothing to write, the result tells whether the package is writable. header_ must describe
// the tables on disk until the new ones are written, because roomAt() protects them by it.
bool Package::flush() {
    if (!dirty_) return !readonly_;
    Directory::Tables tables = directory_.pack(header_);
    // With data up to 5000 and old tables from 5000 to 5400, new tables go to 5400. If no data is
    // added, the next ones return to 5000 when they fit in 400 bytes.
    tables.placeAt(tables.bytes.size() <= roomAt(dataEnd_, UINT64_MAX) ? dataEnd_ : header_.tablesEnd());
    if (!writeTables(*file_, tables)) return false;
    header_ = tables.header;
    gapLimit_ = UINT64_MAX;  // the old tables' place is free now
    dirty_ = false;
    return true;
}

// Lays the files end to end behind the header and changes the offsets in `moved` to match. The
// callback comes before each file and can stop the copy.
bool Package::copyFilesTo(RandomAccessFile& target, Directory& moved, const DefragCallback& callback) const {
    uint64_t end = kHeaderSize;
    for (uint32_t index = 0; index < moved.size(); ++index) {
        FileEntry& entry = moved[index].entry;
        if (callback && !callback(moved[index].name, entry.size)) return false;
        if (!copyRange(*file_, entry.offset, target, end, entry.packedSize)) return false;
        // The offset may change only now, since the copy above reads from the old one.
        entry.offset = end;
        end = entry.end();
    }
    return true;
}

// Builds a compact copy beside the package and works on a copy of the directory, so the package
// stays usable as it was if a step fails or the callback stops it.
bool Package::defrag(const DefragCallback& callback) {
    if (readonly_ || dirty_) return false;
    const std::string temporaryPath = path_ + "_";
    auto target = std::make_shared<RandomAccessFile>(temporaryPath, RandomAccessFile::Mode::Create);
    if (!*target) return false;

    Directory moved = directory_;
    if (copyFilesTo(*target, moved, callback)) {
        const uint64_t end = moved.size() > 0 ? moved.items().back().entry.end() : kHeaderSize;
        Directory::Tables tables = moved.pack(header_);
        tables.placeAt(end);
        if (writeTables(*target, tables) && std::rename(temporaryPath.c_str(), path_.c_str()) == 0) {
            // The members change together, and only after the rename, since the new offsets fit
            // only the new file. Readers that share the old file object keep offsets that match
            // it.
            file_ = std::move(target);
            header_ = tables.header;
            directory_ = std::move(moved);
            dataEnd_ = end;
            return true;
        }
    }
    std::remove(temporaryPath.c_str());
    return false;
}

}  // namespace zp
