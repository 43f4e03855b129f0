#include "toolkit/control/Button.h"

#include "engine/action/InstantActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/TransformActions.h"

using namespace engine;

namespace CCGUI {

Button* Button::create(const char* name, Point position, Size size) {
    return engine::create<Button>(name, position, size);
}

bool Button::init(const char* name, Point position, Size size) {
    addWidget(skin_);
    addWidget(title_);
    setPosition(position);
    return Widget::init(name, size);
}

void Button::setSkinBox(ImageTexture* image) {
    skin_->setImageTexture(image, CCGUI_SKIN_TYPE_BUTTON);
    setContentSize(skin_->getContentSize());
}

void Button::setTitleColor(Color3B normal, Color3B down) {
    titleNormalColor_ = normal;
    titleDownColor_ = down;
    title_->setTextColor(isPushed() ? down : normal);
}

void Button::changeBegin() {
    animate({ScaleTo::create(0.1f, 0.9f)});
    skin_->setChanged(true);
    title_->setTextColor(getTitleDownColor());
}

void Button::changeEnd() {
    animate({ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.1f, 1)});
    skin_->setChanged(isPushed());
    title_->setTextColor(isPushed() ? getTitleDownColor() : getTitleNormalColor());
}

void Button::setPushedState(bool pushed) {
    ButtonBase::setPushedState(pushed);
    skin_->setImageUsing(!pushed);
}

void Button::touchBegin(Touch* touch, Event* event) {
    const RefPtr self(this);
    ButtonBase::touchBegin(touch, event);
    changeBegin();
    showParts(true);
    renderDirty();
}

void Button::touchEnd(Touch* touch, Event* event) {
    const RefPtr self(this);
    ButtonBase::touchEnd(touch, event);
    changeEnd();
    playClickSound();
}

void Button::touchCancelled(Touch* touch, Event* event) {
    const RefPtr self(this);
    ButtonBase::touchCancelled(touch, event);
    changeEnd();
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    placed(title_.get(), size.center(), size);
    placed(skin_.get(), size.center(), size);
}

void Button::setBackend(bool backend) {
    Widget::setBackend(backend);
    skin_->setBackend(backend);
}

void Button::setRenderVisible(bool on) {
    showParts(on != isPushed());
}

void Button::animate(std::vector<FiniteTimeAction*> steps) {
    if (!animates_) return;
    steps.push_back(CallFunc::create([this] {
        if (!isPushed()) renderDirty();
    }));
    stopAction(animation_);
    animation_ = runAction(Sequence::create(steps));
}

void Button::showParts(bool visible) {
    setPartVisible(skin_, visible);
    setPartVisible(title_, visible);
}

}  // namespace CCGUI
