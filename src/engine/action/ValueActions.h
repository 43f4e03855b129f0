#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace engine {

/// Hides and shows the node a number of times, and leaves it as visible as it was.
class Blink : public ActionInterval {
public:
    static Blink* create(float seconds, unsigned blinks) { return makeAutoreleased<Blink>(seconds, blinks); }
    Blink(float seconds, unsigned blinks) : ActionInterval(seconds), blinks_(blinks) {}

    Action* copyWithZone() const override { return create(getDuration(), blinks_); }
    FiniteTimeAction* reverse() const override { return copy(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    unsigned blinks_ = 0;
    bool wasVisible_ = true;
};

/// Hands a function the values from one number to another.
class Tween : public ActionInterval {
public:
    using Setter = std::function<void(Node& target, float value)>;

    static Tween* create(float seconds, float from, float to, Setter setter) {
        return makeAutoreleased<Tween>(seconds, from, to, std::move(setter));
    }
    Tween(float seconds, float from, float to, Setter setter)
        : ActionInterval(seconds), from_(from), to_(to), setter_(std::move(setter)) {}

    Action* copyWithZone() const override { return create(getDuration(), from_, to_, setter_); }
    FiniteTimeAction* reverse() const override { return create(getDuration(), to_, from_, setter_); }
    void update(float progress) override;

private:
    float from_ = 0;
    float to_ = 0;
    Setter setter_;
};

/// Runs the percentage of a `ProgressTimer`, and leaves any other node alone.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float seconds, float from, float to) {
        return makeAutoreleased<ProgressFromTo>(seconds, from, to);
    }
    ProgressFromTo(float seconds, float from, float to) : ActionInterval(seconds), from_(from), to_(to) {}

    Action* copyWithZone() const override { return create(getDuration(), from_, to_); }
    FiniteTimeAction* reverse() const override { return create(getDuration(), to_, from_); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
