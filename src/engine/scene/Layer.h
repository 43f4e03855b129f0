#pragma once

#include <functional>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the screen, placed by its lower left corner, that can take touches while it is in the running
/// scene.
class Layer : public Node, public TargetedTouchDelegate {
public:
    /// Its answer to `TouchPhase::kBegan` says whether the layer claims the touch.
    using TouchHandler = std::function<bool(TouchPhase phase, Touch* touch)>;

    static Layer* create() { return engine::create<Layer>(); }

    Layer();
    virtual bool init() { return true; }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    /// For layers that are not subclassed.
    void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }

    /// Adds the layer to the dispatcher with its priority; it swallows unless told otherwise.
    virtual void registerWithTouchDispatcher();

    bool ccTouchBegan(Touch* touch, Event*) override { return callHandler(TouchPhase::kBegan, touch); }
    void ccTouchMoved(Touch* touch, Event*) override { callHandler(TouchPhase::kMoved, touch); }
    void ccTouchEnded(Touch* touch, Event*) override { callHandler(TouchPhase::kEnded, touch); }
    void ccTouchCancelled(Touch* touch, Event*) override { callHandler(TouchPhase::kCancelled, touch); }

    void onEnter() override;
    void onExit() override;

private:
    void updateRegistration();
    bool callHandler(TouchPhase phase, Touch* touch);

    TouchHandler touchHandler_;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
};

}  // namespace engine
