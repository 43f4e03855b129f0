/*
 * Keeps an action's clock: a start resets it, and each step adds the frame's seconds and turns the
 * elapsed time into progress for update.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Frame times are rounded to microseconds; that must not cost an action one more frame.
constexpr double kEndTolerance = 1e-4;

}  // namespace

Action* Action::copy() const {
    Action* twin = copyWithZone();
    if (twin) twin->tag_ = tag_;
    return twin;
}

void Action::startWithTarget(Node* target) {
    ++run_;
    setTarget(target);
}

Node* Action::getTarget() const {
    return target_;
}

void Action::setTarget(Node* target) {
    target_ = target;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void FiniteTimeAction::step(float seconds) {
    elapsed_ += seconds;
    // With a duration of 0.5, an elapsed 0.49995 already counts as done, and update gets exactly
    // 1.
    done_ = elapsed_ + kEndTolerance >= duration_;
    if (getTarget()) update(done_ ? 1 : static_cast<float>(std::max(elapsed_, 0.0) / duration_));
}

bool ActionInterval::initWithDuration(float seconds) {
    using Limits = std::numeric_limits<float>;
    // Not a number fails this test too and becomes epsilon, while infinity is capped, so step
    // divides by a positive, finite duration.
    setDuration(seconds > 0 ? std::min(seconds, Limits::max()) : Limits::epsilon());
    return true;
}

}  // namespace engine
