#include "toolkit/text/InputBox.h"

#include <algorithm>

#include "toolkit/text/CCGUIStringHelper.h"

using namespace engine;

namespace CCGUI {

InputBox::InputBox(float clearHeight)
    : field_(CCGUITextFieldTTF::textFieldWithPlaceHolder("", kDefaultFontName, kDefaultFontSize)),
      clearHeight_(clearHeight) {
    setTouchable(true);
}

bool InputBox::init(const char* name) {
    addWidget(background_);
    field_->setAnchorPoint({0, 0.5f});
    field_->setDelegate(this);
    addChild(field_, 1);
    return Widget::init(name);
}

void InputBox::setBackImage(ImageTexture* image) {
    background_->setImageTexture(image);
    background_->setContentSize(getContentSize());
}

void InputBox::setMoveUpNode(Widget* widget) {
    if (widget == moveUpNode_) return;
    moveDownWidget();
    moveUpNode_ = widget;
}

void InputBox::moveUpWidget() {
    if (!moveUpNode_ || !keyboardCovers_ || lift_ > 0 || !getParent()) return;
    lift_ = std::max(0.0f, clearHeight_ - getParent()->convertToWorldSpace(getPosition()).y);
    moveUpNode_->setPositionY(moveUpNode_->getPositionY() + lift_);
}

void InputBox::moveDownWidget() {
    const float lift = std::exchange(lift_, 0.0f);
    if (moveUpNode_) moveUpNode_->setPositionY(moveUpNode_->getPositionY() - lift);
}

void InputBox::setContentSize(Size size) {
    field_->setDimensions(size);
    field_->setPosition(kLeftMargin, size.height / 2);
    Widget::setContentSize(size);
    placed(background_.get(), size.center(), size);
}

void InputBox::focus() {
    const RefPtr self(this);
    Widget::focus();
    moveUpWidget();
}

void InputBox::lostFocus() {
    moveDownWidget();
    Widget::lostFocus();
}

bool InputBox::onTextFieldAttachWithIME(TextField*) {
    attached_ = true;
    onAttachmentChanged();
    return false;
}

bool InputBox::onTextFieldDetachWithIME(TextField*) {
    keyboardCovers_ = false;
    if (std::exchange(attached_, false)) {
        onAttachmentChanged();
        lostFocus();
    }
    return false;
}

void InputBox::keyboardDidShow(const KeyboardNotification& notification) {
    keyboardCovers_ = notification.end.height > 0;
    moveUpWidget();
}

void InputBox::reopenKeyboard() {
    const RefPtr self(this);
    field_->detachWithIME();
    // A handler may have closed the screen.
    if (isRunning()) field_->attachWithIME();
}

}  // namespace CCGUI
