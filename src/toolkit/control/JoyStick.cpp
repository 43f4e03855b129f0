/*
 * Turns a drag into one of eight directions and an angle, and reports both to a handler. A touch
 * sets the pushed state and is then handled as a first move; every move places the stick, works
 * out the direction and reports. A timer repeats the last report while there is a direction.
 * Release, cancellation, leaving the scene and a change of activity all go through putBack, but
 * only the first two report (0, 0). Positions are measured from home_, the middle of the widget,
 * which has to be updated when the size changes.
 */
#include "toolkit/control/JoyStick.h"

#include <algorithm>

#include "engine/action/TransformActions.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr float kRestingScale = 0.63f;
constexpr float kSpinSeconds = 0.3f;
constexpr float kSpinDegrees = 720;
constexpr float kRepeatSeconds = 0.1f;
constexpr float kDegreesPerRadian = 57.2958f;

// How far from the horizontal a push still counts as level, and as diagonal.
constexpr float kLevelDegrees = 22.5f;
constexpr float kLevelDegreesDownLeft = 25;
constexpr float kDiagonalDegrees = 67.5f;

}  // namespace

bool JoyStick::init(const char* name) {
    if (!Widget::init(name, {100, 100})) return false;
    stick_->setTouchable(false);
    background_->setContentSize(getContentSize());
    addWidget(background_);
    addWidget(stick_);
    updateImagePosition();
    return true;
}

void JoyStick::setActive(bool active) {
    if (std::exchange(active_, active) != active) putBack();
}

void JoyStick::setBackgroundImage(ImageTexture* image) {
    if (!image) return;
    background_->setImageTexture(image);
    background_->setScale(kRestingScale);
    // Half of the unscaled width, with any fraction dropped by setRadius: a picture 151 wide
    // allows 75 points.
    setRadius(image->getContentSize().width / 2);
}

void JoyStick::setStickButtonSkin(ImageTexture* image) {
    if (!image || image->isRegionOnly()) return;
    const SpriteFrame& frame = *image->getSpriteFrame();
    if (image->getRect().height != frame.getOriginalSize().height) {
        // A frame that its sheet has trimmed is the released state alone: the skin is cut from twice its height.
        const RefPtr<SpriteFrame> doubled = frame.copy();
        // A trimmed region 60 high becomes one of 120 from the same origin. The change is made on
        // a copy, since other users of the frame need its own region.
        doubled->setRect(Rect(image->getRect().origin(), {image->getRect().width, image->getRect().height * 2}));
        image = ImageTexture::createWithFrame(doubled, image->getSizeGrid().c_str());
    }
    stick_->setSkinBox(image);
    setContentSize(stick_->getContentSize());
    // The new size moves the middle, so home_ and both pictures must follow.
    updateImagePosition();
}

void JoyStick::touchBegin(Touch* touch, Event* event) {
    if (!active_) return;
    const RefPtr self(this);
    spinBackground(1);
    // Sets the pushed state, without which the touchMove below would do nothing. That call makes a
    // mere press report at once, before the finger has moved.
    ButtonBase::touchBegin(touch, event);
    touchMove(touch, event);
}

void JoyStick::touchMove(Touch* touch, Event*) {
    if (active_ && isPushed()) updateDirection(convertTouchToNodeSpace(touch));
}

void JoyStick::touchEnd(Touch* touch, Event* event) {
    if (!active_) return;
    // The handler called in letGo may release the joystick, so it is held until the method ends.
    const RefPtr self(this);
    ButtonBase::touchEnd(touch, event);
    letGo();
}

void JoyStick::touchCancelled(Touch* touch, Event* event) {
    if (!active_) return;
    const RefPtr self(this);
    ButtonBase::touchCancelled(touch, event);
    letGo();
}

void JoyStick::onEnter() {
    // A timer's steps have the scheduler's tolerance: three frames of 1/30 s come to 0.1 s.
    schedule("repeat", [this](float) { repeatReport(); }, {.interval = kRepeatSeconds});
    ButtonBase::onEnter();
}

void JoyStick::onExit() {
    // The end of a touch under way will not come here.
    putBack();
    ButtonBase::onExit();
}

void JoyStick::updateImagePosition() {
    home_ = getContentSize().center();
    background_->setPosition(home_);
    stick_->setPosition(home_);
}

void JoyStick::spinBackground(float scale) {
    // Ends the spin and scaling of an earlier touch, which would otherwise work against the new
    // ones after a quick tap.
    background_->stopAllActions();
    background_->runAction(RotateTo::create(kSpinSeconds, kSpinDegrees));
    background_->runAction(ScaleTo::create(kSpinSeconds, scale));
}

void JoyStick::updateDirection(Point point) {
    const Point push = point - home_;
    const float distance = push.length();
    // A push beyond the radius is shortened along its own line. With a radius of 100 a push of
    // (150, 200) has length 250 and is scaled by 0.4 to (60, 80). The direction below still uses
    // the full push.
    stick_->setPosition(distance <= radius_ || distance == 0 ? point : home_ + push * (radius_ / distance));
    // A push inside the dead zone is reported too, as no direction and angle 0.
    direction_ = kNone;
    angle_ = 0;
    if (distance > 0 && distance >= deadZone_) {
        // A vertical push divides by zero, which gives an infinite quotient and an arctangent of a
        // quarter turn. The rounded factor puts that slightly above 90 degrees, hence the clamp. A
        // push of length zero never gets here, so 0 / 0 cannot occur.
        calDir(std::clamp(std::atan(push.y / push.x) * kDegreesPerRadian, -90.0f, 90.0f), push.x, push.y);
    }
    report();
}

/// The slope is the push's angle to the horizontal, from -90 to 90 degrees.
void JoyStick::calDir(float slope, float dx, float dy) {
    const bool left = dx < 0;
    const bool down = dy < 0;
    // The level sector is wider at the lower left: a slope of 24 degrees there counts as left,
    // while in the other three quarters it is a diagonal.
    if (std::abs(slope) <= (left && down ? kLevelDegreesDownLeft : kLevelDegrees)) {
        direction_ = left ? kLeft : kRight;
    } else if (std::abs(slope) <= kDiagonalDegrees) {
        direction_ = down ? (left ? kDownLeft : kDownRight) : (left ? kUpLeft : kUpRight);
    } else {
        direction_ = down ? kDown : kUp;
    }
    // The slope repeats every half turn, so the signs of the push choose the quarter. A slope of
    // -45 becomes 135 for a push to the upper left and 315 for one to the lower right. Straight
    // down has a slope of -90 and becomes 270.
    angle_ = slope + (left ? 180.0f : down ? 360.0f : 0.0f);
}

void JoyStick::putBack() {
    setPushedState(false);
    stick_->setPosition(home_);
    // This also silences the repeating timer. The angle is left alone, so getDegree keeps the last
    // one.
    direction_ = kNone;
}

void JoyStick::letGo() {
    spinBackground(kRestingScale);
    putBack();
    // Called last, when the stick is already back in the middle, so the handler finds the joystick
    // at rest.
    handler_(0, 0);
}

void JoyStick::repeatReport() {
    if (direction_ != kNone) report();
}

}  // namespace CCGUI
