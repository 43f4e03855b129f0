#pragma once

#include "engine/action/Animate.h"
#include "engine/action/InstantActions.h"

/// Plays an animation in which each frame has its own display time, at most one frame a step. It is never done: it
/// wraps round by itself. Its settings outlast a change of animation, and stopping it keeps its place.
class LWAnimate : public engine::Animate {
public:
    /// Null, with a failed assertion, without an animation.
    static LWAnimate* create(engine::Animation* animation);

    /// Shows the first frame.
    bool initWithAnimation(engine::Animation* animation);

    /// It keeps the loop section, and no other setting.
    engine::Action* copyWithZone() const override;
    void step(float seconds) override { update(seconds); }
    /// Takes seconds, unlike other actions.
    void update(float seconds) override;

    /// An index beyond the end shows the last frame.
    void jumpTo(unsigned index);
    unsigned getPlayFrameIndex() const { return index_; }
    unsigned getFramesCount() const;

    /// The ticks of 1/60 s that every frame lasts; 0 leaves each its own time.
    void setSpeed(unsigned ticks) { speed_ = ticks; }

    /// The frames from `start` to `end` are played `times` times in the next pass, and once in later ones.
    void setLoopFrame(int start, int end);
    void setLoopFrameTimes(int times) { section_ = {times, 1}; }
    int getLoopFrameTimes() const { return section_.times; }

    /// The play-over call comes after that many passes, and from then on after each, unless the target is removed.
    void setTotalLoopTimes(int times) { passes_ = {times, 1}; }
    int getTotalLoopTimes() const { return passes_.times; }
    void setRemoveOnOver(bool remove) { removesOnOver_ = remove; }
    void setPlayOverCall(engine::CallFunc* call) { playOverCall_ = call; }

    /// The key-frame call comes whenever that frame has had its time. 0 is none.
    void setKeyFrame(int index) { keyFrame_ = index; }
    void setKeyFrameCall(engine::CallFunc* call) { keyFrameCall_ = call; }

    /// How often the key frame comes in one pass and in all of them (-1 without end), and the count so far.
    int getKeyFrameLoopTimes() const;
    int getKeyFrameTotalLoopTimes() const;
    int getKeyFrameLoopedTimes() const;
    /// In seconds from the first frame.
    float getTimeToPlayKeyFrame() const;

    /// Drops both calls.
    void dispose() { keyFrameCall_ = playOverCall_ = nullptr; }

private:
    struct Repetition {
        int times = 0;
        int counter = 0;
    };

    bool isInSection(int index) const { return index >= loopStart_ && index <= loopEnd_; }
    float ownTimeOf(unsigned index) const;
    float timeAtSpeed() const;
    void repeatSection();
    void endPass();

    unsigned index_ = 0;
    float frameTime_ = 0;
    float shownFor_ = 0;
    unsigned speed_ = 0;
    int keyFrame_ = 0;
    int loopStart_ = 0;
    int loopEnd_ = 0;
    Repetition section_;
    Repetition passes_{-1, 1};
    bool removesOnOver_ = false;
    engine::RefPtr<engine::CallFunc> keyFrameCall_;
    engine::RefPtr<engine::CallFunc> playOverCall_;
};
