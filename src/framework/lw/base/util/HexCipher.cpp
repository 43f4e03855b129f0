/*
 * Encrypts bytes with XXTEA into upper-case hexadecimal text, and reverses that. Encoding copies
 * the input into zero-padded words, scrambles them in place and prints each byte as two digits;
 * decoding builds the bytes in the caller's output, then unscrambles a copy and writes it back.
 * The caller sizes the output with `tea_len` first, using the same length and direction. Words
 * take the machine's byte order, so both ends must share it.
 */
#include "framework/lw/base/util/HexCipher.h"

#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kWordSize = sizeof(uint32_t);
constexpr size_t kFewestWords = 2;
// The fewest bytes that pad to two words; the cipher mixes a word with its neighbours and needs at
// least two.
constexpr int kShortestPlainText = 5;
constexpr int kShortestCipherText = 9;
constexpr int kHexBase = 16;

// Short inputs get more rounds: 2 words give 6 + 26 = 32, 52 words give 7, and 53 or more give 6.
uint32_t roundsFor(const Words& words) {
    return 6 + 52 / static_cast<uint32_t>(words.size());
}

uint32_t mix(const Words& words, size_t index, uint32_t sum, const uint32_t* key) {
    const uint32_t next = words[(index + 1) % words.size()];
    const uint32_t previous = words[(index + words.size() - 1) % words.size()];
    const uint32_t keyWord = key[(index ^ (sum >> 2)) & 3];
    return ((previous >> 5 ^ next << 2) + (next >> 3 ^ previous << 4)) ^ ((sum ^ next) + (keyWord ^ previous));
}

// Words change in place, so from the second word on, a mix sees the new value of the word before
// it. The last word also sees the new first word.
void encryptWords(Words& words, const uint32_t* key) {
    for (uint32_t round = 1; round <= roundsFor(words); ++round) {
        for (size_t i = 0; i < words.size(); ++i) words[i] += mix(words, i, round * kDelta, key);
    }
}

// Goes through rounds and words backwards, so each mix sees the same neighbours as in encryption
// and the subtraction undoes the addition.
void decryptWords(Words& words, const uint32_t* key) {
    for (uint32_t round = roundsFor(words); round > 0; --round) {
        for (size_t i = words.size(); i-- > 0;) words[i] -= mix(words, i, round * kDelta, key);
    }
}

bool readHexPairs(char* output, const char* text, size_t pairs) {
    for (size_t i = 0; i < pairs; ++i, text += 2) {
        uint8_t byte = 0;
        // Both characters must be consumed: "4G" stops after one and fails. Pairs before it are
        // already in the output.
        if (std::from_chars(text, text + 2, byte, kHexBase).ptr != text + 2) return false;
        output[i] = static_cast<char>(byte);
    }
    return true;
}

}  // namespace

int tea_len(int length, bool encode) {
    if (length < 0) return 0;
    const uint64_t bytes = length;
    // Encoding 5 bytes pads them to 8, which makes 16 digits and 17 with the NUL; decoding 16
    // digits needs 8 + 1 = 9.
    const uint64_t size = (encode ? (bytes + kWordSize - 1) / kWordSize * kWordSize * 2 : bytes / 2) + 1;
    return std::in_range<int>(size) ? static_cast<int>(size) : 0;
}

bool tea_encode(char* output, const char* input, int length, const uint32_t* key) {
    if (length < kShortestPlainText || !output || !input || !key || tea_len(length, true) == 0) return false;
    Words words((length + kWordSize - 1) / kWordSize);
    std::memcpy(words.data(), input, length);
    encryptWords(words, key);
    const auto* bytes = reinterpret_cast<const uint8_t*>(words.data());
    for (size_t i = 0; i < words.size() * kWordSize; ++i) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        *output++ = kDigits[bytes[i] / kHexBase];
        *output++ = kDigits[bytes[i] % kHexBase];
    }
    *output = '\0';
    return true;
}

bool tea_decode(char* output, const char* text, int length, const uint32_t* key) {
    if (length < kShortestCipherText || !output || !text || !key) return false;
    // The byte after the decoded ones is not written again, so it stays as the closing NUL.
    std::memset(output, 0, tea_len(length, false));
    const size_t byteCount = length / 2;
    // An early NUL ends the text, and is found before any digit is read.
    if (strnlen(text, length) / 2 < byteCount || !readHexPairs(output, text, byteCount)) return false;
    Words words(byteCount / kWordSize);
    // Lengths from 9 to 15 pass the first check but fill only one word, so they end here.
    if (words.size() < kFewestWords) return false;
    std::memcpy(words.data(), output, words.size() * kWordSize);
    decryptWords(words, key);
    std::memcpy(output, words.data(), words.size() * kWordSize);
    return true;
}
