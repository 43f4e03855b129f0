#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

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

/// Eight bytes of a name, the first in the lowest.
constexpr uint64_t loadNameWord(const char* bytes) {
    uint64_t word = 0;
    if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
        for (size_t place = 0; place < 8; ++place) word |= uint64_t{static_cast<uint8_t>(bytes[place])} << (8 * place);
    } else {
        std::memcpy(&word, bytes, sizeof word);
    }
    return word;
}

/// 131 to the power of each count of bytes up to sixteen.
constexpr std::array<uint64_t, 17> kNameMultiplierPowers = [] {
    std::array<uint64_t, 17> powers = {1};
    for (size_t count = 1; count < powers.size(); ++count) powers[count] = powers[count - 1] * kNameMultiplier;
    return powers;
}();

/// A word without its first `count` bytes, which become 0.
constexpr uint64_t clearFront(uint64_t word, size_t count) {
    return count >= 8 ? 0 : word & ~uint64_t{0} << (8 * count);
}

/// The hash of eight folded bytes, alone: side by side, pairs in 16-bit lanes, then fours in 32-bit ones, where no sum
/// can overflow. Bytes of 0 in front add nothing.
constexpr uint64_t hashNameWord(uint64_t word) {
    constexpr uint64_t k2 = kNameMultiplierPowers[2], k4 = kNameMultiplierPowers[4];
    constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FF, kEvenPairs = 0x0000FFFF0000FFFF;
    const uint64_t pairs = (word & kEvenBytes) * kNameMultiplier + (word >> 8 & kEvenBytes);
    const uint64_t fours = (pairs & kEvenPairs) * k2 + (pairs >> 16 & kEvenPairs);
    return (fours & 0xFFFFFFFF) * k4 + (fours >> 32);
}

#if defined(__SSE2__) && defined(__x86_64__)
/// `hashNameBlock` in vector registers: the same steps, both words at once.
inline std::array<uint64_t, 2> hashNameBlockSse2(const char* bytes, size_t cleared) {
    // From this table, sixteen bytes starting at 16 - n clear the first n bytes of a block.
    alignas(16) static constexpr std::array<uint8_t, 32> kKeep = {0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
                                                                  0,   0,   0,   0,   0,   255, 255, 255, 255, 255, 255,
                                                                  255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep.data() + 16 - cleared));
    const __m128i block = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), keep);
    // Moved so that the capitals are the 26 smallest signed bytes.
    const __m128i moved = _mm_add_epi8(block, _mm_set1_epi8(static_cast<char>(0x80 - 'A')));
    const __m128i isUpper = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(-128 + 26)), moved);
    const __m128i isBackslash = _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'));
    const __m128i lowered = _mm_add_epi8(block, _mm_and_si128(isUpper, _mm_set1_epi8('a' - 'A')));
    const __m128i folded = _mm_sub_epi8(lowered, _mm_and_si128(isBackslash, _mm_set1_epi8('\\' - '/')));

    const __m128i zero = _mm_setzero_si128();
    const __m128i pairFactors = _mm_set1_epi32((1 << 16) | static_cast<int>(kNameMultiplier));
    const __m128i firstPairs = _mm_madd_epi16(_mm_unpacklo_epi8(folded, zero), pairFactors);
    const __m128i secondPairs = _mm_madd_epi16(_mm_unpackhi_epi8(folded, zero), pairFactors);
    const auto fours = [](__m128i pairs) {
        const __m128i k2 = _mm_set1_epi64x(static_cast<int64_t>(kNameMultiplierPowers[2]));
        return _mm_add_epi64(_mm_mul_epu32(pairs, k2), _mm_srli_epi64(pairs, 32));
    };
    const __m128i firstFours = fours(firstPairs), secondFours = fours(secondPairs);
    const __m128i k4 = _mm_set1_epi64x(static_cast<int64_t>(kNameMultiplierPowers[4]));
    const __m128i words = _mm_add_epi64(_mm_mul_epu32(_mm_unpacklo_epi64(firstFours, secondFours), k4),
                                        _mm_unpackhi_epi64(firstFours, secondFours));
    return {static_cast<uint64_t>(_mm_cvtsi128_si64(words)),
            static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(words, words)))};
}
#endif

/// The hashes of the two words of sixteen bytes of a name, each alone. The first `cleared` bytes count as 0.
constexpr std::array<uint64_t, 2> hashNameBlock(const char* bytes, size_t cleared = 0) {
#if defined(__SSE2__) && defined(__x86_64__)
    if (!std::is_constant_evaluated()) return hashNameBlockSse2(bytes, cleared);
#endif
    constexpr size_t kWord = 8;
    return {hashNameWord(foldNameWord(clearFront(loadNameWord(bytes), cleared))),
            hashNameWord(foldNameWord(clearFront(loadNameWord(bytes + kWord), cleared > kWord ? cleared - kWord : 0)))};
}

/// For each byte, `hash * 131 + byte`: sixteen bytes at a time, and the last few of a long name in sixteen bytes whose
/// first ones, already hashed, are cleared. Given the hash of a beginning, it goes on to the hash of that beginning and
/// `name`.
constexpr uint64_t hashName(std::string_view name, uint64_t hash = 0) {
    constexpr uint64_t k8 = kNameMultiplierPowers[8], k16 = kNameMultiplierPowers[16];
    constexpr size_t kWord = 8, kBlock = 16;
    const size_t size = name.size();
    if (size >= kBlock) {
        size_t index = 0;
        for (; index + kBlock <= size; index += kBlock) {
            const auto [first, second] = hashNameBlock(name.data() + index);
            hash = hash * k16 + first * k8 + second;
        }
        if (const size_t rest = size - index; rest > 0) {
            const auto [first, second] = hashNameBlock(name.data() + size - kBlock, kBlock - rest);
            hash = hash * kNameMultiplierPowers[rest] + first * k8 + second;
        }
        return hash;
    }
    if (size >= kWord) {
        hash = hash * k8 + hashNameWord(foldNameWord(loadNameWord(name.data())));
        const size_t rest = size - kWord;
        const uint64_t last = clearFront(loadNameWord(name.data() + size - kWord), kWord - rest);
        return hash * kNameMultiplierPowers[rest] + hashNameWord(foldNameWord(last));
    }
    for (const char character : name) hash = hash * kNameMultiplier + foldNameByte(character);
    return hash;
}

}  // namespace zp
