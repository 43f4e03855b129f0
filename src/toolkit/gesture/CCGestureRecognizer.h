#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/script/ScriptHandler.h"

namespace CCGUI {

/// An invisible child that watches its parent's area for a gesture, without swallowing touches. It leaves alone the
/// touches that the toolkit has given to a widget other than that node or one of its ancestors.
class CCGestureRecognizer : public engine::Layer {
public:
    /// The target is not kept alive; once it is gone, neither its callback nor the handler is called.
    template <class Target>
    void setTarget(Target* target, void (Target::*callback)(engine::Object* gesture)) {
        target_ = target;
        callback_ = [target = engine::WeakPtr(target), callback](engine::Object* gesture) {
            if (const engine::RefPtr<Target> alive = target.get()) (alive.get()->*callback)(gesture);
        };
    }
    /// The handler receives the gesture.
    void setTargetAndHandler(engine::Object* target, engine::ScriptHandler handler);

    /// While on, the touch that makes a gesture is cancelled for all that have not yet heard its end.
    virtual void setCancelsTouchesInView(bool cancels) { cancelsTouches_ = cancels; }
    virtual bool getCancelsTouchesInView() const { return cancelsTouches_; }

    static float distanceBetweenPoints(engine::Point a, engine::Point b) { return a.distanceTo(b); }
    /// Whether a point on the screen lies in the box that the parent had when this was added to it.
    bool isPositionBetweenBounds(engine::Point point) const;

    void registerWithTouchDispatcher() override;
    /// Says whether the touch is one for this recognizer.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override { reset(); }
    void onExit() override;

protected:
    CCGestureRecognizer() { Layer::setTouchEnabled(true); }

    void onAttached() override;

    /// For gestures of one finger: claims an admitted touch. A second one is refused, and calls `reset`.
    bool beginAlone(engine::Touch* touch, engine::Event* event);
    void gestureRecognized(engine::Object* gesture);
    /// Only while touches are to be cancelled.
    void stopTouchesPropagation(engine::Touch* touch) const;

    bool isRecognizing() const { return recognizing_; }
    void setRecognizing(bool recognizing) { recognizing_ = recognizing; }
    /// Forgets the gesture under way. Overrides call the base.
    virtual void reset() { recognizing_ = false; }

private:
    engine::Rect bounds_;
    engine::WeakPtr<engine::Object> target_;
    std::function<void(engine::Object*)> callback_;
    engine::ScriptHandler handler_;
    bool recognizing_ = false;
    bool cancelsTouches_ = false;
};

}  // namespace CCGUI
