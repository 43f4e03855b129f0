#include "toolkit/core/TouchNode.h"

#include "engine/input/TouchDispatcher.h"
#include "toolkit/core/StringCacheManager.h"

using namespace engine;

namespace CCGUI {

void TouchNode::setName(const char* name) {
    name_ = textOrEmpty(name);
    nameKey_ = StringCacheManager::sharedMgr()->cacheString(name_.c_str());
}

const char* TouchNode::getName() const {
    return name_.c_str();
}

void TouchNode::setTouchable(bool touchable) {
    if (std::exchange(touchable_, touchable) == touchable || !isRunning()) return;
    if (touchable) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::shared().removeDelegate(this);
    }
}

Rect TouchNode::getRectTouchable() const {
    if (!getParent()) return {};
    const Rect box = boundingBox();
    const float margin = (1 - touchScale_) / 2;
    return {box.x + box.width * margin, box.y + box.height * margin, box.width * touchScale_, box.height * touchScale_};
}

bool TouchNode::containsTouchLocation(const Touch* touch) const {
    return touch && getParent() && getRectTouchable().containsPoint(locationInParent(touch));
}

void TouchNode::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, priority_, swallows_);
}

void TouchNode::onEnter() {
    living_ = true;
    if (touchable_) registerWithTouchDispatcher();
    Node::onEnter();
}

void TouchNode::onExit() {
    living_ = false;
    TouchDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

Point TouchNode::locationInParent(const Touch* touch) const {
    return getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
}

}  // namespace CCGUI
