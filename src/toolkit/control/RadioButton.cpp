#include "toolkit/control/RadioButton.h"

using namespace engine;

namespace CCGUI {

Button* createTitleImage(ImageTexture* image, bool selected) {
    Button* button = Button::create("btn", {}, {});
    button->setSkinBox(image);
    button->setTouchable(false);
    button->enableClickAnimate(false);
    if (selected) button->changeBegin();
    return button;
}

RadioButton* RadioButton::create(const char* name, int group, const char* text) {
    return engine::create<RadioButton>(name, group, text);
}

RadioButton* RadioButton::create(const char* name, int group, const char* text, const char* normalFont,
                                 const char* selectedFont) {
    return engine::create<RadioButton>(name, group, text, normalFont, selectedFont);
}

bool RadioButton::init(const char* name, int group, const char* text) {
    group_ = group;
    addWidget(background_);
    addWidget(title_);
    title_->setText(text);
    return Widget::init(name);
}

bool RadioButton::init(const char* name, int group, const char* text, const char* normalFont,
                       const char* selectedFont) {
    init(name, group, text);
    addWidget(normalTitle_ = TextBMBox::create("TextBMBox for RadioButton", text, normalFont));
    addWidget(selectedTitle_ = TextBMBox::create("TextBMBox for RadioButton", text, selectedFont));
    title_->setVisible(false);
    updateText();
    return true;
}

void RadioButton::setSelected(bool selected) {
    if (std::exchange(selected_, selected) == selected) return;
    updateText();
    background_->setChanged(selected);
    if (titleImage_) titleImage_->getSkinBox()->setChanged(selected);
    if (selected) deselectOtherButtonsInGroup();
}

void RadioButton::deselectOtherButtonsInGroup() {
    for (RadioButton* member : groupMembers()) {
        if (member != this) member->deselect();
    }
}

RadioButton* RadioButton::getSelectedButtonInGroup() const {
    for (RadioButton* member : groupMembers()) {
        if (member->selected_) return member;
    }
    return nullptr;
}

void RadioButton::setBackgroundImage(ImageTexture* image) {
    if (!image) return;
    background_->setImageTexture(image, CCGUI_SKIN_TYPE_BUTTON);
    setContentSize(image->isScale9Image() ? getContentSize() : background_->getContentSize());
}

void RadioButton::addTitleImage(ImageTexture* image) {
    if (titleImage_ || !image) return;
    addWidget(titleImage_ = createTitleImage(image, selected_));
    titleImage_->makeMeCenter();
}

void RadioButton::setTitle(const char* text) {
    if (!normalTitle_) return title_->setText(text);
    normalTitle_->setText(text);
    selectedTitle_->setText(text);
    updateText();
}

void RadioButton::setFontSize(float size) {
    title_->setFontSize(size);
    updateText();
}

void RadioButton::setTextAlign(TextAlignment alignment) {
    title_->setTextAlign(alignment);
    updateText();
}

void RadioButton::setTextVAlign(VerticalTextAlignment alignment) {
    title_->setTextVAlign(alignment);
    updateText();
}

void RadioButton::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (getBackgroundImage() && getBackgroundImage()->isScale9Image()) background_->setContentSize(size);
    background_->setPosition(size.center());
    updateText();
}

void RadioButton::click(Touch* touch, Event* event) {
    const RefPtr self(this);
    setSelected(true);
    Widget::click(touch, event);
    playClickSound();
}

std::vector<RadioButton*> RadioButton::groupMembers() const {
    std::vector<RadioButton*> members;
    if (!getParentWidget()) return members;
    for (Widget* sibling : getParentWidget()->getWidgets()) {
        auto* radio = dynamic_cast<RadioButton*>(sibling);
        if (radio && radio->group_ == group_) members.push_back(radio);
    }
    return members;
}

void RadioButton::updateText() {
    const Size size = getContentSize();
    if (!normalTitle_) {
        title_->setTextColor(selected_ ? selectedColor_ : normalColor_);
        placed(title_.get(), size.center() + textOffset_, size);
        return;
    }
    for (TextBMBox* title : {normalTitle_.get(), selectedTitle_.get()}) {
        title->setVisible((title == selectedTitle_) == selected_);
        title->setPosition(size.width - title->getContentSize().width / 2, size.height / 2);
    }
}

}  // namespace CCGUI
