/*
 * Runs one animation as a frame action wrapped in a repeating one, both acting on the sprite
 * itself. A new animation stops the old one, goes into the frame action and starts through the
 * virtual play(), which a subclass can hold back. Calling play() on an unloaded player loads
 * instead, and the jumps do nothing until a load is done.
 */
#include "framework/lw/animation/LWBasePlayer.h"

#include "framework/lw/animation/data/LWAnimation.h"

using namespace engine;

bool LWBasePlayer::setAnimationData(Animation* animation) {
    if (!animation || isDisposed()) return false;
    if (animation == animate_->getAnimation()) return true;
    stop();
    animate_->initWithAnimation(animation);
    repeat_->setInnerAction(animate_);
    play();
    return true;
}

void LWBasePlayer::play() {
    if (!isLoaded()) {
        load();
    } else if (!isPlaying() && repeat_->getInnerAction() && isRunning()) {
        runAction(repeat_);
        IPlayer::play();
    }
}

void LWBasePlayer::stop() {
    if (isLoaded()) halt();
}

void LWBasePlayer::gotoAndPlay(int frame) {
    if (!isLoaded()) return;
    animate_->jumpTo(frame);
    play();
}

void LWBasePlayer::gotoAndStop(int frame) {
    if (!isLoaded()) return;
    stop();
    animate_->jumpTo(frame);
}

void LWBasePlayer::setPlayTimes(int times, bool remove) {
    animate_->setTotalLoopTimes(times);
    animate_->setRemoveOnOver(remove);
}

LWAnimationFrame* LWBasePlayer::getFrame(int index) const {
    // Without frames getMaxFrame() is 0, so every index gives null before the animation is
    // touched.
    if (index < 0 || index >= getMaxFrame()) return nullptr;
    return dynamic_cast<LWAnimationFrame*>(animate_->getAnimation()->getFrames()[index].get());
}

void LWBasePlayer::dispose() {
    halt();
    // It may be in the middle of a step, from which a script has come here.
    animate_->dispose();
    animate_->setTarget(nullptr);
    animate_ = makeRef<LWAnimate>();
    repeat_->setInnerAction(nullptr);
    IPlayer::dispose();
}

void LWBasePlayer::onEnter() {
    IPlayer::onEnter();
    setInView(isInView());
}

void LWBasePlayer::cleanup() {
    // Also clears the playing flag. Left set, it would make play() skip runAction once the node is
    // back in a scene.
    halt();
    IPlayer::cleanup();
}

void LWBasePlayer::rewind() {
    // Setting each total to its present value keeps the setting and starts its counter afresh.
    animate_->setTotalLoopTimes(animate_->getTotalLoopTimes());
    animate_->setLoopFrameTimes(animate_->getLoopFrameTimes());
    animate_->jumpTo(0);
}

// Unlike stop(), this works in any loader state, as dispose() and cleanup() need.
void LWBasePlayer::halt() {
    stopAction(repeat_);
    IPlayer::stop();
}
