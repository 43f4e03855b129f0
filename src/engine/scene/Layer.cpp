/*
 * Keeps a layer's entry in the touch dispatcher in step with its touch settings and with its stay
 * in the running scene, and hands each touch phase to the stored handler.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

Layer::Layer() {
    Scene::fillScreen(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateRegistration();
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    updateRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    updateRegistration();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

// Registers directly, as updateRegistration would still find isRunning() false here and remove the
// layer: Node::onEnter sets that flag.
void Layer::onEnter() {
    // Before the children, which as the newer delegates are then asked first.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

// Before the layer runs, a setter thus only stores its value, which onEnter then registers with.
void Layer::updateRegistration() {
    if (touchEnabled_ && isRunning()) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::shared().removeDelegate(this);
    }
}

bool Layer::callHandler(TouchPhase phase, Touch* touch) {
    const TouchHandler handler = touchHandler_;  // it may replace itself
    return handler && handler(phase, touch);
}

}  // namespace engine
