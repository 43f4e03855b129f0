#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace engine {

/// Reads the entries of a zip file, one at a time, whole or in steps. One thread uses it at a time.
class ZipReader {
public:
    /// Null, with a log line, when the file is missing or is no zip. Only entries whose names begin with `prefix` are
    /// found; they keep their whole names.
    static std::unique_ptr<ZipReader> open(const std::string& path, std::string_view prefix = {});

    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    bool hasEntry(std::string_view name) const { return entries_.contains(name); }

    /// Closes the previous entry and gives the unpacked size of this one; nothing when it is missing or damaged.
    std::optional<uint64_t> openEntry(std::string_view name);
    /// Fills the buffer with the entry's next bytes. False when fewer remain or the entry is damaged; the read that
    /// reaches the end also checks the entry's checksum.
    [[nodiscard]] bool read(std::span<uint8_t> buffer);
    uint64_t remaining() const { return remaining_; }
    void closeEntry();

    /// The whole entry; nothing when it is missing or damaged.
    std::optional<Bytes> readEntry(std::string_view name);

private:
    struct Entry {
        uint64_t directoryOffset = 0;
        uint64_t number = 0;
        uint64_t size = 0;
    };

    ZipReader(void* zip, std::string path) : zip_(zip), path_(std::move(path)) {}
    bool readDirectory(std::string_view prefix);
    bool failEntry();

    void* zip_ = nullptr;
    std::string path_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::string openName_;
    uint64_t remaining_ = 0;
};

}  // namespace engine
