#pragma once

#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// One picture of an animation, shown for a number of the animation's delay units.
class AnimationFrame : public Object {
public:
    explicit AnimationFrame(SpriteFrame* frame, float delayUnits = 1, Dictionary* userInfo = nullptr)
        : spriteFrame_(frame), delayUnits_(delayUnits), userInfo_(userInfo) {}

    /// Autoreleased. It shares the sprite frame and has a copy of the user information.
    virtual AnimationFrame* copy() const;

    SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
    float getDelayUnits() const { return delayUnits_; }
    Dictionary* getUserInfo() const { return userInfo_; }

protected:
    Dictionary* copyOfUserInfo() const;

private:
    RefPtr<SpriteFrame> spriteFrame_;
    float delayUnits_ = 1;
    RefPtr<Dictionary> userInfo_;
};

/// The frames and timing that an `Animate` action plays. Many actions can share one.
class Animation : public Object {
public:
    static Animation* create(float delayPerUnit, unsigned loops = 1) {
        return makeAutoreleased<Animation>(delayPerUnit, loops);
    }
    Animation(float delayPerUnit, unsigned loops) : delayPerUnit_(delayPerUnit), loops_(loops) {}

    /// Autoreleased, with copies of the frames.
    Animation* copy() const;

    /// Both ignore null. A sprite frame is shown for one delay unit.
    void addFrame(AnimationFrame* frame);
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    /// Of one loop, in seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
    unsigned getLoops() const { return loops_; }

    /// Whether the sprite goes back to its own picture afterwards.
    void setRestoreOriginalFrame(bool restore) { restoresOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoresOriginalFrame_; }

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0;
    float totalDelayUnits_ = 0;
    unsigned loops_ = 1;
    bool restoresOriginalFrame_ = false;
};

}  // namespace engine
