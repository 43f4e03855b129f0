#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What dates and intervals share of their text forms. In a format, a run of one letter is a field of that width:
/// 'Y' year, 'M' month, 'D' day, 'h' hour, 'm' minute, 's' second, 'n' milliseconds.
namespace timeformat {

constexpr int64_t kMillsPerSecond = 1000;
constexpr int64_t kMillsPerMinute = 60 * kMillsPerSecond;
constexpr int64_t kMillsPerHour = 60 * kMillsPerMinute;
constexpr int64_t kMillsPerDay = 24 * kMillsPerHour;

struct Field {
    char letter = 0;
    size_t position = 0;
    size_t width = 0;
};

/// Visits the runs of the given letters from the last to the first; false as soon as one visit is.
bool forEachField(std::string_view format, std::string_view letters, const std::function<bool(Field)>& visit);

/// Nothing when the field has a width its letter cannot have, leaves the text, or holds no number in its range.
/// The range of days, months and years is the caller's to check.
std::optional<int> readField(std::string_view text, Field field);

/// Replaces the field's run in a NUL-terminated buffer by the zero-padded value. A value with more digits than the
/// run pushes the rest of the text along. False, with nothing changed, for a wrong width or too small a buffer.
bool writeField(char* buffer, size_t bufferSize, Field field, int64_t value);

/// The first 99 characters of the format, with every field replaced by `write`.
std::string fill(std::string_view format, std::string_view letters,
                 const std::function<void(char* buffer, size_t bufferSize, Field)>& write);

}  // namespace timeformat
