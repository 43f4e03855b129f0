/*
 * Fills and copies animations, with addFrame keeping the total of delay units, from which the
 * duration is computed, in step with the frames.
 */
#include "engine/action/Animation.h"

namespace engine {

AnimationFrame* AnimationFrame::copy() const {
    return makeAutoreleased<AnimationFrame>(spriteFrame_, delayUnits_, copyOfUserInfo());
}

Dictionary* AnimationFrame::copyOfUserInfo() const {
    return userInfo_ ? userInfo_->copy() : nullptr;
}

// The total is not carried over, because addFrame sums it again from the copied frames.
Animation* Animation::copy() const {
    Animation* twin = create(delayPerUnit_, loops_);
    for (const AnimationFrame* frame : frames_) twin->addFrame(frame->copy());
    twin->restoresOriginalFrame_ = restoresOriginalFrame_;
    return twin;
}

void Animation::addFrame(AnimationFrame* frame) {
    if (!frame) return;
    frames_.emplace_back(frame);
    totalDelayUnits_ += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) addFrame(makeRef<AnimationFrame>(frame));
}

}  // namespace engine
