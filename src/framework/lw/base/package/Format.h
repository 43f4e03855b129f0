#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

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
    const bool isUpper = static_cast<uint8_t>(byte - 'A') < 26;
    return byte == '\\' ? '/' : static_cast<uint8_t>(byte + (isUpper << 5));
}

constexpr uint64_t kNameMultiplier = 131;

/// Eight bytes of a name, the first in the lowest, folded as `foldNameByte` folds each.
constexpr uint64_t foldNameWord(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighBits = 0x80 * kOnes;
    const uint64_t low7 = word & 0x7F * kOnes;
    // The high bit of each byte says: an ASCII capital letter; a backslash.
    const uint64_t isUpper = (low7 + (0x80 - 'A') * kOnes) & ~(low7 + (0x80 - 'Z' - 1) * kOnes) & ~word & kHighBits;
    const uint64_t other = word ^ '\\' * kOnes;
    const uint64_t isBackslash = ~(((other & 0x7F * kOnes) + 0x7F * kOnes) | other) & kHighBits;
    return word + (isUpper >> 2) - (isBackslash >> 7) * ('\\' - '/');
}

/// For each byte, `hash * 131 + byte`. Eight bytes at a time, side by side: pairs in 16-bit lanes, then fours in 32-bit
/// ones, where no sum can overflow.
constexpr uint64_t hashName(std::string_view name) {
    constexpr uint64_t k2 = kNameMultiplier * kNameMultiplier, k4 = k2 * k2, k8 = k4 * k4;
    constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FF, kEvenPairs = 0x0000FFFF0000FFFF;
    uint64_t hash = 0;
    size_t index = 0;
    for (; index + 8 <= name.size(); index += 8) {
        uint64_t word = 0;
        if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
            for (size_t place = 0; place < 8; ++place) {
                word |= uint64_t{static_cast<uint8_t>(name[index + place])} << (8 * place);
            }
        } else {
            std::memcpy(&word, name.data() + index, sizeof word);
        }
        word = foldNameWord(word);
        const uint64_t pairs = (word & kEvenBytes) * kNameMultiplier + (word >> 8 & kEvenBytes);
        const uint64_t fours = (pairs & kEvenPairs) * k2 + (pairs >> 16 & kEvenPairs);
        hash = hash * k8 + (fours & 0xFFFFFFFF) * k4 + (fours >> 32);
    }
    for (; index < name.size(); ++index) hash = hash * kNameMultiplier + foldNameByte(name[index]);
    return hash;
}

}  // namespace zp
