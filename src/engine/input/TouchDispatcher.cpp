/*
 * Turns raw finger reports into `Touch` objects and carries each from its first phase to its last.
 * `begin` asks a sorted snapshot of the delegates who claims the touch and stores the claims under
 * the finger's id; `carryOn` later calls those claimants alone. Callbacks may change the delegates
 * and fingers at any point, so both work on copies and check each registration again before
 * calling it.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

// The result matters for `kBegan` alone, where true is a claim; the other phases return false.
bool callDelegate(TargetedTouchDelegate* delegate, Touch* touch, Event* event) {
    const RefPtr keepAlive(dynamic_cast<Object*>(delegate));
    switch (event->getPhase()) {
        case TouchPhase::kBegan: return delegate->ccTouchBegan(touch, event);
        case TouchPhase::kMoved: delegate->ccTouchMoved(touch, event); break;
        case TouchPhase::kEnded: delegate->ccTouchEnded(touch, event); break;
        case TouchPhase::kCancelled: delegate->ccTouchCancelled(touch, event); break;
    }
    return false;
}

}  // namespace

TargetedTouchDelegate::~TargetedTouchDelegate() {
    TouchDispatcher::shared().removeDelegate(this);
}

TouchDispatcher& TouchDispatcher::shared() {
    return immortal<TouchDispatcher>();
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) return;
    // A crowd changes its priorities at every step, and a look-up among all delegates would read memory that nothing
    // else of the step needs.
    if (!delegate->isTouchDelegate_) {
        // Serials are not reused, even after `reset`, so a delegate that leaves and returns does
        // not inherit its old claims.
        delegates_.emplace(delegate, nextSerial_++);
        delegate->isTouchDelegate_ = true;
    }
    delegate->touchPriority_ = priority;
    delegate->swallowsTouches_ = swallows;
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
    // The flag alone answers for a delegate that is not registered, so the destructor can call
    // this without a look-up in the map.
    if (!delegate || !std::exchange(delegate->isTouchDelegate_, false)) return;
    delegates_.erase(delegate);
}

std::optional<int> TouchDispatcher::priorityOf(TargetedTouchDelegate* delegate) const {
    return delegate && delegate->isTouchDelegate_ ? std::optional(delegate->touchPriority_) : std::nullopt;
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Point location) {
    if (phase == TouchPhase::kBegan) {
        begin(id, location);
    } else {
        carryOn(phase, id, location);
    }
}

void TouchDispatcher::cancelTouch(Touch* touch) {
    if (!touch) return;
    // The id alone is not enough: the finger may have left and come back as another `Touch`.
    if (const auto found = fingers_.find(touch->getID()); found != fingers_.end() && found->second.touch == touch) {
        carryOn(TouchPhase::kCancelled, touch->getID(), touch->getLocation());
    } else {
        // `carryOn` erases a finger before it reports the end, so a touch that is just ending
        // lands here; its loop reads this mark before the next claimant.
        cancelledWhileEnding_ = touch;
    }
}

void TouchDispatcher::cancelAllTouches() {
    // Each pass takes its finger out of the map before it calls a delegate, so callbacks may
    // cancel further touches without upsetting the loop.
    while (!fingers_.empty()) {
        const auto& [id, finger] = *fingers_.begin();
        carryOn(TouchPhase::kCancelled, id, finger.touch->getLocation());
    }
}

void TouchDispatcher::reset() {
    // The flags live in the delegates and must be cleared while the map still lists them, or a
    // later add would take them for registered.
    for (const auto& [delegate, serial] : delegates_) delegate->isTouchDelegate_ = false;
    delegates_.clear();
    fingers_.clear();
}

void TouchDispatcher::begin(int id, Point location) {
    // The platform lost the end of the finger's last touch.
    if (fingers_.contains(id)) carryOn(TouchPhase::kCancelled, id, fingers_[id].touch->getLocation());

    Finger finger{makeRef<Touch>(id, location), {}};
    const RefPtr<Event> event = makeRef<Event>(TouchPhase::kBegan);
    // The order is a copy, so delegates that come or go during a callback do not disturb the loop;
    // `isCurrent` skips those that have left.
    for (const Registration& registration : askingOrder()) {
        if (!isCurrent(registration) || !callDelegate(registration.delegate, finger.touch, event)) continue;
        finger.claims.push_back(registration);
        if (registration.swallows) break;
    }
    // Stored even without claims: the later phases then find the finger, move its touch and call
    // nobody.
    fingers_[id] = std::move(finger);
}

void TouchDispatcher::carryOn(TouchPhase phase, int id, Point location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    // A copy, because a callback may erase or replace the map's entry; it also keeps the touch
    // alive until the loop is over.
    const Finger finger = found->second;
    if (phase != TouchPhase::kMoved) fingers_.erase(found);

    // A cancellation passes the touch's own location, which makes its delta zero.
    finger.touch->moveTo(location);
    RefPtr<Event> event = makeRef<Event>(phase);
    for (const Registration& claim : finger.claims) {
        // Checked before each claimant. With three claims, if the second cancels the touch while
        // hearing of its end, the first two have heard `kEnded` and the third hears `kCancelled`.
        if (phase == TouchPhase::kEnded && cancelledWhileEnding_ == finger.touch.get()) {
            event = makeRef<Event>(TouchPhase::kCancelled);
        }
        if (isCurrent(claim)) callDelegate(claim.delegate, finger.touch, event);
    }
}

std::vector<TouchDispatcher::Registration> TouchDispatcher::askingOrder() const {
    std::vector<Registration> order;
    order.reserve(delegates_.size());
    for (const auto& [delegate, serial] : delegates_) {
        order.push_back({delegate, serial, delegate->touchPriority_, delegate->swallowsTouches_});
    }
    // Priorities 0, -1, 0 with serials 4, 5, 6 are asked in the order 5, 6, 4.
    std::ranges::sort(order, [](const Registration& a, const Registration& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.serial > b.serial;
    });
    return order;
}

// Compares the pointer as a key and does not follow it, since the delegate may be destroyed
// already.
bool TouchDispatcher::isCurrent(const Registration& registration) const {
    const auto found = delegates_.find(registration.delegate);
    return found != delegates_.end() && found->second == registration.serial;
}

}  // namespace engine
