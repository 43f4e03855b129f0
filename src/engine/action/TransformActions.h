/*
 * Declares interval actions for a node's scale, rotation and camera orbit. The constructor
 * arguments stay fixed, while startWithTarget records what depends on the node, so one action can
 * be started again from another state. ScaleBy reuses the stepping of ScaleTo and replaces only
 * how the goal is found. The orbit needs no such record, because both of its ends are given.
 */
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// Brings both scale factors to fixed values, each along its own straight line.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float x, float y) { return makeAutoreleased<ScaleTo>(seconds, Point(x, y)); }
    ScaleTo(float seconds, Point scale) : ActionInterval(seconds), scale_(scale) {}

    Action* copyWithZone() const override { return create(getDuration(), scale_.x, scale_.y); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // Lets a subclass derive the goal from the starting scale. It is asked again in each update,
    // so it must give the same result throughout a run.
    virtual Point goalFrom(Point /*start*/) const { return scale_; }
    Point scale() const { return scale_; }

private:
    Point scale_;
    // The target's scale when the run began.
    Point start_;
};

/// Multiplies the scale.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float factor) { return create(seconds, factor, factor); }
    static ScaleBy* create(float seconds, float x, float y) { return makeAutoreleased<ScaleBy>(seconds, Point(x, y)); }
    using ScaleTo::ScaleTo;

    // Needed although ScaleTo has one, which would make a copy that treats the factors as a final
    // scale.
    Action* copyWithZone() const override { return create(getDuration(), scale().x, scale().y); }
    // Undoes the factors: 2 becomes 0.5.
    FiniteTimeAction* reverse() const override { return create(getDuration(), 1 / scale().x, 1 / scale().y); }

protected:
    // A start of (2, 3) with factors (0.5, 2) gives the goal (1, 6).
    Point goalFrom(Point start) const override { return {start.x * scale().x, start.y * scale().y}; }
};

// Turns by a signed angle from wherever the target stands at the start, without shortening turns
// beyond 360 degrees.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees) { return makeAutoreleased<RotateBy>(seconds, degrees); }
    RotateBy(float seconds, float degrees) : ActionInterval(seconds), degrees_(degrees) {}

    Action* copyWithZone() const override { return create(getDuration(), degrees_); }
    FiniteTimeAction* reverse() const override { return create(getDuration(), -degrees_); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float degrees_ = 0;
    float start_ = 0;
};

/// Turns the shorter way round, except that a goal beyond a full turn spins all the way there.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees) { return makeAutoreleased<RotateTo>(seconds, degrees); }
    RotateTo(float seconds, float degrees) : ActionInterval(seconds), goal_(degrees) {}

    Action* copyWithZone() const override { return create(getDuration(), goal_); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float goal_ = 0;
    // Signed degrees from the start to the goal, worked out in startWithTarget.
    float turn_ = 0;
};

/// Swings the node's camera, which turns the node in perspective. See `Orbit`.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float seconds, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    OrbitCamera(float seconds, const Orbit& from, const Orbit& to) : ActionInterval(seconds), from_(from), to_(to) {}

    // Goes past create, which expects changes, whereas the stored orbits are both absolute.
    Action* copyWithZone() const override { return makeAutoreleased<OrbitCamera>(getDuration(), from_, to_); }
    FiniteTimeAction* reverse() const override { return makeAutoreleased<OrbitCamera>(getDuration(), to_, from_); }
    void update(float progress) override;

private:
    Orbit from_;
    Orbit to_;
};

}  // namespace engine
