#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

/// One finger, from touching the screen to leaving it. Locations are points from the screen's lower left.
class Touch : public Object {
public:
    Touch(int id, Point location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getID() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }

    void moveTo(Point location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Point start_;
    Point previous_;
    Point location_;
};

/// One report from the screen about a touch.
class Event : public Object {
public:
    explicit Event(TouchPhase phase) : phase_(phase) {}

    TouchPhase getPhase() const { return phase_; }

private:
    TouchPhase phase_ = TouchPhase::kBegan;
};

/// Receives the touches that it claims, once it is added to the `TouchDispatcher`.
class TargetedTouchDelegate : public virtual Trackable {
public:
    /// True claims the touch: its later phases come here.
    virtual bool ccTouchBegan(Touch* touch, Event* event) = 0;
    virtual void ccTouchMoved(Touch*, Event*) {}
    virtual void ccTouchEnded(Touch*, Event*) {}
    virtual void ccTouchCancelled(Touch*, Event*) {}

protected:
    /// Leaves the dispatcher.
    ~TargetedTouchDelegate() override;

private:
    friend class TouchDispatcher;

    // The terms it was added on, kept here so that changing them reads nothing else.
    int touchPriority_ = 0;
    bool swallowsTouches_ = false;
    bool isTouchDelegate_ = false;
};

}  // namespace engine
