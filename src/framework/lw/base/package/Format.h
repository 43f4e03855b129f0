#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The package file, as docs/formats.md describes it.
namespace zp {

constexpr uint32_t kSignature = 0x4B41505A;      // "ZPAK"
constexpr uint32_t kFormatVersion = 0x30303330;  // "0300"
constexpr uint32_t kHeaderSize = 128;
constexpr uint32_t kEntrySize = 48;
constexpr uint32_t kMinChunkSize = 4096;
constexpr uint32_t kDefaultChunkSize = 256 * 1024;
constexpr uint32_t kMaxFileCount = 262144;
constexpr uint32_t kMaxNameLength = 1023;
/// Of a package, and of anything unpacked from one.
constexpr uint32_t kMaxSize = INT32_MAX;
constexpr uint32_t kReservedWords = 18;
/// The reserved word that holds the version of the package's content.
constexpr uint32_t kContentVersionWord = 0;
/// What the stored name of every resource begins with.
constexpr std::string_view kResourcePrefix = "Resources/";

constexpr uint32_t kFileDeleted = 1;
constexpr uint32_t kFileCompressed = 2;

struct PackageHeader {
    uint32_t signature = kSignature;
    uint32_t version = kFormatVersion;
    uint32_t headerSize = kHeaderSize;
    uint32_t fileCount = 0;
    uint64_t entriesOffset = kHeaderSize;
    uint64_t namesOffset = kHeaderSize;
    uint32_t entriesStoredSize = 0;
    uint32_t namesStoredSize = 0;
    uint32_t namesSize = 0;
    uint32_t chunkSize = kDefaultChunkSize;
    uint32_t flag = 0;
    uint32_t entrySize = kEntrySize;
    std::array<uint32_t, kReservedWords> reserved = {};

    uint64_t tablesEnd() const { return namesOffset + namesStoredSize; }
};
static_assert(sizeof(PackageHeader) == kHeaderSize);

struct FileEntry {
    uint64_t offset = 0;
    uint64_t nameHash = 0;
    uint32_t packedSize = 0;
    uint32_t size = 0;
    uint32_t flags = 0;
    /// 0 is the header's.
    uint32_t chunkSize = 0;
    uint64_t tag = 0;
    /// How many of the stored bytes have been written.
    uint32_t availableSize = 0;
    uint32_t reserved = 0;

    bool isLive() const { return (flags & kFileDeleted) == 0; }
    bool isCompressed() const { return (flags & kFileCompressed) != 0; }
    bool liesWithin(uint64_t length) const { return offset <= length && packedSize <= length - offset; }
    uint64_t end() const { return offset + packedSize; }
};
static_assert(sizeof(FileEntry) == kEntrySize);

/// Names are the same whatever the case of their ASCII letters and the direction of their slashes.
constexpr uint8_t foldNameByte(char character) {
    const auto byte = static_cast<uint8_t>(character);
    if (byte == '\\') return '/';
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

constexpr uint64_t hashName(std::string_view name) {
    constexpr uint64_t kMultiplier = 131;
    uint64_t hash = 0;
    for (const char character : name) hash = hash * kMultiplier + foldNameByte(character);
    return hash;
}

}  // namespace zp
