#pragma once

#include "toolkit/gesture/CCGestureRecognizer.h"

/// The recognizers that only native code makes, with `engine::create`.
namespace CCGUI {

struct CCLongPress : engine::Object {
    explicit CCLongPress(engine::Point start) : location(start) {}

    engine::Point location;
};

/// Recognizes a finger that has stayed down for a time, wherever it has moved.
class CCLongPressGestureRecognizer : public CCGestureRecognizer {
public:
    virtual void setMinimumPressDuration(float seconds) { pressSeconds_ = seconds; }
    virtual float getMinimumPressDuration() const { return pressSeconds_; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch*, engine::Event*) override { reset(); }

protected:
    void reset() override;

private:
    float pressSeconds_ = 0.5f;
};

struct CCPan : engine::Object {
    CCPan(engine::Point place, engine::Point step) : location(place), delta(step) {}

    engine::Point location;
    engine::Point delta;
};

/// Recognizes every move of one finger.
class CCPanGestureRecognizer : public CCGestureRecognizer {
public:
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override { return beginAlone(touch, event); }
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
};

struct CCTap : engine::Object {
    explicit CCTap(engine::Point lastPress) : location(lastPress) {}

    engine::Point location;
};

/// Recognizes a number of short taps in quick succession on one spot.
class CCTapGestureRecognizer : public CCGestureRecognizer {
public:
    virtual void setNumberOfTapsRequired(int taps) { tapsRequired_ = taps; }
    virtual int getNumberOfTapsRequired() const { return tapsRequired_; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    void reset() override;

private:
    int tapsRequired_ = 1;
    int taps_ = 0;
    engine::Point pressPoint_;
    engine::Point releasePoint_;
    engine::Clock::Duration pressTime_{};
    engine::Clock::Duration releaseTime_{};
};

}  // namespace CCGUI
