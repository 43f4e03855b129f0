#pragma once

#include <vector>

#include "engine/action/Animation.h"

/// An animation frame that has a display time of its own.
class LWAnimationFrame : public engine::AnimationFrame {
public:
    using AnimationFrame::AnimationFrame;

    LWAnimationFrame* copy() const override;

    /// In seconds.
    float getDelayTime() const { return delayTime_; }
    void setDelayTime(float seconds) { delayTime_ = seconds; }

private:
    float delayTime_ = 0;
};

class LWAnimation : public engine::Animation {
public:
    using Frames = std::vector<engine::RefPtr<engine::Object>>;

    /// An element that is no animation frame fails an assertion and is left out.
    static LWAnimation* create(const Frames& frames, float delayPerUnit, unsigned loops);

    using Animation::Animation;
};
