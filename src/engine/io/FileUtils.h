#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace engine {

class ZipReader;

/// Serves the files that the application package does not hold. It is asked from any thread, with paths that begin
/// with the resource root.
class FileFallback {
public:
    virtual ~FileFallback() = default;
    virtual std::optional<Bytes> read(const std::string& fullPath) = 0;
    virtual bool exists(const std::string& fullPath) = 0;
};

/// The engine's file reader. An absolute path is a file on disk; any other is looked up in the application package,
/// below the resource root, and then in the fall-back. Safe to use from any thread.
class FileUtils {
public:
    static constexpr char kResourceRoot[] = "assets/";

    static FileUtils& shared();

    /// The whole file, or nothing when it cannot be read. A missing file is not logged: the caller knows what the
    /// file was for.
    std::optional<Bytes> read(std::string_view path) const;
    bool exists(std::string_view path) const;

    /// An absolute path as it is; any other below the resource root.
    std::string fullPath(std::string_view path) const;

    /// Opens the application package. False, with a log line and no package left open, when it is no zip file.
    bool setPackagePath(const std::string& path);
    std::string packagePath() const;

    /// The folder for everything the client saves, as the shell has named it. It ends with a slash once it is set.
    void setWritableRoot(std::string_view folder);
    std::string writableRoot() const;

    /// Null removes it. Reads that are under way keep the previous one alive.
    void setFallback(std::shared_ptr<FileFallback> fallback);

    /// Forgets the package, the writable root and the fall-back.
    void reset();

private:
    std::shared_ptr<FileFallback> fallback() const;
    bool isInPackage(const std::string& fullPath) const;

    // Apart from the other, so that unpacking a large file holds up only other readers of the package.
    mutable std::mutex packageMutex_;
    std::shared_ptr<ZipReader> package_;

    mutable std::mutex mutex_;
    std::string packagePath_;
    std::string writableRoot_;
    std::shared_ptr<FileFallback> fallback_;
};

}  // namespace engine
