/*
 * Writes bytes straight to a file's reserved place in the package. The entry is looked up again
 * for each write, since the directory can change while a writer is open.
 */
#include "framework/lw/base/package/WriteFile.h"

namespace zp {

FileEntry* WriteFile::currentEntry() const {
    const std::optional<uint32_t> index = package_ ? package_->directory_.find(entry_.nameHash) : std::nullopt;
    if (!index) return nullptr;
    FileEntry& entry = package_->directory_[*index].entry;
    return entry.offset == entry_.offset && entry.packedSize == entry_.packedSize ? &entry : nullptr;
}

uint32_t WriteFile::write(const uint8_t* buffer, uint32_t count) {
    FileEntry* const entry = currentEntry();
    // A size of 0 ends the writer for good: later writes have no room left.
    if (!entry) entry_.packedSize = position_ = 0;
    count = std::min(count, size() - position_);
    if (!entry || count == 0 || !buffer) return 0;
    if (!package_->file_->write(entry->offset + position_, {buffer, count})) return 0;
    position_ += count;
    // Bytes before the new position count as available, so the content should be written in order
    // from the start.
    entry->availableSize = position_;
    package_->dirty_ = true;
    return count;
}

}  // namespace zp
