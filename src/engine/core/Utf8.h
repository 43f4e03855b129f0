#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first character of a non-empty text and returns it. A byte that starts no valid sequence is removed
/// alone and reads as `kReplacement`.
char32_t takeFirst(std::string_view& text);

void append(std::string& text, char32_t character);

/// The number of characters.
size_t length(std::string_view text);

/// The number of bytes in the last character; 0 for an empty text.
size_t lastCharacterSize(std::string_view text);

}  // namespace engine::utf8
