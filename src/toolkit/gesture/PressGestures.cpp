/*
 * Recognizes long presses by a timer, pans by each move, and taps by the time and distance between
 * press and release. Each gesture starts with beginAlone, and state is reset before a long press
 * or tap is reported, so its handlers find the recognizer ready for a new one.
 */
#include "toolkit/gesture/PressGestures.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr char kLongPressTimer[] = "long press";
constexpr std::chrono::milliseconds kLongestTap{150};
constexpr std::chrono::milliseconds kLongestTapPause{220};
constexpr float kTapRadius = 20;

}  // namespace

bool CCLongPressGestureRecognizer::ccTouchBegan(Touch* touch, Event* event) {
    if (!beginAlone(touch, event)) return false;
    const auto recognize = [this, pressed = RefPtr(touch)](float) {
        const RefPtr self(this);
        // Copied out of the lambda because reset unschedules the timer, which may destroy the
        // lambda and what it captured.
        const RefPtr finger = pressed;
        reset();
        gestureRecognized(makeAutoreleased<CCLongPress>(finger->getStartLocation()));
        stopTouchesPropagation(finger);
    };
    schedule(kLongPressTimer, recognize, {.calls = 1, .delay = getMinimumPressDuration()});
    return true;
}

void CCLongPressGestureRecognizer::reset() {
    CCGestureRecognizer::reset();
    // Lifting the finger, a cancel, a second finger and leaving the scene all come through here,
    // so none of them leaves the timer running.
    unschedule(kLongPressTimer);
}

void CCPanGestureRecognizer::ccTouchMoved(Touch* touch, Event*) {
    gestureRecognized(makeAutoreleased<CCPan>(touch->getLocation(), touch->getDelta()));
}

void CCPanGestureRecognizer::ccTouchEnded(Touch* touch, Event*) {
    reset();
    stopTouchesPropagation(touch);
}

bool CCTapGestureRecognizer::ccTouchBegan(Touch* touch, Event* event) {
    // Between the taps of a series recognizing_ stays on, and beginAlone would refuse the next
    // press; later taps therefore use the base check.
    if (!(taps_ == 0 ? beginAlone(touch, event) : CCGestureRecognizer::ccTouchBegan(touch, event))) return false;
    pressPoint_ = touch->getLocation();
    pressTime_ = Clock::now();
    // A press that is too late or too far away starts a new series.
    if (pressTime_ - releaseTime_ > kLongestTapPause || pressPoint_.distanceTo(releasePoint_) > kTapRadius) taps_ = 0;
    return true;
}

void CCTapGestureRecognizer::ccTouchEnded(Touch* touch, Event*) {
    releasePoint_ = touch->getLocation();
    releaseTime_ = Clock::now();
    if (releaseTime_ - pressTime_ > kLongestTap || pressPoint_.distanceTo(releasePoint_) > kTapRadius) return reset();
    // With two taps required, press at 0, release at 100, press at 300 and release at 400 ms
    // succeed: each tap lasts 100 ms and the pause is 200.
    if (++taps_ < getNumberOfTapsRequired()) return;
    reset();
    gestureRecognized(makeAutoreleased<CCTap>(pressPoint_));
    stopTouchesPropagation(touch);
}

void CCTapGestureRecognizer::reset() {
    CCGestureRecognizer::reset();
    taps_ = 0;
}

}  // namespace CCGUI
