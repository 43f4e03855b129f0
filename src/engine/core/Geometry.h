#pragma once

#include <cmath>
#include <string_view>

#include "engine/core/Numbers.h"

namespace engine {

/// A position or an offset. In the scene, y grows upward.
struct Point {
    constexpr Point() = default;
    constexpr Point(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Point other) const { return (other - *this).length(); }

    float x = 0;
    float y = 0;
};

struct Size {
    constexpr Size() = default;
    /// A side that is not a finite number is stored as 0.
    Size(float widthValue, float heightValue) : width(finiteOrZero(widthValue)), height(finiteOrZero(heightValue)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Point center() const { return {width / 2, height / 2}; }

    float width = 0;
    float height = 0;
};

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Point corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Point origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }

    /// Edges count as inside.
    bool containsPoint(Point point) const;
    /// Touching edges count.
    bool intersectsRect(const Rect& other) const;
    /// The common part; a side along which the two do not overlap is 0.
    Rect intersection(const Rect& other) const;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Readers of "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Text of any other shape gives zeros.
Point pointFromString(std::string_view text);
Size sizeFromString(std::string_view text);
Rect rectFromString(std::string_view text);

}  // namespace engine
