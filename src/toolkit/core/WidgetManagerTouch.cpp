/*
 * Routes a touch to one widget at a time. Widgets enter through addTouchWidget, touchBegin stores
 * the topmost of them in the slot for the touch's id, and move, end and cancel go to what that
 * slot holds. A slot stays filled after the touch ends, so the next touch with that id knows which
 * widget must lose the focus. Handlers can remove widgets, hence the weak slots, the strong locals
 * and the repeated isLiving checks.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "toolkit/core/CCGUIUtil.h"
#include "toolkit/core/WidgetManager.h"

using namespace engine;

namespace CCGUI {

bool WidgetManager::ManagerTouchDelegate::ccTouchBegan(Touch* touch, Event*) {
    // A slot also remembers the last touch's widget, which says nothing about a touch that the root never saw.
    return manager_.routedTouch_ == touch && manager_.getActiveWidget(touch);
}

void WidgetManager::addTouchWidget(Widget* widget, Touch* touch) {
    // Candidates left from another touch would otherwise compete for this one, which never reached
    // them.
    if (std::exchange(candidatesTouch_, touch) != touch) candidates_.clear();
    candidates_.emplace_back(widget);
}

bool WidgetManager::touchBegin(Touch* touch, Event* event) {
    const Widgets reported = takeCandidates(touch);
    WeakPtr<Widget>* slot = slotOf(touch);
    if (!slot) return false;
    routedTouch_ = touch;
    const RefPtr<Widget> old = slot->get();

    Widget* choice = nullptr;
    for (Widget* candidate : reported) {
        if (!candidate->containsTouchLocation(touch)) continue;
        if (candidate == choice) {
            *slot = choice;
            CCGUIUtil::print("WidgetManager::touchBegin m_activeWidget[pTouch->getID()] == cp.",
                             CCGUIUtil::kWarningColor);
            return false;
        }
        if (!choice || isAbove(candidate, choice)) choice = candidate;
    }
    *slot = choice;

    // Decided before any handler can change the tree.
    std::vector<Widget*> losers;
    for (Widget* widget : reported) {
        // With a choice, its ancestors are not losers; without one, every reported widget is. If a
        // button inside a panel wins, the panel gets no touchOut, but a reported neighbour of the
        // button does.
        if (!choice || (widget != choice && !choice->isChildOf(widget))) losers.push_back(widget);
    }
    const auto tellLosers = [&] {
        for (Widget* loser : losers) {
            if (loser->isLiving()) loser->touchOut(touch, event);
        }
    };

    if (!choice) tellLosers();
    // The old widget loses the focus before the new one gets touchBegin, and the new one gains it
    // after the losers are told. A widget chosen twice in a row gets neither focus call.
    if (old && old != choice && old->isLiving()) old->lostFocus();
    if (!choice) return false;
    if (choice->isLiving()) choice->touchBegin(touch, event);
    tellLosers();
    if (choice->isLiving() && choice != old) choice->focus();
    // A choice that died in the handlers leaves the slot empty, yet the touch still counts as
    // taken.
    if (choice->isLiving()) {
        activate(choice);
    } else {
        *slot = nullptr;
    }
    return true;
}

void WidgetManager::touchMove(Touch* touch, Event* event) {
    if (const RefPtr<Widget> widget = livingWidgetOf(touch)) widget->touchMove(touch, event);
}

void WidgetManager::touchEnd(Touch* touch, Event* event) {
    const RefPtr<Widget> widget = livingWidgetOf(touch);
    if (!widget) return;
    widget->touchEnd(touch, event);
    if (dragged_ && dragged_->isLiving()) onDrop(touch);
    dragged_ = nullptr;
}

void WidgetManager::touchCancelled(Touch* touch, Event* event) {
    const RefPtr<Widget> widget = livingWidgetOf(touch);
    if (!widget) return;
    // Or the next touch to end, anywhere, would drop it there.
    if (dragged_ == widget.get()) dragged_ = nullptr;
    widget->touchCancelled(touch, event);
}

void WidgetManager::handOver(Widget* container, Touch* touch, Event* event) {
    // addTouchWidget keeps candidates of the same touch, so they must go first to make the
    // container the only one. touchBegin then takes the focus from the former widget, and
    // touchMove passes on the current move. If the touch lies outside the container, the slot ends
    // up empty and the move goes nowhere.
    candidates_.clear();
    addTouchWidget(container, touch);
    touchBegin(touch, event);
    touchMove(touch, event);
}

Widget* WidgetManager::getActiveWidget(const Touch* touch) const {
    const WeakPtr<Widget>* slot = const_cast<WidgetManager*>(this)->slotOf(touch);
    return slot ? slot->get() : nullptr;
}

Widget* WidgetManager::getResponseWidget(const std::vector<Widget*>& widgets) {
    Widget* choice = nullptr;
    for (Widget* widget : widgets) {
        if (!choice || isAbove(widget, choice)) choice = widget;
    }
    return choice;
}

void WidgetManager::getDropableWidgets(std::vector<Widget*>& found, Widget* widget, Touch* touch) {
    if (!widget) return;
    for (Widget* child : widget->getWidgets()) getDropableWidgets(found, child, touch);
    if (widget->getDropable() && widget->isAbsolutelyVisible() && widget->acceptDrop(touch)) found.push_back(widget);
}

void WidgetManager::onDrop(Touch* touch) {
    std::vector<Widget*> targets;
    getDropableWidgets(targets, root_, touch);
    const RefPtr<Widget> target = getResponseWidget(targets);
    const RefPtr<Widget> dropped = dragged_.get();
    if (target && dropped) target->onDrop(dropped);
}

void WidgetManager::onWidgetExit(const Widget* widget) {
    for (WeakPtr<Widget>& slot : activeWidgets_) {
        if (slot && (slot == widget || slot->isChildOf(widget))) slot = nullptr;
    }
    if (dragged_ == widget) dragged_ = nullptr;
}

// Climbs from the deeper widget to the other's level, then from both in step until they share a
// parent. Meeting in one widget means that one lies on the other's branch, and the deeper wins.
// Otherwise the siblings' z-orders decide: a challenger under a sibling with 5 beats a holder
// under one with 3, and equal orders leave the holder in place.
bool WidgetManager::isAbove(const Widget* challenger, const Widget* holder) {
    const Widget* a = challenger;
    const Widget* b = holder;
    while (a->getTreeLevel() > holder->getTreeLevel() && a->getParentWidget()) a = a->getParentWidget();
    while (b->getTreeLevel() > a->getTreeLevel() && b->getParentWidget()) b = b->getParentWidget();
    // Scripts can set levels that say nothing about the tree, so either walk may reach its top first.
    while (a->getParentWidget() != b->getParentWidget() && a->getParentWidget() && b->getParentWidget()) {
        a = a->getParentWidget();
        b = b->getParentWidget();
    }
    if (a == b) return !holder->isChildOf(challenger);
    if (a->getZOrder() == b->getZOrder()) log("warning:set the zorder!\n");
    return a->getZOrder() > b->getZOrder();
}

WeakPtr<Widget>* WidgetManager::slotOf(const Touch* touch) {
    const bool hasSlot = touch && touch->getID() >= 0 && touch->getID() < kMaxTouches;
    return hasSlot ? &activeWidgets_[static_cast<size_t>(touch->getID())] : nullptr;
}

WidgetManager::Widgets WidgetManager::takeCandidates(const Touch* touch) {
    Widgets alive;
    for (Widget* candidate : std::exchange(candidates_, {})) {
        if (candidate && candidatesTouch_ == touch) alive.emplace_back(candidate);
    }
    return alive;
}

RefPtr<Widget> WidgetManager::livingWidgetOf(const Touch* touch) {
    Widget* widget = getActiveWidget(touch);
    if (!widget || widget->isLiving()) return widget;
    // The slot exists, as a widget was just found in it. Emptying it makes this call return null
    // and keeps the dead widget out of the rest of the touch.
    return (*slotOf(touch) = nullptr).get();
}

void WidgetManager::activate(Widget* widget) const {
    for (; widget && widget != root_; widget = widget->getParentWidget()) widget->active();
}

}  // namespace CCGUI
