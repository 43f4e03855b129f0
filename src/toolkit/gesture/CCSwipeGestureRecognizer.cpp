/*
 * Judges a swipe only when the finger lifts, from the start point and time noted when it came
 * down. The stroke must be long and quick enough, match a wanted direction and end within the
 * bounds.
 */
#include "toolkit/gesture/CCSwipeGestureRecognizer.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr float kShortestSwipe = 60;
constexpr std::chrono::milliseconds kLongestSwipeTime{300};

int swipeDirectionOf(Point stroke) {
    // The horizontal tests come first, so a stroke of (70, -90) is a swipe to the right.
    if (stroke.x >= kShortestSwipe) return kSwipeGestureRecognizerDirectionRight;
    if (stroke.x <= -kShortestSwipe) return kSwipeGestureRecognizerDirectionLeft;
    if (stroke.y >= kShortestSwipe) return kSwipeGestureRecognizerDirectionUp;
    if (stroke.y <= -kShortestSwipe) return kSwipeGestureRecognizerDirectionDown;
    return 0;
}

}  // namespace

bool CCSwipeGestureRecognizer::ccTouchBegan(Touch* touch, Event* event) {
    if (!beginAlone(touch, event)) return false;
    start_ = touch->getLocation();
    startTime_ = Clock::now();
    return true;
}

void CCSwipeGestureRecognizer::ccTouchEnded(Touch* touch, Event*) {
    reset();
    // The directions are bits. With right and up wanted (1 + 4 = 5), a left stroke gives 2 & 5 = 0
    // and is ignored. The start point is still valid here, as reset does not touch it.
    const int direction = swipeDirectionOf(touch->getLocation() - start_) & getDirection();
    if (direction == 0 || Clock::now() - startTime_ > kLongestSwipeTime) return;
    if (!isPositionBetweenBounds(touch->getLocation())) return;
    gestureRecognized(makeAutoreleased<CCSwipe>(direction, start_));
    stopTouchesPropagation(touch);
}

}  // namespace CCGUI
