#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Trackable.h"

namespace engine {

/// Where the on-screen keyboard comes from and goes to, in points.
struct KeyboardNotification {
    Rect begin = {};
    Rect end = {};
    float duration = 0;
};

/// Something that takes typed text while it is attached to the keyboard.
class ImeDelegate : public virtual Trackable {
public:
    /// Both may refuse; answering true means that it happens.
    virtual bool willAttachWithIME() { return true; }
    virtual bool willDetachWithIME() { return true; }

    /// Only the newly typed characters, in UTF-8. The enter key is a line feed.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;

    virtual void keyboardWillShow(const KeyboardNotification&) {}
    virtual void keyboardDidShow(const KeyboardNotification&) {}
    virtual void keyboardWillHide(const KeyboardNotification&) {}
    virtual void keyboardDidHide(const KeyboardNotification&) {}
};

/// Stands between the platform's keyboard and the one delegate attached to it. GL thread only.
class ImeDispatcher {
public:
    static ImeDispatcher& shared();

    /// Detaches the delegate that was attached before; false when either of them refuses.
    bool attach(ImeDelegate* delegate);
    /// False when it is not the attached one, or refuses.
    bool detach(ImeDelegate* delegate);
    /// Detaches without asking, for a delegate that is being destroyed.
    void forget(const ImeDelegate* delegate);
    ImeDelegate* attached() const { return attached_; }

    /// How the platform learns that its keyboard should open or close.
    void setKeyboardRequestHandler(std::function<void(bool open)> handler) { requestKeyboard_ = std::move(handler); }

    // What the platform reports.
    void insertText(std::string_view text);
    void deleteBackward();
    void keyboardShown(const KeyboardNotification& notification = {});
    /// The player has closed the keyboard, which also detaches the delegate.
    void keyboardHidden(const KeyboardNotification& notification = {});

private:
    void setAttached(ImeDelegate* delegate);
    void withAttached(const std::function<void(ImeDelegate&)>& operation);

    WeakPtr<ImeDelegate> attached_;
    std::function<void(bool)> requestKeyboard_;
};

}  // namespace engine
