#pragma once

#include <algorithm>
#include <map>

#include "framework/lw/base/package/IPackage.h"
#include "framework/lw/base/util/RandomAccessFile.h"

namespace zp {

/// A file that is stored as it is.
class File : public IReadFile {
public:
    File(std::shared_ptr<const RandomAccessFile> package, const FileEntry& entry)
        : package_(std::move(package)), entry_(entry) {}

    uint32_t size() const override { return entry_.size; }
    uint32_t availableSize() const override { return std::min(entry_.availableSize, entry_.size); }
    uint32_t flag() const override { return entry_.flags; }
    void seek(uint32_t position) override { position_ = std::min(position, entry_.size); }
    uint32_t tell() const override { return position_; }
    uint32_t read(uint8_t* buffer, uint32_t count) override;
    bool isWhole() override { return availableSize() == size(); }

protected:
    /// The range lies within the file.
    virtual bool readRange(uint32_t start, std::span<uint8_t> target) { return readStored(start, target); }
    bool readStored(uint32_t start, std::span<uint8_t> target) const;
    const FileEntry& entry() const { return entry_; }

private:
    std::shared_ptr<const RandomAccessFile> package_;
    FileEntry entry_;
    uint32_t position_ = 0;
};

/// A file that is stored in chunks. A read inflates only the chunks it touches, and keeps those it needed a part of.
class CompressedFile : public File {
public:
    using File::File;

    /// False when the table of chunks is damaged or has not been written yet.
    bool readChunkTable();
    uint32_t availableSize() const override;
    bool isWhole() override;

private:
    bool readRange(uint32_t start, std::span<uint8_t> target) override;
    bool readFromChunk(uint32_t index, uint32_t start, std::span<uint8_t> target);
    /// Into `stored_`.
    bool fetchChunk(uint32_t index);
    bool isPlainChunk(uint32_t index) const;
    uint32_t chunkLength(uint32_t index) const;
    bool hasSeveralChunks() const { return entry().size > entry().chunkSize; }

    /// Where each chunk starts within the stored bytes, and then where the last one ends.
    std::vector<uint32_t> bounds_;
    std::map<uint32_t, engine::Bytes> keptChunks_;
    engine::Bytes stored_;
};

/// Null when the entry does not fit the package or contradicts itself.
std::unique_ptr<IReadFile> openEntry(std::shared_ptr<const RandomAccessFile> package, uint64_t packageLength,
                                     FileEntry entry, uint32_t defaultChunkSize);

}  // namespace zp
