/*
 * Runs a reusable move that spends one animation interval as it starts and ignores its regular
 * step in that same frame.
 */
#include "world/map/Glide.h"

#include "engine/scene/Director.h"

using namespace engine;

Glide::Glide(int tag, Callback onArrival) : MoveTo(0, {}), onArrival_(std::move(onArrival)) {
    setTag(tag);
}

void Glide::start(Node& node, float seconds, Point goal) {
    initWithDuration(seconds, goal);
    node.runAction(this);
    startFrame_ = Director::shared().getTotalFrames();
    advanceBy(static_cast<float>(Director::shared().getAnimationInterval()));
}

void Glide::step(float seconds) {
    if (Director::shared().getTotalFrames() != startFrame_) advanceBy(seconds);
}

void Glide::advanceBy(float seconds) {
    MoveTo::step(seconds);
    if (!isDone()) return;
    // Stopping may release the node's hold on this action, so the local reference keeps onArrival_
    // alive during the call.
    const RefPtr self(this);
    getTarget()->stopAction(this);
    if (onArrival_) onArrival_(getTarget());
}
