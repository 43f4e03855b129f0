// The part of CCGUIScrollView that follows fingers, and glides on when they lift.

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/GLView.h"
#include "toolkit/scroll/CCGUIScrollView.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr size_t kMostTouches = 3;
constexpr char kGlideTimer[] = "glide";
/// Some rates make a glide endless; it stops after this many frames, and the estimates look no further.
constexpr int kLongestGlideFrames = 10000;
/// In points a frame. A stop distance below it would let a glide creep on unseen, or for ever.
constexpr float kSlowestGlide = 0.01f;

float toInches(float points) {
    // Points times the mean scale are pixels: 10 points at scale 2 and 160 dpi make 20 / 160 =
    // 0.125 inch, well over the default threshold of 7 / 160.
    const GLView& view = GLView::shared();
    return points * (view.getScaleX() + view.getScaleY()) / 2 / view.getDpi();
}

/// 0, 1 or 2 for a negative, zero or positive number.
size_t signIndex(float value) {
    return value < 0 ? 0 : value > 0 ? 2 : 1;
}

}  // namespace

bool CCGUIScrollView::ccTouchBegan(Touch* touch, Event*) {
    // Once a drag has passed its threshold no further finger is taken, so a pinch has to begin
    // before that.
    if (!isVisible() || touches_.size() >= kMostTouches || touchMoved_) return false;
    if (!touch || !getViewRect().containsPoint(touch->getLocation())) return false;
    if (!isRecorded(touch)) touches_.emplace_back(touch);

    if (touches_.size() == 1) {
        touchPoint_ = convertTouchToNodeSpace(touch);
        touchLength_ = 0;
        scrollDistance_ = {};
        // Also stops a glide under way, which gives up at its next frame when it sees this flag.
        dragging_ = true;
    } else if (touches_.size() == 2) {
        touchPoint_ = (convertTouchToNodeSpace(touches_[0]) + convertTouchToNodeSpace(touches_[1])) / 2;
        touchLength_ = pinchLength();
        // Stays off when one finger of a pinch lifts, so the other does not drag until all have
        // lifted and a new touch begins.
        dragging_ = false;
    }
    return true;
}

void CCGUIScrollView::ccTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !isRecorded(touch) || !getViewRect().containsPoint(touch->getLocation())) return;
    if (touches_.size() == 1 && dragging_) {
        drag(touch);
    } else if (touches_.size() == 2 && !dragging_ && fingerScalable_ && touchLength_ > 0) {
        // The length is measured in the container, so it shrinks as the zoom grows, and the result
        // stays relative to the start. Fingers 100 apart at zoom 2 start at 50; at 150 apart they
        // give 2 * 75 / 50 = 3, and a repeated event gives 3 * 50 / 50 = 3 again.
        setZoomScale(getZoomScale() * pinchLength() / touchLength_);
    }
}

void CCGUIScrollView::ccTouchEnded(Touch* touch, Event*) {
    if (!isVisible()) return;
    const RefPtr self(this);
    const bool wasAlone = touches_.size() == 1 && isRecorded(touch);
    if (wasAlone && touchMoved_) {
        noteDirection();
        glideFrames_ = 0;
        schedule(kGlideTimer, [this](float) { deaccelerateScrolling(); });
        tell(&CCGUIScrollViewDelegate::scrollViewDidScrollStart);
    } else if (wasAlone) {
        // A tap that has caught a glide ends it, and the listener still sees where that was going.
        if (!std::exchange(decelerating_, false)) direction_ = DragDirection::kNone;
        tell(&CCGUIScrollViewDelegate::scrollViewDidScrollStop);
        // Cleared after the event, so that the listener can still read the direction of the glide
        // it caught.
        direction_ = DragDirection::kNone;
    }
    forgetTouch(touch);
}

void CCGUIScrollView::ccTouchCancelled(Touch* touch, Event*) {
    if (isVisible()) forgetTouch(touch);
}

void CCGUIScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) forgetTouches();
}

void CCGUIScrollView::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, 0, false);
}

void CCGUIScrollView::onExit() {
    // The end of a touch under way will not come here.
    forgetTouches();
    Layer::onExit();
}

Point CCGUIScrollView::calculateSpeed(Size distance) const {
    const auto speedFor = [this](float remaining) {
        // Runs a glide backwards: from the stop speed, each earlier frame was faster by the
        // division below, until the distance is used up. A distance of 0 or less gives the stop
        // speed itself.
        float speed = glideStopDistance();
        for (int frame = 0; remaining > 0 && frame < kLongestGlideFrames; ++frame) {
            remaining -= speed;
            speed /= decelerationRate_;
        }
        return finiteOrZero(speed);
    };
    return {style_ == kScrollVertical ? 0 : speedFor(distance.width),
            style_ == kScrollHorizontal ? 0 : speedFor(distance.height)};
}

Size CCGUIScrollView::calculateDistance(Point speed) const {
    const auto distanceFor = [this](float step) {
        float total = 0;
        // At rate 0.5 and stop distance 1, a speed of 8 covers 8 + 4 + 2 = 14. The test is signed,
        // so a negative speed counts as 0.
        for (int frame = 0; step > glideStopDistance() && frame < kLongestGlideFrames; ++frame) {
            total += step;
            step *= decelerationRate_;
        }
        return total;
    };
    return {distanceFor(speed.x), distanceFor(speed.y)};
}

float CCGUIScrollView::glideStopDistance() const {
    // A NaN stop distance fails the comparison and also gives the slowest speed.
    return stopDistance_ > kSlowestGlide ? stopDistance_ : kSlowestGlide;
}

bool CCGUIScrollView::isRecorded(const Touch* touch) const {
    // Null never matches, since ccTouchBegan records no null touch; ccTouchMoved relies on this
    // before it asks for the location.
    return std::ranges::any_of(touches_, [touch](const Touch* recorded) { return recorded == touch; });
}

void CCGUIScrollView::forgetTouch(const Touch* touch) {
    std::erase_if(touches_, [touch](const Touch* recorded) { return recorded == touch; });
    if (touches_.empty()) forgetTouches();
}

void CCGUIScrollView::forgetTouches() {
    // The speed and direction are left alone, because the glide that ccTouchEnded has just
    // scheduled still needs them.
    touches_.clear();
    touchLength_ = 0;
    dragging_ = false;
    touchMoved_ = false;
}

float CCGUIScrollView::pinchLength() const {
    return container_->convertTouchToNodeSpace(touches_[0])
        .distanceTo(container_->convertTouchToNodeSpace(touches_[1]));
}

void CCGUIScrollView::drag(const Touch* touch) {
    const Point point = convertTouchToNodeSpace(touch);
    Point move = point - touchPoint_;
    // The locked axis is dropped before measuring, so sideways travel in a vertical view does not
    // count towards the threshold.
    if (style_ == kScrollVertical) move.x = 0;
    if (style_ == kScrollHorizontal) move.y = 0;
    const float distance = move.length();
    if (!touchMoved_) {
        // The start point stays put until the threshold is passed, so slow, small steps add up.
        if (toInches(distance) < moveInch_) return;
        // Or the content would jump by the whole threshold.
        move = {};
    }
    touchPoint_ = point;
    touchMoved_ = true;
    // An event without movement leaves the last speed in place for the glide.
    if (distance < std::numeric_limits<float>::epsilon()) return;
    scrollDistance_ = move;
    setContentOffset(getContentOffset() + move);
}

void CCGUIScrollView::noteDirection() {
    using enum DragDirection;
    constexpr DragDirection kBySigns[3][3] = {
        {kDownLeft, kLeft, kUpLeft}, {kDown, kNone, kUp}, {kDownRight, kRight, kUpRight}};
    // The first index is the sign of x, the second that of y: a step of (3, 0) reads [2][1],
    // kRight. A zero step is logged and keeps the former direction.
    const DragDirection direction = kBySigns[signIndex(scrollDistance_.x)][signIndex(scrollDistance_.y)];
    if (direction == kNone) return log("Invalid Scroll Direction in CCGUIScrollView::ccTouchEnded.\n");
    direction_ = direction;
}

void CCGUIScrollView::deaccelerateScrolling() {
    const RefPtr self(this);
    // Set even when a finger has caught the glide, so that ccTouchEnded can tell this from a plain
    // tap.
    decelerating_ = true;
    if (dragging_) return unschedule(kGlideTimer);

    const Point position = getContentOffset() + scrollDistance_;
    const Point least = bounceable_ ? minInset_ : minContainerOffset();
    const Point most = bounceable_ ? maxInset_ : maxContainerOffset();
    // Slowed before the offset changes, so that a speed set by a listener during that event is
    // kept and is the one tested below.
    scrollDistance_ = scrollDistance_ * decelerationRate_;
    setContentOffset(position);

    // A rate of 0 or below, or none at all, brings the content to a halt or turns it back: both end the glide.
    const float stop = glideStopDistance();
    // From a speed of 10 at rate 0.96 and stop distance 1, the speed drops below 1 after 57
    // frames.
    const bool isFast = std::abs(scrollDistance_.x) > stop || std::abs(scrollDistance_.y) > stop;
    const bool goesOn = decelerationRate_ > 0 && isFast && ++glideFrames_ < kLongestGlideFrames;
    // Tests the position asked for, not the one reached: with bouncing off the offset is held at
    // the limit, and running into it ends the glide.
    const bool hasRoom = position.x > least.x && position.x < most.x && position.y > least.y && position.y < most.y;
    if (goesOn && hasRoom) return;
    decelerating_ = false;
    tell(&CCGUIScrollViewDelegate::scrollViewDidScrollStop);
    unschedule(kGlideTimer);
    // Springs back a glide that ended in the margin; it comes after the event, so it judges the
    // offset as the listener left it.
    relocateContainer(true);
}

}  // namespace CCGUI
