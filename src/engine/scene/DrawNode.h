#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Keeps plain shapes and draws them every frame, in the order they were added.
class DrawNode : public Node {
public:
    static DrawNode* create() { return makeAutoreleased<DrawNode>(); }

    /// The corners go round a convex shape.
    void drawPolygon(std::vector<Point> corners, Color4F fill, float borderWidth = 0, Color4F border = {});
    void drawRect(const Rect& rect, Color4F fill);
    void drawSegment(Point from, Point to, float width, Color4F color);
    /// A pie sector; degrees count counter-clockwise from the right.
    void drawSector(Point center, float radius, float startAngle, float sweep, Color4F color);
    void clear() { shapes_.clear(); }

    void draw() override;

private:
    std::vector<std::function<void(const Material&)>> shapes_;
};

}  // namespace engine
