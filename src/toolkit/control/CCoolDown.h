#pragma once

#include <string>

#include "engine/action/Action.h"
#include "engine/scene/ProgressTimer.h"
#include "toolkit/text/TextBox.h"

namespace CCGUI {

/// Covers its parent widget with a radial sweep, and perhaps the seconds that remain. It is visible only while it runs,
/// and then keeps touches from the parent.
class CCoolDown : public Widget {
public:
    /// Null when there is no such picture.
    static CCoolDown* create(const char* frameName, bool showsTimer, bool showsText);

    CCoolDown(const char* frameName, bool showsTimer, bool showsText);
    virtual bool init(const char* name);

    /// Sweeps for that long, from where `percent` of it would be over. Nothing without a parent widget.
    void startCD(float seconds, float percent);
    /// The handler is not called.
    void stopCD();
    /// Receives the progress timer when the time is up.
    void setCoolDownHandler(engine::ScriptHandler handler) { endHandler_ = std::move(handler); }

    /// Whether the parent can be touched meanwhile.
    void setTouchableInCoolDown(bool touchable) { setTouchable(!touchable); }
    /// A reverted sweep grows instead of shrinking.
    virtual void setRevert(bool reverts) { reverts_ = reverts; }
    virtual bool getRevert() const { return reverts_; }
    /// Null until seconds have been shown.
    TextBox* getText() const { return text_; }

private:
    void coverParent();
    void showBackground();
    void showText();
    void updateText();
    void finish();

    const std::string frameName_;
    engine::RefPtr<engine::ProgressTimer> timer_;
    engine::RefPtr<TextBox> text_;
    engine::WeakPtr<engine::FiniteTimeAction> sweep_;
    engine::ScriptHandler endHandler_;
    float duration_ = 0;
    const bool showsTimer_ = true;
    const bool showsText_ = false;
    bool reverts_ = false;
};

}  // namespace CCGUI
