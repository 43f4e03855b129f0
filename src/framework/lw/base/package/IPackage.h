#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Bytes.h"
#include "framework/lw/base/package/Format.h"

/// Resource packages. A package and its files belong to one thread at a time.
namespace zp {

/// A stored file, opened for reading. It may outlive its package.
class IReadFile {
public:
    virtual ~IReadFile() = default;
    /// Unpacked.
    virtual uint32_t size() const = 0;
    /// How many unpacked bytes, from the start, had been written when the file was opened.
    virtual uint32_t availableSize() const = 0;
    virtual uint32_t flag() const = 0;
    /// Clamped to the size.
    virtual void seek(uint32_t position) = 0;
    virtual uint32_t tell() const = 0;
    /// Returns the bytes delivered: fewer at the end, none when the data is damaged.
    virtual uint32_t read(uint8_t* buffer, uint32_t count) = 0;
    /// Whether it is completely written and undamaged. Finding out takes no memory for the unpacked bytes.
    virtual bool isWhole() = 0;
};

/// The stored bytes of a file, opened for writing. Once the file is removed, replaced or moved, or its package is
/// closed, writes report 0 and the size becomes 0.
class IWriteFile {
public:
    virtual ~IWriteFile() = default;
    /// Packed.
    virtual uint32_t size() const = 0;
    virtual uint32_t flag() const = 0;
    virtual void seek(uint32_t position) = 0;
    virtual uint32_t tell() const = 0;
    /// Returns the bytes written, and marks everything before the new position as available.
    virtual uint32_t write(const uint8_t* buffer, uint32_t count) = 0;
};

struct FileInfo {
    /// Empty when the package was opened without names.
    std::string name;
    uint32_t size = 0;
    uint32_t packedSize = 0;
    uint32_t flags = 0;
    uint32_t availableSize = 0;
    uint64_t tag = 0;
};

/// Changes reach the tables on disk with `flush` or on closing; until then, and when that fails, the file on disk
/// still opens as the package it was. A read-only package refuses every change.
class IPackage {
public:
    /// Is told each file before it is copied; false stops the work.
    using DefragCallback = std::function<bool(const std::string& name, uint32_t size)>;

    virtual bool readonly() const = 0;
    virtual const std::string& packageFilename() const = 0;

    virtual bool hasFile(std::string_view name) const = 0;
    /// The same, for a name hashed with `hashName`.
    virtual bool hasFile(uint64_t nameHash) const = 0;
    /// Null when the file is missing or its entry is damaged.
    virtual std::unique_ptr<IReadFile> openFile(std::string_view name) const = 0;
    void closeFile(std::unique_ptr<IReadFile>) const {}

    /// Counts deleted entries too.
    virtual uint32_t getFileCount() const = 0;
    /// Nothing beyond the names that were read.
    virtual std::optional<FileInfo> getFileInfo(uint32_t index) const = 0;
    virtual std::optional<FileInfo> getFileInfo(std::string_view name) const = 0;

    /// Stores the first `size` bytes of a file on disk, in place of the file of that name, and says how they were
    /// stored. A failure changes nothing. A chunk size of 0 is the package's.
    virtual std::optional<FileInfo> addFile(std::string_view name, const std::string& sourcePath, uint32_t size,
                                            uint32_t flags, uint32_t chunkSize = 0) = 0;
    /// Makes room for a file whose stored bytes the caller has ready.
    virtual std::unique_ptr<IWriteFile> createFile(std::string_view name, uint32_t size, uint32_t packedSize,
                                                   uint32_t chunkSize = 0, uint32_t flags = 0, uint64_t tag = 0) = 0;
    virtual std::unique_ptr<IWriteFile> openFileToWrite(std::string_view name) = 0;
    void closeFile(std::unique_ptr<IWriteFile>) const {}
    /// The entry stays, marked as deleted, until the package is closed.
    virtual bool removeFile(std::string_view name) = 0;

    virtual bool dirty() const = 0;
    /// True when the file on disk is up to date.
    virtual bool flush() = 0;
    /// Rewrites a flushed package without its gaps.
    virtual bool defrag(const DefragCallback& callback = {}) = 0;

    virtual uint32_t getFileUserDataSize() const = 0;
    /// Both refuse more than the user-data size.
    virtual bool writeFileUserData(std::string_view name, engine::ByteSpan data) = 0;
    virtual bool readFileUserData(std::string_view name, std::span<uint8_t> data) const = 0;

    virtual std::optional<uint32_t> getReserved(uint32_t index) const = 0;
    /// Flushes at once.
    virtual bool setReserved(uint32_t index, uint32_t value) = 0;

    /// A writable package drops its deleted entries and flushes.
    virtual ~IPackage() = default;
};

using PackagePtr = std::unique_ptr<IPackage>;

constexpr uint32_t kOpenReadOnly = 1;
/// For read-only packages only.
constexpr uint32_t kOpenWithoutNames = 2;

/// Null when the file is missing, is no valid package, or has tables that there is no memory for.
PackagePtr open(const std::string& path, uint32_t flags = kOpenReadOnly);
/// An empty, writable package, in place of whatever was at the path.
PackagePtr create(const std::string& path, uint32_t chunkSize = kDefaultChunkSize, uint32_t userDataSize = 0);
inline void close(PackagePtr) {}

}  // namespace zp
