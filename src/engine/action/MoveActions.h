#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Moves a node along a path from where it starts. Moves that others make meanwhile add up with this one.
class PathAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    using ActionInterval::ActionInterval;

    /// From the start to the path's point at that share of the way.
    virtual Point offsetAt(float progress) const = 0;
    /// Where the target goes in this step. The caller puts it there.
    Point advance(float progress);

private:
    Point start_;
    Point previous_;
};

class MoveBy : public PathAction {
public:
    static MoveBy* create(float seconds, Point offset) { return makeAutoreleased<MoveBy>(seconds, offset); }
    MoveBy(float seconds, Point offset) : PathAction(seconds), offset_(offset) {}

    Action* copyWithZone() const override { return create(getDuration(), offset_); }
    FiniteTimeAction* reverse() const override { return create(getDuration(), -offset_); }

protected:
    Point offsetAt(float progress) const override { return offset_ * progress; }

private:
    Point offset_;
};

class MoveTo : public PathAction {
public:
    static MoveTo* create(float seconds, Point goal) { return makeAutoreleased<MoveTo>(seconds, goal); }
    MoveTo(float seconds, Point goal) : PathAction(seconds), goal_(goal) {}

    /// Readies a kept action for its next run.
    void initWithDuration(float seconds, Point goal);

    Action* copyWithZone() const override { return create(getDuration(), goal_); }
    void startWithTarget(Node* target) override;

protected:
    Point offsetAt(float progress) const override { return offset_ * progress; }

private:
    Point goal_;
    Point offset_;
};

/// A cubic Bezier curve that starts at the origin.
struct BezierCurve {
    Point at(float t) const;

    Point control1;
    Point control2;
    Point end;
};

/// Follows a curve whose points are offsets from the start.
class BezierBy : public PathAction {
public:
    static BezierBy* create(float seconds, const BezierCurve& curve) {
        return makeAutoreleased<BezierBy>(seconds, curve);
    }
    BezierBy(float seconds, const BezierCurve& curve) : PathAction(seconds), curve_(curve) {}

    Action* copyWithZone() const override { return create(getDuration(), curve_); }
    FiniteTimeAction* reverse() const override;

protected:
    Point offsetAt(float progress) const override { return curve_.at(progress); }

private:
    BezierCurve curve_;
};

/// Follows a curve whose points are positions.
class BezierTo : public PathAction {
public:
    static BezierTo* create(float seconds, const BezierCurve& curve) {
        return makeAutoreleased<BezierTo>(seconds, curve);
    }
    BezierTo(float seconds, const BezierCurve& curve) : PathAction(seconds), curve_(curve) {}

    const BezierCurve& getCurve() const { return curve_; }

    Action* copyWithZone() const override { return create(getDuration(), curve_); }
    void startWithTarget(Node* target) override;

protected:
    Point offsetAt(float progress) const override { return relative_.at(progress); }

private:
    BezierCurve curve_;
    BezierCurve relative_;
};

}  // namespace engine
