#pragma once

#include "toolkit/core/Widget.h"

namespace CCGUI {

/// A touchable widget that is pushed while a finger is on it, and that may sound.
class ButtonBase : public Widget {
public:
    explicit ButtonBase(WidgetType type = CCGUI_WIDGET_TYPE_NORMAL) : Widget(type) { setTouchable(true); }

    bool isPushed() const { return pushed_; }
    virtual void setPushedState(bool pushed) { pushed_ = pushed; }

    virtual bool getSoundEnable() const { return soundEnabled_; }
    virtual void setSoundEnable(bool enabled) { soundEnabled_ = enabled; }

    using Widget::touchBegin;
    using Widget::touchEnd;
    void touchBegin(engine::Touch* touch, engine::Event* event) override;
    void touchEnd(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    /// Unless the sound is switched off.
    void playClickSound() const;

private:
    bool pushed_ = false;
    bool soundEnabled_ = true;
};

}  // namespace CCGUI
