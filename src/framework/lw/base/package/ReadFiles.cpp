/*
 * Gives access to the content of a packaged file after checking its directory entry. openEntry()
 * chooses between plain and chunked storage, and for the latter loads the chunk table first,
 * because reads find their chunks through it. File::read() limits the range and moves the
 * position, while the virtual readRange() supplies the bytes, either straight from the package or
 * chunk by chunk.
 */
#include "framework/lw/base/package/ReadFiles.h"

#include <cstring>

#include "framework/lw/base/package/Compression.h"

namespace zp {

uint32_t File::read(uint8_t* buffer, uint32_t count) {
    // position_ never exceeds the size, so the difference cannot wrap. A failed read gives 0 and
    // leaves the position where it was.
    count = std::min(count, entry_.size - position_);
    if (count == 0 || !buffer || !readRange(position_, {buffer, count})) return 0;
    position_ += count;
    return count;
}

bool File::readStored(uint32_t start, std::span<uint8_t> target) const {
    return package_->read(entry_.offset + start, target);
}

bool CompressedFile::readChunkTable() {
    // A file of one chunk has no table: its packed bytes are the chunk.
    if (!hasSeveralChunks()) {
        bounds_ = {0, entry().packedSize};
        return true;
    }
    const uint32_t chunks = chunkCount(entry().size, entry().chunkSize);
    const uint64_t tableSize = uint64_t{chunks} * sizeof(uint32_t);
    if (tableSize > std::min(entry().availableSize, entry().packedSize)) return false;
    // The table holds only the starts, so the last bound is preset to the packed size. Three
    // chunks have a table of 12 bytes, and bounds such as 12, 500, 900, 1200. Strictly rising
    // bounds keep chunk lengths positive and within the packed bytes.
    bounds_.assign(chunks + 1, entry().packedSize);
    return readStored(0, {reinterpret_cast<uint8_t*>(bounds_.data()), static_cast<size_t>(tableSize)}) &&
           bounds_.front() == tableSize && std::ranges::adjacent_find(bounds_, std::greater_equal()) == bounds_.end();
}

uint32_t CompressedFile::availableSize() const {
    if (entry().availableSize >= entry().packedSize) return size();
    const auto begun = [this](uint32_t start) { return start < entry().availableSize; };
    // A chunk counts once a byte behind it is there. With bounds 12, 500, 900, 1200 and 700 bytes
    // available, only the first chunk counts.
    return static_cast<uint32_t>(std::count_if(bounds_.begin() + 1, bounds_.end(), begun)) * entry().chunkSize;
}

bool CompressedFile::isWhole() {
    if (!File::isWhole()) return false;
    for (uint32_t index = 0; index + 1 < bounds_.size(); ++index) {
        // Plain chunks have nothing to inflate; the others must unpack to exactly their expected
        // length.
        if (!isPlainChunk(index) && !(fetchChunk(index) && inflatesTo(stored_, chunkLength(index)))) return false;
    }
    return true;
}

bool CompressedFile::isPlainChunk(uint32_t index) const {
    // Equal stored and unpacked lengths mark a chunk that was left unpacked. A lone chunk is
    // always inflated.
    return hasSeveralChunks() && bounds_[index + 1] - bounds_[index] == chunkLength(index);
}

uint32_t CompressedFile::chunkLength(uint32_t index) const {
    // A size of 150 in chunks of 64 gives 64, 64 and 22.
    return std::min(entry().chunkSize, size() - index * entry().chunkSize);
}

bool CompressedFile::readRange(uint32_t start, std::span<uint8_t> target) {
    uint32_t index = start / entry().chunkSize;
    // With chunks of 64, reading 60 bytes from 100 takes 28 from chunk 1, starting at 36, and then
    // 32 from the start of chunk 2.
    for (start %= entry().chunkSize; !target.empty(); start = 0, ++index) {
        const size_t count = std::min<size_t>(target.size(), chunkLength(index) - start);
        if (!readFromChunk(index, start, target.first(count))) return false;
        target = target.subspan(count);
    }
    return true;
}

bool CompressedFile::readFromChunk(uint32_t index, uint32_t start, std::span<uint8_t> target) {
    if (isPlainChunk(index)) return readStored(bounds_[index] + start, target);
    if (!keptChunks_.contains(index)) {
        if (!fetchChunk(index)) return false;
        // A chunk wanted whole goes straight to the target and is not kept. A part makes it stay
        // in memory as long as this object, so small reads in sequence inflate it once.
        if (target.size() == chunkLength(index)) return inflateBlock(stored_, target);
        std::optional<engine::Bytes> chunk = inflateBlock(stored_, chunkLength(index));
        if (!chunk) return false;
        keptChunks_[index] = std::move(*chunk);
    }
    std::memcpy(target.data(), keptChunks_[index].data() + start, target.size());
    return true;
}

bool CompressedFile::fetchChunk(uint32_t index) {
    stored_.resize(bounds_[index + 1] - bounds_[index]);
    return readStored(bounds_[index], stored_);
}

std::unique_ptr<IReadFile> openEntry(std::shared_ptr<const RandomAccessFile> package, uint64_t packageLength,
                                     FileEntry entry, uint32_t defaultChunkSize) {
    // Empty files skip the checks below, as no stored byte will be read for them.
    if (entry.isCompressed() && entry.packedSize == 0) entry.size = 0;
    if (entry.size == 0) return std::make_unique<File>(std::move(package), entry);
    if (entry.packedSize > kMaxSize || !entry.liesWithin(packageLength)) return nullptr;
    if (!entry.isCompressed()) {
        return entry.size <= entry.packedSize ? std::make_unique<File>(std::move(package), entry) : nullptr;
    }
    if (!canUnpackTo(entry.packedSize, entry.size)) return nullptr;
    // This must precede the construction, because the reader divides by its entry's chunk size.
    if (entry.chunkSize == 0) entry.chunkSize = defaultChunkSize;
    auto file = std::make_unique<CompressedFile>(std::move(package), entry);
    return file->readChunkTable() ? std::move(file) : nullptr;
}

}  // namespace zp
