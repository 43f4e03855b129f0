#pragma once

#include "toolkit/control/Button.h"
#include "toolkit/image/ImageBox.h"

namespace CCGUI {

/// An on-screen stick. It ignores touches until it is made active.
class JoyStick : public ButtonBase {
public:
    enum Direction : int32_t { kNone, kRight, kUpRight, kUp, kUpLeft, kLeft, kDownLeft, kDown, kDownRight };

    static JoyStick* create(const char* name) { return engine::create<JoyStick>(name); }
    bool init(const char* name);

    /// Receives (direction, whole degrees) at every move, every 0.1 s while the stick is held aside, and
    /// (0, 0) when it is let go.
    void touchHandler(engine::ScriptHandler handler) { handler_ = std::move(handler); }

    /// A change puts the stick back, without a report.
    void setActive(bool active);
    bool isActive() const { return active_; }
    /// Counter-clockwise from the right.
    float getDegree() const { return angle_; }

    /// The stick may then move half the picture's width.
    void setBackgroundImage(ImageTexture* image);
    void setBackgroundVisible(bool visible) { background_->setVisible(visible); }
    /// A two-state picture, whose size the joystick takes. A frame that its sheet has trimmed is the released state
    /// alone, with the pressed one below it in the sheet. A part of a texture without a frame of its own is ignored.
    void setStickButtonSkin(ImageTexture* image);
    void setRadius(float radius) { radius_ = std::trunc(radius); }
    /// Closer to the middle than this there is no direction.
    void setCenterSize(float size) { deadZone_ = size; }

    using ButtonBase::touchBegin;
    using ButtonBase::touchEnd;
    using ButtonBase::touchMove;
    void touchBegin(engine::Touch* touch, engine::Event* event) override;
    void touchMove(engine::Touch* touch, engine::Event* event) override;
    void touchEnd(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    void onEnter() override;
    void onExit() override;

private:
    void updateImagePosition();
    void spinBackground(float scale);
    void updateDirection(engine::Point point);
    void calDir(float slope, float dx, float dy);
    void putBack();
    void letGo();
    void repeatReport();
    void report() { handler_(static_cast<int>(direction_), engine::truncate(angle_)); }

    const engine::RefPtr<Button> stick_ = Button::create("m_foregroundImage", {}, {50, 50});
    const engine::RefPtr<ImageBox> background_ = ImageBox::create("m_backgroundImage");
    engine::ScriptHandler handler_;
    engine::Point home_;
    float radius_ = 100;
    float deadZone_ = 25;
    Direction direction_ = kNone;
    float angle_ = 0;
    bool active_ = false;
};

}  // namespace CCGUI
