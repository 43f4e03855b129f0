#include "toolkit/control/ProgressBar.h"

#include <algorithm>

using namespace engine;

namespace CCGUI {

bool ProgressBar::init(const char* name, ImageTexture* image) {
    if (!image) return false;
    if (image->isScale9Image()) {
        image_ = ImageBox::create("m_foreImage", image);
        clip_ = ItemBox::create("");
        clip_->addItem(image_);
        clip_->setAnchorPoint({});
        clip_->setTouchable(false);
        addWidget(clip_);
    } else {
        timer_ = ProgressTimer::create(Sprite::createWithSpriteFrame(image->getSpriteFrame()));
        if (!timer_) return false;
        timer_->setType(kProgressTimerBar);
        timer_->setMidpoint({0, 0});
        timer_->setBarChangeRate({1, 0});
        timer_->setAnchorPoint({0, 0.5f});
        addChild(timer_);
    }
    return Widget::init(name, image->getContentSize());
}

void ProgressBar::setProgress(float progress) {
    progress_ = std::isnan(progress) ? 0 : std::min(progress, 1.0f);
    if (timer_) return timer_->setPercentage(progress_ * 100);
    clipShare_ = std::max(progress_, 0.0f);
    fitClip();
}

bool ProgressBar::adjustStep(float delta) {
    setProgress(progress_ + delta);
    if (progress_ < 1) return false;
    progress_ = 0;
    return true;
}

void ProgressBar::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (timer_) return timer_->setPosition(0, size.height / 2);
    image_->setContentSize(size);
    fitClip();
}

Node* ProgressBar::getNodeEffectOn() const {
    return timer_ ? timer_->getSprite() : image_->getNodeEffectOn();
}

void ProgressBar::fitClip() {
    clip_->setContentSize({getContentSize().width * clipShare_, getContentSize().height});
    clip_->updateLayout();
}

}  // namespace CCGUI
