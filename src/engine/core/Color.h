/*
 * Holds colours as bytes or as floats. Bytes turned into floats and back come out unchanged,
 * because the way back rounds to the nearest step.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B&) const = default;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

struct Color4B {
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(Color3B color, uint8_t alpha) : Color4B(color.r, color.g, color.b, alpha) {}
    constexpr bool operator==(const Color4B&) const = default;

    constexpr Color3B rgb() const { return {r, g, b}; }

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    // A default Color4B is therefore fully transparent black, not opaque.
    uint8_t a = 0;
};

/// Channels from 0 to 1.
struct Color4F {
    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Dividing by 255 makes a full channel exactly 1.
    constexpr explicit Color4F(Color4B color)
        : Color4F(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f) {}
    constexpr bool operator==(const Color4F&) const = default;

    /// Channels out of range are clamped.
    constexpr Color4B toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

private:
    // Adding 0.5 before the cast rounds instead of cutting off: 0.5 becomes 128. The range is
    // checked first because casting a float that does not fit the byte is undefined; NaN fails
    // both comparisons and gives 0.
    static constexpr uint8_t toByte(float channel) {
        return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
    }
};

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};
constexpr uint8_t kOpaque = 255;

}  // namespace engine
