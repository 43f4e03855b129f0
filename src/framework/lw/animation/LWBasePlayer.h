#pragma once

#include "engine/action/Sequence.h"
#include "framework/lw/animation/IPlayer.h"
#include "framework/lw/animation/action/LWAnimate.h"

/// A player that runs one animation at a time, while it is loaded and in the running scene.
class LWBasePlayer : public IPlayer {
public:
    static LWBasePlayer* create() { return engine::create<LWBasePlayer>(); }
    LWBasePlayer() { animate_->setTarget(this); }

    /// Plays it from its first frame, unless it is the current one. Null changes nothing and gives false.
    virtual bool setAnimationData(engine::Animation* animation);

    /// Loads, when it is not loaded.
    void play() override;
    void stop() override;
    void gotoAndPlay(int frame) override;
    void gotoAndStop(int frame) override;

    void setSpeed(unsigned ticks) override { animate_->setSpeed(ticks); }
    void setLoopFrame(int start, int end) override { animate_->setLoopFrame(start, end); }
    void setLoopFrameTimes(int times) override { animate_->setLoopFrameTimes(times); }
    void setPlayTimes(int times, bool remove) override;
    void setPlayOverCall(engine::CallFunc* call) override { animate_->setPlayOverCall(call); }
    void setKeyFrame(int frame) override { animate_->setKeyFrame(frame); }
    void setKeyFrameCall(engine::CallFunc* call) override { animate_->setKeyFrameCall(call); }

    int getMaxFrame() const override { return static_cast<int>(animate_->getFramesCount()); }
    LWAnimationFrame* getFrame(int index) const override;
    int getPlayFrameIndex() const override { return static_cast<int>(animate_->getPlayFrameIndex()); }
    int getKeyFrameTotalLoopTimes() const override { return animate_->getKeyFrameTotalLoopTimes(); }
    int getKeyFrameLoopedTimes() const override { return animate_->getKeyFrameLoopedTimes(); }
    float getTimeToPlayKeyFrame() const override { return animate_->getTimeToPlayKeyFrame(); }

    void dispose() override;
    void onEnter() override;
    void cleanup() override;

protected:
    /// From the first frame, with fresh loop counters.
    void rewind();

private:
    void halt();

    /// Never null: a disposed player has an empty one that never runs.
    engine::RefPtr<LWAnimate> animate_ = engine::makeRef<LWAnimate>();
    const engine::RefPtr<engine::RepeatForever> repeat_ = engine::makeRef<engine::RepeatForever>();
};
