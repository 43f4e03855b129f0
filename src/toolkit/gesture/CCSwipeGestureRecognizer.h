#pragma once

#include "toolkit/gesture/CCGestureRecognizer.h"

namespace CCGUI {

enum CCSwipeGestureRecognizerDirection : int32_t {
    kSwipeGestureRecognizerDirectionRight = 1,
    kSwipeGestureRecognizerDirectionLeft = 2,
    kSwipeGestureRecognizerDirectionUp = 4,
    kSwipeGestureRecognizerDirectionDown = 8
};

class CCSwipe : public engine::Object {
public:
    CCSwipe(int direction, engine::Point location) : direction_(direction), location_(location) {}

    int getDirection() const { return direction_; }
    /// Where it began.
    engine::Point getLocation() const { return location_; }

private:
    int direction_ = 0;
    engine::Point location_;
};

/// Recognizes a stroke of at least 60 points within 300 ms. One that goes that far both ways counts as horizontal.
class CCSwipeGestureRecognizer : public CCGestureRecognizer {
public:
    static CCSwipeGestureRecognizer* create() { return engine::create<CCSwipeGestureRecognizer>(); }

    /// The sum of the directions to recognize; none at first.
    virtual void setDirection(int directions) { directions_ = directions; }
    virtual int getDirection() const { return directions_; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    int directions_ = 0;
    engine::Point start_;
    engine::Clock::Duration startTime_{};
};

}  // namespace CCGUI
