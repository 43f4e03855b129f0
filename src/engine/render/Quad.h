#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Program;
class Texture;

/// Source and destination factors, as GL numbers them.
struct BlendFunc {
    static constexpr uint32_t kZero = 0;
    static constexpr uint32_t kOne = 1;
    static constexpr uint32_t kSourceAlpha = 0x302;
    static constexpr uint32_t kOneMinusSourceAlpha = 0x303;

    /// Ordinary transparency for colours that are, or are not, multiplied by their alpha.
    static constexpr BlendFunc normal(bool premultiplied) {
        return {premultiplied ? kOne : kSourceAlpha, kOneMinusSourceAlpha};
    }

    constexpr BlendFunc() = default;
    constexpr BlendFunc(uint32_t source, uint32_t destination) : src(source), dst(destination) {}
    constexpr bool operator==(const BlendFunc&) const = default;

    uint32_t src = kOne;
    uint32_t dst = kOneMinusSourceAlpha;
};

struct Vertex {
    Point position;
    Point texCoord;
    Color4B color;
};

/// Four corners in order around the edge, in the current node's space.
using Quad = std::array<Vertex, 4>;

/// What a quad is drawn with. Neighbours that differ only in gray and light still share a draw call.
struct Material {
    /// Null is plain white.
    Texture* texture = nullptr;
    /// Null is the default program.
    Program* program = nullptr;
    BlendFunc blend = {};
    /// Bound to texture unit 1, for the uniform `u_texture1`.
    Texture* secondTexture = nullptr;
    /// From 0 (in colour) to 1 (gray).
    float gray = 0;
    /// From 0 (as it is) to 1 (twice as bright).
    float light = 0;
};

constexpr Color4B premultiplied(Color4B color) {
    const auto scale = [&color](unsigned channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

/// Counter-clockwise from the lower left, without texture coordinates.
constexpr Quad plainQuad(const Rect& rect, Color4B color) {
    return {{{{rect.x, rect.y}, {}, color},
             {{rect.maxX(), rect.y}, {}, color},
             {{rect.maxX(), rect.maxY()}, {}, color},
             {{rect.x, rect.maxY()}, {}, color}}};
}

}  // namespace engine
