/*
 * Runs a timed sweep over the parent widget and tells a handler when it is over. init builds the
 * progress timer from the picture, and startCD fits it to the parent and runs a sequence on it
 * whose last step calls finish. The seconds shown are read from that running sequence, not counted
 * separately, so the text and the sweep cannot drift apart. stopCD ends a run early and is also
 * the first step of finish.
 */
#include "toolkit/control/CCoolDown.h"

#include <algorithm>

#include "engine/action/InstantActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/ValueActions.h"
#include "toolkit/image/ImageBox.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr float kWholeSweep = 100;
constexpr char kSecondsTimer[] = "seconds";
constexpr char kCoolDownBackground[] = "imgCoolDownBg";

}  // namespace

CCoolDown* CCoolDown::create(const char* frameName, bool showsTimer, bool showsText) {
    const auto overlay = makeRef<CCoolDown>(frameName, showsTimer, showsText);
    return overlay->init(frameName) ? overlay.autoreleased() : nullptr;
}

CCoolDown::CCoolDown(const char* frameName, bool showsTimer, bool showsText)
    : frameName_(textOrEmpty(frameName)), showsTimer_(showsTimer), showsText_(showsText) {
    setTouchable(true);
    Widget::setVisible(false);
}

bool CCoolDown::init(const char* name) {
    // A repeated init ends the run in progress and takes the old timer off before another is
    // built.
    stopCD();
    removeChild(timer_);
    const ImageTexture* image = ImageTexture::createWithFrameName(frameName_.c_str());
    timer_ = image ? ProgressTimer::create(Sprite::createWithSpriteFrame(image->getSpriteFrame())) : nullptr;
    if (!timer_) return false;
    timer_->setReverseDirection(true);
    addChild(timer_);
    return Widget::init(name);
}

void CCoolDown::startCD(float seconds, float percent) {
    // Both are needed to lay out the sweep: the parent gives the size to cover and the timer the
    // picture.
    if (!timer_ || !getParentWidget()) return;
    coverParent();
    duration_ = seconds;
    // With a percent of 30 a normal sweep runs from 70 down to 0 and a reverted one from 30 up to
    // 100. Either way the part that is left takes the whole of `seconds`.
    const float from = reverts_ ? percent : kWholeSweep - percent;
    // The timer holds this callback and the overlay holds the timer, so a strong reference here
    // would keep the overlay alive through itself.
    CallFunc* end = CallFunc::create([overlay = WeakPtr(this)] {
        if (overlay) overlay->finish();
    });
    sweep_ = Sequence::create({ProgressFromTo::create(seconds, from, reverts_ ? kWholeSweep : 0), end});
    // A restart has to drop the earlier sequence, or its end would still call finish in the middle
    // of the new run.
    timer_->stopAllActions();
    timer_->setPercentage(from);
    timer_->runAction(sweep_);
    timer_->setVisible(showsTimer_);
    setVisible(true);
    // Without a moving sweep the text gets a still picture behind it.
    if (showsText_ && !showsTimer_) showBackground();
    if (showsText_) showText();
}

void CCoolDown::stopCD() {
    setVisible(false);
    // The end callback is the last step of the action on the timer, so stopping the actions also
    // keeps finish from being called.
    if (timer_) timer_->stopAllActions();
    if (text_) text_->setVisible(false);
    unschedule(kSecondsTimer);
}

void CCoolDown::coverParent() {
    const Size size = getParentWidget()->getContentSize();
    setContentSize(size);
    makeMeCenter();
    const Size picture = timer_->getSprite()->getContentSize();
    timer_->setZOrder(truncate(getZOrder() + 1.0));
    timer_->setPosition(size.center());
    // Each axis is stretched on its own: a 50 x 50 picture over a 100 x 80 parent gets the scales
    // 2 and 1.6. A picture without width or height would give a quotient that is not finite, which
    // becomes 0.
    timer_->setScaleX(finiteOrZero(size.width / picture.width));
    timer_->setScaleY(finiteOrZero(size.height / picture.height));
}

void CCoolDown::showBackground() {
    auto* background = dynamic_cast<ImageBox*>(getChild(kCoolDownBackground));
    if (!background) {
        background = ImageBox::createWithFrameName(kCoolDownBackground, frameName_.c_str());
        if (background) addWidget(background);
    }
    placed(background, getContentSize().center(), getContentSize());
}

void CCoolDown::showText() {
    if (!text_) {
        text_ = TextBox::create("textCoolDown", "");
        addWidget(text_);
    }
    // The sweep must not dim it.
    text_->Node::setZOrder(std::max(timer_->getZOrder(), text_->getZOrder()));
    text_->setVisible(true);
    updateText();
    schedule(kSecondsTimer, [this](float) { updateText(); });
}

void CCoolDown::updateText() {
    // Rounding up shows 3 while 2.3 seconds remain, and 0 only once the time is over. The maximum
    // keeps an elapsed time beyond the duration from going negative.
    const float remaining = sweep_ ? std::max(duration_ - sweep_->getElapsed(), 0.0f) : 0;
    text_->setText(std::to_string(truncate(std::ceil(remaining))).c_str());
    text_->makeMeCenter();
}

void CCoolDown::finish() {
    // The handler may release the overlay, which must last until this method returns. Stopping
    // comes before the call so that a handler that starts the next cooldown does not have it
    // stopped again.
    const RefPtr self(this);
    stopCD();
    endHandler_(timer_.get());
}

}  // namespace CCGUI
