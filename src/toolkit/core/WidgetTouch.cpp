/*
 * Turns raw touches into widget events, holds, drags and clicks. A widget that accepts a touch in
 * ccTouchBegan enrols with the manager and returns false; the root passes the touch to the
 * manager, as it does all that follows. The touchBegin, touchMove, touchEnd and touchCancelled
 * steps call the widget's own handler, then its delegate, then the ancestors that care about their
 * children. They share holding_, which the hold timer sets and which decides whether a move drags
 * and whether a release clicks. A click is first announced to the ancestors and then delivered by
 * an action.
 */
#include "engine/action/InstantActions.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/script/LuaEngine.h"
#include "toolkit/core/Widget.h"
#include "toolkit/core/WidgetManager.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr char kHoldTimer[] = "hold";
constexpr float kHoldSeconds = 0.3f;

/// A finger that has travelled 15 points on a screen 960 wide is scrolling.
constexpr float kHandOverDistanceSquared = 225;
constexpr float kHandOverScreenWidth = 960;

}  // namespace

// The search for a scroll container starts at the widget itself. A touch outside that container is
// refused, so the parts of a widget scrolled beyond its edge do not react. The container is
// remembered for touchMove, which may hand the touch over to it.
bool Widget::ccTouchBegan(Touch* touch, Event* event) {
    if (!isTouchable() || !isAbsolutelyVisible()) return false;
    Widget* container = findScrollContainer();
    if (container && !container->containsTouchLocation(touch)) return false;
    scrollContainer_ = container;

    WidgetManager* manager = WidgetManager::sharedMgr();
    if (this == manager->getRootWidget()) return manager->touchBegin(touch, event);
    manager->addTouchWidget(this, touch);
    return false;
}

// Only the root ever claims a touch, so only it hears these.

void Widget::ccTouchMoved(Touch* touch, Event* event) {
    WidgetManager::sharedMgr()->touchMove(touch, event);
}

void Widget::ccTouchEnded(Touch* touch, Event* event) {
    WidgetManager::sharedMgr()->touchEnd(touch, event);
}

void Widget::ccTouchCancelled(Touch* touch, Event* event) {
    WidgetManager::sharedMgr()->touchCancelled(touch, event);
}

void Widget::touchBegin(Touch* touch, Event* event) {
    // Handlers, delegates and ancestors may drop the last reference to this widget, so it holds
    // itself until the method is done.
    const RefPtr self(this);
    detectHold();
    callTouchHandler(&Handlers::begin, touch);
    if (TouchDelegate* delegate = getTouchDelegate()) delegate->touchBegin(touch, event);
    tellCaringAncestors(&Handlers::begin, touch);
}

void Widget::touchMove(Touch* touch, Event* event) {
    const RefPtr self(this);
    if (getDragable() && holding_) {
        WidgetManager::sharedMgr()->setDragedWidget(this);
        onDrag(touch, event);
    } else {
        // A move before the hold timer has fired, or on a widget that cannot be dragged, ends the
        // wait for a hold.
        cancelDetectHold();
    }

    // Held locally because touchCancelled below runs handlers that may remove the container. With
    // a touchable container, this widget's own move handler and delegate are not called.
    const RefPtr<Widget> container = scrollContainer_.get();
    if (!container || !container->isTouchable()) {
        callTouchHandler(&Handlers::move, touch);
        if (TouchDelegate* delegate = getTouchDelegate()) delegate->touchMove(touch, event);
    } else if (shouldHandOver(*container, touch)) {
        // This widget hears its cancel before the container receives the touch. The container is
        // checked afterwards because those handlers may have ended its life.
        touchCancelled(touch, event);
        if (container->isLiving()) WidgetManager::sharedMgr()->handOver(container, touch, event);
    }
    tellCaringAncestors(&Handlers::move, touch);
}

void Widget::touchEnd(Touch* touch, Event* event) {
    const RefPtr self(this);
    callTouchHandler(&Handlers::end, touch);
    if (TouchDelegate* delegate = getTouchDelegate()) delegate->touchEnd(touch, event);
    // Must come before cancelDetectHold, which clears holding_; otherwise a release after a hold
    // would also click.
    if (containsTouchLocation(touch) && !holding_ && isAbsolutelyVisible()) click(touch, event);
    cancelDetectHold();
    tellCaringAncestors(&Handlers::end, touch);
}

void Widget::touchCancelled(Touch* touch, Event* event) {
    const RefPtr self(this);
    cancelDetectHold();
    callTouchHandler(&Handlers::cancel, touch);
    if (TouchDelegate* delegate = getTouchDelegate()) delegate->touchCancelled(touch, event);
    tellCaringAncestors(&Handlers::cancel, touch);
}

void Widget::touchOut(Touch* touch, Event*) {
    callTouchHandler(&Handlers::out, touch);
}

void Widget::click(Touch* touch, Event* event) {
    const RefPtr self(this);
    // Taken before the first notification, since onChildChange may move this widget to another
    // parent.
    const std::vector<RefPtr<Widget>> above = ancestors();
    onChildChange(this, "click");
    for (Widget* ancestor : above) ancestor->onChildChange(this, "click");
    if (!isRunning()) return;

    // A second click before delivery overwrites these fields. The first action then takes the
    // newer touch and the second finds null, so a single click is delivered.
    pendingClickTouch_ = touch;
    pendingClickEvent_ = event;
    CallFunc* deliver = CallFunc::create([this] {
        const RefPtr<Event> clickEvent = std::exchange(pendingClickEvent_, nullptr);
        if (const RefPtr<Touch> clickTouch = std::exchange(pendingClickTouch_, nullptr))
            clickImmediately(clickTouch, clickEvent);
    });
    runAction(Sequence::create({DelayTime::create(0), deliver}));
}

void Widget::clickImmediately(Touch* touch, Event*) {
    const RefPtr self(this);
    if (TouchDelegate* delegate = getTouchDelegate()) delegate->onClick(this);
    // A copy, because the script may replace clickScript_ while it runs, and the log line still
    // needs the name.
    if (const std::string script = clickScript_; !script.empty()) {
        if (LuaEngine::shared().callGlobal(script, this, touch) != 0) log("error execute %s by str\n", script.c_str());
    }
    // Read before the call, as the handler may replace itself.
    const int id = handlers_.click.id();
    if (callTouchHandler(&Handlers::click, touch) != 0) log("error execute %d by handler\n", id);
}

void Widget::detectHold() {
    if (!getHoldable()) return;
    schedule(kHoldTimer, [this](float) { holdSchedule(); }, {.calls = 1, .delay = kHoldSeconds});
}

// Covers both cases: a timer still waiting is removed, and a hold already reached is forgotten.
void Widget::cancelDetectHold() {
    holding_ = false;
    unschedule(kHoldTimer);
}

bool Widget::acceptDrop(Touch* touch) {
    const Widget* container = findScrollContainer();
    if (!touch || !getParent() || (container && !container->containsTouchLocation(touch))) return false;
    const Size size = getContentSize();
    // Finds the centre in the parent's space, then on the screen. With position (100, 100), size
    // 40 x 20, anchor (20, 10) and a parent at the screen's origin, the centre is (100, 100) and
    // the box runs from (80, 90) to (120, 110). The widget's own scale and rotation are not
    // applied.
    const Point center = getParent()->convertToWorldSpace(getPosition() + size.center() - getAnchorPointInPoints());
    return Rect(center - size.center(), size).containsPoint(touch->getLocation());
}

void Widget::focus() {
    // The exchange lets the handler run only when the state changes, so repeated calls are silent.
    if (!std::exchange(focused_, true)) handlers_.focus(this, true);
}

void Widget::lostFocus() {
    if (std::exchange(focused_, false)) handlers_.focus(this, false);
}

void Widget::setTouchHandler(ScriptHandler& slot, const ScriptHandler& handler) {
    slot = handler;
    setTouchable(true);
}

void Widget::callTouchHandler(TouchPhase phase, Touch* touch) {
    // Indexed by the value of TouchPhase, so the two orders must agree.
    constexpr TouchHandlerSlot kSlots[] = {&Handlers::begin, &Handlers::move, &Handlers::end, &Handlers::cancel};
    callTouchHandler(kSlots[static_cast<size_t>(phase)], touch);
}

int Widget::callTouchHandler(TouchHandlerSlot slot, Touch* touch) {
    // Zero also means that there was nothing to call; clickImmediately logs other results as
    // errors.
    if (!(handlers_.*slot) || !touch) return 0;
    const Point at = locationInParent(touch);
    return (handlers_.*slot)(this, touch, at.x, at.y);
}

void Widget::tellCaringAncestors(TouchHandlerSlot slot, Touch* touch) {
    // Walks a list of held references, so a handler may change the tree during the loop.
    for (const RefPtr<Widget>& ancestor : ancestors()) {
        if (ancestor->isChildCare()) ancestor->callTouchHandler(slot, touch);
    }
}

bool Widget::shouldHandOver(const Widget& container, const Touch* touch) const {
    const Point travelled = touch->getLocation() - touch->getStartLocation();
    // Compared with a squared distance. At width 960 it is 225, so a move of 9 by 12 points (81 +
    // 144) just reaches it; at width 1920 it is 450, about 21.2 points.
    const float threshold = Director::shared().getWinSize().width * kHandOverDistanceSquared / kHandOverScreenWidth;
    return travelled.x * travelled.x + travelled.y * travelled.y >= threshold && !holding_ &&
           WidgetManager::sharedMgr()->getActiveWidget(touch) != &container && container.containsTouchLocation(touch);
}

void Widget::holdSchedule() {
    // Set first, so that onHold already sees the widget as held.
    holding_ = true;
    onHold();
}

}  // namespace CCGUI
