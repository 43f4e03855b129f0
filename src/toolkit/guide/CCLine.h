/*
 * Draws a line from end points, width and colour that are kept as fields and read at each draw, so
 * a new end given to setEnd shows the next time the node is drawn.
 */
#pragma once

#include "engine/render/Primitives.h"
#include "engine/scene/Sprite.h"

namespace CCGUI {

/// A straight line between two points of its own space.
class CCLine : public engine::Sprite {
public:
    static CCLine* create(engine::Point start, engine::Point end, float width, engine::Color4B color) {
        return engine::makeAutoreleased<CCLine>(start, end, width, color);
    }
    CCLine(engine::Point start, engine::Point end, float width, engine::Color4B color)
        : start_(start), end_(end), width_(width), lineColor_(color) {}

    void setEnd(engine::Point end) { end_ = end; }

    void draw() override { engine::drawLine(start_, end_, width_, lineColor_, material()); }

private:
    // Both points are relative to this node, so moving it moves the whole line.
    engine::Point start_;
    engine::Point end_;
    float width_ = 0;
    engine::Color4B lineColor_{engine::kBlack, engine::kOpaque};
};

}  // namespace CCGUI
