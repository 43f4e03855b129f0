/*
 * Resolves a path to one of three sources: the disk for absolute paths, otherwise the open package
 * and then the fall-back. One mutex guards use of the package, the other the settings; changes to
 * the package take both.
 */
#include "engine/io/FileUtils.h"

#include "engine/core/Immortal.h"
#include "engine/io/DiskFile.h"
#include "engine/io/ZipReader.h"

namespace engine {

FileUtils& FileUtils::shared() {
    return immortal<FileUtils>();
}

std::optional<Bytes> FileUtils::read(std::string_view path) const {
    const std::string full = fullPath(path);
    if (full.starts_with('/')) return readDiskFile(full);
    {
        const std::lock_guard lock(packageMutex_);
        // The lock stays held while the entry is unpacked. An entry that the package lists is
        // answered from here, and the fall-back is not asked.
        if (package_ && package_->hasEntry(full)) return package_->readEntry(full);
    }
    // The copied pointer keeps the source alive, and the source is called with neither mutex held.
    const auto source = fallback();
    return source ? source->read(full) : std::nullopt;
}

bool FileUtils::exists(std::string_view path) const {
    const std::string full = fullPath(path);
    if (full.starts_with('/')) return isDiskFile(full);
    if (isInPackage(full)) return true;
    const auto source = fallback();
    return source && source->exists(full);
}

// `ui/a.png` becomes `assets/ui/a.png`, while `assets/ui/a.png` and `/data/a.png` stay as they
// are.
std::string FileUtils::fullPath(std::string_view path) const {
    return (path.starts_with('/') || path.starts_with(kResourceRoot) ? "" : kResourceRoot) + std::string(path);
}

bool FileUtils::setPackagePath(const std::string& path) {
    // `scoped_lock` takes both without deadlock, whatever order other threads use.
    const std::scoped_lock lock(packageMutex_, mutex_);
    package_ = ZipReader::open(path, kResourceRoot);
    packagePath_ = package_ ? path : std::string();
    return package_ != nullptr;
}

std::string FileUtils::packagePath() const {
    const std::lock_guard lock(mutex_);
    return packagePath_;
}

void FileUtils::setWritableRoot(std::string_view folder) {
    const std::lock_guard lock(mutex_);
    writableRoot_ = folder;
    if (!folder.empty() && !folder.ends_with('/')) writableRoot_ += '/';
}

std::string FileUtils::writableRoot() const {
    const std::lock_guard lock(mutex_);
    return writableRoot_;
}

void FileUtils::setFallback(std::shared_ptr<FileFallback> fallback) {
    const std::lock_guard lock(mutex_);
    // The previous source leaves in the parameter, which outlives the lock, so its destructor does
    // not run under `mutex_`.
    fallback_.swap(fallback);
}

void FileUtils::reset() {
    // Must come before the lock, because `setFallback` takes `mutex_` itself and the mutex is not
    // recursive.
    setFallback(nullptr);
    const std::scoped_lock lock(packageMutex_, mutex_);
    package_.reset();
    packagePath_.clear();
    writableRoot_.clear();
}

std::shared_ptr<FileFallback> FileUtils::fallback() const {
    const std::lock_guard lock(mutex_);
    return fallback_;
}

bool FileUtils::isInPackage(const std::string& fullPath) const {
    const std::lock_guard lock(packageMutex_);
    return package_ && package_->hasEntry(fullPath);
}

}  // namespace engine
