/*
 * Moves nodes along curves, ellipses and spirals, or shakes them, by turning the progress given to
 * `update` into a position. The spiral and the shake work from the place where the node stood in
 * `startWithTarget`, so that has to run before their first `update`. An update without a target
 * changes no node.
 */
#include "framework/lw/animation/action/MotionActions.h"

#include <cstdlib>

#include "engine/scene/Node.h"

using namespace engine;

namespace {

/// Art is drawn for this slightly large factor.
constexpr double kShellDegreesPerRadian = 180 / 3.14;

BezierCurve wholeCurve(int x1, int y1, int x2, int y2, int endX, int endY) {
    const auto point = [](int x, int y) { return Point(static_cast<float>(x), static_cast<float>(y)); };
    return {point(x1, y1), point(x2, y2), point(endX, endY)};
}

/// Slightly short of a full turn; scripts place nodes by it.
constexpr double kCircleRadiansPerTurn = 6.2831852;

/// From -1 to 1.
float randomSwing() {
    // The random number lies from 0 to 2^31 - 1 and is scaled to a share of 1, then stretched: 0
    // gives -1, and 2^30 gives 0.
    return static_cast<float>(2 * std::ldexp(static_cast<double>(lrand48()), -31) - 1);
}

}  // namespace

LWBezierTo* LWBezierTo::create(float duration, int x1, int y1, int x2, int y2, int endX, int endY) {
    return makeAutoreleased<LWBezierTo>(duration, wholeCurve(x1, y1, x2, y2, endX, endY));
}

LWShellAction* LWShellAction::create(float duration, int x1, int y1, int x2, int y2, int endX, int endY) {
    return makeAutoreleased<LWShellAction>(duration, wholeCurve(x1, y1, x2, y2, endX, endY));
}

void LWShellAction::update(float progress) {
    Node* target = getTarget();
    if (!target) return;
    // Read before the node moves, since the angle comes from the step between the old and the new
    // position.
    const Point from = target->getPosition();
    const Point to = advance(progress);
    // The y difference is taken the other way round, so a climbing step gives a negative rotation:
    // a step of (1, 1) gives about -45 degrees.
    target->setRotation(static_cast<float>(std::atan2(from.y - to.y, to.x - from.x) * kShellDegreesPerRadian));
    target->setPosition(to);
}

LWCircleAction* LWCircleAction::create(float duration, float x, float y, float radiusX, float radiusY, float speed) {
    return makeAutoreleased<LWCircleAction>(duration, _circleConfig{{x, y}, radiusX, radiusY, speed});
}

bool LWCircleAction::initWithDuration(float duration, const _circleConfig& config) {
    config_ = config;
    // A speed of 0.25 over 2 seconds gives a phase of 0.5, so the node starts half a turn on, at
    // the left end of the ellipse.
    phase_ = config.speed * duration;
    return ActionInterval::initWithDuration(duration);
}

void LWCircleAction::update(float progress) {
    Node* target = getTarget();
    if (!target) return;
    const auto angle = static_cast<float>((progress + phase_) * kCircleRadiansPerTurn);
    target->setPosition(config_.center + Point(config_.radiusX * std::cos(angle), config_.radiusY * std::sin(angle)));
}

LWCircleMoveAct* LWCircleMoveAct::create(float duration, Point center, float scaleStep, float degrees) {
    auto* action = makeAutoreleased<LWCircleMoveAct>();
    action->initWithDuration(duration, center, scaleStep, degrees);
    return action;
}

bool LWCircleMoveAct::initWithDuration(float duration, Point center, float scaleStep, float degrees) {
    center_ = center;
    scaleStep_ = scaleStep;
    degrees_ = degrees;
    scale_ = 1;
    return ActionInterval::initWithDuration(duration);
}

void LWCircleMoveAct::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start already lies at the distance that an earlier run has reached.
    scale_ = 1;
    if (target) start_ = target->getPosition();
}

void LWCircleMoveAct::update(float progress) {
    Node* target = getTarget();
    if (!target) return;
    // Grows by each call and not by progress: with a step of 0.01, the distance is 1.5 times the
    // first one after 50 updates.
    scale_ += scaleStep_;
    const float cosine = std::cos(progress * toRadians(degrees_));
    const float sine = std::sin(progress * toRadians(degrees_));
    // The first offset is turned afresh each time, so rounding errors do not add up in the angle.
    // At progress 0.5 of 180 degrees, an offset of (10, 0) becomes (0, 10) before scaling.
    target->setPosition(center_ + AffineTransform{cosine, sine, -sine, cosine}.apply(start_ - center_) * scale_);
}

CCShake* CCShake::createWithStrength(float duration, float x, float y) {
    return makeAutoreleased<CCShake>(duration, Point(x, y));
}

void CCShake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void CCShake::update(float progress) {
    const Point swing{randomSwing() * strength_.x, randomSwing() * strength_.y};
    // The offset is added to the start and not to the current place, so the node does not drift.
    // With a strength of 10, it strays by up to 5 at half progress.
    if (Node* target = getTarget()) target->setPosition(start_ + swing * progress);
}

void CCShake::stop() {
    // Put back before the base class stops, while the target is sure to be at hand; otherwise the
    // last jitter would remain.
    if (Node* target = getTarget()) target->setPosition(start_);
    ActionInterval::stop();
}
