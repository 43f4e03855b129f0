#pragma once

#include "engine/action/MoveActions.h"

/// A Bezier flight through whole-numbered positions.
class LWBezierTo : public engine::BezierTo {
public:
    static LWBezierTo* create(float duration, int x1, int y1, int x2, int y2, int endX, int endY);
    using BezierTo::BezierTo;

    Action* copyWithZone() const override { return engine::makeAutoreleased<LWBezierTo>(getDuration(), getCurve()); }
};

/// The same flight, with the node turned along its path.
class LWShellAction : public engine::BezierTo {
public:
    static LWShellAction* create(float duration, int x1, int y1, int x2, int y2, int endX, int endY);
    using BezierTo::BezierTo;

    Action* copyWithZone() const override { return engine::makeAutoreleased<LWShellAction>(getDuration(), getCurve()); }
    void update(float progress) override;
};

struct _circleConfig {
    engine::Point center;
    float radiusX = 0;
    float radiusY = 0;
    /// Times the duration, the share of a turn at which it starts.
    float speed = 0;
};

/// One counter-clockwise turn round an ellipse.
class LWCircleAction : public engine::ActionInterval {
public:
    static LWCircleAction* create(float duration, float x, float y, float radiusX, float radiusY, float speed);
    LWCircleAction(float duration, const _circleConfig& config) { initWithDuration(duration, config); }
    bool initWithDuration(float duration, const _circleConfig& config);

    Action* copyWithZone() const override { return engine::makeAutoreleased<LWCircleAction>(getDuration(), config_); }
    void update(float progress) override;

private:
    _circleConfig config_;
    float phase_ = 0;
};

/// A spiral: turns the node's position counter-clockwise about a centre, while its distance changes by a share of the
/// first distance in every frame.
class LWCircleMoveAct : public engine::ActionInterval {
public:
    static LWCircleMoveAct* create(float duration, engine::Point center, float scaleStep, float degrees);
    bool initWithDuration(float duration, engine::Point center, float scaleStep, float degrees);

    Action* copyWithZone() const override { return create(getDuration(), center_, scaleStep_, degrees_); }
    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

private:
    engine::Point center_;
    engine::Point start_;
    float scaleStep_ = 0;
    float scale_ = 1;
    float degrees_ = 0;
};

/// Jitters the node ever harder, and puts it back when it ends or is stopped.
class CCShake : public engine::ActionInterval {
public:
    static CCShake* create(float duration, float strength) { return createWithStrength(duration, strength, strength); }
    static CCShake* createWithStrength(float duration, float x, float y);
    CCShake(float duration, engine::Point strength) : ActionInterval(duration), strength_(strength) {}

    Action* copyWithZone() const override { return createWithStrength(getDuration(), strength_.x, strength_.y); }
    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    engine::Point strength_;
    engine::Point start_;
};
