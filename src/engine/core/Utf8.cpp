/*
 * Decodes and encodes UTF-8 one character at a time. `takeFirst` does all the validation, and the
 * counting and last-character functions rely on it. A malformed sequence costs one byte and yields
 * `kReplacement`, so decoding moves forward on any input.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine::utf8 {
namespace {

constexpr size_t kLongestSequence = 4;
// The smallest character that needs each size, indexed by size. It rejects overlong forms when
// decoding and picks the size when encoding; the 0 at index 1 ends that search.
constexpr char32_t kFirstOfSize[kLongestSequence + 1] = {0, 0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

bool isScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

char32_t takeFirst(std::string_view& text) {
    // The text must not be empty.
    const auto lead = static_cast<uint8_t>(text.front());
    const auto size = static_cast<size_t>(std::countl_one(lead));
    const std::string_view sequence = text.substr(0, size);
    text.remove_prefix(1);
    if (size == 0) return lead;
    if (size == 1 || size > kLongestSequence || sequence.size() < size) return kReplacement;

    // For E2 82 AC the size is 3 and the lead leaves 2; the next bytes add six bits each, giving
    // 0x82 and then 0x20AC.
    char32_t character = lead & (0x7Fu >> size);
    for (const char byte : sequence.substr(1)) {
        if (!isContinuation(byte)) return kReplacement;
        character = character << 6 | (static_cast<uint8_t>(byte) & 0x3Fu);
    }
    if (character < kFirstOfSize[size] || !isScalarValue(character)) return kReplacement;
    text.remove_prefix(size - 1);
    return character;
}

void append(std::string& text, char32_t character) {
    if (!isScalarValue(character)) character = kReplacement;
    size_t size = kLongestSequence;
    while (character < kFirstOfSize[size]) --size;
    // For size 3 the shift gives 0x1FE0, and the cast to `char` keeps the low byte, E0.
    const unsigned leadBits = size == 1 ? 0 : 0xFF00u >> size;
    text += static_cast<char>(leadBits | character >> 6 * (size - 1));
    for (size_t i = size - 1; i-- > 0;) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) takeFirst(text);
    return count;
}

size_t lastCharacterSize(std::string_view text) {
    if (text.empty()) return 0;
    size_t size = 1;
    while (size < text.size() && size < kLongestSequence && isContinuation(text[text.size() - size])) ++size;
    std::string_view last = text.substr(text.size() - size);
    takeFirst(last);
    // Bytes left over mean the tail is not one whole character, so its last byte counts alone: "a"
    // followed by 80 gives 1.
    return last.empty() ? size : 1;
}

}  // namespace engine::utf8
