#pragma once

#include "engine/render/Primitives.h"
#include "engine/scene/Node.h"

namespace CCGUI {

/// A solid pie sector around its position, made to be a stencil. Degrees count counter-clockwise from the right.
class CCCircle : public engine::Node {
public:
    static CCCircle* create(float radius, float startAngle, float sweep) {
        return engine::makeAutoreleased<CCCircle>(radius, startAngle, sweep);
    }
    CCCircle(float radius, float startAngle, float sweep) : startAngle_(startAngle) {
        setAnchorPoint({0.5f, 0.5f});
        setParm(radius, startAngle, sweep);
    }

    /// The start angle stays the one it was created with.
    void setParm(float radius, float /*startAngle*/, float sweep) {
        radius_ = radius;
        sweep_ = sweep;
        setContentSize({2 * radius, 2 * radius});
    }

    void draw() override {
        engine::ccDrawSolidCircle2({radius_, radius_}, radius_, startAngle_, sweep_, kSegmentsPerTurn, 1, 1, kColor,
                                   material());
    }

private:
    static constexpr unsigned kSegmentsPerTurn = 20;
    static constexpr engine::Color4B kColor{1, 1, 1, engine::kOpaque};

    float radius_ = 0;
    float startAngle_ = 0;
    float sweep_ = 0;
};

}  // namespace CCGUI
