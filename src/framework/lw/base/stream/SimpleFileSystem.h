#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/lw/base/stream/MemoryStream.h"

namespace eng {

/// Files known by number. An unknown id gives 0.
class iFileSystem {
public:
    using FileId = int32_t;

    virtual ~iFileSystem() = default;
    /// -1 when the file cannot be opened.
    virtual int64_t GetFileSize(FileId id) const = 0;
    /// Reads up to `size` bytes and returns how many.
    virtual size_t GetFileData(FileId id, void* buffer, size_t size) const = 0;
    /// 1 when everything was written, else 0.
    virtual int SaveFileData(FileId id, const void* data, size_t size) = 0;
};

/// Gives paths on disk ids, from 101 on.
class SimpleFileSystem : public iFileSystem {
public:
    static constexpr FileId kNoFile = -1;

    /// A path gets an id only when it can be read.
    FileId GetFileId(const std::string& path);
    /// Gives the path an id without looking at the file.
    FileId CreateFileId(const std::string& path);
    /// The id that the path has already.
    FileId GetFileIdInternal(const std::string& path) const;
    FileId GetNextId() { return ++lastId_; }
    bool GetFileName(FileId id, std::string& path) const;

    int64_t GetFileSize(FileId id) const override;
    size_t GetFileData(FileId id, void* buffer, size_t size) const override;
    int SaveFileData(FileId id, const void* data, size_t size) override;

    /// The whole file in an open stream; null when it cannot be read.
    std::unique_ptr<MemoryStream> GetFileStream(FileId id) const;
    /// Saves the whole content of an open stream. False for an empty one.
    bool SaveFileFromStream(FileId id, iStream* stream);

    static bool FileExist(const std::string& path);
    static int64_t GetFileSize(const std::string& path);
    static size_t ReadFile(const std::string& path, void* buffer, size_t size);
    static int WriteFile(const std::string& path, const void* data, size_t size);

private:
    std::map<FileId, std::string> paths_;
    std::map<std::string, FileId> ids_;
    FileId lastId_ = 100;
};

}  // namespace eng
