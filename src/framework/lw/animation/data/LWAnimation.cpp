/*
 * Copies frames together with their own display time, and builds an animation from a list of loose
 * objects, keeping those that are animation frames.
 */
#include "framework/lw/animation/data/LWAnimation.h"

#include "engine/core/Assert.h"

using namespace engine;

LWAnimationFrame* LWAnimationFrame::copy() const {
    auto* twin = makeAutoreleased<LWAnimationFrame>(getSpriteFrame(), getDelayUnits(), copyOfUserInfo());
    // The constructor takes no display time, so without this the copy would be left with 0.
    twin->delayTime_ = delayTime_;
    return twin;
}

LWAnimation* LWAnimation::create(const Frames& frames, float delayPerUnit, unsigned loops) {
    auto* animation = makeAutoreleased<LWAnimation>(delayPerUnit, loops);
    for (Object* element : frames) {
        auto* frame = dynamic_cast<AnimationFrame*>(element);
        if (ENGINE_ASSERT_MSG(frame, "element type is wrong!")) animation->addFrame(frame);
    }
    return animation;
}
