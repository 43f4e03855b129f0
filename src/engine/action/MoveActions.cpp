/*
 * Moves a node by adding a path offset to a start position, which the "To" variants turn into
 * offsets when they start.
 */
#include "engine/action/MoveActions.h"

#include "engine/scene/Node.h"

namespace engine {

void PathAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getPosition();
}

void PathAction::update(float progress) {
    if (Node* target = getTarget()) target->setPosition(advance(progress));
}

// Whatever the target moved since the last step shifts the start. If this action left it at x 50
// and another moved it to 60, start 0 becomes 10, and an offset of 60 gives 70.
Point PathAction::advance(float progress) {
    start_ += getTarget()->getPosition() - previous_;
    return previous_ = start_ + offsetAt(progress);
}

void MoveTo::initWithDuration(float seconds, Point goal) {
    ActionInterval::initWithDuration(seconds);
    goal_ = goal;
}

void MoveTo::startWithTarget(Node* target) {
    PathAction::startWithTarget(target);
    if (target) offset_ = goal_ - target->getPosition();
}

Point BezierCurve::at(float t) const {
    const float rest = 1 - t;
    return control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) + end * (t * t * t);
}

// The way back starts at the old end, so the points are taken relative to it and the controls swap
// places.
FiniteTimeAction* BezierBy::reverse() const {
    return create(getDuration(), {curve_.control2 - curve_.end, curve_.control1 - curve_.end, -curve_.end});
}

void BezierTo::startWithTarget(Node* target) {
    PathAction::startWithTarget(target);
    if (!target) return;
    const Point start = target->getPosition();
    relative_ = {curve_.control1 - start, curve_.control2 - start, curve_.end - start};
}

}  // namespace engine
