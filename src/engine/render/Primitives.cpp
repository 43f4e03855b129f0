/*
 * Builds lines, convex polygons and pie sectors out of quads without texture coordinates and hands
 * them to the renderer. The polygon and the sector are fans around one point, with two triangles
 * to a quad.
 */
#include "engine/render/Primitives.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;
constexpr unsigned kMostSegments = 1024;

void drawCorners(const std::array<Point, 4>& corners, Color4B color, const Material& material) {
    Quad quad;
    std::ranges::transform(corners, quad.begin(), [&](Point at) { return Vertex{at, {}, premultiplied(color)}; });
    Renderer::shared().drawQuad(material, quad);
}

}  // namespace

void drawLine(Point from, Point to, float width, Color4B color, const Material& material) {
    const Point along = to - from;
    // Equal ends have no direction, and the division by the length below would be by zero.
    if (along == Point()) return;
    // Like a GL line, one of no width is still a hairline.
    const Point side = Point(-along.y, along.x) * (std::max(width, 1.0f) / 2 / along.length());
    drawCorners({from - side, to - side, to + side, from + side}, color, material);
}

void drawSolidPolygon(std::span<const Point> corners, Color4B color, const Material& material) {
    // Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4; the repeated corner makes the last
    // one a triangle. Fewer than three corners draw nothing.
    for (size_t i = 1; i + 1 < corners.size(); i += 2) {
        const Point last = corners[std::min(i + 2, corners.size() - 1)];
        drawCorners({corners[0], corners[i], corners[i + 1], last}, color, material);
    }
}

void ccDrawSolidCircle2(Point center, float radius, float startAngle, float sweep, unsigned segmentsPerTurn,
                        float scaleX, float scaleY, Color4B color, const Material& material) {
    sweep = std::clamp(sweep, -kFullTurn, kFullTurn);
    const auto perTurn = static_cast<float>(std::clamp(segmentsPerTurn, 3u, kMostSegments));
    // Rounded up, so a short sweep still gets a segment: 90 degrees at 32 a turn gives 8, and 1
    // degree gives 1. A sweep of zero gives none, so `rim` is not called and does not divide by
    // zero.
    const int segments = truncate(std::ceil(std::abs(sweep) / kFullTurn * perTurn));
    const auto rim = [&](int segment) {
        const float angle = toRadians(startAngle + sweep * static_cast<float>(segment) / static_cast<float>(segments));
        return center + Point(std::cos(angle) * scaleX, std::sin(angle) * scaleY) * radius;
    };
    for (int i = 0; i < segments; i += 2) {
        // With an odd number of segments the last quad repeats its final rim point.
        drawCorners({center, rim(i), rim(i + 1), rim(std::min(i + 2, segments))}, color, material);
    }
}

}  // namespace engine
