#pragma once

#include <vector>

#include "toolkit/gesture/CCGestureRecognizer.h"

namespace CCGUI {

enum CCPinchGestureRecognizerType : int32_t {
    kPinchGestureRecognizerTypeClose = 1,
    kPinchGestureRecognizerTypeOpen = 2
};

struct CCPinch : engine::Object {
    explicit CCPinch(CCPinchGestureRecognizerType kind) : type(kind) {}

    CCPinchGestureRecognizerType type = kPinchGestureRecognizerTypeClose;
};

/// Recognizes every move of two fingers in opposite directions: as open when they are at least as far apart as at their
/// first move.
class CCPinchGestureRecognizer : public CCGestureRecognizer {
public:
    static CCPinchGestureRecognizer* create() { return engine::create<CCPinchGestureRecognizer>(); }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    void reset() override;

private:
    std::vector<engine::RefPtr<engine::Touch>> touches_;
    float referenceDistance_ = 0;
};

}  // namespace CCGUI
