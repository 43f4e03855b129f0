/*
 * Holds what the gesture recognizers share: admitting touches, guarding against a second finger
 * and reporting a result. Subclasses admit a touch through ccTouchBegan or beginAlone, follow it
 * themselves, and pass the finished gesture to gestureRecognized. The flag recognizing_ marks a
 * gesture under way until reset clears it.
 */
#include "toolkit/gesture/CCGestureRecognizer.h"

#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "toolkit/core/WidgetManager.h"

using namespace engine;

namespace CCGUI {
namespace {

/// After the widget root, which has then chosen a widget, and before the manager, which swallows that touch.
constexpr int kGestureTouchPriority = -1100;

}  // namespace

void CCGestureRecognizer::setTargetAndHandler(Object* target, ScriptHandler handler) {
    target_ = target;
    handler_ = std::move(handler);
}

bool CCGestureRecognizer::isPositionBetweenBounds(Point point) const {
    // The stored box is in the space of the parent's parent, so the point is converted to that
    // space. Without such a node it is compared as it is.
    const Node* space = getParent() ? getParent()->getParent() : nullptr;
    return bounds_.containsPoint(space ? space->convertToNodeSpace(point) : point);
}

void CCGestureRecognizer::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, kGestureTouchPriority, false);
}

bool CCGestureRecognizer::ccTouchBegan(Touch* touch, Event*) {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    const Widget* holder = WidgetManager::sharedMgr()->getActiveWidget(touch);
    return (!holder || holder->isAncestorOrSelfOf(this)) && isPositionBetweenBounds(touch->getLocation());
}

void CCGestureRecognizer::onExit() {
    // The end of a touch under way will not come here.
    reset();
    Layer::onExit();
}

void CCGestureRecognizer::onAttached() {
    setContentSize(getParent()->getContentSize());
    setPosition(getParent()->getPosition());
    bounds_ = getParent()->boundingBox();
}

bool CCGestureRecognizer::beginAlone(Touch* touch, Event* event) {
    // Named with its class because overrides of ccTouchBegan call beginAlone; a virtual call would
    // come back here without end.
    if (!CCGestureRecognizer::ccTouchBegan(touch, event)) return false;
    if (!std::exchange(recognizing_, true)) return true;
    reset();
    return false;
}

void CCGestureRecognizer::gestureRecognized(Object* gesture) {
    const RefPtr self(this);
    // The callback is copied, as it may be replaced while it runs. The target is tested again
    // below because the callback may have ended its life.
    if (const auto callback = callback_; callback && target_) callback(gesture);
    const int id = handler_.id();
    if (target_ && handler_(gesture) == ScriptHandler::kFailed)
        log("error execute CCGestureRecognizer::gestureRecognized %d by handler\n", id);
}

void CCGestureRecognizer::stopTouchesPropagation(Touch* touch) const {
    if (getCancelsTouchesInView()) TouchDispatcher::shared().cancelTouch(touch);
}

}  // namespace CCGUI
