/*
 * Animates scale, rotation and camera orbit by computing each value from the start and the goal,
 * not from the last step. Changes that others make to the same value meanwhile are therefore
 * overwritten by the next update.
 */
#include "engine/action/TransformActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
constexpr float kDegreesPerTurn = 360;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(float progress) {
    Node* target = getTarget();
    if (!target) return;
    const Point goal = goalFrom(start_);
    target->setScaleX(std::lerp(start_.x, goal.x, progress));
    target->setScaleY(std::lerp(start_.y, goal.y, progress));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    if (Node* target = getTarget()) target->setRotation(start_ + degrees_ * progress);
}

// From 350 to 10 degrees the difference of -340 becomes a turn of 20. From 90 to 720 the goal
// exceeds a full turn, so all 630 degrees remain.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    turn_ = goal_ - std::fmod(target->getRotation(), kDegreesPerTurn);
    if (std::abs(goal_) <= kDegreesPerTurn) turn_ = std::remainder(turn_, kDegreesPerTurn);
}

// Counting back from the goal makes the last step land on it exactly. In the example from 350 to
// 10, it runs from -10, the same direction as 350, up to 10.
void RotateTo::update(float progress) {
    if (Node* target = getTarget()) target->setRotation(goal_ - turn_ * (1 - progress));
}

// The changes become an end orbit here; note that Orbit takes the angles before the radius.
OrbitCamera* OrbitCamera::create(float seconds, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return makeAutoreleased<OrbitCamera>(seconds, Orbit{angleZ, angleX, radius},
                                         Orbit{angleZ + deltaAngleZ, angleX + deltaAngleX, radius + deltaRadius});
}

void OrbitCamera::update(float progress) {
    Node* target = getTarget();
    if (!target) return;
    // A whole turn comes out as exactly none, and the node is drawn flat again.
    target->setOrbit({std::fmod(std::lerp(from_.angleZ, to_.angleZ, progress), kDegreesPerTurn),
                      std::lerp(from_.angleX, to_.angleX, progress), std::lerp(from_.radius, to_.radius, progress)});
}

}  // namespace engine
