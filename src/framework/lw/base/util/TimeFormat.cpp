/*
 * Finds runs of one repeated letter in a format and reads or writes numbers where they stand.
 * forEachField yields the runs, readField takes a field's position as an offset into the text, so
 * text and format must line up column by column, and fill lets a callback replace runs in a copy
 * of the format. Nothing is kept between calls.
 */
#include "framework/lw/base/util/TimeFormat.h"

#include <cstring>

#include "engine/core/Log.h"
#include "framework/lw/base/util/LWStringUtil.h"

namespace timeformat {
namespace {

constexpr size_t kTextBufferSize = 100;

// Reading and writing share this rule, so "YYY" or "hhh" is refused by both.
bool hasValidWidth(Field field) {
    if (field.letter == 'Y') return field.width == 2 || field.width == 4;
    return field.width >= 1 && field.width <= (field.letter == 'n' ? 3u : 2u);
}

bool isInRange(char letter, int value) {
    constexpr int kLastHour = 23;
    constexpr int kLastMinuteOrSecond = 59;
    if (letter == 'h' && value > kLastHour) return false;
    if ((letter == 'm' || letter == 's') && value > kLastMinuteOrSecond) return false;
    return value >= 0;
}

}  // namespace

bool forEachField(std::string_view format, std::string_view letters, const std::function<bool(Field)>& visit) {
    while (!format.empty()) {
        const char letter = format.back();
        // For "hh:mm" the last run starts at 3 with width 2. When one letter fills the rest, npos
        // + 1 wraps to 0, the right start.
        const size_t start = format.find_last_not_of(letter) + 1;
        if (letters.find(letter) != letters.npos && !visit({letter, start, format.size() - start})) return false;
        format = format.substr(0, start);
    }
    return true;
}

std::optional<int> readField(std::string_view text, Field field) {
    // The position is compared first because the unsigned subtraction would otherwise wrap.
    if (!hasValidWidth(field) || field.position > text.size() || field.width > text.size() - field.position) return {};
    int value = 0;
    const std::string digits(text.substr(field.position, field.width));
    if (!LWStringUtil::toInt(digits.c_str(), value) || !isInRange(field.letter, value)) return {};
    return value;
}

bool writeField(char* buffer, size_t bufferSize, Field field, int64_t value) {
    if (!buffer || !hasValidWidth(field) || field.position >= bufferSize) return false;
    // Equality is refused too, which leaves a byte for the NUL.
    if (field.width >= bufferSize - field.position) return false;
    const std::string digits = engine::format("%0*lld", static_cast<int>(field.width), static_cast<long long>(value));
    char* const run = buffer + field.position;
    if (digits.size() > field.width) {
        const size_t room = bufferSize - field.position;
        // Counts the NUL. Writing 123 over "hh" in "hh:mm" moves 4 bytes, needs 3 + 4 = 7, and
        // gives "123:mm".
        const size_t rest = strnlen(run + field.width, room - field.width) + 1;
        if (digits.size() + rest > room) return false;
        std::memmove(run + digits.size(), run + field.width, rest);
    }
    digits.copy(run, digits.size());
    return true;
}

std::string fill(std::string_view format, std::string_view letters,
                 const std::function<void(char*, size_t, Field)>& write) {
    char buffer[kTextBufferSize] = {};
    // The view stays on the caller's text, so writes to the buffer cannot disturb the search for
    // runs.
    format = format.substr(0, format.copy(buffer, sizeof buffer - 1));
    // From the last field to the first, so that one that grows moves only what is already done.
    forEachField(format, letters, [&](Field field) {
        write(buffer, sizeof buffer, field);
        return true;
    });
    return buffer;
}

}  // namespace timeformat
