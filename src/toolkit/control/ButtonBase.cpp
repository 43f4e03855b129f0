/*
 * Keeps the pushed state in step with the finger: a touch that begins sets it, and one that ends
 * or is cancelled clears it. Each handler does this through the virtual setPushedState before
 * passing the event to Widget, so a subclass's look has changed by then.
 */
#include "toolkit/control/ButtonBase.h"

#include "framework/lw/audio/LWAudioEngine.h"
#include "framework/lw/base/package/LWPathUtil.h"

using namespace engine;

namespace CCGUI {

void ButtonBase::touchBegin(Touch* touch, Event* event) {
    setPushedState(true);
    Widget::touchBegin(touch, event);
}

void ButtonBase::touchEnd(Touch* touch, Event* event) {
    setPushedState(false);
    Widget::touchEnd(touch, event);
}

void ButtonBase::touchCancelled(Touch* touch, Event* event) {
    setPushedState(false);
    Widget::touchCancelled(touch, event);
}

void ButtonBase::playClickSound() const {
    if (!getSoundEnable()) return;
    LWAudioEngine::shareAudioEngine()->playSound(
        LWPathUtil::getAbsolutelyWritePath("Resources/release/sound/ui/Button2.mp3"));
}

}  // namespace CCGUI
