/*
 * Drives visibility, a custom setter or a timer's percentage from the progress of an interval
 * action.
 */
#include "engine/action/ValueActions.h"

#include <cmath>

#include "engine/scene/ProgressTimer.h"

namespace engine {

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) wasVisible_ = target->isVisible();
}

void Blink::stop() {
    if (Node* target = getTarget()) target->setVisible(wasVisible_);
    ActionInterval::stop();
}

// Each blink is hidden for its first half: with two blinks, progress 0.1 hides and 0.3 shows. At
// the end nothing is set, as stop restores the visibility.
void Blink::update(float progress) {
    Node* target = getTarget();
    if (!target || blinks_ == 0 || progress >= 1) return;
    target->setVisible(std::fmod(progress * static_cast<float>(blinks_), 1.0f) >= 0.5f);
}

void Tween::update(float progress) {
    if (Node* target = getTarget(); target && setter_) setter_(*target, std::lerp(from_, to_, progress));
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Shows the first value at once instead of leaving the old percentage until the next step.
    update(0);
}

void ProgressFromTo::update(float progress) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) timer->setPercentage(std::lerp(from_, to_, progress));
}

}  // namespace engine
