#include "toolkit/control/TabControl.h"

#include "engine/core/Log.h"

using namespace engine;

namespace CCGUI {

bool TabControl::init(const char* name, int type) {
    type_ = static_cast<TabType>(type);
    return Widget::init(name);
}

void TabControl::addTab(TabButton* button, Widget* content) {
    if (!button) return;
    if (!content) return log("error:try to add a null pointer as TabButton!\n");
    const RefPtr self(this);
    button->setTabControl(this);
    button->setTargetWidget(content);
    buttons_.emplace_back(button);
    addWidget(button);
    button->toBottomZOrder();
    addWidget(content);
    if (buttons_.size() > 1) RefPtr(content)->setVisible(false);
    render();
}

Widget* TabControl::addTab(const char* title) {
    Widget* content = Widget::create("tab");
    addTab(title, content);
    return content;
}

Widget* TabControl::addTab(const char* title, Widget* content) {
    TabButton* button = TabButton::create(title, getTabCount(), content);
    button->setContentSize(buttonSize_);
    addTab(button, content);
    return this;
}

void TabControl::setSelectedTab(int index) {
    if (index >= getTabCount()) return;
    TabButton* button = getTabButton(index);
    if (index == selectedIndex_) {
        if (button) button->setPushedState(true);
        return;
    }
    const RefPtr self(this);
    const int previous = selectedIndex_;
    if (TabButton* old = getTabButton(previous)) {
        showAsSelected(*old, false);
    } else if (const RefPtr<Widget> first = getTabContents(0); first && index > 0) {
        first->setVisible(false);
    }
    if (button) {
        selectedIndex_ = index;
        showAsSelected(*button, true);
        for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->toBottomZOrder();
        button->toTopZOrder();
        if (Widget* content = button->getTargetWidget()) content->toTopZOrder();
        changeHandler_(index, button->getTargetWidget(), button, this, previous);
    }
    renderDirty();
}

TabButton* TabControl::getTabButton(int index) const {
    return index >= 0 && index < getTabCount() ? buttons_[static_cast<size_t>(index)].get() : nullptr;
}

Widget* TabControl::getTabContents(int index) const {
    const TabButton* button = getTabButton(index);
    return button ? button->getTargetWidget() : nullptr;
}

void TabControl::setButtonImage(int index, ImageTexture* image) {
    if (TabButton* button = getTabButton(index)) button->setSkinBox(image);
}

void TabControl::setSkinBox(ImageTexture* image, Size size, const char* sizeGrid, const char* clickScript) {
    if (!image) return;
    const std::string& frameName = image->getSpriteName();
    for (TabButton* button : buttons_) {
        // A picture that comes from no sheet cannot be looked up again, so the buttons share it.
        button->setSkinBox(frameName.empty() ? image : ImageTexture::createWithFrameName(frameName.c_str(), sizeGrid));
        if (!textOrEmpty(sizeGrid).empty()) button->setContentSize(size);
        button->setClickScript(clickScript);
    }
    render();
}

void TabControl::setButtonOffset(float offset) {
    buttonOffset_ = offset;
    render();
}

void TabControl::setButtonInterval(float interval) {
    buttonInterval_ = interval;
    render();
}

void TabControl::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (type_ > kTabRight) warnOfUnknownType();
    render();
}

void TabControl::render() {
    if (type_ == kTabBottom || type_ == kTabRight) return;
    if (type_ < kTabTop || type_ > kTabTopOverlay) return warnOfUnknownType();
    const RefPtr self(this);
    const Size size = getContentSize();
    const Size button = buttons_.empty() ? Size() : buttons_.front()->getContentSize();

    Rect page({}, size);
    if (type_ == kTabTop) page.height -= button.height;
    if (type_ == kTabLeft) page = {button.width, 0, size.width - button.width, size.height};
    const Point forward = type_ == kTabLeft ? Point(0, -1) : Point(1, 0);
    const Point first = Point(button.width / 2, size.height - button.height / 2) + forward * buttonOffset_;
    const float pitch = buttonInterval_ + (type_ == kTabLeft ? button.height : button.width);

    for (int i = 0; i < getTabCount(); ++i) {
        getTabButton(i)->setPosition(first + forward * (pitch * static_cast<float>(i)));
        placed(RefPtr(getTabContents(i)).get(), page.center(), page.size());
    }
}

void TabControl::showAsSelected(TabButton& button, bool selected) {
    // A second tap on the selected tab has left its button pushed.
    if (!selected) button.ButtonBase::setPushedState(false);
    button.getSkinBox()->setChanged(selected);
    button.getTitleTextBox()->setTextColor(selected ? button.getTitleDownColor() : button.getTitleNormalColor());
    button.setSelected(selected);
    if (Button* image = button.getTitleImageButton()) selected ? image->changeBegin() : image->changeEnd();
    if (const RefPtr<Widget> content = button.getTargetWidget()) content->setVisible(selected);
}

void TabControl::warnOfUnknownType() const {
    log("warning:unknown TabContentPosition %d\n", type_);
}

}  // namespace CCGUI
