/*
 * Routes what the platform's keyboard reports to at most one attached delegate, and asks the
 * platform to open or close the keyboard as that delegate changes. Attaching and detaching consult
 * the delegates' hooks and then go through `setAttached`, which pairs the new state with the
 * keyboard request. Text, deletions and keyboard notices take the path through `withAttached` and
 * are dropped while nothing is attached.
 */
#include "engine/input/ImeDispatcher.h"

#include "engine/core/Immortal.h"
#include "engine/core/RefPtr.h"

namespace engine {

ImeDispatcher& ImeDispatcher::shared() {
    return immortal<ImeDispatcher>();
}

bool ImeDispatcher::attach(ImeDelegate* delegate) {
    if (!delegate) return false;
    if (delegate == attached_) return true;
    // The hooks below may release the last other reference to the delegate. For one that is no
    // `Object` the cast gives null and nothing is held.
    const RefPtr keepAlive(dynamic_cast<Object*>(delegate));
    // The old delegate goes before the new one is asked, so a refusal by the new one does not
    // bring the old one back.
    if (attached_ && !detach(attached_)) return false;
    if (!delegate->willAttachWithIME()) return false;
    setAttached(delegate);
    return true;
}

bool ImeDispatcher::detach(ImeDelegate* delegate) {
    if (!delegate || delegate != attached_) return false;
    const RefPtr keepAlive(dynamic_cast<Object*>(delegate));
    // Cleared first: the delegate's hook may call a script that detaches again, or attaches another field.
    attached_ = nullptr;
    const bool agreed = delegate->willDetachWithIME();
    // If the hook has attached another delegate, that one stays. Otherwise a refusal puts this one
    // back and requests the keyboard again.
    if (!attached_) setAttached(agreed ? nullptr : delegate);
    return agreed;
}

void ImeDispatcher::forget(const ImeDelegate* delegate) {
    if (delegate == attached_) setAttached(nullptr);
}

void ImeDispatcher::insertText(std::string_view text) {
    if (!text.empty()) withAttached([text](ImeDelegate& delegate) { delegate.insertText(text); });
}

void ImeDispatcher::deleteBackward() {
    withAttached([](ImeDelegate& delegate) { delegate.deleteBackward(); });
}

void ImeDispatcher::keyboardShown(const KeyboardNotification& notification) {
    withAttached([&](ImeDelegate& delegate) {
        delegate.keyboardWillShow(notification);
        delegate.keyboardDidShow(notification);
    });
}

void ImeDispatcher::keyboardHidden(const KeyboardNotification& notification) {
    withAttached([&](ImeDelegate& delegate) {
        delegate.keyboardWillHide(notification);
        delegate.keyboardDidHide(notification);
        // Comes last, because the delegate must still be attached for the hide notices; it may
        // refuse, and then the keyboard is requested again.
        detach(&delegate);
    });
}

void ImeDispatcher::setAttached(ImeDelegate* delegate) {
    attached_ = delegate;
    if (requestKeyboard_) requestKeyboard_(delegate != nullptr);
}

void ImeDispatcher::withAttached(const std::function<void(ImeDelegate&)>& operation) {
    ImeDelegate* delegate = attached_;
    if (!delegate) return;
    const RefPtr keepAlive(dynamic_cast<Object*>(delegate));
    operation(*delegate);
}

}  // namespace engine
