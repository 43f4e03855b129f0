#pragma once

#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "toolkit/core/CCGUIObjectZeroInit.h"

struct StrtEntry;

namespace CCGUI {

class TouchNode;

/// A native listener to one widget's touches. The widget does not own it, and forgets it when it is destroyed.
class TouchDelegate : public virtual engine::Trackable {
public:
    virtual void onClick(TouchNode*) {}
    virtual void touchBegin(engine::Touch*, engine::Event*) {}
    virtual void touchEnd(engine::Touch*, engine::Event*) {}
    virtual void touchCancelled(engine::Touch*, engine::Event*) {}
    virtual void touchMove(engine::Touch*, engine::Event*) {}
};

/// A named node that is offered touches while it is touchable and in the running scene.
class TouchNode : public engine::Node, public engine::TargetedTouchDelegate, public CCGUIObjectZeroInit {
public:
    static constexpr int kDefaultTouchPriority = -1500;

    /// Null is the empty name.
    void setName(const char* name);
    const char* getName() const;

    virtual bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable);

    /// False from leaving the running scene until entering it again.
    bool isLiving() const { return living_; }
    void setLiving(bool living) { living_ = living; }

    /// Takes effect when the node is next added to the touch dispatch.
    void setPriority(int priority) { priority_ = priority; }
    int getPriority() const { return priority_; }

    /// Scales the touch rectangle about its centre.
    void setTouchScale(float scale) { touchScale_ = scale; }

    void setTouchDelegate(TouchDelegate* delegate) { touchDelegate_ = delegate; }
    TouchDelegate* getTouchDelegate() const { return touchDelegate_; }

    /// In the parent's space; empty without a parent.
    virtual engine::Rect getRectTouchable() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

protected:
    TouchNode(bool touchable = true, bool swallows = true) : touchable_(touchable), swallows_(swallows) {}

    /// Equal for equal names; null until the node is named.
    const StrtEntry* nameKey() const { return nameKey_; }
    /// The touch in the parent's space, or on the screen without a parent.
    engine::Point locationInParent(const engine::Touch* touch) const;

private:
    std::string name_;
    const StrtEntry* nameKey_ = nullptr;
    engine::WeakPtr<TouchDelegate> touchDelegate_;
    int priority_ = kDefaultTouchPriority;
    float touchScale_ = 1;
    bool touchable_ = true;
    bool swallows_ = true;
    bool living_ = true;
};

}  // namespace CCGUI
