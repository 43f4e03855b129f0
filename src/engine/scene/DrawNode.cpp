/*
 * Records each shape as a function with its own copy of the geometry and colours, and replays them
 * all in `draw`. The material is passed in at that time, so it is not fixed when a shape is added.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Primitives.h"

namespace engine {

void DrawNode::drawPolygon(std::vector<Point> corners, Color4F fill, float borderWidth, Color4F border) {
    // The fill is recorded first, so the border lies over it.
    shapes_.push_back([corners, fill](const Material& look) { drawSolidPolygon(corners, fill.toBytes(), look); });
    if (borderWidth <= 0) return;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder closes the outline: of four corners, the last segment runs from 3 back to
        // 0.
        drawSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
    }
}

void DrawNode::drawRect(const Rect& rect, Color4F fill) {
    // Counter-clockwise from the lower left, without a border.
    drawPolygon({rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}}, fill);
}

void DrawNode::drawSegment(Point from, Point to, float width, Color4F color) {
    shapes_.push_back([=](const Material& look) { drawLine(from, to, width, color.toBytes(), look); });
}

void DrawNode::drawSector(Point center, float radius, float startAngle, float sweep, Color4F color) {
    constexpr unsigned kSegmentsPerTurn = 64;
    shapes_.push_back([=](const Material& look) {
        ccDrawSolidCircle2(center, radius, startAngle, sweep, kSegmentsPerTurn, 1, 1, color.toBytes(), look);
    });
}

void DrawNode::draw() {
    for (const auto& shape : shapes_) shape(material());
}

}  // namespace engine
