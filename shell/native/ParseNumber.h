#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace shell {

/// Nothing unless the whole text is one finite number.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace shell
