#pragma once

#include "engine/core/Trackable.h"
#include "framework/lw/base/package/Directory.h"
#include "framework/lw/base/package/IPackage.h"

namespace zp {

/// The package behind `open` and `create`. No change overwrites a byte that the header on disk still leads to; the
/// header itself is written last.
class Package final : public IPackage, public virtual engine::Trackable {
public:
    static PackagePtr load(const std::string& path, bool readonly, bool withNames);
    ~Package() override;

    bool readonly() const override { return readonly_; }
    const std::string& packageFilename() const override { return path_; }

    bool hasFile(std::string_view name) const override { return hasFile(hashName(name)); }
    bool hasFile(uint64_t nameHash) const override { return directory_.contains(nameHash); }
    std::unique_ptr<IReadFile> openFile(std::string_view name) const override;
    uint32_t getFileCount() const override { return directory_.size(); }
    std::optional<FileInfo> getFileInfo(uint32_t index) const override;
    std::optional<FileInfo> getFileInfo(std::string_view name) const override;

    std::optional<FileInfo> addFile(std::string_view name, const std::string& sourcePath, uint32_t size, uint32_t flags,
                                    uint32_t chunkSize) override;
    std::unique_ptr<IWriteFile> createFile(std::string_view name, uint32_t size, uint32_t packedSize,
                                           uint32_t chunkSize, uint32_t flags, uint64_t tag) override;
    std::unique_ptr<IWriteFile> openFileToWrite(std::string_view name) override;
    bool removeFile(std::string_view name) override;

    bool dirty() const override { return dirty_; }
    bool flush() override;
    bool defrag(const DefragCallback& callback) override;

    uint32_t getFileUserDataSize() const override { return header_.entrySize - kEntrySize; }
    bool writeFileUserData(std::string_view name, engine::ByteSpan data) override;
    bool readFileUserData(std::string_view name, std::span<uint8_t> data) const override;
    std::optional<uint32_t> getReserved(uint32_t index) const override;
    bool setReserved(uint32_t index, uint32_t value) override;

private:
    friend class WriteFile;

    struct Placement {
        uint32_t index = 0;
        uint64_t offset = 0;
    };

    Package() = default;

    std::optional<uint32_t> find(std::string_view name) const { return directory_.find(hashName(name)); }
    FileInfo describe(uint32_t index) const;
    bool prepareForWriting();

    bool accepts(std::string_view name) const;
    std::optional<uint32_t> store(std::string_view name, FileEntry entry, engine::ByteSpan bytes);
    Placement place(uint32_t size);
    uint64_t roomAt(uint64_t start, uint64_t limit) const;
    bool copyFilesTo(RandomAccessFile& target, Directory& moved, const DefragCallback& callback) const;

    std::string path_;
    std::shared_ptr<RandomAccessFile> file_;
    uint64_t openedLength_ = 0;
    /// As it is on disk.
    PackageHeader header_;
    Directory directory_;
    /// Where the last file's bytes end, those of files deleted since opening included.
    uint64_t dataEnd_ = kHeaderSize;
    /// No gap between two files is larger, so a larger file need not look for one.
    uint64_t gapLimit_ = UINT64_MAX;
    bool readonly_ = true;
    bool hasNames_ = false;
    bool dirty_ = false;
};

}  // namespace zp
