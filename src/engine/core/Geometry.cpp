/*
 * Tests and intersects rectangles, and reads points, sizes and rectangles from text. The text
 * readers share one matcher and differ in the shape they pass to it.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

void skipAny(std::string_view& text, std::string_view characters) {
    // When every character is skipped the search returns npos, which the minimum turns into the
    // text's length.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

/// Matches the text against a shape in which '#' stands for a number.
template <size_t Count>
std::array<float, Count> readNumbers(std::string_view text, std::string_view shape) {
    // The shape must hold no more than Count number signs, since the index is not checked.
    std::array<float, Count> numbers{};
    size_t next = 0;
    for (const char expected : shape) {
        skipAny(text, " \t\r\n");
        if (expected == '#') {
            // std::from_chars does not accept a leading plus sign.
            skipAny(text, "+");
            float number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // One unreadable number discards those already read, so the caller gets all zeros.
            if (error != std::errc()) return {};
            // std::from_chars also accepts words such as "inf" and "nan".
            numbers[next++] = finiteOrZero(number);
            text.remove_prefix(static_cast<size_t>(end - text.data()));
        } else if (text.starts_with(expected)) {
            text.remove_prefix(1);
        } else {
            return {};
        }
    }
    return numbers;
}

}  // namespace

bool Rect::containsPoint(Point point) const {
    return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    return maxX() >= other.x && other.maxX() >= x && maxY() >= other.y && other.maxY() >= y;
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // For spans 0 to 4 and 6 to 8, left is 6 and the nearer right edge 4; the difference of -2
    // becomes 0.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Point pointFromString(std::string_view text) {
    const auto [x, y] = readNumbers<2>(text, "{#,#}");
    return {x, y};
}

Size sizeFromString(std::string_view text) {
    const Point sides = pointFromString(text);
    return {sides.x, sides.y};
}

Rect rectFromString(std::string_view text) {
    const auto [x, y, width, height] = readNumbers<4>(text, "{{#,#},{#,#}}");
    return {x, y, width, height};
}

}  // namespace engine
