/*
 * Steps an animation through its frames by elapsed time, with an optional repeated section, a
 * number of passes, and calls at a key frame and at the end of the passes. Time gathers in
 * `shownFor_` through `update`; once the current frame has had its share, the calls for that frame
 * run, `index_` moves on, and `jumpTo` shows the next picture and restarts the clock. The setters
 * start both repetition counters at 1, so `times` includes the first play.
 */
#include "framework/lw/animation/action/LWAnimate.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/lw/animation/data/AnimationFile.h"
#include "framework/lw/animation/data/LWAnimation.h"

using namespace engine;

namespace {

/// Frame times are rounded to microseconds; that must not keep a picture up for one more frame.
constexpr float kFrameTimeTolerance = 1e-4f;

}  // namespace

LWAnimate* LWAnimate::create(Animation* animation) {
    const auto animate = makeRef<LWAnimate>();
    return animate->initWithAnimation(animation) ? animate.autoreleased() : nullptr;
}

bool LWAnimate::initWithAnimation(Animation* animation) {
    if (!Animate::initWithAnimation(animation)) return false;
    index_ = 0;
    jumpTo(0);
    return true;
}

Action* LWAnimate::copyWithZone() const {
    auto* twin = makeAutoreleased<LWAnimate>();
    twin->setLoopFrame(loopStart_, loopEnd_);
    if (getAnimation()) twin->initWithAnimation(getAnimation()->copy());
    return twin;
}

void LWAnimate::update(float seconds) {
    const unsigned count = getFramesCount();
    shownFor_ += seconds;
    // A frame of 3 ticks lasts 0.05 s. Three steps of 0.016666 s add up to 0.049998 s, and the
    // tolerance lets the third step move on instead of a fourth.
    if (count == 0 || shownFor_ + kFrameTimeTolerance < (speed_ != 0 ? timeAtSpeed() : frameTime_)) return;

    // A call may release the last outside reference to this action, so this one keeps it alive to
    // the end of the step.
    const RefPtr self(this);
    if (keyFrame_ != 0 && index_ == static_cast<unsigned>(keyFrame_) && keyFrameCall_) keyFrameCall_->execute();
    if (section_.times != 0 && index_ == static_cast<unsigned>(loopEnd_)) repeatSection();
    // `index_` stays at `count` through `endPass` unless a call picks a frame; the test below then
    // wraps to 0 or keeps the picked one.
    if (++index_ == count) endPass();
    // The calls may have chosen another frame or animation.
    jumpTo(index_ == count ? 0 : index_);
}

void LWAnimate::repeatSection() {
    if (section_.counter < section_.times) {
        ++section_.counter;
        // One before the start, as `update` increments right afterwards. For a start of 0 the
        // unsigned value wraps round and the increment brings it back to 0.
        index_ = static_cast<unsigned>(loopStart_) - 1;
    } else {
        setLoopFrameTimes(0);
    }
}

// With 2 passes the first end raises the counter from 1 to 2 and returns, and the second makes the
// call. Clearing `times` afterwards turns later passes into endless ones, which call each time.
void LWAnimate::endPass() {
    if (passes_.counter < passes_.times) {
        ++passes_.counter;
        return;
    }
    const bool isEndless = passes_.times < 1;
    if (isEndless && !playOverCall_) return;
    if (playOverCall_) playOverCall_->execute();

    if (isEndless) {
        passes_.times = 0;
    } else if (!removesOnOver_) {
        setTotalLoopTimes(0);
        setLoopFrameTimes(0);
    } else if (const RefPtr target = getTarget()) {
        target->removeFromParent();
    }
}

void LWAnimate::jumpTo(unsigned index) {
    // Without frames, the count less one would wrap to a huge index.
    if (getFramesCount() == 0) return;
    index_ = std::min(index, getFramesCount() - 1);
    shownFor_ = 0;
    frameTime_ = ownTimeOf(index_);
    showFrame(index_);
}

unsigned LWAnimate::getFramesCount() const {
    return getAnimation() ? static_cast<unsigned>(getAnimation()->getFrames().size()) : 0;
}

void LWAnimate::setLoopFrame(int start, int end) {
    loopStart_ = start;
    loopEnd_ = end;
}

int LWAnimate::getKeyFrameLoopTimes() const {
    if (keyFrame_ == 0) return 0;
    if (section_.times < 0) return -1;
    return section_.times > 0 && isInSection(keyFrame_) ? section_.times : 1;
}

int LWAnimate::getKeyFrameTotalLoopTimes() const {
    const int inOnePass = getKeyFrameLoopTimes();
    if (inOnePass <= 0 || passes_.times == 0) return inOnePass;
    // Multiplied as double, so that a large product cannot overflow int before it is truncated.
    return passes_.times < 0 ? -1 : truncate(static_cast<double>(inOnePass) * passes_.times);
}

int LWAnimate::getKeyFrameLoopedTimes() const {
    const double inOnePass = getKeyFrameLoopTimes();
    if (inOnePass <= 0) return truncate(inOnePass);
    const double rounds = (passes_.times > 0 ? passes_.counter : 0.0) + section_.counter;
    return truncate(inOnePass * rounds + (static_cast<int>(index_) >= keyFrame_ ? 1 : 0));
}

float LWAnimate::getTimeToPlayKeyFrame() const {
    if (speed_ != 0) return timeAtSpeed() * (static_cast<float>(keyFrame_) - 1);
    float seconds = 0;
    // For key frame 4 and a section from 1 to 2 played twice, this adds frames 0 to 3, with 1 and
    // 2 counted double.
    for (int index = 0; index < std::min(keyFrame_, static_cast<int>(getFramesCount())); ++index) {
        seconds += ownTimeOf(index) * static_cast<float>(isInSection(index) ? std::max(section_.times, 1) : 1);
    }
    return seconds;
}

// The index must be below the frame count, as it is not checked here. Frames without a time of
// their own fall back on their delay units.
float LWAnimate::ownTimeOf(unsigned index) const {
    const AnimationFrame* frame = getAnimation()->getFrames()[index];
    const auto* timed = dynamic_cast<const LWAnimationFrame*>(frame);
    return timed ? timed->getDelayTime() : frame->getDelayUnits() * getAnimation()->getDelayPerUnit();
}

float LWAnimate::timeAtSpeed() const {
    return static_cast<float>(speed_) / AnimationFile::kTicksPerSecond;
}
