/*
 * Keeps a selected flag and shows it as the state of the box picture, with a label to its right.
 * Clicks on the widget and on the label both end in setSelected, and anything that changes a size
 * goes through updateDisplay to line the two up again. The label joins the widget only with the
 * first setText.
 */
#include "toolkit/control/CheckBox.h"

using namespace engine;

namespace CCGUI {
namespace {
constexpr float kPressedBoxScale = 0.95f;
}

void CheckBoxTouchDelegate::onClick(TouchNode*) {
    box_.setSelected(!box_.isSelected());
}

CheckBox* CheckBox::create(const char* name) {
    return engine::create<CheckBox>(name);
}

bool CheckBox::init(const char* name) {
    addWidget(background_);
    return Widget::init(name);
}

void CheckBox::setBackgroundImage(ImageTexture* image) {
    background_->setImageTexture(image, CCGUI_SKIN_TYPE_CHECKBOX);
    updateDisplay();
}

void CheckBox::setText(const char* text) {
    const RefPtr self(this);
    // The label gets the width the picture leaves, such as 160 of 200 beside a picture of 40. This
    // comes before the text is set and measured, since the text wraps to it.
    label_->setContentSize({getContentSize().width - background_->getContentSize().width, getContentSize().height});
    label_->setTouchDelegate(&labelDelegate_);
    label_->setText(text);
    label_->adjustSize();
    addWidget(label_);
    updateDisplay();
}

void CheckBox::setSelected(bool selected) {
    // The picture is touched only when the value really changes.
    if (std::exchange(selected_, selected) != selected) background_->setChanged(selected);
}

void CheckBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    updateDisplay();
}

void CheckBox::click(Touch* touch, Event* event) {
    // Toggled before the base class handles the click, so whatever that sets off already reads the
    // new state.
    setSelected(!selected_);
    Widget::click(touch, event);
}

void CheckBox::setPushedState(bool pushed) {
    ButtonBase::setPushedState(pushed);
    background_->setScale(pushed ? kPressedBoxScale : 1);
    renderDirty();
}

void CheckBox::updateDisplay() {
    const float pictureWidth = background_->getContentSize().width;
    const float middle = getContentSize().height / 2;
    background_->setPosition(pictureWidth / 2, middle);
    // The height must be settled before the label is centred on the middle line. With a picture 40
    // wide and a label 100 wide the centres are at 20 and 90, so the label starts where the
    // picture ends.
    label_->adjustHeight();
    label_->setAnchorPoint({0.5f, 0.5f});
    label_->setPosition(pictureWidth + label_->getContentSize().width / 2, middle);
}

}  // namespace CCGUI
