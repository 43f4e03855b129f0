/*
 * Provides the writer for a stored file, whose size and position count packed bytes, not unpacked
 * ones.
 */
#pragma once

#include <algorithm>

#include "framework/lw/base/package/Package.h"

namespace zp {

class WriteFile : public IWriteFile {
public:
    WriteFile(Package* package, const FileEntry& entry) : package_(package), entry_(entry) {}

    uint32_t size() const override { return entry_.packedSize; }
    uint32_t flag() const override { return entry_.flags; }
    void seek(uint32_t position) override { position_ = std::min(position, size()); }
    uint32_t tell() const override { return position_; }
    uint32_t write(const uint8_t* buffer, uint32_t count) override;

private:
    /// Null once the package no longer holds the file where it was.
    FileEntry* currentEntry() const;

    // The writer may outlive the package; its writes then give 0.
    engine::WeakPtr<Package> package_;
    // A copy, since insertions can move the directory's entries. Its offset and packed size also
    // serve to recognise the file.
    FileEntry entry_;
    uint32_t position_ = 0;
};

}  // namespace zp
