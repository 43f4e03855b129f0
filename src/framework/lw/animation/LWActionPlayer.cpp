/*
 * Turns a change of action or name into a load at once. The same action with the same data leaves
 * the running animation alone, while other data starts it over.
 */
#include "framework/lw/animation/LWActionPlayer.h"

void LWActionPlayer::setAction(const char* action, int data) {
    // Asked before the base stores the new action and data, since afterwards both would match.
    const bool restarts = isActionShow(action) && data != getActionData();
    LWDirPlayer::setAction(action, data);
    holdingAction_.clear();
    setDir(getDir());
    if (restarts) rewind();
}

void LWActionPlayer::setName(const char* name) {
    LWDirPlayer::setName(name);
    if (name && getAction()) setAction(getAction(), getActionData());
}

bool LWActionPlayer::isActionShow(const char* action) const {
    return action && getAction() && std::string_view(action) == getAction();
}

void LWActionPlayer::holdAction(const char* action, int data) {
    if (!action || isDisposed() || holdingAction_ == action) return;
    // Copied because setAction replaces the stored action that the pointer may belong to. It also
    // clears holdingAction_, which is therefore set last.
    std::string held = action;
    setAction(held.c_str(), data);
    gotoAndStop(getMaxFrame() - 1);
    holdingAction_ = std::move(held);
}
