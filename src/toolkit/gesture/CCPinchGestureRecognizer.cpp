/*
 * Follows up to two fingers and reports a pinch whenever they move in opposite directions. The
 * second finger switches recognition on; lifting either switches it off and clears the reference
 * distance, while the finger still down stays in touches_ and can pair with a new one.
 */
#include "toolkit/gesture/CCPinchGestureRecognizer.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr float kLeastPinchStep = 2;

// Both axes must stay below the limit: a step of (1.5, -1.9) is a tremble, one of (0, 2) is not.
bool isTremble(Point step) {
    return std::abs(step.x) < kLeastPinchStep && std::abs(step.y) < kLeastPinchStep;
}

}  // namespace

bool CCPinchGestureRecognizer::ccTouchBegan(Touch* touch, Event* event) {
    // A third finger is refused while two are being followed.
    if (!CCGestureRecognizer::ccTouchBegan(touch, event) || isRecognizing()) return false;
    touches_.emplace_back(touch);
    setRecognizing(touches_.size() == 2);
    return true;
}

void CCPinchGestureRecognizer::ccTouchMoved(Touch*, Event*) {
    if (!isRecognizing()) return;
    const Point first = touches_[0]->getDelta();
    const Point second = touches_[1]->getDelta();
    if (isTremble(first) || isTremble(second)) return;

    const float distance = distanceBetweenPoints(touches_[0]->getLocation(), touches_[1]->getLocation());
    // Zero stands for not yet measured, so the first clear move of both fingers only sets the
    // reference.
    if (referenceDistance_ == 0) {
        referenceDistance_ = distance;
    } else if (first.x * second.x < 0 || first.y * second.y < 0) {
        // Steps of (3, 0) and (-4, 1) are opposite since 3 * -4 is negative. With a reference of
        // 100 and a distance now of 107, the pinch is open.
        gestureRecognized(makeAutoreleased<CCPinch>(referenceDistance_ <= distance ? kPinchGestureRecognizerTypeOpen
                                                                                   : kPinchGestureRecognizerTypeClose));
    }
}

void CCPinchGestureRecognizer::ccTouchEnded(Touch* touch, Event* event) {
    ccTouchCancelled(touch, event);
    stopTouchesPropagation(touch);
}

void CCPinchGestureRecognizer::ccTouchCancelled(Touch* touch, Event*) {
    setRecognizing(false);
    referenceDistance_ = 0;
    std::erase_if(touches_, [touch](const Touch* down) { return down == touch; });
}

void CCPinchGestureRecognizer::reset() {
    CCGestureRecognizer::reset();
    referenceDistance_ = 0;
    touches_.clear();
}

}  // namespace CCGUI
