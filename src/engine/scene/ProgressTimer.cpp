/*
 * Draws part of a sprite's picture, either as a triangle fan around the midpoint or as one smaller
 * quad. Both shapes are worked out in fractions of the picture, with y pointing up, and vertexAt
 * turns these into positions and texture coordinates. The setters only store values or pass them
 * to the sprite, so the geometry is built afresh at each draw.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;

float withinPicture(float fraction) {
    return std::clamp(finiteOrZero(fraction), 0.0f, 1.0f);
}

/// Radians clockwise from twelve o'clock, from 0 to a full turn.
float clockAngle(Point direction) {
    // The arguments are swapped, x before y, so that 0 points up and angles grow to the right.
    // Straight left, (-1, 0), gives -pi/2 and becomes 3/2 pi.
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + 2 * kPi : angle;
}

/// Where a clock hand at that angle leaves the unit square.
Point edgeAt(Point center, float angle) {
    const Point direction(std::sin(angle), std::cos(angle));
    const auto reach = [](float from, float step) {
        // An axis the hand hardly moves along answers 2, more than the square's diagonal, so the
        // other axis wins the minimum.
        return std::abs(step) < 1e-6f ? 2.0f : ((step > 0 ? 1 : 0) - from) / step;
    };
    return center + direction * std::min(reach(center.x, direction.x), reach(center.y, direction.y));
}

/// A stretch of the given length around the midpoint, pushed back inside 0 to 1.
float barStart(float midpoint, float length) {
    // With length 0.4, midpoint 0.5 starts at 0.3, while midpoint 0 would start at -0.2 and is
    // held at 0.
    return std::clamp(midpoint - length / 2, 0.0f, 1 - length);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return sprite ? makeAutoreleased<ProgressTimer>(sprite) : nullptr;
}

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite_(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setMidpoint(Point midpoint) {
    midpoint_ = {withinPicture(midpoint.x), withinPicture(midpoint.y)};
}

void ProgressTimer::setGray(float level) {
    Node::setGray(level);
    sprite_->setGray(level);
}

void ProgressTimer::setLight(float level) {
    Node::setLight(level);
    sprite_->setLight(level);
}

void ProgressTimer::draw() {
    if (!sprite_->getRegion().isDrawable()) return;
    if (type_ == kProgressTimerBar) {
        drawBar();
    } else if (percentage_ > 0) {
        drawSector();
    }
}

void ProgressTimer::drawSector() const {
    // A reversed sector is the mirror image of a clockwise one.
    const auto mirrored = [this](Point at) { return reverse_ ? Point(1 - at.x, at.y) : at; };
    const Point center = mirrored(midpoint_);
    const float sweep = 2 * kPi * percentage_ / kFull;

    std::array<Vertex, 7> fan;
    size_t count = 0;
    const auto add = [&](Point at) { fan[count++] = vertexAt(mirrored(at)); };
    add(center);
    add({center.x, 1});
    for (const Point corner : {Point(1, 1), Point(1, 0), Point(0, 0), Point(0, 1)}) {
        // Corners come clockwise, so the first one past the sweep ends the loop. At 30 percent
        // around the centre the sweep is 108 degrees: the corner at 45 is added, the one at 135 is
        // not.
        if (clockAngle(corner - center) >= sweep) break;
        add(corner);
    }
    add(edgeAt(center, sweep));
    Renderer::shared().drawFan(sprite_->spriteMaterial(), std::span(fan).first(count));
}

void ProgressTimer::drawBar() const {
    // At 40 percent, rate 1 gives 0.4, rate 0.5 gives 0.7 and rate 0 stays 1.
    const auto length = [this](float rate) { return withinPicture(1 - rate + rate * percentage_ / kFull); };
    const float width = length(barChangeRate_.x);
    const float height = length(barChangeRate_.y);
    Quad quad = plainQuad({barStart(midpoint_.x, width), barStart(midpoint_.y, height), width, height}, {});
    for (Vertex& corner : quad) corner = vertexAt(corner.position);
    Renderer::shared().drawQuad(sprite_->spriteMaterial(), quad);
}

Vertex ProgressTimer::vertexAt(Point fraction) const {
    const TextureRegion& region = sprite_->getRegion();
    const Point inPicture(sprite_->isFlipX() ? 1 - fraction.x : fraction.x,
                          sprite_->isFlipY() ? 1 - fraction.y : fraction.y);
    return {sprite_->getOffsetPosition() + Point(fraction.x * region.rect.width, fraction.y * region.rect.height),
            region.texCoord(inPicture), sprite_->spriteColor()};
}

}  // namespace engine
