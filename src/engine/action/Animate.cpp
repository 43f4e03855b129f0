/*
 * Shows the animation frame that matches an interval action's progress. Starting saves the
 * sprite's picture if the animation asks for that, each update picks a frame from the delay units
 * passed in the current loop, and stopping puts the saved picture back.
 */
#include "engine/action/Animate.h"

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    const RefPtr<Animate> animate = makeRef<Animate>();
    return animate->initWithAnimation(animation) ? animate.autoreleased() : nullptr;
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!ENGINE_ASSERT_MSG(animation, "Animate: argument Animation must be non-NULL")) return false;
    animation_ = animation;
    originalFrame_ = nullptr;
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const bool restores = animation_ && animation_->getRestoreOriginalFrame() && targetSprite();
    originalFrame_ = restores ? targetSprite()->displayFrame() : nullptr;
}

// Dropping the saved picture keeps a second stop from setting it again over a newer one.
void Animate::stop() {
    if (originalFrame_ && targetSprite()) targetSprite()->setDisplayFrame(originalFrame_);
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

// With delay units 1, 2, 1 and two loops, progress 0.75 is 0.5 of a loop, or 2 units; taking off
// 1, then 2, goes below zero at index 1. Progress 1 is kept out of fmod, which would wrap it to
// the first frame.
void Animate::update(float progress) {
    if (!animation_) return;
    const auto& frames = animation_->getFrames();
    const float inLoop = progress >= 1 ? 1 : std::fmod(progress * static_cast<float>(animation_->getLoops()), 1.0f);
    float units = inLoop * animation_->getTotalDelayUnits();
    size_t index = 0;
    while (index + 1 < frames.size() && (units -= frames[index]->getDelayUnits()) >= 0) ++index;
    showFrame(index);
}

void Animate::showFrame(size_t index) const {
    Sprite* sprite = targetSprite();
    if (!sprite || !animation_ || index >= animation_->getFrames().size()) return;
    sprite->setDisplayFrame(animation_->getFrames()[index]->getSpriteFrame());
}

Sprite* Animate::targetSprite() const {
    return dynamic_cast<Sprite*>(getTarget());
}

}  // namespace engine
